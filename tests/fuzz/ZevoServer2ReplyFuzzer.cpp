// What a ZevoServer2 sends back for a query: the result-set metadata reply, decoded by the driver's
// generated Thrift code, then a FetchResults reply, read by the driver's FetchResults reader into a
// compact block; typed into result columns, and every cell of every row read as the result set reads
// it (whole, in pieces, and as an environment key=value row).
// The input is a two-byte big-endian length, the metadata bytes, then the fetch bytes.
// An input whose first byte is 0xF0 or more is instead the reply of one other call, chosen by that
// byte (OpenSession, ExecuteStatement, GetOperationStatus, GetSchemas, GetTables, GetColumns,
// CloseOperation, CloseSession), framed as the server sends it and read by the generated client over
// the driver's protocol; its status goes through the driver's status check.
#include "FuzzSupport.h"
#include "TCLIService.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Diagnostics/DSILog.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "tests/support/NullWarningListener.h"
#include "tests/support/TypeSingletons.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Rows/DravoFetchResultsReader.h"
#include "zevo/ZevoClient/Rows/DravoResultSetCurrentRowContext.h"
#include "zevo/ZevoClient/Rows/DravoRowReader.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <memory>

using namespace Korva;
using apache::thrift::TException;

namespace
{
// One client, as a statement holds it; nothing is opened, since the replies come from the input.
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
        // A cell of another kind than its column's type goes through the converters.
        if (Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance == nullptr)
        {
            Support::SingletonWrapperT<Support::SqlConverterFactory>::SetInstance(
                new Support::SqlConverterFactory());
        }
        m_log.reset(new DSI::DSILog("/dev/null", Support::LOG_OFF, ""));
        m_settings.m_decimalColumnScale = 4;
        m_factory.reset(new Dravo::DravoZevoClientFactory(m_settings, *m_log, m_listener));
        m_client.reset(
            new Dravo::DravoTCLIServiceClient(*m_log, m_settings, m_listener, &m_listener, *m_factory));
    }

    Dravo::DravoSettings m_settings;
    NullWarningListener m_listener;
    std::unique_ptr<DSI::DSILog> m_log;
    std::unique_ptr<Dravo::DravoZevoClientFactory> m_factory;
    std::unique_ptr<Dravo::DravoTCLIServiceClient> m_client;
};

