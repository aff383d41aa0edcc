// How the ZevoServer2 client turns one typed cell into the column's value, and its catalog calls.
#include "DravoConnectionFixture.h"
#include "TypedValueText.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/ZevoClient/Rows/DravoFetchResultsReader.h"
#include "zevo/ZevoClient/Rows/DravoResultSetCurrentRowContext.h"
#include "zevo/ZevoClient/Rows/DravoRowReader.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"

#include <gmock/gmock.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoStatement;
using Korva::Dravo::IDravoZevoClient;
using Korva::Dravo::CLI::TColumnValue;
using Korva::Support::SingletonWrapperT;
using ::testing::ElementsAre;

namespace
{
TColumnValue Text(const std::string& in_text)
{
    TColumnValue value;
    value.__set_stringVal(Korva::Dravo::CLI::TStringValue());
    value.stringVal.__set_value(in_text);
    return value;
}

TColumnValue UnsetText()
{
    TColumnValue value;
    value.__set_stringVal(Korva::Dravo::CLI::TStringValue());
    return value;
}

TColumnValue Double(double in_value)
{
    TColumnValue value;
    value.__set_doubleVal(Korva::Dravo::CLI::TDoubleValue());
    value.doubleVal.__set_value(in_value);
    return value;
}

TColumnValue I16(int16_t in_value)
{
    TColumnValue value;
    value.__set_i16Val(Korva::Dravo::CLI::TI16Value());
    value.i16Val.__set_value(in_value);
    return value;
}

TColumnValue I32(int32_t in_value)
{
    TColumnValue value;
    value.__set_i32Val(Korva::Dravo::CLI::TI32Value());
    value.i32Val.__set_value(in_value);
    return value;
}

TColumnValue I64(int64_t in_value)
{
    TColumnValue value;
    value.__set_i64Val(Korva::Dravo::CLI::TI64Value());
    value.i64Val.__set_value(in_value);
    return value;
}

TColumnValue Bool(bool in_value)
{
    TColumnValue value;
    value.__set_boolVal(Korva::Dravo::CLI::TBoolValue());
    value.boolVal.__set_value(in_value);
    return value;
}

// The rows as a fetch reads them from the wire: encoded as a FetchResults reply, then read into the
// buffer's compact block.
void FillCompact(Korva::Dravo::DravoRowSetBuffer& io_buffer,
                 const std::vector<std::vector<TColumnValue>>& in_rows)
{
    Korva::Dravo::CLI::TFetchResultsResp reply;
    reply.status.statusCode = Korva::Dravo::CLI::TStatusCode::SUCCESS_STATUS;
    reply.__isset.results = true;
    for (const std::vector<TColumnValue>& values : in_rows)
    {
        reply.results.rows.emplace_back();
        reply.results.rows.back().colVals = values;
    }
    auto bytes = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TBinaryProtocol protocol(bytes);
    reply.write(&protocol);
    Korva::Dravo::CLI::TFetchResultsResp read;
    Korva::Dravo::DravoFetchResultsReader::ReadResponse(protocol, read, io_buffer.m_block);
    io_buffer.m_isCompact = true;
    io_buffer.m_numRows = static_cast<korva_int32>(io_buffer.m_block.GetRowCount());
}

struct CellCase
{
    const char* m_name;
    korva_int16 m_sqlType;
    TColumnValue m_cell;
    std::string m_expected; // the value's text, "<null>", or the error key
};

using DravoTest::NULL_TEXT;
} // namespace

class DravoValueRetrievalTest : public DravoConnectionFixture
{
protected:
    void SetUp() override
    {
        DravoTest::InstallValueSingletons();
        DravoConnectionFixture::SetUp();
    }

