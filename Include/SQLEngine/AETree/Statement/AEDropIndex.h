// DROP INDEX: the index name and the table it belongs to, opened for writing.
#ifndef KORVA_SQLENGINE_AEDROPINDEX_H
#define KORVA_SQLENGINE_AEDROPINDEX_H

#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class AEDropIndex : public AETerminalExprT<AERowCountStatement>
{
public:
    // Shares the table.
    AEDropIndex(const Support::korva_wstring& in_name, Support::SharedPtr<DSIExtResultSet> in_table);

    AEDropIndex(const AEDropIndex& in_other);

    ~AEDropIndex() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEDropIndex* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_DROP_INDEX; }
    Support::korva_wstring GetLogString() const override;

    AEDropIndex* GetAsDropIndex() override { return this; }
    const AEDropIndex* GetAsDropIndex() const override { return this; }

    const Support::korva_wstring& GetName() const { return m_name; }
    Support::SharedPtr<DSIExtResultSet> GetTable() const { return m_table; }

private:
    Support::korva_wstring m_name;
    Support::SharedPtr<DSIExtResultSet> m_table;
};

} // namespace SQLEngine
} // namespace Korva

#endif
