// Parameter arrays at execution: which rows the iterators visit, where each row's values are
// read from and written to, the input conversions and the status array.
#include "dsi/Driver/DSIDriverSingleton.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Descriptors/ImplicitAppDescriptor.h"
#include "odbc/Statement/InputParamSetIter.h"
#include "odbc/Statement/OutputParamSetIter.h"
#include "odbc/Statement/ParamValueConverter.h"
#include "odbc/Statement/ParameterSetStatusSet.h"
#include "support/ErrorException.h"
#include "tests/odbc/ExecTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Korva;
using Support::korva_wstring;

// Reduces a call to one comparable string: "ok", or the state key, message key, row and column of
// the error, as in "83 InvalidStrOrBuffLen 1 1". The state key is printed as its number, so
// renumbering the keys changes the expected texts. Errors that carry no position show "-1 -1". An
// exception of another type is not caught and fails the test.
template <typename F> std::string Outcome(F in_call)
{
    try
    {
        in_call();
    }
    catch (Support::ErrorException& e)
    {
        return std::to_string(e.GetStateKey()) + " " + e.GetMessageKeyOrText().GetAsUTF8() + " " +
               std::to_string(e.GetRowNumber()) + " " + std::to_string(e.GetColumnNumber());
    }
    return "ok";
}

// Each test gets new descriptors and a new diagnostic manager, so bindings, array sizes and
// records do not carry over.
class ParamSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ExecTest::InstallExecServices();
        DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize = 65532;
        DSI::DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize = 65532;
        m_diag = ExecTest::MakeDiagManager();
        m_apd.reset(new ODBC::ImplicitAppDescriptor(reinterpret_cast<SQLHANDLE>(0x55), DescTest::Messages(),
                                                    nullptr, false, nullptr));
        m_ipd.reset(new ODBC::ImplParamDescriptor(reinterpret_cast<SQLHANDLE>(0x56), DescTest::Messages(),
                                                  nullptr, nullptr));
    }

    // Binds a parameter through descriptor fields, as SQLBindParameter does: the application's
    // side goes into the application descriptor, the SQL type, size and direction into the
    // implementation descriptor. The pointers are kept, not what they point to, so the buffers
    // must outlive the iterators.
    void Bind(SQLUSMALLINT in_number, SQLSMALLINT in_ioType, SQLSMALLINT in_cType, SQLSMALLINT in_sqlType,
              SQLULEN in_columnSize, void* in_data, SQLLEN in_bufferLength, SQLLEN* in_lengthOrIndicator)
    {
        m_apd->SetField(in_number, SQL_DESC_CONCISE_TYPE, &in_cType, SQL_IS_SMALLINT);
        m_apd->SetField(in_number, SQL_DESC_OCTET_LENGTH, &in_bufferLength, 0);
        // Set after the type and length: in ODBC, changing a field of an application record other
        // than the deferred pointers unbinds it.
        m_apd->SetField(in_number, SQL_DESC_DATA_PTR, in_data, SQL_IS_POINTER);
        m_apd->SetField(in_number, SQL_DESC_OCTET_LENGTH_PTR, in_lengthOrIndicator, SQL_IS_POINTER);
        // Length and indicator share one variable, so byte counts, SQL_NTS, SQL_NULL_DATA and
        // SQL_DATA_AT_EXEC all arrive through the same place.
        m_apd->SetField(in_number, SQL_DESC_INDICATOR_PTR, in_lengthOrIndicator, SQL_IS_POINTER);
        m_ipd->SetField(in_number, SQL_DESC_CONCISE_TYPE, &in_sqlType, SQL_IS_SMALLINT);
        // A column size of 0 leaves the length as the type has set it; the integer bindings use
        // this.
        if (0 != in_columnSize)
        {
            m_ipd->SetField(in_number, SQL_DESC_LENGTH, &in_columnSize, 0);
        }
        m_ipd->SetField(in_number, SQL_DESC_PARAMETER_TYPE, &in_ioType, SQL_IS_SMALLINT);
    }

    // The address of the parameter is enough here, because the size is read during the call. The
    // status pointers differ: the tests pass arrays that are used after the call, so those must
    // stay alive.
    void SetArraySize(SQLULEN in_size) { m_apd->SetHeaderField(SQL_DESC_ARRAY_SIZE, &in_size); }

    // The text of the first parameter in every parameter set, in order.
    std::vector<std::string> FirstParameterTexts()
    {
        // Built for one parameter and with an empty list of pushed values, so each value is read
        // from the bound buffers.
        ODBC::InputParamSetIter input(m_diag.get(), nullptr, m_apd.get(), m_ipd.get(), 1, {});
        std::vector<std::string> texts;
        while (input.Next())
        {
            std::vector<DSI::IParameterSource*> sources;
            input.GetParameterSet()->GetParamSources(sources);
            Support::SqlData* value = sources.at(0)->GetInputSqlData();
            // Copies the text by its length before the iterator moves on, so the result does not
            // depend on the value's buffer afterwards.
            texts.emplace_back(static_cast<const char*>(value->GetBuffer()), value->GetLength());
        }
        return texts;
    }

    std::unique_ptr<ODBC::DiagManager> m_diag;
    std::unique_ptr<ODBC::AppDescriptor> m_apd;
    std::unique_ptr<ODBC::ImplParamDescriptor> m_ipd;
};

