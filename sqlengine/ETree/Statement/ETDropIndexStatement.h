// DROP INDEX: the first index of the table with the name (compared with or without case as the
// connection's identifier case says) is dropped.
#ifndef KORVA_SQLENGINE_ETDROPINDEXSTATEMENT_H
#define KORVA_SQLENGINE_ETDROPINDEXSTATEMENT_H

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETDropIndexStatement : public ETRowCountStatement
{
public:
    ETDropIndexStatement(const Support::korva_wstring& in_name, Support::SharedPtr<DSIExtResultSet> in_table,
                         DSIExtDataEngineContext* in_context);
    ~ETDropIndexStatement() override;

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
    Support::korva_wstring m_name;
    Support::SharedPtr<DSIExtResultSet> m_table;
    DSIExtDataEngineContext* m_context;
};
} // namespace SQLEngine
} // namespace Korva

#endif