    void TearDown() override
    {
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    IDravoZevoClient* Client(const Settings& in_settings = {})
    {
        m_connection->Connect(Request(in_settings));
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        m_statement->RegisterWarningListener(&m_listener);
        m_server.ClearRecords();
        return m_statement->GetClient();
    }

    // The cell as a one-column row of a buffer, read into a value of the SQL type.
    std::string Retrieve(IDravoZevoClient* in_client, korva_int16 in_sqlType, const TColumnValue& in_cell,
                         korva_int32 in_offset = 0, korva_int32 in_maxSize = -1, bool* out_more = nullptr)
    {
        Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> type(
            SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                in_sqlType, false, Korva::Support::TDW_BUFFER_OWNED));
        Korva::Support::AutoPtr<Korva::Support::SqlData> data(
            SingletonWrapperT<Korva::Support::SqlDataFactory>::s_instance->CreateNewSqlData(type.Get()));
        if (in_offset == 0 && m_isCompact)
        {
            FillCompact(m_buffer, {{in_cell}});
        }
        else if (in_offset == 0)
        {
            m_buffer.m_isCompact = false;
            m_buffer.m_fetchResultsResp.results.rows.assign(1, Korva::Dravo::CLI::TRow());
            m_buffer.m_fetchResultsResp.results.rows[0].colVals.assign(1, in_cell);
        }
        m_context.m_columnCount = 1;
        m_context.m_columnTypes.assign(1, type->GetTDWType());
        m_context.m_columnStarts.resize(1);
        m_context.m_columnLengths.resize(1);
        m_context.m_currentBuffer = &m_buffer;
        m_context.m_currentRow = 0;
        try
        {
            const bool more =
                in_client->GetRowReader().RetrieveData(5, 0, data.Get(), in_offset, in_maxSize, m_context);
            if (out_more != nullptr)
            {
                *out_more = more;
            }
        }
        catch (const Korva::Support::ErrorException& e)
        {
            m_errorParams.clear();
            for (const Korva::Support::korva_wstring& param : e.GetMessageParams())
            {
                m_errorParams.push_back(param.GetAsUTF8());
            }
            m_errorColumn = e.GetColumnNumber();
            return e.GetMessageKeyOrText().GetAsUTF8() + "/" + std::to_string(e.GetStateKey());
        }
        return DravoTest::TypedValueText(*data, m_timestampPrecision);
    }

    // A cursor on the buffer's rows as two VARCHAR columns.
    static Korva::Dravo::DravoResultSetCurrentRowContext
    TwoVarcharColumns(Korva::Dravo::DravoRowSetBuffer& in_buffer)
    {
        Korva::Dravo::DravoResultSetCurrentRowContext context;
        context.m_columnCount = 2;
        context.m_columnTypes.assign(2, Korva::Support::TDW_SQL_VARCHAR);
        context.m_columnStarts.resize(2);
        context.m_columnLengths.resize(2);
        context.m_currentBuffer = &in_buffer;
        return context;
    }

    // A VARCHAR value to retrieve into; out_type holds its type.
    static Korva::Support::AutoPtr<Korva::Support::SqlData>
    VarcharValue(Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata>& out_type)
    {
        out_type =
            SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                12, false, Korva::Support::TDW_BUFFER_OWNED);
        return SingletonWrapperT<Korva::Support::SqlDataFactory>::s_instance->CreateNewSqlData(
            out_type.Get());
    }

    std::unique_ptr<DravoStatement> m_statement;
    // Whether the cells are read as fetched rows (compact) or as rows the driver added.
    bool m_isCompact = false;
    // The fraction digits a retrieved timestamp shows.
    korva_uint16 m_timestampPrecision = 0;
    // The parameters and column of the last error Retrieve caught.
    std::vector<std::string> m_errorParams;
    korva_int32 m_errorColumn = 0;
    Korva::Dravo::DravoRowSetBuffer m_buffer;
    Korva::Dravo::DravoResultSetCurrentRowContext m_context;
};