// Copies the bytes because the buffer is untyped. The parameter must hold a four-byte integer that
// is neither NULL nor pushed.
korva_int32 IntOf(DSI::IParameterSource* in_source)
{
    korva_int32 value = 0;
    std::memcpy(&value, in_source->GetInputSqlData()->GetBuffer(), sizeof(value));
    return value;
}

// Runs the input and output iterators side by side as an execution would. Rows are numbered from
// 1, so proceeding at array positions 1 and 3 means rows 2 and 4.
TEST_F(ParamSetTest, IgnoredRowsAreSkippedAndKeepTheirStatus)
{
    korva_int32 values[4] = {10, 20, 30, 40};
    Bind(1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, values, 0, nullptr);
    SetArraySize(4);
    SQLUSMALLINT operations[4] = {SQL_PARAM_IGNORE, SQL_PARAM_PROCEED, SQL_PARAM_IGNORE, SQL_PARAM_PROCEED};
    // The same field identifier has two meanings: on the application descriptor it is the array of
    // operations to read, on the implementation descriptor the array of statuses to write.
    m_apd->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, operations);
    SQLUSMALLINT statuses[4] = {SQL_PARAM_UNUSED, SQL_PARAM_UNUSED, SQL_PARAM_UNUSED, SQL_PARAM_UNUSED};
    m_ipd->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, statuses);

    ODBC::ParameterSetStatusSet statusSet(4, m_ipd.get());
    ODBC::InputParamSetIter input(m_diag.get(), nullptr, m_apd.get(), m_ipd.get(), 1, {});
    ODBC::OutputParamSetIter output(m_diag.get(), nullptr, m_apd.get(), m_ipd.get(), &statusSet, 1);
    // Counts only the rows that proceed, not the array size of 4.
    EXPECT_EQ(2u, input.GetParameterSetCount());
    // The only parameter is an input, so the output iterator has nothing to deliver, yet it still
    // walks the rows.
    EXPECT_TRUE(output.IsEmpty());
    EXPECT_FALSE(input.IsEmpty());
    std::vector<korva_uint32> rows;
    std::vector<korva_int32> seen;
    // Puts the output iterator on its first row before the loop. Each later Next then finishes a
    // row and moves on, which is why it is called after the row's status has been set.
    ASSERT_TRUE(output.Next());
    while (input.Next())
    {
        rows.push_back(input.GetParameterSetIndex());
        std::vector<DSI::IParameterSource*> sources;
        input.GetParameterSet()->GetParamSources(sources);
        seen.push_back(IntOf(sources.at(0)));
        statusSet.SetStatus(input.GetParameterSetIndex(), DSI::DSI_PARAM_SET_SUCCESS);
        output.Next();
    }
    EXPECT_EQ((std::vector<korva_uint32>{2, 4}), rows);
    EXPECT_EQ((std::vector<korva_int32>{20, 40}), seen);
    EXPECT_EQ(4u, input.GetParameterSetIndex()) << "the index stays at the last row taken";
    EXPECT_EQ(SQL_PARAM_UNUSED, statuses[0]);
    EXPECT_EQ(SQL_PARAM_SUCCESS, statuses[1]);
    EXPECT_EQ(SQL_PARAM_UNUSED, statuses[2]);
    EXPECT_EQ(SQL_PARAM_SUCCESS, statuses[3]);
}

