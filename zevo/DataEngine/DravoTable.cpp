#include "zevo/DataEngine/DravoTable.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <sql.h>

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTable";

korva_wstring FromUTF8(const std::string& in_text)
{
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_text.data()),
                         static_cast<korva_int32>(in_text.size()), Support::ENC_UTF8);
}
} // namespace

const std::map<korva_int16, std::string>& DravoTable::GetSqlTypeToZevoTypeNameMap()
{
    static const std::map<korva_int16, std::string> s_names = {
        {12, ZEVO_TYPE_NAME_STRING},
        {-7, ZEVO_TYPE_NAME_BOOLEAN},
        {8, ZEVO_TYPE_NAME_DOUBLE},
        {7, ZEVO_TYPE_NAME_FLOAT},
        {-6, ZEVO_TYPE_NAME_TINYINT},
        {5, ZEVO_TYPE_NAME_SMALLINT},
        {4, ZEVO_TYPE_NAME_INT},
        {-5, ZEVO_TYPE_NAME_BIGINT},
        {3, ZEVO_TYPE_NAME_DECIMAL},
        {11, ZEVO_TYPE_NAME_TIMESTAMP},
        {93, ZEVO_TYPE_NAME_TIMESTAMP},
        {-3, ZEVO_TYPE_NAME_BINARY},
        // ODBC SQL types of CREATE TABLE that have a Zevo column type of another name: long and
        // wide text is STRING (Zevo's text is Unicode), NUMERIC is DECIMAL, FLOAT is double.
        {-1, ZEVO_TYPE_NAME_STRING},
        {-9, ZEVO_TYPE_NAME_STRING},
        {-10, ZEVO_TYPE_NAME_STRING},
        {1, "CHAR"},
        {-8, "CHAR"},
        {91, "DATE"},
        {9, "DATE"},
        {2, ZEVO_TYPE_NAME_DECIMAL},
        {6, ZEVO_TYPE_NAME_DOUBLE},
        {-2, ZEVO_TYPE_NAME_BINARY},
        {-4, ZEVO_TYPE_NAME_BINARY}};
    return s_names;
}

DravoTable::DravoTable(DravoStatement& in_statement, DravoSettings& in_settings,
                       DravoMetadataCache& in_metadataCache, const std::string& in_catalog,
                       const std::string& in_schema, const std::string& in_table)
    : DravoResultSetBase(in_statement, in_settings, nullptr,
                         in_statement.GetClient()->CreateOperationClient()),
      m_metadataCache(in_metadataCache), m_catalog(in_catalog), m_schema(in_schema), m_tableName(in_table),
      m_isQuerySet(false)
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoTable");
    if (in_catalog.empty() || in_schema.empty() || in_table.empty())
    {
        throw SQLEngine::SEInvalidArgumentException(
            korva_wstring("InvalidArgument"), {korva_wstring("DataEngine/DravoTable"), korva_wstring("55")});
    }
}

DravoTable::~DravoTable()
{
    m_log->LogFunctionEntrance(NS, CLS, "~DravoTable");
}

DSI::IColumns* DravoTable::GetSelectColumns()
{
    InitializeSelectColumns();
    return m_selectColumns;
}

void DravoTable::GetCatalogName(korva_wstring& out_name)
{
    m_log->LogFunctionEntrance(NS, CLS, "GetCatalogName");
    out_name = FromUTF8(m_catalog);
}

void DravoTable::GetSchemaName(korva_wstring& out_name)
{
    m_log->LogFunctionEntrance(NS, CLS, "GetSchemaName");
    out_name = FromUTF8(m_schema);
}

void DravoTable::GetTableName(korva_wstring& out_name)
{
    m_log->LogFunctionEntrance(NS, CLS, "GetTableName");
    out_name = FromUTF8(m_tableName);
}

void DravoTable::GenerateZevoQL(std::string& out_query)
{
    out_query.clear();
    // Names are quoted so that no table name can change what the statement does.
    out_query += "SELECT * FROM ";
    out_query += DravoUtils::QuoteIdentifier(m_schema);
    out_query += ".";
    out_query += DravoUtils::QuoteIdentifier(GetZevoTableName());
}

void DravoTable::ExecuteQueryAtMostOnce()
{
    if (!m_isQuerySet)
    {
        std::string query;
        GenerateZevoQL(query);
        m_client->SetQuery(query);
        m_isQuerySet = true;
    }
    DravoResultSetBase::ExecuteQueryAtMostOnce();
}

