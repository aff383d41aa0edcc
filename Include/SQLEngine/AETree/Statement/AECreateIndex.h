// CREATE INDEX: the index name, its columns with their sort orders, its type, whether it is
// unique, and the table, opened for writing.
#ifndef KORVA_SQLENGINE_AECREATEINDEX_H
#define KORVA_SQLENGINE_AECREATEINDEX_H

#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/DSIExtIndexColumn.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AECreateIndex : public AETerminalExprT<AERowCountStatement>
{
public:
    // Copies the texts and the columns (which do not own their table columns), shares the table.
    AECreateIndex(const Support::korva_wstring& in_name, const std::vector<DSIExtIndexColumn>& in_columns,
                  const Support::korva_wstring& in_type, bool in_isUnique,
                  Support::SharedPtr<DSIExtResultSet> in_table);

    // The copy has its own list of columns and shares the table.
    AECreateIndex(const AECreateIndex& in_other);

    ~AECreateIndex() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AECreateIndex* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_CREATE_INDEX; }
    Support::korva_wstring GetLogString() const override;

    AECreateIndex* GetAsCreateIndex() override { return this; }
    const AECreateIndex* GetAsCreateIndex() const override { return this; }

    const Support::korva_wstring& GetName() const { return m_name; }
    const std::vector<DSIExtIndexColumn>& GetColumns() const { return m_columns; }

    // Empty when the statement gave no type.
    const Support::korva_wstring& GetType() const { return m_type; }
    bool IsUnique() const { return m_isUnique; }
    Support::SharedPtr<DSIExtResultSet> GetTable() const { return m_table; }

private:
    Support::korva_wstring m_name;
    std::vector<DSIExtIndexColumn> m_columns;
    Support::korva_wstring m_type;
    bool m_isUnique;
    Support::SharedPtr<DSIExtResultSet> m_table;
};

} // namespace SQLEngine
} // namespace Korva

#endif