// The first two rows are ignored, so the first row visited is row 3. The pushed value is therefore
// named by its row in the whole array, together with its parameter number.
TEST_F(ParamSetTest, PushedValueIsMarkedNotRead)
{
    korva_int32 values[3] = {1, 2, 3};
    SQLLEN lengths[3] = {0, 0, SQL_DATA_AT_EXEC};
    Bind(1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, values, 0, lengths);
    SetArraySize(3);
    SQLUSMALLINT operations[3] = {SQL_PARAM_IGNORE, SQL_PARAM_IGNORE, SQL_PARAM_PROCEED};
    m_apd->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, operations);
    ODBC::InputParamSetIter input(m_diag.get(), nullptr, m_apd.get(), m_ipd.get(), 1, {{3, 1}});
    ASSERT_TRUE(input.Next());
    EXPECT_EQ(3u, input.GetParameterSetIndex());
    std::vector<DSI::IParameterSource*> sources;
    input.GetParameterSet()->GetParamSources(sources);
    EXPECT_TRUE(sources.at(0)->IsPushedValue());
    // The value arrives outside the bound buffer, so asking the source for it must throw rather
    // than return the 3 that stands in the array.
    EXPECT_EQ("63 CannotReadFromPushedParam -1 -1", Outcome([&]() { sources.at(0)->GetInputSqlData(); }));
    EXPECT_FALSE(input.Next());
}

// Each address is the bound pointer plus the bind offset plus the row's stride, and the length
// moves along with the text. Row 3 starts at 8 + 2 x 24 = 56 bytes from the bound row.
TEST_F(ParamSetTest, RowWiseBindingReadsEachRowAtItsStride)
{
    struct Row
    {
        SQLLEN m_length;
        char m_text[16];
    };
    static_assert(sizeof(Row) == 24, "the stride the test names");
    // Eight bytes for the bind offset, then three rows: 80 bytes in all, filled with zeros.
    std::vector<unsigned char> area(8 + 3 * sizeof(Row), 0);
    Row* rows = reinterpret_cast<Row*>(area.data() + 8);
    // Used only to form the bound addresses. They lie eight bytes too low on purpose, so the texts
    // come out right only if the offset is applied.
    Row* unshifted = reinterpret_cast<Row*>(area.data());
    const char* texts[3] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i)
    {
        std::strcpy(rows[i].m_text, texts[i]);
        rows[i].m_length = SQL_NTS;
    }
    // A given length beats the terminator: "three" with a length of 4 must arrive as "thre".
    rows[2].m_length = 4;
    Bind(1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 10, unshifted->m_text, 16, &unshifted->m_length);
    korva_uint32 bindType = sizeof(Row);
    SQLLEN bindOffset = 8;
    // A bind type other than 0 selects row-wise binding and is itself the distance between two
    // rows.
    m_apd->SetHeaderField(SQL_DESC_BIND_TYPE, &bindType);
    m_apd->SetBindOffsetInEffect(bindOffset);
    SetArraySize(3);
    EXPECT_EQ((std::vector<std::string>{"one", "two", "thre"}), FirstParameterTexts());
    EXPECT_EQ(56, m_apd->GetRecordOrDefault(1)->GetRowOffset()) << "row 3 is 8 + 2 x 24 bytes in";
}

