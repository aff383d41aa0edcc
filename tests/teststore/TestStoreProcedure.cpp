#include "TestStoreProcedure.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/DSISimpleResultSet.h"
#include "dsi/Data/DSISimpleRowCountResult.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "sqlengine/DSIExtParameterValue.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sql.h>
#include <strings.h>

#include <cstring>

namespace Korva
{
namespace TestStore
{
using Support::korva_wstring;

// A forward-only result set whose rows a procedure sets when it runs: INTEGER columns (length 0)
// and UTF-8 VARCHAR columns of the given length, cells as text (std::nullopt: NULL).
class TestStoreProcedureRows : public DSI::DSISimpleResultSet
{
public:
    explicit TestStoreProcedureRows(const std::vector<std::pair<std::string, korva_uint32>>& in_columns)
    {
        for (const auto& column : in_columns)
        {
            const bool isText = 0 != column.second;
            Support::SqlTypeMetadata* metadata =
                Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance
                    ->CreateNewSqlTypeMetadata(isText ? SQL_VARCHAR : SQL_INTEGER, false,
                                               Support::TDW_BUFFER_OWNED);
            DSI::DSIColumnMetadata* description = new DSI::DSIColumnMetadata();
            description->m_name = korva_wstring(column.first);
            description->m_label = description->m_name;
            description->m_unnamed = false;
            description->m_nullable = DSI::DSI_NULLABLE;
            if (isText)
            {
                metadata->SetEncoding(Support::ENC_UTF8);
                metadata->SetLengthOrIntervalPrecision(column.second);
                description->m_columnLength = column.second;
            }
            m_columns.AddColumn(new DSI::DSIResultSetColumn(metadata, description));
            m_isText.push_back(isText);
        }
    }

    // The rows of the next read, from the first.
    void SetRows(const std::vector<std::vector<std::optional<std::string>>>& in_rows)
    {
        m_rows = in_rows;
        m_current = 0;
    }

    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                      korva_int32 in_maxSize) override
    {
        const std::optional<std::string>& cell = m_rows.at(m_current - 1).at(in_column);
        if (!cell)
        {
            io_data->SetNull(true);
            return false;
        }
        io_data->SetNull(false);
        if (m_isText.at(in_column))
        {
            return DSI::DSITypeUtilities::OutputVarCharStringData(
                cell->data(), static_cast<korva_uint32>(cell->size()), io_data, in_offset, in_maxSize);
        }
        const korva_int32 value = static_cast<korva_int32>(std::stol(*cell));
        std::memcpy(io_data->GetBuffer(), &value, sizeof(value));
        return false;
    }

    bool HasRowCount() override { return true; }
    korva_uint32 GetRowCount() override { return static_cast<korva_uint32>(m_rows.size()); }
    DSI::IColumns* GetSelectColumns() override { return &m_columns; }

protected:
    void DoCloseCursor() override { m_current = 0; }

