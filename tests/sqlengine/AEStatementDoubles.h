// Stand-ins for the statement tests: data-store tables with typed columns, a column reference
// that knows which column of which relation it names, a VALUES row and the UNION ALL that chains
// several rows, each as small as the statement nodes need.
#ifndef KORVA_TESTS_SQLENGINE_AESTATEMENTDOUBLES_H
#define KORVA_TESTS_SQLENGINE_AESTATEMENTDOUBLES_H

#include "AETreeDoubles.h"

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "dsi/Data/DSIResultSetColumns.h"

#include <sql.h>
#include <sqlext.h>

namespace AEStatementDoubles
{
using namespace AETreeDoubles;
using Korva::Support::SqlTypeMetadata;

// One column of a store table: name, SQL type, and precision and scale for exact numbers.
struct ColumnSpec
{
    // Members are filled by position in braced lists such as {"", type, precision, scale}, so
    // their order matters to callers; trailing members may be left out and keep their defaults.
    std::string m_name;
    korva_int16 m_sqlType = SQL_INTEGER;
    korva_int16 m_precision = 0;
    korva_int16 m_scale = 0;
    // The length of a character or binary column; 0 keeps the type's default.
    korva_uint32 m_length = 0;
};

// Returns a raw pointer that the caller must hand to an owner, as TargetColumn does with an
// AutoPtr. Precision, scale and length are written only when given, so a spec with just a type
// keeps what the factory set. The spec's name is not read here.
inline SqlTypeMetadata* NewMetadata(const ColumnSpec& in_spec)
{
    // The factory is fetched from a singleton just below, so the install has to come first; doing
    // it here spares callers a setup step.
    InstallTypeSingletons();
    SqlTypeMetadata* metadata =
        Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
            ->CreateNewSqlTypeMetadata(in_spec.m_sqlType, false, Korva::Support::TDW_BUFFER_OWNED);
    // Precision gates scale as well: a spec with precision 0 and scale 2 leaves both untouched,
    // while 10 and 2 sets both.
    if (0 < in_spec.m_precision)
    {
        metadata->SetPrecision(in_spec.m_precision);
        metadata->SetScale(in_spec.m_scale);
    }
    if (0 < in_spec.m_length)
    {
        // Octet length counts bytes, not characters: length 20 gives 20 octets for SQL_VARCHAR but
        // 40 for SQL_WVARCHAR. The whole chain of comparisons is the condition of the ?: operator.
        const korva_uint32 unitBytes = (SQL_WCHAR == in_spec.m_sqlType) ||
                                               (SQL_WVARCHAR == in_spec.m_sqlType) ||
                                               (SQL_WLONGVARCHAR == in_spec.m_sqlType)
                                           ? 2
                                           : 1;
        metadata->SetLengthOrIntervalPrecision(in_spec.m_length);
        metadata->SetOctetLength(unitBytes * in_spec.m_length);
    }
    return metadata;
}

// A data-store table of typed columns that reads no rows.
class StoreTable : public DSIExtResultSet
{
public:
    // Columns are built once, in the order of in_columns, and that order gives the indexes later
    // used by TargetColumn and Targets.
    StoreTable(const std::string& in_name, const std::vector<ColumnSpec>& in_columns) : m_name(in_name)
    {
        for (const ColumnSpec& spec : in_columns)
        {
            Korva::DSI::DSIColumnMetadata* description = new Korva::DSI::DSIColumnMetadata();
            description->m_name = korva_wstring(spec.m_name);
            description->m_label = korva_wstring(spec.m_name);
            // The same text that GetTableName returns, so a column and its table agree on the
            // name.
            description->m_tableName = korva_wstring(in_name);
            description->m_unnamed = false;
            m_columns.AddColumn(new Korva::DSI::DSIResultSetColumn(NewMetadata(spec), description));
        }
    }