// No bind type is set, so the arrays are stepped separately: the text by its buffer length of 16,
// the lengths by the size of SQLLEN. For row 3 the text offset is 2 x 16 = 32.
TEST_F(ParamSetTest, ColumnWiseCharacterArrayStepsByBufferAndSQLLEN)
{
    char texts[3][16] = {"a", "bb", "ccc"};
    SQLLEN lengths[3] = {SQL_NTS, 2, SQL_NTS};
    Bind(1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 10, texts, 16, lengths);
    SetArraySize(3);
    EXPECT_EQ((std::vector<std::string>{"a", "bb", "ccc"}), FirstParameterTexts());
    EXPECT_EQ(static_cast<SQLLEN>(2 * sizeof(SQLLEN)), m_apd->GetRecordOrDefault(1)->GetRowOffset());
    EXPECT_EQ(32, m_apd->GetRecordOrDefault(1)->GetSqlCData()->GetOffset());
}

struct TextCase
{
    const char* m_name;
    SQLSMALLINT m_cType;
    SQLSMALLINT m_sqlType;
    SQLULEN m_columnSize;
    // What the application's buffer contains. A std::string keeps the NUL bytes of wide text and
    // of integers.
    std::string m_bytes;
    // The content of the length variable: a byte count or one of the special negative values such
    // as SQL_NTS.
    SQLLEN m_length;
    const char* m_outcome;
    // "NULL" and "DEFAULT" are markers that select other checks, so a case cannot use these words
    // as its real text.
    std::string m_value;
};

class InputTextTest : public ParamSetTest, public ::testing::WithParamInterface<TextCase>
{
};

// One row with one parameter goes from an application buffer into the value that the data source
// would read.
TEST_P(InputTextTest, ConvertsIntoTheParameter)
{
    const TextCase& c = GetParam();
    std::vector<char> data(c.m_bytes.begin(), c.m_bytes.end());
    // Four zero bytes behind the data end a SQL_NTS string of either character width. The buffer
    // length passed to Bind includes them.
    data.resize(data.size() + 4, '\0');
    SQLLEN length = c.m_length;
    Bind(1, SQL_PARAM_INPUT, c.m_cType, c.m_sqlType, c.m_columnSize, data.data(),
         static_cast<SQLLEN>(data.size()), &length);
    SetArraySize(1);
    ODBC::InputParamSetIter input(m_diag.get(), nullptr, m_apd.get(), m_ipd.get(), 1, {});
    // The conversion happens while Next moves to the row, so a bad value shows up here and not
    // when the source is read.
    EXPECT_EQ(std::string(c.m_outcome), Outcome([&]() { input.Next(); }));
    // After an expected error there is no converted row to look at.
    if (std::string("ok") != c.m_outcome)
    {
        return;
    }
    std::vector<DSI::IParameterSource*> sources;
    input.GetParameterSet()->GetParamSources(sources);
    if (c.m_value == "NULL")
    {
        EXPECT_TRUE(sources.at(0)->IsNull());
        return;
    }
    if (c.m_value == "DEFAULT")
    {
        EXPECT_TRUE(sources.at(0)->IsInputDefaultValue());
        return;
    }
    Support::SqlData* value = sources.at(0)->GetInputSqlData();
    EXPECT_FALSE(value->IsNull());
    EXPECT_EQ(c.m_value, std::string(static_cast<const char*>(value->GetBuffer()), value->GetLength()));
}

// Twenty bytes but ten characters, the number for which the column is declared.
const std::string TEN_E_ACUTE =
    "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";