    bool MoveToNextRow() override
    {
        if (m_current >= m_rows.size())
        {
            return false;
        }
        ++m_current;
        return true;
    }

private:
    DSI::DSIResultSetColumns m_columns;
    std::vector<bool> m_isText;
    std::vector<std::vector<std::optional<std::string>>> m_rows;
    // The current row, counted from 1; 0 before the first.
    size_t m_current = 0;
};

namespace
{
typedef std::vector<std::vector<std::optional<std::string>>> ProcedureRows;

// An INTEGER argument, or nothing for NULL.
std::optional<korva_int32> ProcedureIntegerArgument(SQLEngine::DSIExtParameterValue& in_value)
{
    const korva_int32 value = in_value.GetInt32Value();
    if (in_value.IsNull())
    {
        return std::nullopt;
    }
    return value;
}

std::string ProcedureText(const std::optional<korva_int32>& in_value)
{
    return in_value ? std::to_string(*in_value) : std::string("NULL");
}

void SetProcedureInteger(SQLEngine::DSIExtParameterValue& io_value,
                         const std::optional<korva_int32>& in_value)
{
    if (in_value)
    {
        io_value.SetInt32Value(*in_value);
    }
    else
    {
        io_value.SetNull(true);
    }
}
} // namespace

Support::SharedPtr<SQLEngine::DSIExtProcedure> TestStoreProcedure::Open(const std::string& in_name)
{
    static const std::pair<const char*, Kind> names[] = {{"series", SERIES}, {"affect", AFFECT},
                                                         {"add_to", ADD_TO}, {"halve", HALVE},
                                                         {"greet", GREET},   {"two_results", TWO_RESULTS}};
    for (const auto& entry : names)
    {
        if (0 == strcasecmp(entry.first, in_name.c_str()))
        {
            return Support::SharedPtr<SQLEngine::DSIExtProcedure>(
                new TestStoreProcedure(entry.first, entry.second));
        }
    }
    return Support::SharedPtr<SQLEngine::DSIExtProcedure>();
}

TestStoreProcedure::TestStoreProcedure(const std::string& in_name, Kind in_kind)
    : DSIExtProcedure(korva_wstring(""), korva_wstring(""), korva_wstring(in_name)), m_kind(in_kind)
{
    switch (m_kind)
    {
    case SERIES:
        AddParameter(DSI::DSI_PARAM_INPUT, SQL_INTEGER, 0, false);
        AddRows({{"i", 0}, {"label", 10}});
        break;
    case AFFECT:
        AddParameter(DSI::DSI_PARAM_INPUT, SQL_INTEGER, 0, false);
        m_results.reset(new DSI::DSIResults());
        m_counts.push_back(new DSI::DSISimpleRowCountResult(DSI::DSI_UNKNOWN_ROW_COUNT));
        m_results->AddResult(m_counts.back());
        break;
    case ADD_TO:
        AddParameter(DSI::DSI_PARAM_RETURN_VALUE, SQL_INTEGER, 0, false);
        AddParameter(DSI::DSI_PARAM_INPUT, SQL_INTEGER, 0, false);
        AddParameter(DSI::DSI_PARAM_INPUT_OUTPUT, SQL_INTEGER, 0, false);
        AddParameter(DSI::DSI_PARAM_OUTPUT, SQL_VARCHAR, 20, false);
        break;
    case HALVE:
        AddParameter(DSI::DSI_PARAM_INPUT, SQL_INTEGER, 0, false);
        AddParameter(DSI::DSI_PARAM_OUTPUT, SQL_INTEGER, 0, false);
        break;
    case GREET:
        AddParameter(DSI::DSI_PARAM_INPUT, SQL_VARCHAR, 10, true);
        AddRows({{"greeting", 20}});
        break;
    case TWO_RESULTS:
        AddRows({{"i", 0}});
        AddRows({{"label", 10}});
        m_counts.push_back(new DSI::DSISimpleRowCountResult(DSI::DSI_UNKNOWN_ROW_COUNT));
        m_results->AddResult(m_counts.back());
        break;
    }
}

TestStoreProcedure::~TestStoreProcedure() {}

void TestStoreProcedure::AddParameter(DSI::DSIParameterType in_type, korva_int16 in_sqlType,
                                      korva_uint32 in_length, bool in_hasDefault)
{
    m_parameters.emplace_back(static_cast<korva_uint16>(m_parameters.size()), in_type, in_sqlType, false,
                              in_hasDefault);
    if (0 != in_length)
    {
        m_parameters.back().SetLength(in_length);
    }
}

TestStoreProcedureRows*
TestStoreProcedure::AddRows(const std::vector<std::pair<std::string, korva_uint32>>& in_columns)
{
    if (!m_results)
    {
        m_results.reset(new DSI::DSIResults());
    }
    m_rows.push_back(new TestStoreProcedureRows(in_columns));
    m_results->AddResult(m_rows.back());
    return m_rows.back();
}

std::vector<SQLEngine::DSIExtParameterMetadata>* TestStoreProcedure::GetParameters()
{
    return m_parameters.empty() ? nullptr : &m_parameters;
}

DSI::IResults* TestStoreProcedure::DoGetResults()
{
    return m_results.get();
}

void TestStoreProcedure::Execute(std::vector<SQLEngine::DSIExtParameterValue>* in_parameters)
{
    std::vector<SQLEngine::DSIExtParameterValue>& values = *in_parameters;
    switch (m_kind)
    {
    case SERIES:
    {
        const std::optional<korva_int32> count = ProcedureIntegerArgument(values.at(0));
        ProcedureRows rows;
        for (korva_int32 i = 1; count && (i <= *count); ++i)
        {
            rows.push_back({std::to_string(i), "row " + std::to_string(i)});
        }
        m_rows.at(0)->SetRows(rows);
        break;
    }
    case AFFECT:
    {
        const std::optional<korva_int32> count = ProcedureIntegerArgument(values.at(0));
        static_cast<DSI::DSISimpleRowCountResult*>(m_counts.at(0))
            ->SetRowCount(count ? static_cast<korva_uint32>(*count) : DSI::DSI_UNKNOWN_ROW_COUNT);
        break;
    }
    case ADD_TO:
    {
        const std::optional<korva_int32> a = ProcedureIntegerArgument(values.at(1));
        const std::optional<korva_int32> b = ProcedureIntegerArgument(values.at(2));
        const bool known = a && b;
        SetProcedureInteger(values.at(0), known ? std::optional<korva_int32>(*a + *b) : std::nullopt);
        SetProcedureInteger(values.at(2), known ? std::optional<korva_int32>(*b - *a) : std::nullopt);
        values.at(3).SetStringValue("a=" + ProcedureText(a) + " b=" + ProcedureText(b));
        break;
    }
    case HALVE:
    {
        const std::optional<korva_int32> a = ProcedureIntegerArgument(values.at(0));
        SetProcedureInteger(values.at(1), a ? std::optional<korva_int32>(*a / 2) : std::nullopt);
        break;
    }
    case GREET:
    {
        std::string name("world");
        if (!values.at(0).IsDefaultValue())
        {
            std::string given;
            values.at(0).GetStringValue(given);
            name = values.at(0).IsNull() ? std::string("NULL") : given;
        }
        m_rows.at(0)->SetRows({{"hello " + name}});
        break;
    }
    case TWO_RESULTS:
        m_rows.at(0)->SetRows({{std::string("1")}});
        m_rows.at(1)->SetRows({{std::string("one")}});
        static_cast<DSI::DSISimpleRowCountResult*>(m_counts.at(0))->SetRowCount(1);
        break;
    }
}
} // namespace TestStore
} // namespace Korva
