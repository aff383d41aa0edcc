// Marks the statements whose execution reports a count of affected rows rather than a result set
// (INSERT, UPDATE, DELETE, the DDL statements, SET CATALOG and SET SCHEMA).
#ifndef KORVA_SQLENGINE_AEROWCOUNTSTATEMENT_H
#define KORVA_SQLENGINE_AEROWCOUNTSTATEMENT_H

#include "SQLEngine/AETree/Statement/AEStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AERowCountStatement : public AEStatement
{
public:
    AERowCountStatement() {}

    AERowCountStatement(const AERowCountStatement& in_other) : AEStatement(in_other) {}

    ~AERowCountStatement() override {}
};

} // namespace SQLEngine
} // namespace Korva

#endif