// Column sizes count characters, while given lengths count bytes: a length of 4 is two UTF-16
// characters. Ten characters for a column of two are refused with an error at row 1, parameter 1.
// The length -7 is an error because it is no special value. The integer results are written as
// little-endian bytes, so 42 is 2A followed by three zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, InputTextTest,
    ::testing::Values(
        // Ten two-byte characters fit a ten-character column.
        TextCase{"TenNonAsciiCharactersFit", SQL_C_CHAR, SQL_VARCHAR, 10, TEN_E_ACUTE, SQL_NTS, "ok",
                 TEN_E_ACUTE},
        TextCase{"LongerThanTheRoomIsCut", SQL_C_CHAR, SQL_VARCHAR, 2, "abcdefghij", SQL_NTS,
                 "30 ParamValueTooLong 1 1", ""},
        TextCase{"GivenLength", SQL_C_CHAR, SQL_VARCHAR, 10, "abcdef", 3, "ok", "abc"},
        TextCase{"WideIntoVarchar", SQL_C_WCHAR, SQL_VARCHAR, 10, std::string("h\0i\0", 4), 4, "ok", "hi"},
        TextCase{"NegativeLength", SQL_C_CHAR, SQL_VARCHAR, 10, "abc", -7, "83 InvalidStrOrBuffLen 1 1", ""},
        TextCase{"NullData", SQL_C_CHAR, SQL_VARCHAR, 10, "abc", SQL_NULL_DATA, "ok", "NULL"},
        TextCase{"DefaultParam", SQL_C_CHAR, SQL_VARCHAR, 10, "abc", SQL_DEFAULT_PARAM, "ok", "DEFAULT"},
        // A fixed-size C type takes its own length, whatever the length says.
        TextCase{"NtsForFixedType", SQL_C_SLONG, SQL_INTEGER, 0, std::string("\x07\0\0\0", 4), SQL_NTS, "ok",
                 std::string("\x07\0\0\0", 4)},
        TextCase{"NumberAsText", SQL_C_CHAR, SQL_INTEGER, 0, "42", SQL_NTS, "ok",
                 std::string("\x2A\0\0\0", 4)}),
    [](const ::testing::TestParamInfo<TextCase>& in_info) { return std::string(in_info.param.m_name); });

struct LengthCase
{
    bool m_hasData;
    bool m_hasLength;
    SQLLEN m_length;
    const char* m_outcome;
};

// SQL_NTS comes back unresolved as -3, not as the measured length 3. A missing length pointer
// counts as SQL_NTS if there is data. Missing data is accepted only with an explicit length of 0;
// any other length, or none, is an error.
TEST(ParamValueConverterTest, LengthOfSourceData)
{
    const LengthCase cases[] = {{true, true, SQL_NTS, "-3"},
                                {true, true, 5, "5"},
                                {false, true, 0, "0"},
                                {false, true, 5, "83 InvalidStrOrBuffLen 2 3"},
                                {true, true, -7, "83 InvalidStrOrBuffLen 2 3"},
                                {false, true, SQL_NTS, "83 InvalidStrOrBuffLen 2 3"},
                                {true, false, 0, "-3"},
                                {false, false, 0, "83 InvalidStrOrBuffLen 2 3"}};
    const char text[] = "abc";
    for (const LengthCase& c : cases)
    {
        SQLLEN length = c.m_length;
        // Assigned only if the call returns, so the comparison below takes it only when the
        // outcome is "ok".
        std::string got;
        const std::string outcome = Outcome(
            [&]()
            {
                // The last two arguments are the row and column, which must turn up in the error
                // text as "2 3".
                got = std::to_string(ODBC::ParamValueConverter::GetLengthOfSourceData(
                    c.m_hasData ? text : nullptr, c.m_hasLength ? &length : nullptr, 2, 3));
            });
        EXPECT_EQ(std::string(c.m_outcome), (outcome == "ok") ? got : outcome)
            << c.m_hasData << " " << c.m_hasLength << " " << c.m_length;
    }
}

