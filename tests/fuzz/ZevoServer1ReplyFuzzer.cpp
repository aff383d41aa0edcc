// What a ZevoServer1 sends back: a query's getSchema reply and its fetchN rows, decoded by the
// driver's generated Thrift code over the driver's own protocol (with its size limits), typed into
// result columns, and every row split and every cell read as the result set reads it (whole, in
// pieces, and as an environment key=value row); and the catalog replies (databases, tables, a
// table's columns) and the reply of execute.
// The first byte chooses: 0 for a query (then a two-byte big-endian length, the getSchema reply and
// the fetchN reply), 1 to 4 for get_all_databases, get_all_tables, get_schema and execute.
#include "FuzzSupport.h"
#include "ThriftZevo.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Diagnostics/DSILog.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "tests/support/NullWarningListener.h"
#include "tests/support/TypeSingletons.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Rows/DravoResultSetCurrentRowContext.h"
#include "zevo/ZevoClient/Rows/DravoRowReader.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"
#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoClient.h"

#include <sql.h>
#include <thrift/transport/TBufferTransports.h>

#include <memory>

using namespace Korva;
using apache::thrift::TException;

namespace
{
// One client, as a statement holds it; its transport is never opened, since the replies come from
// the input.
struct Context
{
    Context()
    {
        Support::KorvaSettingReader::InitializeInstance(Support::korva_wstring("zevo-fuzz-absent.ini"),
                                                        Support::korva_wstring("ZEVO_FUZZ_NO_SUCH_VARIABLE"),
                                                        Support::korva_wstring("Driver"));
        InstallTypeSingletons();
        if (Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance == nullptr)
        {
            Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
        }
        m_log.reset(new DSI::DSILog("/dev/null", Support::LOG_OFF, ""));
        m_settings.m_zevoServerType = Korva::Dravo::DravoServerType::ZEVO_SERVER_1;
        m_settings.m_decimalColumnScale = 4;
        m_factory.reset(new Dravo::DravoZevoClientFactory(m_settings, *m_log, m_listener));
        m_client.reset(
            new Dravo::DravoThriftZevoClient(*m_log, m_settings, m_listener, &m_listener, *m_factory));
    }

    Dravo::DravoSettings m_settings;
    NullWarningListener m_listener;
    std::unique_ptr<DSI::DSILog> m_log;
    std::unique_ptr<Dravo::DravoZevoClientFactory> m_factory;
    std::unique_ptr<Dravo::DravoThriftZevoClient> m_client;
};

// The generated client reading its replies from the bytes through the driver's protocol.
std::unique_ptr<Dravo::ZS1::ThriftZevoClient> Reader(const Dravo::DravoSettings& in_settings,
                                                     const uint8_t* in_data, size_t in_size)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>(const_cast<uint8_t*>(in_data),
                                                                             static_cast<uint32_t>(in_size));
    return std::make_unique<Dravo::ZS1::ThriftZevoClient>(
        Dravo::DravoZevoClientFactory::CreateTProtocol(buffer, in_settings));
}

// Reads one cell whole, then again in pieces of seven bytes while the client says more remains.
void ReadCell(Context& io_context, Dravo::DravoResultSetCurrentRowContext& io_row, korva_int32 in_row,
              korva_int16 in_column, Support::SqlTypeMetadata* in_type)
{
    Support::SqlDataFactory* values = Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance;
    for (korva_int32 piece : {-1, 7})
    {
        Support::AutoPtr<Support::SqlData> data(values->CreateNewSqlData(in_type));
        try
        {
            korva_int32 offset = 0;
            while (io_context.m_client->GetRowReader().RetrieveData(in_row, in_column, data.Get(), offset,
                                                                    piece, io_row) &&
                   piece > 0)
            {
                offset += piece;
            }
        }
        catch (const Support::ErrorException&)
        {
        }
    }
}

