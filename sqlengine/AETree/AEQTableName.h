// A table qualifier as written in the statement: catalog, schema and table (or correlation name)
// parts; an empty part was not written.
#ifndef KORVA_SQLENGINE_AEQTABLENAME_H
#define KORVA_SQLENGINE_AEQTABLENAME_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class AEQTableName
{
public:
    Support::korva_wstring m_catalogName;
    Support::korva_wstring m_schemaName;
    Support::korva_wstring m_tableName;
};

} // namespace SQLEngine
} // namespace Korva

#endif