TEST_F(DravoValueRetrievalTest, CellsConvertIntoTheColumnType)
{
    const std::vector<CellCase> cases = {
        {"text of a double", 12, Double(2.5), "2.5"},
        {"text of a small integer", 12, I16(7), "7"},
        {"text of a bool", 12, Bool(true), "1"},
        {"the four letters NULL are text", 12, Text("NULL"), "NULL"},
        {"unset text is NULL", 12, UnsetText(), NULL_TEXT},
        {"bit of true", -7, Text("true"), "1"},
        {"bit of True", -7, Text("True"), "1"},
        {"bit of TRUE", -7, Text("TRUE"), "1"},
        {"bit of 1 as text", -7, Text("1"), "0"},
        {"bit of yes", -7, Text("yes"), "0"},
        {"bit of unset text", -7, UnsetText(), NULL_TEXT},
        {"bit of NaN", -7, Double(std::nan("")), "1"},
        {"bit of zero", -7, I32(0), "0"},
        {"integer of a 64-bit value", 4, I64(1LL << 40), "DravoNumericValueOutOfRange/32"},
        {"integer of a 20-digit text", 4, Text("99999999999999999999"), "DravoNumericValueOutOfRange/32"},
        {"tinyint of 300", -6, I32(300), "DravoNumericValueOutOfRange/32"},
        {"tinyint of -128", -6, I32(-128), "-128"},
        {"tinyint of a bool", -6, Bool(true), "1"},
        {"smallint of 40000.0", 5, Double(40000.0), "DravoNumericValueOutOfRange/32"},
        {"bigint of NaN", -5, Double(std::nan("")), "DravoNumericValueOutOfRange/32"},
        {"bigint of a 64-bit value", -5, I64(-9223372036854775807LL - 1), "-9223372036854775808"},
        {"real of 1e300", 7, Double(1e300), "DravoNumericValueOutOfRange/32"},
        {"real of 2.5 as text", 7, Text("2.5"), "2.5"},
        {"double of an integer", 8, I32(-4), "-4"},
        {"double of unset text", 8, UnsetText(), NULL_TEXT},
        {"timestamp", 93, Text("2020-01-02 03:04:05"), "2020-01-02 03:04:05"},
        {"timestamp of unset text", 93, UnsetText(), NULL_TEXT},
        {"decimal within the scale", 3, Text("-1.5"), "-1.5"},
        {"date is not a Zevo column type", 91, Text("2020-01-02"), "DravoUnknownType/63"},
    };
    IDravoZevoClient* client = Client({{"DecimalColumnScale", "2"}});
    for (bool compact : {false, true})
    {
        m_isCompact = compact;
        for (const CellCase& c : cases)
        {
            EXPECT_EQ(c.m_expected, Retrieve(client, c.m_sqlType, c.m_cell))
                << c.m_name << (compact ? " (fetched)" : "");
        }
    }
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

// The server types an expression by its own rules, so a value may come as another kind than the
// column's description: it is read as the kind that came and converted into the column's type,
// with the converters' warning where a part is cut and their error where it does not fit, and it
// is never NULL unless the server sent NULL.
TEST_F(DravoValueRetrievalTest, ValuesOfAnotherKindAreConvertedNeverLost)
{
    struct KindCase
    {
        const char* m_name;
        korva_int16 m_sqlType;
        TColumnValue m_cell;
        std::string m_expected; // the value's text or key/state of the error
        std::string m_warning;  // the state of the one warning posted, or "" for none
    };
    const std::vector<KindCase> cases = {
        {"decimal of an integer", 3, I32(7), "7", ""},
        {"decimal of a 64-bit integer", 3, I64(-9223372036854775807LL - 1), "-9223372036854775808", ""},
        // The column here is DECIMAL of the type's default scale, 0.
        {"decimal of a whole double", 3, Double(-7.0), "-7", ""},
        {"decimal of a double beyond the scale", 3, Double(2.5), "2", "01S07"},
        {"decimal of a small integer", 3, I16(-3), "-3", ""},
        {"decimal of a bool", 3, Bool(true), "1", ""},
        {"integer of -3.7", 4, Double(-3.7), "-3", "01S07"},
        {"integer of 12.9 as text", 4, Text("12.9"), "12", "01S07"},
        {"integer of 7.0", 4, Double(7.0), "7", ""},
        {"smallint of 40000.5", 5, Double(40000.5), "DravoNumericValueOutOfRange/32", ""},
        {"integer of abc", 4, Text("abc"), "InvalidCharValForCast/37", ""},
        {"double of abc", 8, Text("abc"), "InvalidCharValForCast/37", ""},
        {"real of 2.5 as text", 7, Text("2.5"), "2.5", ""},
        {"timestamp of an integer", 93, I64(5), "DataConvAlgorithmNotSupported/63", ""},
    };
    IDravoZevoClient* client = Client({{"DecimalColumnScale", "2"}});
    for (bool compact : {false, true})
    {
        m_isCompact = compact;
        for (const KindCase& c : cases)
        {
            m_listener.m_warnings.clear();
            EXPECT_EQ(c.m_expected, Retrieve(client, c.m_sqlType, c.m_cell))
                << c.m_name << (compact ? " (fetched)" : "");
            if (c.m_warning.empty())
            {
                EXPECT_TRUE(m_listener.m_warnings.empty()) << c.m_name;
            }
            else
            {
                ASSERT_EQ(1u, m_listener.m_warnings.size()) << c.m_name;
                EXPECT_EQ(Korva::Support::DIAG_01S07, m_listener.m_warnings[0].m_state) << c.m_name;
            }
        }
    }
}

TEST_F(DravoValueRetrievalTest, TimestampTextIsReadAsTheTimestampTypeReadsIt)
{
    // The server's own form has a quicker reading; every text must come out as the timestamp
    // type's own reading gives it, errors included.
    const std::vector<std::string> texts = {
        "2020-01-02 03:04:05",
        "2020-01-02 03:04:05.1",
        "2020-01-02 03:04:05.000000009",
        "2020-01-02 03:04:05.12345",
        "2020-01-02 03:04:05.123456789",
        "0000-00-00 00:00:00",
        "9999-99-99 99:99:99.999",
        "2020-01-02 03:04:05.",
        "2020-01-02 03:04:05.1234567890",
        "-2020-01-02 03:04:05",
        "2020-01-02T03:04:05",
        "2020-01-02 03:04:0x",
        "2020-01-02 03:04:05.12a",
        "2020-1-02 03:04:05",
        "2020-01-02",
        " 2020-01-02 03:04:05",
        "+020-01-02 03:04:05",
        "2020-01-02 03:04:05 ",
    };
    IDravoZevoClient* client = Client();
    m_timestampPrecision = 9;
    for (bool compact : {false, true})
    {
        m_isCompact = compact;
        for (const std::string& text : texts)
        {
            std::string expected;
            try
            {
                Korva::Support::TDWTimestamp value;
                value.Set(text.data(), static_cast<korva_uint32>(text.size()), true);
                // Fields out of range are refused, whichever reading took them.
                expected = value.IsValid() ? value.ToString(9) : "DravoInvalidTimestampValue/33";
            }
            catch (const Korva::Support::ErrorException& e)
            {
                expected = e.GetMessageKeyOrText().GetAsUTF8() + "/" + std::to_string(e.GetStateKey());
            }
            const std::string got = Retrieve(client, 93, Text(text));
            EXPECT_EQ(expected, got) << text << (compact ? " (fetched)" : "");
        }
    }
}

// A timestamp whose fields are out of range is refused with 22007 naming the text and the column,
// in the server's own form and in any other the timestamp type reads; the next value reads as
// before. Leap days, the leap seconds the time type allows and a date alone are values.
TEST_F(DravoValueRetrievalTest, TimestampWithAFieldOutOfRangeIsRefused)
{
    const std::string REFUSED = "DravoInvalidTimestampValue/33";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2024-13-45 25:61:61", REFUSED},
        {"2024-13-01 00:00:00.5", REFUSED},
        {"2024-00-10 00:00:00", REFUSED},
        {"2024-01-00 00:00:00", REFUSED},
        {"2023-02-29 00:00:00", REFUSED},
        {"2100-02-29 00:00:00", REFUSED},
        {"2024-02-30 00:00:00", REFUSED},
        {"2024-04-31 12:00:00", REFUSED},
        {"0000-01-01 00:00:00", REFUSED},
        {"2024-01-15 24:00:00", REFUSED},
        {"2024-01-15 23:60:00", REFUSED},
        {"2024-01-15 23:59:62.123456789", REFUSED},
        {"2023-02-29", REFUSED},
        {"-2024-13-01 00:00:00", REFUSED},
        {"2024-02-29 00:00:00", "2024-02-29 00:00:00"},
        {"2000-02-29 23:59:59.999999999", "2000-02-29 23:59:59.999999999"},
        {"2024-12-31 23:59:61", "2024-12-31 23:59:61"},
        {"0001-01-01 00:00:00", "0001-01-01 00:00:00"},
        {"2024-02-29", "2024-02-29 00:00:00"},
    };
    IDravoZevoClient* client = Client();
    m_timestampPrecision = 9;
    for (bool compact : {false, true})
    {
        m_isCompact = compact;
        for (const auto& c : cases)
        {
            const std::string where = c.first + (compact ? " (fetched)" : "");
            m_errorParams.clear();
            EXPECT_EQ(c.second, Retrieve(client, 93, Text(c.first))) << where;
            if (c.second == REFUSED)
            {
                EXPECT_THAT(m_errorParams, ElementsAre(c.first, "1")) << where;
                EXPECT_EQ(1, m_errorColumn) << where;
            }
            EXPECT_EQ("2024-02-29 13:45:30.123000000", Retrieve(client, 93, Text("2024-02-29 13:45:30.123")))
                << where;
        }
    }
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

TEST_F(DravoValueRetrievalTest, DecimalBeyondTheScaleIsCutWithAWarning)
{
    IDravoZevoClient* client = Client({{"DecimalColumnScale", "2"}});
    EXPECT_EQ("1.23", Retrieve(client, 3, Text("1.2345")));
    EXPECT_EQ("-1.23", Retrieve(client, 3, Text("-1.2399")));
    ASSERT_EQ(2u, m_listener.m_warnings.size());
    EXPECT_EQ("DravoDecimalRightTruncationWarning", m_listener.m_warnings[0].m_key);
    EXPECT_EQ(100, m_listener.m_warnings[0].m_componentId);
    // Fractional truncation, as the conversion rules name a cut fraction.
    EXPECT_EQ(Korva::Support::DIAG_01S07, m_listener.m_warnings[0].m_state);
    EXPECT_EQ(5, m_listener.m_warnings[0].m_row);
    EXPECT_EQ(std::vector<std::string>{"1.2345"}, m_listener.m_warnings[0].m_params);
}

TEST_F(DravoValueRetrievalTest, LongTextComesInPieces)
{
    IDravoZevoClient* client = Client();
    for (bool compact : {false, true})
    {
        SCOPED_TRACE(compact ? "fetched" : "added");
        m_isCompact = compact;
        bool more = false;
        EXPECT_EQ("abcd", Retrieve(client, 12, Text("abcdef"), 0, 4, &more));
        EXPECT_TRUE(more);
        EXPECT_EQ("ef", Retrieve(client, 12, Text("abcdef"), 4, 4, &more));
        EXPECT_FALSE(more);
        EXPECT_EQ("", Retrieve(client, 12, Text("abcdef"), 6, 4, &more));
        EXPECT_FALSE(more);
        // A number's text read in pieces.
        EXPECT_EQ("-12", Retrieve(client, 12, I64(-123456), 0, 3, &more));
        EXPECT_TRUE(more);
        EXPECT_EQ("345", Retrieve(client, 12, I64(-123456), 3, 3, &more));
        EXPECT_EQ("6", Retrieve(client, 12, I64(-123456), 6, 3, &more));
        EXPECT_FALSE(more);
    }
}

// Fetched key=value rows are split as the rows the driver adds are.
TEST_F(DravoValueRetrievalTest, FetchedKeyValueRowsSplitLikeAddedOnes)
{
    IDravoZevoClient* client = Client();
    Korva::Dravo::DravoRowSetBuffer buffer;
    FillCompact(buffer, {{Text("k1=v1")}, {Text("plain")}, {}});
    Korva::Dravo::DravoResultSetCurrentRowContext context = TwoVarcharColumns(buffer);
    Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> type;
    Korva::Support::AutoPtr<Korva::Support::SqlData> data = VarcharValue(type);
    const std::vector<std::vector<std::string>> expected = {
        {"k1", "v1"}, {"plain", NULL_TEXT}, {"", NULL_TEXT}};
    for (korva_int32 row = 0; row < 3; ++row)
    {
        context.m_currentRow = row;
        client->GetRowReader().ParseCurrentRow(context, true);
        for (korva_int16 column = 0; column < 2; ++column)
        {
            client->GetRowReader().RetrieveData(row, column, data.Get(), 0, -1, context);
            EXPECT_EQ(expected[row][column], DravoTest::TypedValueText(*data, 0)) << row << "," << column;
        }
    }
    // The block itself is left as fetched.
    size_t count = 0;
    buffer.m_block.GetRow(0, count);
    EXPECT_EQ(1u, count);
}

TEST_F(DravoValueRetrievalTest, KeyValueRowsSplitAtTheFirstEquals)
{
    IDravoZevoClient* client = Client();
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a=b=c", {"a", "b=c"}},
        {"a==", {"a", "="}},
        {"a=", {"a", ""}},
        {"plain", {"plain", NULL_TEXT}},
        {"=v", {"", "v"}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        Korva::Dravo::DravoRowSetBuffer buffer;
        client->GetRowReader().AddKeyValueRow(
            c.first.substr(0, c.first.find('=')),
            c.first.find('=') == std::string::npos ? "" : c.first.substr(c.first.find('=') + 1), buffer);
        // A row without "=" is only possible from the server; put it in by hand.
        if (c.first.find('=') == std::string::npos)
        {
            buffer.m_fetchResultsResp.results.rows[0].colVals[0].stringVal.value = c.first;
        }
        Korva::Dravo::DravoResultSetCurrentRowContext context;
        context.m_columnCount = 2;
        context.m_currentBuffer = &buffer;
        client->GetRowReader().ParseCurrentRow(context, true);
        const std::vector<TColumnValue>& values = buffer.m_fetchResultsResp.results.rows[0].colVals;
        ASSERT_EQ(2u, values.size()) << c.first;
        for (size_t i = 0; i < 2; ++i)
        {
            const std::string got = values[i].stringVal.__isset.value ? values[i].stringVal.value : NULL_TEXT;
            EXPECT_EQ(c.second[i], got) << c.first << " piece " << i;
        }
    }
}

// A server's rows may hold fewer values than its result has columns, or none at all.
TEST_F(DravoValueRetrievalTest, RowsWithMissingValuesAreRefusedNotReadPast)
{
    const std::string SHORT_ROW =
        "[Korva][Zevo] (100160) The Zevo server sent a row of 1 values where 2 were expected (the result's "
        "columns and any sort keys the driver added), so the row cannot be read. A row of more values "
        "usually comes from a text value that holds a tab: ZevoServer1 separates a row's values with "
        "tabs.";
    IDravoZevoClient* client = Client();
    Korva::Dravo::DravoRowSetBuffer buffer;
    buffer.m_fetchResultsResp.results.rows.assign(2, Korva::Dravo::CLI::TRow());
    buffer.m_fetchResultsResp.results.rows[0].colVals.assign(1, Text("only"));
    Korva::Dravo::DravoResultSetCurrentRowContext context = TwoVarcharColumns(buffer);
    Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata> type;
    Korva::Support::AutoPtr<Korva::Support::SqlData> data = VarcharValue(type);
    EXPECT_FALSE(client->GetRowReader().RetrieveData(0, 0, data.Get(), 0, -1, context));
    std::unique_ptr<Korva::Support::ErrorException> error =
        ErrorOf([&] { client->GetRowReader().RetrieveData(0, 1, data.Get(), 0, -1, context); });
    ASSERT_TRUE(error);
    EXPECT_EQ(SHORT_ROW, MessageText(*error));

    // The same row as fetched.
    FillCompact(buffer, {{Text("only")}, {}});
    context.m_currentRow = 0;
    EXPECT_FALSE(client->GetRowReader().RetrieveData(0, 0, data.Get(), 0, -1, context));
    error = ErrorOf([&] { client->GetRowReader().RetrieveData(0, 1, data.Get(), 0, -1, context); });
    ASSERT_TRUE(error);
    EXPECT_EQ(SHORT_ROW, MessageText(*error));
    buffer.m_isCompact = false;

    // A key=value row without any value: an empty key and no value.
    context.m_currentRow = 1;
    client->GetRowReader().ParseCurrentRow(context, true);
    const std::vector<TColumnValue>& values = buffer.m_fetchResultsResp.results.rows[1].colVals;
    ASSERT_EQ(2u, values.size());
    EXPECT_EQ("", values[0].stringVal.value);
    EXPECT_FALSE(values[1].stringVal.__isset.value);
}

// A result of one column of each type the server's columns take: two rows of values, then a row
// of NULLs, read as the rows came. Each row's columns are read last to first, then first to last,
// so that a column's reading never depends on its neighbours' or on the order of the calls.
TEST_F(DravoValueRetrievalTest, EveryColumnTypeReadsItsValuesAndItsNulls)
{
    struct ColumnCase
    {
        const char* m_name;
        korva_int16 m_sqlType;
        TColumnValue m_first;
        std::string m_firstText;
        TColumnValue m_second;
        std::string m_secondText;
        TColumnValue m_null;
    };
    TColumnValue unsetBool;
    unsetBool.__set_boolVal(Korva::Dravo::CLI::TBoolValue());
    TColumnValue unsetI32;
    unsetI32.__set_i32Val(Korva::Dravo::CLI::TI32Value());
    TColumnValue unsetI64;
    unsetI64.__set_i64Val(Korva::Dravo::CLI::TI64Value());
    TColumnValue unsetDouble;
    unsetDouble.__set_doubleVal(Korva::Dravo::CLI::TDoubleValue());
    TColumnValue unsetI16;
    unsetI16.__set_i16Val(Korva::Dravo::CLI::TI16Value());
    const std::vector<ColumnCase> columns = {
        {"boolean", -7, Bool(true), "1", Bool(false), "0", unsetBool},
        {"tinyint", -6, I32(-128), "-128", I32(127), "127", unsetI32},
        {"smallint", 5, I16(-32768), "-32768", I16(32767), "32767", unsetI16},
        {"int", 4, I32(-2147483647 - 1), "-2147483648", I32(2147483647), "2147483647", unsetI32},
        {"bigint", -5, I64(-9223372036854775807LL - 1), "-9223372036854775808", I64(9223372036854775807LL),
         "9223372036854775807", unsetI64},
        {"float", 7, Double(0.5), "0.5", Double(-1e30), "-1e+30", unsetDouble},
        {"double", 8, Double(-2.25), "-2.25", Double(1e300), "1e+300", unsetDouble},
        {"string", 12, Text("first"), "first", Text(""), "", UnsetText()},
        {"binary", -3, Text(std::string("a\0b", 3)), std::string("a\0b", 3), Text("z"), "z", UnsetText()},
        {"timestamp", 93, Text("1999-12-31 23:59:59"), "1999-12-31 23:59:59", Text("2000-02-29 00:00:00"),
         "2000-02-29 00:00:00", UnsetText()},
        {"decimal", 3, Text("-12.34"), "-12.34", Text("0.01"), "0.01", UnsetText()},
    };
    IDravoZevoClient* client = Client({{"DecimalColumnScale", "2"}});
    const size_t count = columns.size();
    std::vector<std::vector<TColumnValue>> rows(3);
    std::vector<Korva::Support::AutoPtr<Korva::Support::SqlTypeMetadata>> types;
    std::vector<Korva::Support::AutoPtr<Korva::Support::SqlData>> values;
    Korva::Dravo::DravoResultSetCurrentRowContext context;
    for (const ColumnCase& c : columns)
    {
        rows[0].push_back(c.m_first);
        rows[1].push_back(c.m_second);
        rows[2].push_back(c.m_null);
        types.emplace_back(
            SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                c.m_sqlType, false, Korva::Support::TDW_BUFFER_OWNED));
        values.emplace_back(SingletonWrapperT<Korva::Support::SqlDataFactory>::s_instance->CreateNewSqlData(
            types.back().Get()));
        context.m_columnTypes.push_back(types.back()->GetTDWType());
    }
    context.m_columnCount = static_cast<korva_uint32>(count);
    context.m_columnStarts.resize(count);
    context.m_columnLengths.resize(count);
    Korva::Dravo::DravoRowSetBuffer buffer;
    context.m_currentBuffer = &buffer;
    for (bool compact : {false, true})
    {
        if (compact)
        {
            FillCompact(buffer, rows);
        }
        else
        {
            buffer.m_isCompact = false;
            buffer.m_fetchResultsResp.results.rows.assign(rows.size(), Korva::Dravo::CLI::TRow());
            for (size_t r = 0; r < rows.size(); ++r)
            {
                buffer.m_fetchResultsResp.results.rows[r].colVals = rows[r];
            }
        }
        for (size_t r = 0; r < rows.size(); ++r)
        {
            context.m_currentRow = static_cast<korva_int32>(r);
            for (bool backwards : {true, false})
            {
                for (size_t i = 0; i < count; ++i)
                {
                    const size_t c = backwards ? count - 1 - i : i;
                    const ColumnCase& column = columns[c];
                    const std::string expected = (r == 0)   ? column.m_firstText
                                                 : (r == 1) ? column.m_secondText
                                                            : std::string(NULL_TEXT);
                    EXPECT_FALSE(client->GetRowReader().RetrieveData(static_cast<korva_int32>(r),
                                                                     static_cast<korva_int16>(c),
                                                                     values[c].Get(), 0, -1, context));
                    EXPECT_EQ(expected, DravoTest::TypedValueText(*values[c], 0))
                        << column.m_name << " row " << r << (compact ? " (fetched)" : "")
                        << (backwards ? " last to first" : "");
                }
            }
        }
    }
    EXPECT_TRUE(m_listener.m_warnings.empty());
}

