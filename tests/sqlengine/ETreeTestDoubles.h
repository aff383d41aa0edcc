// Test doubles of the execution tree: a table held in memory behind the data store's result-set
// base, a plain node with named children for walks and logs, and a value node that counts its
// evaluations.
#ifndef KORVA_TESTS_SQLENGINE_ETREETESTDOUBLES_H
#define KORVA_TESTS_SQLENGINE_ETREETESTDOUBLES_H

#include "tests/dsi/RowStoreTestSupport.h"

#include "SQLEngine/DSIExtSimpleResultSet.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Value/ETBinaryValueExpr.h"
#include "sqlengine/ETree/Value/ETUnaryValueExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>
#include <memory>
#include <optional>
#include <sqlext.h>
#include <sstream>
#include <string>
#include <vector>

namespace Korva
{
namespace ETreeTest
{
using Support::korva_wstring;

// One column of a memory table: its name (empty: unnamed), SQL type and length.
struct MemoryColumn
{
    std::string m_name;
    korva_int16 m_sqlType;
    korva_uint32 m_length;
};

typedef std::optional<std::string> Cell;

// The cell bytes of a fixed-size value.
template <typename T> Cell Bytes(T in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(T));
}

// A forward-only table of byte cells (std::nullopt: NULL). Character and binary cells come in the
// pieces the request asks for; fixed-size cells are copied whole.
class MemoryResultSet : public SQLEngine::DSIExtSimpleResultSet
{
public:
    MemoryResultSet(const std::string& in_catalog, const std::string& in_schema, const std::string& in_table,
                    const std::vector<MemoryColumn>& in_columns)
        : m_catalog(in_catalog), m_schema(in_schema), m_table(in_table)
    {
        RowStoreTest::InstallRowStoreSingletons();
        for (const MemoryColumn& column : in_columns)
        {
            DSI::IColumn* made = RowStoreTest::MakeColumn({column.m_sqlType, column.m_length});
            DSI::DSIColumnMetadata* description = made->GetColumnMetadata();
            description->m_name = korva_wstring(column.m_name);
            description->m_unnamed = column.m_name.empty();
            description->m_catalogName = korva_wstring(in_catalog);
            description->m_schemaName = korva_wstring(in_schema);
            description->m_tableName = korva_wstring(in_table);
            m_columns.AddColumn(made);
        }
    }

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override
    {
        ++m_retrieveCount;
        const korva_int32 row = GetCurrentRow();
        static const Cell s_noRow;
        const Cell& cell =
            ((0 <= row) && (static_cast<size_t>(row) < m_rows.size())) ? m_rows[row].at(in_column) : s_noRow;
        Support::SqlTypeMetadata* type = m_columns.GetColumn(in_column)->GetMetadata();
        if (cell && (type->IsCharacterType() || type->IsWideCharacterType() || type->IsBinaryType()))
        {
            return DSI::DSITypeUtilities::OutputVarCharStringData(
                cell->data(), static_cast<korva_uint32>(cell->size()), io_data, in_offset, in_maxSize);
        }
        io_data->SetNull(!cell);
        if (cell)
        {
            std::memcpy(io_data->GetBuffer(), cell->data(), cell->size());
        }
        return false;
    }
    bool HasRowCount() override { return true; }
    korva_uint32 GetRowCount() override { return static_cast<korva_uint32>(m_rows.size()); }
    DSI::IColumns* GetSelectColumns() override { return &m_columns; }
    void GetCatalogName(korva_wstring& out_name) override { out_name = korva_wstring(m_catalog); }
    void GetSchemaName(korva_wstring& out_name) override { out_name = korva_wstring(m_schema); }
    void GetTableName(korva_wstring& out_name) override { out_name = korva_wstring(m_table); }

    std::vector<std::vector<Cell>> m_rows;
    int m_retrieveCount = 0;
    int m_closeCount = 0;

protected:
    void DoCloseCursor() override { ++m_closeCount; }
    void MoveToBeforeFirstRow() override {}
    bool MoveToNextRow() override { return static_cast<size_t>(GetCurrentRow()) < m_rows.size(); }

private:
    std::string m_catalog;
    std::string m_schema;
    std::string m_table;
    DSI::DSIResultSetColumns m_columns;
};

// A node with a name and owned children, for walks, dumps and visits.
class NamedNode : public SQLEngine::ETNode
{
public:
    explicit NamedNode(const std::string& in_name) : m_name(in_name) {}

    NamedNode* Add(NamedNode* in_child)
    {
        m_children.emplace_back(in_child);
        return in_child;
    }