// Splits every row into the columns and reads every cell.
void ReadRows(Context& io_context, Dravo::DravoRowSetBuffer& io_buffer, DSI::DSIResultSetColumns& in_columns,
              bool in_isKeyValue)
{
    Dravo::DravoResultSetCurrentRowContext row;
    row.m_currentBuffer = &io_buffer;
    row.m_columnCount = in_columns.GetColumnCount();
    row.m_columnStarts.resize(row.m_columnCount, nullptr);
    row.m_columnLengths.resize(row.m_columnCount, 0);
    for (korva_uint16 c = 0; c < in_columns.GetColumnCount(); ++c)
    {
        row.m_columnTypes.push_back(in_columns.GetColumn(c)->GetMetadata()->GetTDWType());
    }
    for (korva_int32 r = 0; r < io_buffer.m_numRows; ++r)
    {
        row.m_currentRow = r;
        try
        {
            io_context.m_client->GetRowReader().ParseCurrentRow(row, in_isKeyValue);
        }
        catch (const Support::ErrorException&)
        {
            continue;
        }
        for (korva_uint16 c = 0; c < in_columns.GetColumnCount(); ++c)
        {
            ReadCell(io_context, row, r, static_cast<korva_int16>(c), in_columns.GetColumn(c)->GetMetadata());
        }
    }
}

void Query(Context& io_context, const uint8_t* in_data, size_t in_size)
{
    if (in_size < 2)
    {
        return;
    }
    const size_t schemaSize = std::min<size_t>(in_size - 2, (size_t(in_data[0]) << 8) | in_data[1]);
    Dravo::ZS1::Schema schema;
    Dravo::DravoRowSetBuffer buffer;
    try
    {
        Reader(io_context.m_settings, in_data + 2, schemaSize)->recv_getSchema(schema);
        Reader(io_context.m_settings, in_data + 2 + schemaSize, in_size - 2 - schemaSize)
            ->recv_fetchN(buffer.m_rows);
    }
    catch (const TException&)
    {
        return;
    }
    buffer.m_numRows = static_cast<korva_int32>(buffer.m_rows.size());
    buffer.m_hasRows = buffer.m_numRows > 0;

    DSI::DSIResultSetColumns columns;
    for (const Dravo::ZS1::FieldSchema& field : schema.fieldSchemas)
    {
        columns.AddColumn(Dravo::DravoZevoResultSetUtilities::CreateResultSetColumn(
                              "ZEVO", "default", "ResultSetTable",
                              Dravo::DravoThriftZevoClient::DescribeField(field), io_context.m_settings)
                              .Detach());
    }
    ReadRows(io_context, buffer, columns, false);

    // The same rows as the environment table reads them: key=value text in two text columns.
    DSI::DSIResultSetColumns keyValue;
    for (const char* name : {"ENVKEY", "ENVVALUE"})
    {
        keyValue.AddColumn(Dravo::DravoZevoResultSetUtilities::CreateResultSetColumn(
                               "ZEVO", "ZEVO_SYSTEM", "ZEVO_SYSTEM", Dravo::DravoColumnDescription{name},
                               io_context.m_settings)
                               .Detach());
    }
    ReadRows(io_context, buffer, keyValue, true);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static Context* s_context = new Context();
    if (in_size < 1)
    {
        return 0;
    }
    const uint8_t* data = in_data + 1;
    const size_t size = in_size - 1;
    try
    {
        switch (in_data[0] % 5)
        {
        case 0:
            Query(*s_context, data, size);
            break;
        case 1:
        {
            std::vector<std::string> names;
            Reader(s_context->m_settings, data, size)->recv_get_all_databases(names);
            break;
        }
        case 2:
        {
            std::vector<std::string> names;
            Reader(s_context->m_settings, data, size)->recv_get_all_tables(names);
            break;
        }
        case 3:
        {
            std::vector<Dravo::ZS1::FieldSchema> fields;
            Reader(s_context->m_settings, data, size)->recv_get_schema(fields);
            for (const Dravo::ZS1::FieldSchema& field : fields)
            {
                Dravo::DravoZevoResultSetUtilities::CreateResultSetColumn(
                    "ZEVO", "default", "t", Dravo::DravoThriftZevoClient::DescribeField(field),
                    s_context->m_settings);
            }
            break;
        }
        default:
            Reader(s_context->m_settings, data, size)->recv_execute();
            break;
        }
    }
    catch (const TException&)
    {
    }
    catch (const Support::ErrorException&)
    {
    }
    return 0;
}
