#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceCatalog.h"

#include "TCLIService.h"
#include "TCLIService_constants.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceChannel.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceFetcher.h"

#include <sql.h>
#include <sqlext.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>
#include <map>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
using apache::thrift::transport::TTransportException;
using Support::AutoPtr;
using Support::ErrorException;
using Support::korva_wstring;

// TIMESTAMP_TYPE takes the ODBC 2.x code, which the type-metadata factory reads as the timestamp
// type.
const std::map<int, korva_int16> DravoTCLIServiceClient::ZEVO_TYPE_TO_SQL_TYPE_MAP = {
    {CLI::TTypeId::BOOLEAN_TYPE, SQL_BIT},         {CLI::TTypeId::TINYINT_TYPE, SQL_TINYINT},
    {CLI::TTypeId::SMALLINT_TYPE, SQL_SMALLINT},   {CLI::TTypeId::INT_TYPE, SQL_INTEGER},
    {CLI::TTypeId::BIGINT_TYPE, SQL_BIGINT},       {CLI::TTypeId::FLOAT_TYPE, SQL_REAL},
    {CLI::TTypeId::DOUBLE_TYPE, SQL_DOUBLE},       {CLI::TTypeId::STRING_TYPE, SQL_VARCHAR},
    {CLI::TTypeId::TIMESTAMP_TYPE, SQL_TIMESTAMP}, {CLI::TTypeId::BINARY_TYPE, SQL_VARBINARY},
    {CLI::TTypeId::DECIMAL_TYPE, SQL_DECIMAL}};

namespace
{
// The type codes of java.sql.Types, which the server's GetColumns reports.
enum JdbcType : int
{
    JDBC_BIT = -7,
    JDBC_TINYINT = -6,
    JDBC_BIGINT = -5,
    JDBC_LONGVARBINARY = -4,
    JDBC_VARBINARY = -3,
    JDBC_BINARY = -2,
    JDBC_DECIMAL = 3,
    JDBC_INTEGER = 4,
    JDBC_SMALLINT = 5,
    JDBC_FLOAT = 6,
    JDBC_REAL = 7,
    JDBC_DOUBLE = 8,
    JDBC_BOOLEAN = 16,
    JDBC_DATE = 91,
    JDBC_TIME = 92,
    JDBC_TIMESTAMP = 93,
    JDBC_BLOB = 2004
};
} // namespace

const std::map<int, korva_int16> DravoTCLIServiceClient::JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP = {
    {JDBC_BIT, SQL_BIT},
    {JDBC_TINYINT, SQL_TINYINT},
    {JDBC_BIGINT, SQL_BIGINT},
    {JDBC_LONGVARBINARY, SQL_VARBINARY},
    {JDBC_VARBINARY, SQL_VARBINARY},
    {JDBC_BINARY, SQL_VARBINARY},
    {JDBC_DECIMAL, SQL_DECIMAL},
    {JDBC_INTEGER, SQL_INTEGER},
    {JDBC_SMALLINT, SQL_SMALLINT},
    {JDBC_FLOAT, SQL_REAL},
    {JDBC_REAL, SQL_REAL},
    {JDBC_DOUBLE, SQL_DOUBLE},
    {JDBC_BOOLEAN, SQL_BIT},
    {JDBC_DATE, SQL_TYPE_TIMESTAMP},
    {JDBC_TIME, SQL_TYPE_TIMESTAMP},
    {JDBC_TIMESTAMP, SQL_TYPE_TIMESTAMP},
    {JDBC_BLOB, SQL_VARBINARY}};

namespace
{
korva_int16 Lookup(const std::map<int, korva_int16>& in_map, int in_code)
{
    auto it = in_map.find(in_code);
    return (it == in_map.end()) ? SQL_VARCHAR : it->second;
}

// A numeric type qualifier's value; -1 when the server sent none.
korva_int32 QualifierValue(const CLI::TTypeQualifiers& in_qualifiers, const std::string& in_name)
{
    auto it = in_qualifiers.qualifiers.find(in_name);
    if ((it == in_qualifiers.qualifiers.end()) || !it->second.__isset.i32Value)
    {
        return -1;
    }
    return it->second.i32Value;
}
} // namespace

DravoTCLIServiceCatalog::DravoTCLIServiceCatalog(Support::ILogger& in_log, DravoSettings& in_settings,
                                                 DravoTCLIServiceChannel& io_channel,
                                                 DravoTCLIServiceFetcher& io_fetcher)
    : m_log(in_log), m_settings(in_settings), m_channel(io_channel), m_fetcher(io_fetcher)
{
}

