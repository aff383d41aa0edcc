// The common base of SET CATALOG and SET SCHEMA, which the builder refuses: no content.
#ifndef KORVA_SQLENGINE_AESETSTATEMENT_H
#define KORVA_SQLENGINE_AESETSTATEMENT_H

#include "SQLEngine/AETree/AERowCountStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AESetStatement : public AERowCountStatement
{
public:
    AESetStatement() {}

    ~AESetStatement() override {}
};

} // namespace SQLEngine
} // namespace Korva

#endif