// A status may only get worse: success, then success with information, then diagnostics
// unavailable, then error. Later milder values leave the entry alone, and so does the unused
// status.
TEST_F(ParamSetTest, StatusEntriesFollowTheirRules)
{
    SQLUSMALLINT statuses[2] = {SQL_PARAM_UNUSED, SQL_PARAM_UNUSED};
    m_ipd->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, statuses);
    ODBC::ParameterSetStatusSet set(2, m_ipd.get());
    const struct
    {
        DSI::DSIParamSetStatus m_status;
        SQLUSMALLINT m_entry;
    } steps[] = {{DSI::DSI_PARAM_SET_SUCCESS, SQL_PARAM_SUCCESS},
                 {DSI::DSI_PARAM_SET_SUCCESS_WITH_INFO, SQL_PARAM_SUCCESS_WITH_INFO},
                 {DSI::DSI_PARAM_SET_SUCCESS, SQL_PARAM_SUCCESS_WITH_INFO},
                 {DSI::DSI_PARAM_SET_DIAG_UNAVAILABLE, SQL_PARAM_DIAG_UNAVAILABLE},
                 {DSI::DSI_PARAM_SET_SUCCESS_WITH_INFO, SQL_PARAM_DIAG_UNAVAILABLE},
                 {DSI::DSI_PARAM_SET_ERROR, SQL_PARAM_ERROR},
                 {DSI::DSI_PARAM_SET_SUCCESS, SQL_PARAM_ERROR},
                 {DSI::DSI_PARAM_SET_UNUSED, SQL_PARAM_ERROR}};
    // All steps write to entry 1, so each expectation depends on the steps before it and their
    // order must be kept.
    for (const auto& step : steps)
    {
        set.SetStatus(1, step.m_status);
        EXPECT_EQ(step.m_entry, statuses[0]) << step.m_status;
    }
    EXPECT_EQ(DSI::DSI_PARAM_SET_ERROR, set.GetStatus(1));
    // Entry 2 was never set, which also shows that row 1 maps to array position 0 only.
    EXPECT_EQ(DSI::DSI_PARAM_SET_UNUSED, set.GetStatus(2));
    // The value 9 is none of the defined statuses and must be refused rather than stored.
    EXPECT_EQ("63 InvalidExecStatusCode -1 -1",
              Outcome([&]() { set.SetStatus(2, static_cast<DSI::DSIParamSetStatus>(9)); }));
    // Written straight into the array: GetStatus reads the application's array itself, so a code
    // it does not know is an error there too.
    statuses[1] = 42;
    EXPECT_EQ("63 InvalidExecStatusCode -1 -1", Outcome([&]() { set.GetStatus(2); }));
    ODBC::ParameterSetStatusSet none(3, m_ipd.get());
    m_ipd->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, nullptr);
    // Made after the status pointer was cleared, so there is no array to write to.
    ODBC::ParameterSetStatusSet without(3, m_ipd.get());
    without.SetStatus(1, DSI::DSI_PARAM_SET_SUCCESS);
    // Without an array the success set above is not kept, and the answer is an error.
    EXPECT_EQ(DSI::DSI_PARAM_SET_ERROR, without.GetStatus(1));
    EXPECT_EQ(3u, without.GetStatusSetCount());
}

