// DROP TABLE: the qualified name of the table to drop (an absent catalog or schema is empty).
#ifndef KORVA_SQLENGINE_AEDROPTABLE_H
#define KORVA_SQLENGINE_AEDROPTABLE_H

#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class AEDropTable : public AETerminalExprT<AERowCountStatement>
{
public:
    AEDropTable(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                const Support::korva_wstring& in_table);

    AEDropTable(const AEDropTable& in_other);

    ~AEDropTable() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEDropTable* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_DROP_TABLE; }
    Support::korva_wstring GetLogString() const override;

    AEDropTable* GetAsDropTable() override { return this; }
    const AEDropTable* GetAsDropTable() const override { return this; }

    const Support::korva_wstring& GetCatalog() const { return m_catalog; }
    const Support::korva_wstring& GetSchema() const { return m_schema; }
    const Support::korva_wstring& GetTable() const { return m_table; }

private:
    Support::korva_wstring m_catalog;
    Support::korva_wstring m_schema;
    Support::korva_wstring m_table;
};

} // namespace SQLEngine
} // namespace Korva

#endif