// Decodes one reply as the generated client does, from the client's own protocol over the bytes.
template <typename Reply>
bool Decode(const Dravo::DravoSettings& in_settings, const uint8_t* in_data, size_t in_size, Reply& out_reply)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>(const_cast<uint8_t*>(in_data),
                                                                             static_cast<uint32_t>(in_size));
    std::shared_ptr<apache::thrift::protocol::TProtocol> protocol =
        Dravo::DravoZevoClientFactory::CreateTProtocol(buffer, in_settings);
    try
    {
        out_reply.read(protocol.get());
    }
    catch (const TException&)
    {
        return false;
    }
    return true;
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
// Reads the reply of the chosen call and checks its status as the client does.
void CallReply(Context& io_context, uint8_t in_call, const uint8_t* in_data, size_t in_size)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>(const_cast<uint8_t*>(in_data),
                                                                             static_cast<uint32_t>(in_size));
    Dravo::CLI::TCLIServiceClient reader(
        Dravo::DravoZevoClientFactory::CreateTProtocol(buffer, io_context.m_settings));
    auto check = [&](const Dravo::CLI::TStatus& in_status, const char* in_operation)
    {
        Dravo::DravoTCLIServiceClient::LogTStatusToString(in_status);
        Dravo::DravoTCLIServiceClient::ThrowOnNotSuccess(in_status, in_operation, *io_context.m_log);
    };
    try
    {
        switch (in_call % 8)
        {
        case 0:
        {
            Dravo::CLI::TOpenSessionResp reply;
            reader.recv_OpenSession(reply);
            check(reply.status, "OpenSession");
            break;
        }
        case 1:
        {
            Dravo::CLI::TExecuteStatementResp reply;
            reader.recv_ExecuteStatement(reply);
            check(reply.status, "ExecuteStatement");
            break;
        }
        case 2:
        {
            Dravo::CLI::TGetOperationStatusResp reply;
            reader.recv_GetOperationStatus(reply);
            check(reply.status, "GetOperationStatus");
            break;
        }
        case 3:
        {
            Dravo::CLI::TGetSchemasResp reply;
            reader.recv_GetSchemas(reply);
            check(reply.status, "GetSchemas");
            break;
        }
        case 4:
        {
            Dravo::CLI::TGetTablesResp reply;
            reader.recv_GetTables(reply);
            check(reply.status, "GetTables");
            break;
        }
        case 5:
        {
            Dravo::CLI::TGetColumnsResp reply;
            reader.recv_GetColumns(reply);
            check(reply.status, "GetColumns");
            break;
        }
        case 6:
        {
            Dravo::CLI::TCloseOperationResp reply;
            reader.recv_CloseOperation(reply);
            check(reply.status, "CloseOperation");
            break;
        }
        default:
        {
            Dravo::CLI::TCloseSessionResp reply;
            reader.recv_CloseSession(reply);
            check(reply.status, "CloseSession");
            break;
        }
        }
    }
    catch (const TException&)
    {
    }
    catch (const Support::ErrorException&)
    {
    }
}
// The result columns of a schema as the statement runner names them.
void AppendResultColumns(const Dravo::CLI::TTableSchema& in_schema, const Dravo::DravoSettings& in_settings,
                         DSI::DSIResultSetColumns& io_columns)
{
    std::vector<Dravo::DravoColumnDescription> described;
    Dravo::DravoTCLIServiceClient::DescribeResultColumns(in_schema, described);
    for (const Dravo::DravoColumnDescription& column : described)
    {
        io_columns.AddColumn(Dravo::DravoZevoResultSetUtilities::CreateResultSetColumn(
                                 "ZEVO", "default", "ResultSetTable", column, in_settings)
                                 .Detach());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static Context* s_context = new Context();
    if (in_size >= 1 && in_data[0] >= 0xF0)
    {
        CallReply(*s_context, static_cast<uint8_t>(in_data[0] - 0xF0), in_data + 1, in_size - 1);
        return 0;
    }
    if (in_size < 2)
    {
        return 0;
    }
    const size_t metadataSize = std::min<size_t>(in_size - 2, (size_t(in_data[0]) << 8) | in_data[1]);
    Dravo::CLI::TGetResultSetMetadataResp metadata;
    if (!Decode(s_context->m_settings, in_data + 2, metadataSize, metadata))
    {
        return 0;
    }
    DSI::DSIResultSetColumns columns;
    try
    {
        AppendResultColumns(metadata.schema, s_context->m_settings, columns);
    }
    catch (const Support::ErrorException&)
    {
        return 0;
    }
    Dravo::DravoRowSetBuffer buffer;
    try
    {
        auto bytes = std::make_shared<apache::thrift::transport::TMemoryBuffer>(
            const_cast<uint8_t*>(in_data + 2 + metadataSize),
            static_cast<uint32_t>(in_size - 2 - metadataSize));
        std::shared_ptr<apache::thrift::protocol::TProtocol> protocol =
            Dravo::DravoZevoClientFactory::CreateTProtocol(bytes, s_context->m_settings);
        Dravo::DravoFetchResultsReader::ReadResponse(*protocol, buffer.m_fetchResultsResp, buffer.m_block);
    }
    catch (const TException&)
    {
        return 0;
    }
    buffer.m_isCompact = true;
    buffer.m_numRows = static_cast<korva_int32>(buffer.m_block.GetRowCount());
    buffer.m_hasRows = buffer.m_numRows > 0;
    try
    {
        // As the fetch takes it: a reply whose status is no success fails the block.
        Dravo::DravoTCLIServiceClient::ThrowOnNotSuccess(buffer.m_fetchResultsResp.status, "FetchResults",
                                                         *s_context->m_log);
    }
    catch (const Support::ErrorException&)
    {
        return 0;
    }

    // The rows as a query's result: the columns of the metadata reply.
    Dravo::DravoResultSetCurrentRowContext row;
    row.m_currentBuffer = &buffer;
    row.m_columnCount = columns.GetColumnCount();
    row.m_columnStarts.resize(row.m_columnCount, nullptr);
    row.m_columnLengths.resize(row.m_columnCount, 0);
    for (korva_uint16 c = 0; c < columns.GetColumnCount(); ++c)
    {
        row.m_columnTypes.push_back(columns.GetColumn(c)->GetMetadata()->GetTDWType());
    }
    for (korva_int32 r = 0; r < buffer.m_numRows; ++r)
    {
        row.m_currentRow = r;
        for (korva_uint16 c = 0; c < columns.GetColumnCount(); ++c)
        {
            ReadCell(*s_context, row, r, static_cast<korva_int16>(c), columns.GetColumn(c)->GetMetadata());
        }
    }

    // The same rows as the environment table reads them: key=value text split into two columns.
    DSI::DSIResultSetColumns keyValue;
    Dravo::CLI::TTableSchema twoStrings;
    twoStrings.columns.resize(2);
    twoStrings.columns[0].columnName = "ENVKEY";
    twoStrings.columns[1].columnName = "ENVVALUE";
    AppendResultColumns(twoStrings, s_context->m_settings, keyValue);
    Dravo::DravoResultSetCurrentRowContext pair;
    pair.m_currentBuffer = &buffer;
    pair.m_columnCount = 2;
    pair.m_columnStarts.resize(2, nullptr);
    pair.m_columnLengths.resize(2, 0);
    pair.m_columnTypes.assign(2, keyValue.GetColumn(0)->GetMetadata()->GetTDWType());
    for (korva_int32 r = 0; r < buffer.m_numRows; ++r)
    {
        pair.m_currentRow = r;
        try
        {
            s_context->m_client->GetRowReader().ParseCurrentRow(pair, true);
        }
        catch (const Support::ErrorException&)
        {
            continue;
        }
        for (korva_int16 c = 0; c < 2; ++c)
        {
            ReadCell(*s_context, pair, r, c, keyValue.GetColumn(c)->GetMetadata());
        }
    }
    return 0;
}