void DravoTCLIServiceCatalog::GetResultSetSchema(const CLI::TOperationHandle& in_handle,
                                                 std::vector<DravoColumnDescription>& out_columns)
{
    m_channel.LogSignature("GetResultSetSchema", "GetResultSetSchema()", "");
    CLI::TGetResultSetMetadataResp metadata;
    CLI::TGetResultSetMetadataReq request;
    request.operationHandle = in_handle;
    DravoTCLIServiceSession& session = m_channel.Session();
    // Asking for the columns only reads: it may be asked again on a new connection. The query
    // itself never runs again for them.
    try
    {
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        session.GetZevoThriftClientReopenedIfClosed()->GetResultSetMetadata(metadata, request);
    }
    catch (const TTransportException&)
    {
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        metadata = CLI::TGetResultSetMetadataResp();
        session.GetZevoThriftClient()->GetResultSetMetadata(metadata, request);
    }
    DravoTCLIServiceClient::ThrowOnNotSuccess(metadata.status, "GetResultSetMetadata", m_log);
    // A result without columns has an empty schema; none at all is no answer.
    if (!metadata.__isset.schema)
    {
        DravoThriftErrors::ThrowReplyFieldMissing("GetResultSetMetadata", "schema");
    }
    DravoTCLIServiceClient::DescribeResultColumns(metadata.schema, out_columns);
}

void DravoTCLIServiceClient::DescribeResultColumns(const CLI::TTableSchema& in_schema,
                                                   std::vector<DravoColumnDescription>& out_columns)
{
    out_columns.clear();
    for (const CLI::TColumnDesc& column : in_schema.columns)
    {
        DravoColumnDescription description;
        description.m_name = column.columnName;
        if (!column.typeDesc.types.empty() && column.typeDesc.types.front().__isset.primitiveEntry)
        {
            const CLI::TPrimitiveTypeEntry& entry = column.typeDesc.types.front().primitiveEntry;
            const int typeId = entry.type;
            // A type the protocol knows but the driver has no SQL type for reads as VARCHAR; a
            // number the protocol does not define at all is not a type.
            if (CLI::_TTypeId_VALUES_TO_NAMES.count(typeId) == 0)
            {
                ThrowDravoError("DravoUnknownColumnTypeId", {DravoUtils::FromUTF8(column.columnName),
                                                             korva_wstring(std::to_string(typeId))});
            }
            description.m_sqlType = Lookup(ZEVO_TYPE_TO_SQL_TYPE_MAP, typeId);
            if (entry.__isset.typeQualifiers)
            {
                description.m_precision =
                    QualifierValue(entry.typeQualifiers, CLI::g_TCLIService_constants.PRECISION);
                description.m_scale =
                    QualifierValue(entry.typeQualifiers, CLI::g_TCLIService_constants.SCALE);
            }
        }
        out_columns.push_back(std::move(description));
    }
}

namespace
{
// The text of a catalog row's cell; empty when the server left it out.
std::string CatalogCell(const CLI::TRow& in_row, size_t in_position)
{
    return (in_position < in_row.colVals.size() && in_row.colVals[in_position].stringVal.__isset.value)
               ? in_row.colVals[in_position].stringVal.value
               : std::string();
}

// The JDBC type code of a GetColumns row (VARCHAR when the server left it out).
int CatalogJdbcType(const CLI::TRow& in_row)
{
    return (in_row.colVals.size() > 4 && in_row.colVals[4].i32Val.__isset.value)
               ? in_row.colVals[4].i32Val.value
               : 12;
}

// An integer cell of a catalog row, -1 when the server left it out (NULL or no such cell).
korva_int32 CatalogInteger(const CLI::TRow& in_row, size_t in_position)
{
    if (in_position >= in_row.colVals.size())
    {
        return -1;
    }
    const CLI::TColumnValue& cell = in_row.colVals[in_position];
    if (cell.i32Val.__isset.value)
    {
        return cell.i32Val.value;
    }
    if (cell.i16Val.__isset.value)
    {
        return cell.i16Val.value;
    }
    return -1;
}

// A GetColumns row's column as the driver describes it: a decimal with the COLUMN_SIZE and
// DECIMAL_DIGITS the server sends (the settings stand in where it sends none).
AutoPtr<DSI::DSIResultSetColumn> CatalogColumn(const CLI::TRow& in_row, korva_int16 in_sqlType,
                                               const std::string& in_catalog, const std::string& in_schema,
                                               const std::string& in_table, const DravoSettings& in_settings)
{
    return DravoZevoResultSetUtilities::CreateResultSetColumn(
        in_catalog, in_schema, in_table,
        DravoColumnDescription{CatalogCell(in_row, 3), in_sqlType, CatalogInteger(in_row, 6),
                               CatalogInteger(in_row, 8)},
        in_settings);
}

// Whether a row's name is the one asked for: the server matches the escaped name without regard
// to case; a row that leaves the name out is taken as the server's answer to the request.
bool IsNamed(const std::string& in_cell, const std::string& in_name)
{
    return in_cell.empty() || (0 == strcasecmp(in_cell.c_str(), in_name.c_str()));
}
} // namespace

