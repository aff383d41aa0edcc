// A base table: the data store's result set for it, with one column holder per table column so
// that the result set can be replaced after the tree was built.
#ifndef KORVA_SQLENGINE_AETABLE_H
#define KORVA_SQLENGINE_AETABLE_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AETable : public AETerminalExprT<AENamedRelationalExpr>
{
public:
    // Shares the result set; null raises "InvalidArgument", one without columns "InvalidAET".
    explicit AETable(Support::SharedPtr<DSIExtResultSet> in_table);

    // Shares the same result set with its own column holders.
    AETable(const AETable& in_other);

    ~AETable() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AETable* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_TABLE; }

    // "AETable: " and the qualified name as reported.
    Support::korva_wstring GetLogString() const override;

    // Another table reported under the same names.
    bool IsEqual(const AENode* in_other) const override;

    korva_uint16 GetColumnCount() override;
    const std::vector<DSIExtIndexMetadata*>& GetIndexes() const override;

    AETable* GetAsTable() override { return this; }
    const AETable* GetAsTable() const override { return this; }

    // Passed to the result set unchanged.
    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override;

    // With a correlation name only that name is reported, with empty schema and catalog.
    void GetCatalogName(Support::korva_wstring& out_name) override;
    void GetSchemaName(Support::korva_wstring& out_name) override;
    void GetTableName(Support::korva_wstring& out_name) override;

    DSI::IColumn* GetBaseColumn(korva_uint16 in_column) override;

    Support::SharedPtr<DSIExtResultSet> GetTable() const { return m_table; }

    // Replaces the result set by one of as many columns; the holders stay and read the new one.
    void SetTable(Support::SharedPtr<DSIExtResultSet> in_table);

    // Table, schema and catalog names equal, case-sensitively.
    bool IsEqualComprehensive(AETable* in_other);

private:
    void InitializeColumns();

    bool HasCorName() const { return 0 < GetCorName().GetLength(); }

    Support::SharedPtr<DSIExtResultSet> m_table;
    Support::AutoPtr<DSI::DSIResultSetColumns> m_columns;
};

} // namespace SQLEngine
} // namespace Korva

#endif
