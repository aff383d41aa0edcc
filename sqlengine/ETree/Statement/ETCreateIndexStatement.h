// CREATE INDEX on the data store's open table, after a check that no index of the table has the
// name (compared with or without case as the connection's identifier case says).
#ifndef KORVA_SQLENGINE_ETCREATEINDEXSTATEMENT_H
#define KORVA_SQLENGINE_ETCREATEINDEXSTATEMENT_H

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtIndexColumn.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "support/SharedPtr.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETCreateIndexStatement : public ETRowCountStatement
{
public:
    ETCreateIndexStatement(const Support::korva_wstring& in_name,
                           const std::vector<DSIExtIndexColumn>& in_columns,
                           const Support::korva_wstring& in_type, bool in_isUnique,
                           Support::SharedPtr<DSIExtResultSet> in_table, DSIExtDataEngineContext* in_context);
    ~ETCreateIndexStatement() override;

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
    std::vector<DSIExtIndexColumn> m_columns;
    Support::korva_wstring m_type;
    bool m_isUnique;
    Support::SharedPtr<DSIExtResultSet> m_table;
    DSIExtDataEngineContext* m_context;
};
} // namespace SQLEngine
} // namespace Korva

#endif