    void CloseCursor() override {}
    void SetDataNeeded(korva_uint16, bool) override {}
    bool GetDataNeeded(korva_uint16) override { return true; }
    bool RetrieveData(korva_uint16, Korva::Support::SqlData*, korva_int32, korva_int32) override
    {
        return false;
    }
    // Says that no count is known, so the 0 from GetRowCount is only a filler.
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return 0; }
    // Points into this object: the result is valid only while the table lives and must not be
    // deleted by the caller.
    Korva::DSI::IColumns* GetSelectColumns() override { return &m_columns; }
    void SetCursorType(Korva::DSI::DSICursorType) override {}
    // Reports no row from the first call on, so a scan ends at once whatever the direction or
    // offset.
    bool Move(Korva::DSI::DSIDirection, korva_int32) override { return false; }
    // Catalog and schema are fixed, so a table made as "t" is c.s.t and two tables can differ only
    // in their last part.
    void GetCatalogName(korva_wstring& out_name) override { out_name = korva_wstring("c"); }
    void GetSchemaName(korva_wstring& out_name) override { out_name = korva_wstring("s"); }
    void GetTableName(korva_wstring& out_name) override { out_name = korva_wstring(m_name); }
    void Reset() override {}
    bool GotoBookmark(const unsigned char*) override { return false; }

private:
    std::string m_name;
    Korva::DSI::DSIResultSetColumns m_columns;
};

// The AETable shares ownership of the new StoreTable, and the returned AutoPtr owns the AETable.
// Keep it alive while references made by Target or Targets are in use, since they hold a plain
// pointer to it.
inline AutoPtr<AETable> NewTable(const std::string& in_name, const std::vector<ColumnSpec>& in_columns)
{
    return AutoPtr<AETable>(new AETable(SharedPtr<DSIExtResultSet>(new StoreTable(in_name, in_columns))));
}

// A reference to column in_index of a table, typed and named as that column; two references are
// equal when they name the same column of the same table.
class TargetColumn : public Columnless<AEColumn>
{
public:
    // in_index must name an existing column, because the column found is used straight away to
    // read its type and name.
    TargetColumn(AETable* in_table, korva_uint16 in_index) : m_table(in_table), m_index(in_index)
    {
        Korva::DSI::IColumn* column = in_table->GetColumn(in_index);
        SqlTypeMetadata* type = column->GetMetadata();
        // Builds separate metadata instead of sharing the table's object. The name is left empty
        // because NewMetadata ignores it, and length is not passed, so it stays at the type's
        // default.
        SetOwnMetadata(AutoPtr<SqlTypeMetadata>(
            NewMetadata({"", type->GetSqlType(), type->GetPrecision(), type->GetScale()})));
        column->GetName(m_name);
    }

    // Gives the copy metadata of its own, while the table pointer and index are carried over, so a
    // clone compares equal to its source.
    TargetColumn(const TargetColumn& in_other)
        : Columnless<AEColumn>(in_other), m_table(in_other.m_table), m_index(in_other.m_index),
          m_name(in_other.m_name)
    {
        SqlTypeMetadata* type = in_other.GetOwnMetadata();
        SetOwnMetadata(AutoPtr<SqlTypeMetadata>(
            NewMetadata({"", type->GetSqlType(), type->GetPrecision(), type->GetScale()})));
    }

    TargetColumn* Clone() const override { return new TargetColumn(*this); }
    korva_wstring GetLogString() const override { return korva_wstring("TargetColumn"); }
    SqlTypeMetadata* GetMetadata() override { return GetOwnMetadata(); }
    void GetName(korva_wstring& out_name) override { out_name = m_name; }

    bool IsEqual(const AENode* in_other) const override
    {
        // The cast yields null both for a null argument and for another kind of node, and either
        // counts as not equal. Tables are compared by address: two tables both named "t" are
        // different.
        const TargetColumn* other = dynamic_cast<const TargetColumn*>(in_other);
        return (nullptr != other) && (other->m_table == m_table) && (other->m_index == m_index);
    }

private:
    AETable* m_table;
    korva_uint16 m_index;
    korva_wstring m_name;
};

inline SharedPtr<AEColumn> Target(AETable* in_table, korva_uint16 in_index)
{
    return SharedPtr<AEColumn>(new TargetColumn(in_table, in_index));
}

