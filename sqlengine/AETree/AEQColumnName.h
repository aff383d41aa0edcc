// A column name as written in the statement: the table qualifier followed by the column part, so
// it serves wherever a table qualifier is expected.
#ifndef KORVA_SQLENGINE_AEQCOLUMNNAME_H
#define KORVA_SQLENGINE_AEQCOLUMNNAME_H

#include "sqlengine/AETree/AEQTableName.h"

namespace Korva
{
namespace SQLEngine
{
class AEQColumnName : public AEQTableName
{
public:
    Support::korva_wstring m_columnName;
};

} // namespace SQLEngine
} // namespace Korva

#endif
