// CREATE TABLE through the data engine, after a check that the table does not exist yet.
#ifndef KORVA_SQLENGINE_ETCREATETABLESTATEMENT_H
#define KORVA_SQLENGINE_ETCREATETABLESTATEMENT_H

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/TableSpecification.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETCreateTableStatement : public ETRowCountStatement
{
public:
    // A null specification raises "InvalidArgument".
    ETCreateTableStatement(DSIExtDataEngineContext* in_context,
                           Support::SharedPtr<TableSpecification> in_specification);
    ~ETCreateTableStatement() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // 0.
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidArgument": the statement has no children.
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Execute() override;

    // -1: no row count.
    korva_int32 GetRowCount() override;

private:
    DSIExtDataEngineContext* m_context;
    Support::SharedPtr<TableSpecification> m_specification;
};
} // namespace SQLEngine
} // namespace Korva

#endif