TEST_F(DravoValueRetrievalTest, CatalogCallsListDatabasesTablesAndColumns)
{
    IDravoZevoClient* client = Client({{"DefaultStringColumnLength", "300"}});
    std::vector<std::string> names{"stale"};
    client->GetSchemaNames(names);
    EXPECT_THAT(names, ElementsAre("default", "sales"));
    client->GetTableNames(names, "default");
    EXPECT_THAT(names, ElementsAre("alltypes", "numbers", "sample"));

    Korva::DSI::DSIResultSetColumns columns;
    client->GetTableSchema(columns, "ZEVO", "default", "alltypes");
    std::vector<int> types;
    for (korva_uint16 i = 0; i < columns.GetColumnCount(); ++i)
    {
        types.push_back(columns.GetColumn(i)->GetMetadata()->GetSqlType());
    }
    // JDBC codes mapped: FLOAT to REAL, CHAR to VARCHAR, DATE to TIMESTAMP, BINARY to VARBINARY.
    EXPECT_THAT(types, ElementsAre(-7, -6, 5, 4, -5, 7, 8, 12, 12, 12, 3, 93, 93, -3));
    Korva::Support::korva_wstring name;
    columns.GetColumn(7)->GetName(name);
    EXPECT_EQ("c_string", name.GetAsUTF8());
    EXPECT_EQ(300u, columns.GetColumn(7)->GetMetadata()->GetLengthOrIntervalPrecision());

    // Each catalog operation is read to its end, which closes it.
    std::vector<std::string> summary = m_server.Summary();
    EXPECT_EQ(3, std::count(summary.begin(), summary.end(), "CloseOperation"));
}