// Keeps the order and any repeats of in_indexes: {2, 0, 2} gives three separate nodes, for columns
// 2, 0 and 2.
inline AutoPtr<AEValueList> Targets(AETable* in_table, const std::vector<korva_uint16>& in_indexes)
{
    AutoPtr<AEValueList> list(new AEValueList());
    for (korva_uint16 index : in_indexes)
    {
        // Goes through the raw pointer to turn a column pointer into a value pointer. The
        // temporary from Target lives until the statement ends, so the node is still held when the
        // second pointer takes it; this depends on the reference count being kept in the node
        // itself.
        list->AddNode(SharedPtr<AEValueExpr>(Target(in_table, index).Get()));
    }
    return list;
}

// A literal as the value builder makes it: unsigned, narrow.
inline SharedPtr<AEValueExpr> Lit(Korva::SQLEngine::PSLiteralType in_type, const std::string& in_text)
{
    // Lets a test build literals before it has made any table.
    InstallTypeSingletons();
    return SharedPtr<AEValueExpr>(new AELiteral(in_type, korva_wstring(in_text), false, true));
}

// Adds the given pointers themselves, without cloning, so the caller and the list refer to the
// same nodes.
inline AutoPtr<AEValueList> Values(const std::vector<SharedPtr<AEValueExpr>>& in_values)
{
    AutoPtr<AEValueList> list(new AEValueList());
    for (const SharedPtr<AEValueExpr>& value : in_values)
    {
        list->AddNode(value);
    }
    return list;
}

// One VALUES row as a relation (kind AE_NT_TABLE_CONSTRUCTOR): its columns are its values.
class TestRow : public AEUnaryExprT<AERelationalExpr, AEValueList, AutoPtr<AEValueList>>
{
public:
    explicit TestRow(AutoPtr<AEValueList> in_row) : AEUnaryExprT(in_row) {}

    // Sends the visitor to its general handler, although GetNodeType reports a specific kind; code
    // that switches on the kind still sees a table constructor.
    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestRow* Clone() const override { return new TestRow(*this); }
    AENodeType GetNodeType() const override { return AE_NT_TABLE_CONSTRUCTOR; }
    korva_wstring GetLogString() const override { return korva_wstring("TestRow"); }
    korva_uint16 GetColumnCount() override
    {
        return static_cast<korva_uint16>(GetOperand()->GetChildCount());
    }
    Korva::DSI::IColumn* GetColumn(korva_uint16 in_column) override
    {
        // The value expression itself serves as the column, so type and name come from the literal
        // or reference in that position, and the result belongs to the row.
        return GetOperand()->GetChild(in_column)->GetAsValueExpr();
    }
    void SetDataNeeded(korva_uint16, bool) override {}
};

inline AutoPtr<AERelationalExpr> Row(const std::vector<SharedPtr<AEValueExpr>>& in_values)
{
    return AutoPtr<AERelationalExpr>(new TestRow(Values(in_values)));
}

// UNION ALL of two relations (kind AE_NT_UNION), described by its left operand.
class TestUnionAll : public AEBinaryRelationalExpr
{
public:
    // Longer chains nest: three rows can be built as a union of (r1, r2) with r3, and the outer
    // node takes its columns from r1 through the inner one.
    TestUnionAll(AutoPtr<AERelationalExpr> in_left, AutoPtr<AERelationalExpr> in_right)
        : AEBinaryRelationalExpr(in_left, in_right)
    {
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestUnionAll* Clone() const override { return new TestUnionAll(*this); }
    AENodeType GetNodeType() const override { return AE_NT_UNION; }
    korva_wstring GetLogString() const override { return korva_wstring("TestUnionAll"); }
    // Only the left side is asked, and the widths are not compared: a two-column row on the left
    // gives 2 whatever the right side holds.
    korva_uint16 GetColumnCount() override { return GetLeftOperand()->GetColumnCount(); }
    Korva::DSI::IColumn* GetColumn(korva_uint16 in_column) override
    {
        return GetLeftOperand()->GetColumn(in_column);
    }
    void SetDataNeeded(korva_uint16, bool) override {}
};

} // namespace AEStatementDoubles

#endif
