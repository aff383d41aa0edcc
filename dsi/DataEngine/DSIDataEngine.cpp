#include "dsi/DataEngine/DSIDataEngine.h"

#include "dsi/Catalog/BasicFilteredMetadataResult.h"
#include "dsi/Catalog/DSIEmptyMetadataSource.h"
#include "dsi/Catalog/DSIMetadataFilter.h"
#include "dsi/Catalog/DSIMetadataFilterFactory.h"
#include "dsi/Catalog/DSIMetadataRestrictionGenerator.h"
#include "dsi/Catalog/DSIOutputMetadataColumn.h"
#include "dsi/Catalog/DSIOutputMetadataColumnFactory.h"
#include "dsi/Catalog/NullColumnsMetadataResult.h"
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IEnvironment.h"
#include "dsi/Handles/IStatement.h"
#include "support/AttributeData.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"

#include <sqlext.h>

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::Variant;

namespace
{
void DeleteAll(std::vector<DSIMetadataFilter*>& io_filters, std::vector<DSIOutputMetadataColumn*>& io_columns)
{
    for (DSIMetadataFilter* filter : io_filters)
    {
        delete filter;
    }
    io_filters.clear();
    for (DSIOutputMetadataColumn* column : io_columns)
    {
        delete column;
    }
    io_columns.clear();
}
} // namespace

DSIDataEngine::DSIDataEngine(IStatement* in_statement) : m_statement(in_statement), m_isODBCV3(true)
{
    DetermineODBCVer();
}

DSIDataEngine::~DSIDataEngine() {}

Support::ILogger* DSIDataEngine::GetLog()
{
    return m_statement->GetLog();
}

void DSIDataEngine::DetermineODBCVer()
{
    korva_int32 version = m_statement->GetParentConnection()
                              ->GetParentEnvironment()
                              ->GetProperty(DSI_ENV_ODBC_VERSION)
                              ->GetInt32Value();
    m_isODBCV3 = (2 != version);
}

bool DSIDataEngine::ShouldPerformFiltering() const
{
    IDriver* driver = m_statement->GetParentConnection()->GetParentEnvironment()->GetParentDriver();
    return 1 == driver->GetProperty(DSI_FILTER_METADATA_RESULTS)->GetUInt32Value();
}

korva_int16 DSIDataEngine::ProcessFilterValue(korva_int16 in_value)
{
    if (IsODBCVersion3())
    {
        switch (in_value)
        {
        case SQL_DATE:
            return SQL_TYPE_DATE;
        case SQL_TIME:
            return SQL_TYPE_TIME;
        case SQL_TIMESTAMP:
            return SQL_TYPE_TIMESTAMP;
        default:
            return in_value;
        }
    }
    switch (in_value)
    {
    case SQL_TYPE_DATE:
        return SQL_DATE;
    case SQL_TYPE_TIME:
        return SQL_TIME;
    case SQL_TYPE_TIMESTAMP:
        return SQL_TIMESTAMP;
    default:
        return in_value;
    }
}

std::vector<Variant> DSIDataEngine::MapTypeValuesIfNecessary(const std::vector<Variant>& in_arguments)
{
    std::vector<Variant> mapped;
    for (const Variant& argument : in_arguments)
    {
        mapped.push_back(Variant(static_cast<short>(ProcessFilterValue(argument.GetInt16Value()))));
    }
    return mapped;
}

IResult* DSIDataEngine::MakeNewMetadataResult(DSIMetadataTableID in_tableId,
                                              const std::vector<Variant>& in_arguments,
                                              const korva_wstring& in_escape, const korva_wstring& in_quote,
                                              bool in_isMetadataId)
{
    std::vector<Variant> arguments =
        (DSI_TYPE_INFO_METADATA == in_tableId) ? MapTypeValuesIfNecessary(in_arguments) : in_arguments;
    std::vector<DSIMetadataFilter*> filters;
    std::vector<DSIOutputMetadataColumn*> columns;
    ScopeGuard undo([&filters, &columns]() { DeleteAll(filters, columns); });
    DSIMetadataFilterFactory::PopulateDSIMetadataFilterList(arguments, in_tableId, in_escape, in_quote,
                                                            in_isMetadataId, m_isODBCV3, filters);
    DSIMetadataRestrictions restrictions;
    DSIMetadataRestrictionGenerator generator(restrictions, ShouldPerformFiltering());
    generator.PopulateDSIInputFilterMap(in_tableId, arguments, filters);
    DSIMetadataSource* source =
        MakeNewMetadataTable(in_tableId, restrictions, in_escape, in_quote, in_isMetadataId);
    ScopeGuard undoSource([source]() { delete source; });
    DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(m_statement, in_tableId, columns);
    undoSource.Dismiss();
    IResult* result = GetMetadataResultImplementation(in_tableId, restrictions, source, columns, filters);
    undo.Dismiss();
    return result;
}

IResult* DSIDataEngine::GetMetadataResultImplementation(DSIMetadataTableID in_tableId,
                                                        DSIMetadataRestrictions& in_restrictions,
                                                        DSIMetadataSource* in_source,
                                                        std::vector<DSIOutputMetadataColumn*>& io_columns,
                                                        std::vector<DSIMetadataFilter*>& io_filters)
{
    if (nullptr == in_source)
    {
        return new BasicFilteredMetadataResult(new DSIEmptyMetadataSource(in_restrictions), io_columns,
                                               io_filters, GetLog(), true);
    }
    korva_uint32 id = static_cast<korva_uint32>(in_tableId);
    if (id > DSI_MAX_METADATA_TABLE_ID)
    {
        // The source is released here, so that a failed call leaks nothing.
        delete in_source;
        std::vector<korva_wstring> params;
        params.push_back(
            Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_tableId)));
        throw DSIException(korva_wstring("InvalidMetadataTableID"), params, -1, -1);
    }
    if (0 != ((1u << id) & 0x3FF1u))
    {
        return new BasicFilteredMetadataResult(in_source, io_columns, io_filters, GetLog(),
                                               ShouldPerformFiltering());
    }
    return new NullColumnsMetadataResult(in_source, io_columns, io_filters, GetLog());
}
} // namespace DSI
} // namespace Korva