void DravoTCLIServiceCatalog::VisitCatalogRows(const CLI::TOperationHandle& in_handle,
                                               const std::function<void(const CLI::TRow&)>& in_visit)
{
    CLI::TFetchResultsReq request;
    m_fetcher.InitializeFetchResultsReq(request, in_handle);
    DravoRowSetBuffer buffer;
    auto fetch = [&]
    {
        if (m_fetcher.FetchNRowsInternal(buffer, request, true, false))
        {
            // Every row has come: a close that fails (a lost connection) only tidies up, it does
            // not fail the catalog call.
            m_channel.CloseOperationQuietly(in_handle);
        }
    };
    fetch();
    while (buffer.m_hasRows)
    {
        for (const CLI::TRow& row : buffer.m_fetchResultsResp.results.rows)
        {
            in_visit(row);
        }
        fetch();
    }
}

void DravoTCLIServiceCatalog::FetchEntireStringColumn(const CLI::TOperationHandle& in_handle,
                                                      size_t in_position,
                                                      std::vector<std::string>& out_values)
{
    out_values.clear();
    VisitCatalogRows(in_handle, [&out_values, in_position](const CLI::TRow& in_row)
                     { out_values.push_back(CatalogCell(in_row, in_position)); });
}

template <typename Request, typename Reply>
void DravoTCLIServiceCatalog::CallCatalog(Request& io_request, Reply& out_reply,
                                          void (CLI::TCLIServiceClient::*in_call)(Reply&, const Request&),
                                          const char* in_operation)
{
    // A catalog request only reads: it may be sent again on a new connection or in a new session.
    io_request.sessionHandle = m_channel.GetSessionHandle(false);
    DravoTCLIServiceSession& session = m_channel.Session();
    try
    {
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        (session.GetZevoThriftClientReopenedIfClosed()->*in_call)(out_reply, io_request);
    }
    catch (const TTransportException&)
    {
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        out_reply = Reply();
        try
        {
            (session.GetZevoThriftClient()->*in_call)(out_reply, io_request);
        }
        catch (const TTransportException& e)
        {
            // Said as it happened: the request went out twice, and both connections were lost.
            throw Support::ErrorException(
                Support::DIAG_08S01, DRAVO_COMPONENT_ID, korva_wstring("DravoCatalogLostTwice"),
                {korva_wstring(in_operation), DravoUtils::FromUTF8(e.what())}, -1, -1);
        }
    }
    if (out_reply.status.statusCode != CLI::TStatusCode::SUCCESS_STATUS)
    {
        io_request.sessionHandle = m_channel.GetSessionHandle(true);
        out_reply = Reply();
        {
            DravoTCLIServiceExchange exchange = m_channel.Exchange();
            (session.GetZevoThriftClientReopenedIfClosed()->*in_call)(out_reply, io_request);
        }
        DravoTCLIServiceClient::ThrowOnNotSuccess(out_reply.status, in_operation, m_log);
    }
}

void DravoTCLIServiceCatalog::GetSchemaNames(std::vector<std::string>& io_names)
{
    m_channel.LogSignature("GetAllDatabases", "GetAllDatabases(std::vector<korva_string>& out_databases)",
                           "");
    CLI::TGetSchemasReq request;
    CLI::TGetSchemasResp reply;
    CallCatalog(request, reply, &CLI::TCLIServiceClient::GetSchemas, "GetSchemas");
    FetchEntireStringColumn(reply.operationHandle, 0, io_names);
}

void DravoTCLIServiceCatalog::GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema)
{
    m_channel.LogSignature(
        "GetAllTablesOfDatabase",
        "GetAllTablesOfDatabase(std::vector<korva_string>& out_tables, const korva_string& in_database)",
        "in_schemaName=\"" + in_schema + "\"");
    // The request takes a pattern: the schema's own name is escaped, so that a '_' in
    // it matches only itself.
    CLI::TGetTablesReq request;
    request.schemaName = DravoUtils::EscapeCatalogPattern(in_schema);
    request.__isset.schemaName = true;
    CLI::TGetTablesResp reply;
    CallCatalog(request, reply, &CLI::TCLIServiceClient::GetTables, "GetTables");
    io_names.clear();
    VisitCatalogRows(reply.operationHandle,
                     [&io_names, &in_schema](const CLI::TRow& in_row)
                     {
                         if (IsNamed(CatalogCell(in_row, 1), in_schema))
                         {
                             io_names.push_back(CatalogCell(in_row, 2));
                         }
                     });
}