    void AcceptVisitor(SQLEngine::ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    SQLEngine::ETNodeType GetNodeType() const override { return SQLEngine::ET_NT_PROJECT; }
    korva_uint32 GetChildCount() const override { return static_cast<korva_uint32>(m_children.size()); }
    SQLEngine::ETNode* GetChild(korva_uint32 in_index) override { return m_children.at(in_index).get(); }
    korva_wstring GetLogString() const override { return korva_wstring(m_name); }

private:
    std::string m_name;
    std::vector<std::unique_ptr<NamedNode>> m_children;
};

// A value that delivers a fixed byte string in the pieces asked for (NULL for std::nullopt),
// counting evaluations and life-cycle calls; the log tells destruction order.
class CountingValue : public SQLEngine::ETValueExpr
{
public:
    CountingValue(const Cell& in_value, std::vector<std::string>* io_log = nullptr,
                  const std::string& in_name = "")
        : m_value(in_value), m_log(io_log), m_name(in_name)
    {
    }
    ~CountingValue() override
    {
        if (nullptr != m_log)
        {
            m_log->push_back("delete " + m_name);
        }
    }

    void AcceptVisitor(SQLEngine::ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    SQLEngine::ETNodeType GetNodeType() const override { return SQLEngine::ET_NT_SCALAR_FN; }
    korva_uint32 GetChildCount() const override { return 0; }
    SQLEngine::ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("CountingValue"); }

    void Open() override { m_isOpen = true; }
    void Close() override { m_isOpen = false; }
    bool IsOpen() const override
    {
        ++m_isOpenAsked;
        return m_isOpen;
    }
    void Update() override { ++m_updates; }
    void Reset() override { ++m_resets; }

    bool RetrieveData(SQLEngine::ETDataRequest& io_request) override
    {
        ++m_retrieves;
        if (!m_value)
        {
            io_request.GetSqlData()->SetNull(true);
            return false;
        }
        return DSI::DSITypeUtilities::OutputVarCharStringData(
            m_value->data(), static_cast<korva_uint32>(m_value->size()), io_request.GetSqlData(),
            io_request.GetOffset(), io_request.GetMaxSize());
    }

    Cell m_value;
    bool m_isOpen = false;
    mutable int m_isOpenAsked = 0;
    int m_retrieves = 0;
    int m_updates = 0;
    int m_resets = 0;

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

// The one- and two-operand value bases made concrete: they pass their left operand's value on.
class TestUnary : public SQLEngine::ETUnaryValueExpr
{
public:
    explicit TestUnary(Support::SharedPtr<SQLEngine::ETValueExpr> in_operand) : ETUnaryValueExpr(in_operand)
    {
    }
    void AcceptVisitor(SQLEngine::ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    SQLEngine::ETNodeType GetNodeType() const override { return SQLEngine::ET_NT_UNARY_ARITHMETIC_EXPR; }
    korva_wstring GetLogString() const override { return korva_wstring("Unary"); }
    bool RetrieveData(SQLEngine::ETDataRequest& io_request) override
    {
        return m_operand->RetrieveData(io_request);
    }
};

class TestBinary : public SQLEngine::ETBinaryValueExpr
{
public:
    TestBinary(Support::SharedPtr<SQLEngine::ETValueExpr> in_left,
               Support::SharedPtr<SQLEngine::ETValueExpr> in_right)
        : ETBinaryValueExpr(in_left, in_right)
    {
    }
    void AcceptVisitor(SQLEngine::ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    SQLEngine::ETNodeType GetNodeType() const override { return SQLEngine::ET_NT_ADD; }
    korva_wstring GetLogString() const override { return korva_wstring("Binary"); }
    bool RetrieveData(SQLEngine::ETDataRequest& io_request) override
    {
        return m_left->RetrieveData(io_request);
    }
};

// Records the node it was handed.
class ETTreeTestVisitorProbe : public SQLEngine::ETNodeVisitor
{
public:
    void DefaultVisit(SQLEngine::ETNode* in_node) override { m_seen = in_node; }
    SQLEngine::ETNode* m_seen = nullptr;
};

// A request over a new value of a character or binary type with its own description.
inline SQLEngine::ETDataRequest VarRequest(korva_int16 in_sqlType, korva_int32 in_maxSize = -1)
{
    SQLEngine::ETDataRequest request(in_sqlType, false);
    request.SetMaxSize(in_maxSize);
    return request;
}

// The bytes of a request's value, or "<null>".
inline std::string ValueBytes(const SQLEngine::ETDataRequest& in_request)
{
    Support::SqlData* data = in_request.GetSqlData();
    if (data->IsNull())
    {
        return "<null>";
    }
    if (0 == data->GetLength())
    {
        return std::string();
    }
    return std::string(static_cast<const char*>(data->GetBuffer()), data->GetLength());
}

// A request's value as text: "-" for NULL, integers and doubles in decimal (six significant digits),
// other values as their bytes.
inline std::string ValueText(const SQLEngine::ETDataRequest& in_request)
{
    Support::SqlData* data = in_request.GetSqlData();
    if (data->IsNull())
    {
        return "-";
    }
    switch (data->GetMetadata()->GetSqlType())
    {
    case SQL_INTEGER:
        return std::to_string(*static_cast<korva_int32*>(data->GetBuffer()));
    case SQL_BIGINT:
        return std::to_string(*static_cast<korva_int64*>(data->GetBuffer()));
    case SQL_DOUBLE:
    {
        std::ostringstream text;
        text << *static_cast<double*>(data->GetBuffer());
        return text.str();
    }
    default:
        return ValueBytes(in_request);
    }
}

} // namespace ETreeTest
} // namespace Korva

#endif