bool DravoTable::MoveToNextRow()
{
    // A table read again in one statement (a join's inner side, a correlated subquery) or in a
    // new execution of a prepared statement runs its query anew: an execution's rows are read
    // once.
    if (m_isRestartPending)
    {
        ForgetRows();
        m_isQuerySet = false;
    }
    // Only the first move of an execution may run the query: once rows are being read (or have
    // ended) this execution has run it.
    if (m_fetchThread == nullptr)
    {
        ExecuteQueryAtMostOnce();
    }
    return DravoResultSetBase::MoveToNextRow();
}

bool DravoTable::InitializeSelectColumns()
{
    if (nullptr != m_selectColumns)
    {
        return true;
    }
    DSI::DSIResultSetColumns* columns = m_metadataCache.GetTableColumns(m_catalog, m_schema, m_tableName);
    if (0 == columns->GetColumnCount())
    {
        throw Support::ErrorException(Support::DIAG_42S02, DRAVO_COMPONENT_ID,
                                      korva_wstring("DravoTableNoLongerExistError"),
                                      {FromUTF8(m_catalog + "." + m_schema + "." + m_tableName)}, -1, -1);
    }
    m_selectColumns = columns;
    return true;
}

void DravoTable::CreateTable(const std::string& in_schema, const std::string& in_table,
                             DSI::IColumns* in_columns, DravoSettings& in_settings,
                             IDravoZevoClient& io_client, DravoMetadataCache& io_metadataCache)
{
    std::string query = "CREATE TABLE " + DravoUtils::QuoteIdentifier(in_schema) + "." +
                        DravoUtils::QuoteIdentifier(in_table) + " (";
    const korva_uint16 count = in_columns->GetColumnCount();
    for (korva_uint16 i = 0; i < count; ++i)
    {
        DSI::IColumn* column = in_columns->GetColumn(i);
        korva_wstring name;
        column->GetName(name);
        if (0 != i)
        {
            query += ", ";
        }
        query += DravoUtils::QuoteIdentifier(name.GetAsUTF8());
        query += " ";
        Support::SqlTypeMetadata* metadata = column->GetMetadata();
        const auto zevoType = GetSqlTypeToZevoTypeNameMap().find(metadata->GetSqlType());
        if (zevoType == GetSqlTypeToZevoTypeNameMap().end())
        {
            throw Support::ErrorException(
                Support::DIAG_HYC00, DRAVO_COMPONENT_ID, korva_wstring("DravoCreateTableTypeNotSupported"),
                {name, korva_wstring(std::to_string(metadata->GetSqlType()).c_str())}, -1, -1);
        }
        query += zevoType->second;
        if ((SQL_CHAR == metadata->GetSqlType()) || (-8 /* wide CHAR */ == metadata->GetSqlType()))
        {
            // A fixed length keeps its blank padding; CHAR without a length is CHAR(1).
            const korva_uint32 length = metadata->GetLengthOrIntervalPrecision();
            query += "(" + std::to_string(length == 0 ? 1 : length) + ")";
        }
        if ((SQL_DECIMAL == metadata->GetSqlType()) || (SQL_NUMERIC == metadata->GetSqlType()))
        {
            query += "(" + std::to_string(metadata->GetPrecision()) + "," +
                     std::to_string(metadata->GetScale()) + ")";
        }
    }
    // Values written into the table's files escape the delimiter, the terminator and the escape
    // character itself, and NULL has a marker of its own, so that no value can shift a column or a
    // row and a text 'NULL' stays a text.
    query += ") ROW FORMAT DELIMITED FIELDS TERMINATED BY '";
    query += in_settings.m_tableFieldDelimiter;
    query += "' ESCAPED BY '\\\\' LINES TERMINATED BY '";
    query += in_settings.m_tableRowTerminator;
    query += "' NULL DEFINED AS '\\N'";
    io_client.SetQuery(query);
    io_client.ExecuteAtMostOnce();
    io_client.CloseExecutedOperation();
    io_metadataCache.AddTable(in_schema, in_table);
}

void DravoTable::DropTable(const std::string& in_schema, const std::string& in_table,
                           IDravoZevoClient& io_client)
{
    io_client.SetQuery("DROP TABLE IF EXISTS " + DravoUtils::QuoteIdentifier(in_schema) + "." +
                       DravoUtils::QuoteIdentifier(in_table));
    io_client.ExecuteAtMostOnce();
    io_client.CloseExecutedOperation();
}
} // namespace Dravo
} // namespace Korva