// Plays the data source: it fills the output values of each row and lets the iterator carry them
// to the application. The third parameter has no data buffer but an indicator of SQL_NULL_DATA,
// and the rows must still succeed.
TEST_F(ParamSetTest, OutputValuesReachTheApplicationsBuffers)
{
    korva_int32 numbers[2] = {0, 0};
    SQLLEN numberIndicators[2] = {0, 0};
    char texts[2][4] = {{0}, {0}};
    SQLLEN textLengths[2] = {0, 0};
    SQLLEN skippedIndicators[2] = {SQL_NULL_DATA, SQL_NULL_DATA};
    Bind(1, SQL_PARAM_OUTPUT, SQL_C_SLONG, SQL_INTEGER, 0, numbers, 0, numberIndicators);
    Bind(2, SQL_PARAM_INPUT_OUTPUT, SQL_C_CHAR, SQL_VARCHAR, 10, texts, 4, textLengths);
    Bind(3, SQL_PARAM_OUTPUT, SQL_C_SLONG, SQL_INTEGER, 0, nullptr, 0, skippedIndicators);
    SetArraySize(2);
    SQLUSMALLINT statuses[2] = {SQL_PARAM_UNUSED, SQL_PARAM_UNUSED};
    m_ipd->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, statuses);
    ODBC::ParameterSetStatusSet statusSet(2, m_ipd.get());
    ODBC::OutputParamSetIter output(m_diag.get(), nullptr, m_apd.get(), m_ipd.get(), &statusSet, 3);
    // The sources are fetched once, before the first row, and serve for both rows, so moving on
    // must not replace them.
    std::vector<DSI::IParameterSource*> sources;
    output.GetParameterSet()->GetParamSources(sources);
    ASSERT_EQ(3u, sources.size());
    EXPECT_EQ(3, output.GetParameterSet()->GetTotalNumParams());
    const char* words[2] = {"xy", "longer"};
    ASSERT_TRUE(output.Next());
    for (korva_int32 row = 1; row <= 2; ++row)
    {
        Support::SqlData* number = sources[0]->GetSqlDataForOutput();
        number->SetNull(false);
        std::memcpy(number->GetBuffer(), &row, sizeof(row));
        Support::SqlData* text = sources[1]->GetSqlDataForOutput();
        text->SetNull(false);
        text->SetLength(static_cast<korva_uint32>(std::strlen(words[row - 1])));
        std::memcpy(text->GetBuffer(), words[row - 1], text->GetLength());
        // Next writes the finished row to the application before it moves. On row 2 it returns
        // false but must still have delivered that row.
        EXPECT_EQ(row < 2, output.Next());
    }
    EXPECT_EQ(1, numbers[0]);
    EXPECT_EQ(2, numbers[1]);
    EXPECT_STREQ("xy", texts[0]);
    EXPECT_EQ(2, textLengths[0]);
    // The four-byte buffer holds three characters of "longer" and the terminator.
    EXPECT_STREQ("lon", texts[1]);
    EXPECT_EQ(6, textLengths[1]) << "a cut output reports its whole length";
    EXPECT_EQ("01004 StrRightTruncWarn 2 2", ExecTest::Describe(*m_diag));
}

// Unlike the third parameter in the previous test, the indicator here is 0, so a value is expected
// but has no buffer to go to.
TEST_F(ParamSetTest, OutputWithoutBufferOrNullIndicatorFailsItsRow)
{
    SQLLEN indicator = 0;
    Bind(1, SQL_PARAM_OUTPUT, SQL_C_SLONG, SQL_INTEGER, 0, nullptr, 0, &indicator);
    SetArraySize(1);
    SQLUSMALLINT status = SQL_PARAM_UNUSED;
    m_ipd->SetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, &status);
    ODBC::ParameterSetStatusSet statusSet(1, m_ipd.get());
    ODBC::OutputParamSetIter output(m_diag.get(), nullptr, m_apd.get(), m_ipd.get(), &statusSet, 1);
    ASSERT_TRUE(output.Next());
    // The first Next only enters the row; the missing buffer is found when the row is finished.
    EXPECT_EQ("83 InvalidStrOrBuffLen 1 1", Outcome([&]() { output.Next(); }));
    // The test sets no status itself, so the error entry must come from the iterator.
    EXPECT_EQ(SQL_PARAM_ERROR, status);
}

// Two parameters are announced but only the first is bound. The error must come from the
// constructor, before any row is visited, and therefore carries no row or column.
TEST_F(ParamSetTest, MissingIPDRecordFailsTheSet)
{
    korva_int32 value = 0;
    Bind(1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, &value, 0, nullptr);
    EXPECT_EQ(
        "63 DescRecNotFound -1 -1",
        Outcome([&]()
                { ODBC::InputParamSetIter input(m_diag.get(), nullptr, m_apd.get(), m_ipd.get(), 2, {}); }));
}
} // namespace
