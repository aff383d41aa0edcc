// CREATE TABLE: carries the description of the table to create to the DDL materializer.
#ifndef KORVA_SQLENGINE_AECREATETABLE_H
#define KORVA_SQLENGINE_AECREATETABLE_H

#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/TableSpecification.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AECreateTable : public AETerminalExprT<AERowCountStatement>
{
public:
    // Shares the specification.
    explicit AECreateTable(Support::SharedPtr<TableSpecification> in_tableSpec);

    // The copy shares the same specification.
    AECreateTable(const AECreateTable& in_other);

    ~AECreateTable() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AECreateTable* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_CREATE_TABLE; }
    Support::korva_wstring GetLogString() const override;

    AECreateTable* GetAsCreateTable() override { return this; }
    const AECreateTable* GetAsCreateTable() const override { return this; }

    Support::SharedPtr<TableSpecification> GetTableSpecification() const { return m_tableSpec; }

private:
    Support::SharedPtr<TableSpecification> m_tableSpec;
};

} // namespace SQLEngine
} // namespace Korva

#endif