TEST_F(DravoValueRetrievalTest, EnvironmentTableColumnsNeedNoServer)
{
    IDravoZevoClient* client = Client();
    Korva::DSI::DSIResultSetColumns columns;
    client->GetTableSchema(columns, "ZEVO", "zevo_system", "ZEVO_SYSTEM");
    ASSERT_EQ(2, columns.GetColumnCount());
    Korva::Support::korva_wstring name;
    columns.GetColumn(1)->GetName(name);
    EXPECT_EQ("ENVVALUE", name.GetAsUTF8());
    EXPECT_TRUE(m_server.Records().empty());
}

TEST_F(DravoValueRetrievalTest, FunctionsAreAskedForOnceAndSorted)
{
    IDravoZevoClient* client = Client();
    const std::vector<std::string> functions = client->GetFunctions();
    EXPECT_TRUE(std::is_sorted(functions.begin(), functions.end()));
    EXPECT_FALSE(functions.empty());
    const size_t requests = m_server.Records().size();
    EXPECT_EQ(functions, client->GetFunctions());
    EXPECT_EQ(requests, m_server.Records().size());
}

TEST_F(DravoValueRetrievalTest, FailedTablesCallIsTriedOnceMoreInANewSession)
{
    IDravoZevoClient* client = Client();
    m_server.WriteScript(R"({"faults": [{"method": "GetTables", "times": 1, "status_code": 3,
                                         "error_message": "first"}]})");
    std::vector<std::string> names;
    client->GetTableNames(names, "sales");
    EXPECT_THAT(names, ElementsAre("orders"));

    m_server.WriteScript(R"({"faults": [{"method": "GetTables", "times": 2, "status_code": 3,
                                         "error_message": "again", "error_code": 9}]})");
    m_server.ClearRecords();
    std::unique_ptr<Korva::Support::ErrorException> error =
        ErrorOf([&] { client->GetTableNames(names, "sales"); });
    ASSERT_NE(nullptr, error);
    EXPECT_EQ("DravoTCLIServiceClientStatusError", error->GetMessageKeyOrText().GetAsUTF8());
    EXPECT_NE(std::string::npos, MessageText(*error).find("again"));
    std::vector<std::string> summary = m_server.Summary();
    EXPECT_EQ(1, std::count(summary.begin(), summary.end(), "OpenSession"));
    EXPECT_EQ(2, std::count(summary.begin(), summary.end(), "GetTables"));
}
} // namespace ZEVO_UNITY_ID