void DravoTCLIServiceCatalog::GetTablesMatching(std::vector<DravoTableName>& io_tables,
                                                const std::string& in_schemaPattern,
                                                const std::string& in_tablePattern)
{
    m_channel.LogSignature("GetTablesMatching",
                           "GetTablesMatching(std::vector<DravoTableName>& io_tables, const std::string& "
                           "in_schemaPattern, const std::string& in_tablePattern)",
                           "in_schemaPattern=\"" + in_schemaPattern + "\" in_tablePattern=\"" +
                               in_tablePattern + "\"");
    CLI::TGetTablesReq request;
    request.schemaName = in_schemaPattern;
    request.__isset.schemaName = true;
    request.tableName = in_tablePattern;
    request.__isset.tableName = true;
    CLI::TGetTablesResp reply;
    CallCatalog(request, reply, &CLI::TCLIServiceClient::GetTables, "GetTables");
    VisitCatalogRows(reply.operationHandle,
                     [&io_tables](const CLI::TRow& in_row) {
                         io_tables.push_back(DravoTableName{CatalogCell(in_row, 1), CatalogCell(in_row, 2)});
                     });
}

void DravoTCLIServiceCatalog::VisitColumnRows(const std::string& in_schemaPattern,
                                              const std::string& in_tablePattern,
                                              const std::function<void(const CLI::TRow&)>& in_visit)
{
    CLI::TGetColumnsReq request;
    request.schemaName = in_schemaPattern;
    request.__isset.schemaName = true;
    request.tableName = in_tablePattern;
    request.__isset.tableName = true;
    CLI::TGetColumnsResp reply;
    CallCatalog(request, reply, &CLI::TCLIServiceClient::GetColumns, "GetColumns");
    VisitCatalogRows(reply.operationHandle, in_visit);
}

void DravoTCLIServiceCatalog::GetTableSchema(DSI::DSIResultSetColumns& io_columns,
                                             const std::string& in_catalog, const std::string& in_schema,
                                             const std::string& in_table)
{
    m_channel.LogSignature(
        "GetTableSchema",
        "GetTableSchema(ZevoTableSchema& out_tableSchema, const korva_string& in_dbName, const "
        "korva_string& in_tableName)",
        "in_dbName=\"" + in_schema + "\" in_tableName=\"" + in_table + "\"");
    // The names go as patterns with their '_' and '%' escaped, and only the rows of this very
    // table are kept: "a_b" must not take the columns of "axb".
    VisitColumnRows(DravoUtils::EscapeCatalogPattern(in_schema), DravoUtils::EscapeCatalogPattern(in_table),
                    [&](const CLI::TRow& in_row)
                    {
                        if (!IsNamed(CatalogCell(in_row, 1), in_schema) ||
                            !IsNamed(CatalogCell(in_row, 2), in_table))
                        {
                            return;
                        }
                        io_columns.AddColumn(
                            CatalogColumn(in_row,
                                          Lookup(DravoTCLIServiceClient::JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP,
                                                 CatalogJdbcType(in_row)),
                                          in_catalog, in_schema, in_table, m_settings)
                                .Detach());
                    });
}

void DravoTCLIServiceCatalog::GetColumnsMatching(std::vector<DravoTableColumns>& io_tables,
                                                 const std::string& in_catalog,
                                                 const std::string& in_schemaPattern,
                                                 const std::string& in_tablePattern)
{
    m_channel.LogSignature(
        "GetColumnsMatching",
        "GetColumnsMatching(std::vector<DravoTableColumns>& io_tables, const std::string& "
        "in_catalog, const std::string& in_schemaPattern, const std::string& in_tablePattern)",
        "in_schemaPattern=\"" + in_schemaPattern + "\" in_tablePattern=\"" + in_tablePattern + "\"");
    // A server sends a table's columns together; the index keeps one entry per table even
    // when it does not.
    std::map<std::pair<std::string, std::string>, size_t> index;
    VisitColumnRows(in_schemaPattern, in_tablePattern,
                    [&](const CLI::TRow& in_row)
                    {
                        const std::string schema = CatalogCell(in_row, 1);
                        const std::string table = CatalogCell(in_row, 2);
                        auto found = index.emplace(std::make_pair(schema, table), io_tables.size());
                        if (found.second)
                        {
                            io_tables.push_back(DravoTableColumns{
                                schema, table, std::make_unique<DSI::DSIResultSetColumns>()});
                        }
                        io_tables[found.first->second].m_columns->AddColumn(
                            CatalogColumn(in_row,
                                          Lookup(DravoTCLIServiceClient::JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP,
                                                 CatalogJdbcType(in_row)),
                                          in_catalog, schema, table, m_settings)
                                .Detach());
                    });
}

} // namespace Dravo
} // namespace Korva
