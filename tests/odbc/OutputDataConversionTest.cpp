// Output conversion: values of a result column or an output parameter into application
// buffers, whole or in parts, with the lengths and warnings each part reports.
#include "dsi/Driver/DSIDriverSingleton.h"
#include "odbc/Exceptions/DataWarningOrError.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/Statement/OutputDataAnsiBinaryStrategy.h"
#include "odbc/Statement/OutputDataCopyStrategy.h"
#include "odbc/Statement/OutputDataFixedWidthConverter.h"
#include "odbc/Statement/OutputDataMultipartConverter.h"
#include "odbc/Statement/OutputParamAdaptor.h"
#include "odbc/Statement/ResultSetFixedWidthAdaptor.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "tests/odbc/ExecTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Korva;
using namespace ExecTest;
using Support::AutoPtr;
using Support::SqlCData;

// Differs from the zero terminators and from the bytes in the expected parts, so a write past the
// usable length changes a guard byte.
const unsigned char GUARD = 0xEE;

// An application buffer with guard bytes behind it.
struct AppBuffer
{
    // The target is told only in_length, while the vector holds eight bytes more. With in_length 0
    // the vector still has eight bytes, so the target gets a real address even for a zero-length
    // buffer.
    AppBuffer(korva_int16 in_cType, korva_uint32 in_length)
        : m_bytes(in_length + 8, GUARD), m_target(in_cType), m_length(in_length)
    {
        // The target works on the vector's own storage, so m_bytes must not be resized once this
        // address has been handed out.
        m_target.SetBuffer(m_bytes.data());
        m_target.GetMetadata()->SetBufferLength(in_length);
    }

    // Takes an explicit count, so terminators and other NUL bytes become part of the returned
    // string. The caller keeps in_count within the vector, guards included.
    std::string Bytes(std::size_t in_count) const
    {
        return std::string(reinterpret_cast<const char*>(m_bytes.data()), in_count);
    }

    // Checks from the usable length to the end of the vector: bytes 4 to 11 for a length of 4. For
    // a length of 0 it checks all eight bytes, which shows that nothing was written.
    bool GuardsIntact() const
    {
        for (std::size_t i = m_length; i < m_bytes.size(); ++i)
        {
            if (GUARD != m_bytes[i])
            {
                return false;
            }
        }
        return true;
    }

    std::vector<unsigned char> m_bytes;
    SqlCData m_target;
    korva_uint32 m_length;
};

// The chunk limits are process-wide statics, so the fixture saves them before each test and puts
// them back afterwards. A test may therefore change them freely in its body.
class OutputConversionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallExecServices();
        // Both limits are read before the assignments below overwrite them; otherwise TearDown
        // would restore the test's own values.
        m_chunkSize = DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize;
        m_extraSize = DSI::DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize;
        // The driver's defaults, as a registered driver would set them.
        DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize = 65532;
        DSI::DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize = 65532;
        // A new manager per test means record counts start at zero, which the comparisons against
        // the full list of records depend on.
        m_diag = MakeDiagManager();
    }

    // GoogleTest calls this after a failed body too, so a failing test does not leave its small
    // chunk limits to the next one.
    void TearDown() override
    {
        DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize = m_chunkSize;
        DSI::DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize = m_extraSize;
    }

    // The limits found at SetUp, kept for TearDown; they are not the limits the test runs with.
    korva_int32 m_chunkSize = 0;
    korva_int32 m_extraSize = 0;
    std::unique_ptr<ODBC::DiagManager> m_diag;
};

// One part: the bytes written before the terminator, the length reported, and whether a 01004
// warning came with it.
struct Part
{
    // The character cases append the terminator here, so "abc" is compared as four bytes. The
    // binary case has no terminator.
    std::string m_bytes;
    // For a cut part this is what was left before the part was taken, not what was written: ten
    // characters read three at a time report 10, 7, 4 and 1.
    SQLLEN m_length;
    // Checked in two ways: one more diagnostic record must exist after the call, and the strategy
    // must say that more data remains.
    bool m_isTruncated;
};

// The cases are brace-initialised by position, so a field added or moved here has to be added or
// moved in each case as well.
struct PartsCase
{
    const char* m_name;
    korva_int16 m_sqlType;
    Support::EncodingType m_encoding;
    // Source bytes in m_encoding. A std::string can carry the NUL bytes that UTF-16 text contains.
    std::string m_value;
    korva_int16 m_cType;
    // Counted in bytes, not characters, and including the room for the terminator.
    korva_uint32 m_bufferLength;
    // Asks the converter for the length of a cut value even where that reaches beyond the loaded
    // chunk. Sixteen characters read with a chunk size of 3 then report 32 bytes of UTF-16.
    bool m_computeTotals;
    // Replaces only the main chunk limit; the extra limit stays at the 65532 from SetUp.
    korva_int32 m_chunkSize;
    // One entry per consecutive call. The list may end before the value does, as in
    // CopyCharWithTotals, whose only part is a cut one.
    std::vector<Part> m_parts;
};

class MultipartPartsTest : public OutputConversionTest, public ::testing::WithParamInterface<PartsCase>
{
};

// Calls one converter once per part on the same row, with no reset in between, so each call has to
// continue exactly where the previous one stopped.
TEST_P(MultipartPartsTest, ReadsTheValueInParts)
{
    const PartsCase& c = GetParam();
    DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize = c.m_chunkSize;
    ScriptedResult result({{c.m_sqlType, c.m_encoding}}, {{Text(c.m_value)}});
    result.StandOnFirstRow();
    AutoPtr<ODBC::OutputDataMultipartConverter> converter =
        ODBC::OutputDataMultipartConverter::MakeNewResultSetMultipartConverter(m_diag.get(), 1, &result,
                                                                               c.m_computeTotals);
    // The strategy is chosen from the C type here, so this comes before GetStrategy is used to
    // attach the target.
    converter->InitializeStrategy(c.m_cType);
    AppBuffer buffer(c.m_cType, c.m_bufferLength);
    converter->GetStrategy()->SetTarget(&buffer.m_target);
    std::size_t warnings = 0;
    for (std::size_t i = 0; i < c.m_parts.size(); ++i)
    {
        SCOPED_TRACE("part " + std::to_string(i + 1));
        const Part& part = c.m_parts[i];
        // Seeded again for each part, so a call that leaves the length unwritten cannot pass with
        // the value of the part before.
        SQLLEN length = 12345;
        // One variable serves as both length and indicator, as when an application binds a single
        // pointer for the two. The last argument is the row number expected in the diagnostic
        // records.
        converter->ConvertVarLengthType(&length, &length, 1);
        // Only the expected bytes are compared, because a shorter part leaves older bytes behind
        // it. After "ghi" the last part writes "j" and a NUL, and the third byte is still the old
        // "i".
        EXPECT_EQ(part.m_bytes, buffer.Bytes(part.m_bytes.size()));
        EXPECT_EQ(part.m_length, length);
        if (part.m_isTruncated)
        {
            ++warnings;
        }
        // Records are not cleared between calls, so the expected number is a running total: 1, 2,
        // 3 and 3 for the four parts of CopyCharInParts.
        EXPECT_EQ(warnings, ReadRecords(*m_diag).size());
        EXPECT_EQ(part.m_isTruncated, converter->GetStrategy()->HasMoreData());
        EXPECT_TRUE(buffer.GuardsIntact());
    }
    // The count alone would accept a record of another kind, so each one must also be a truncation
    // at the row and column used above.
    for (const Record& record : ReadRecords(*m_diag))
    {
        EXPECT_EQ("01004", record.m_state);
        EXPECT_EQ(1, record.m_row);
        EXPECT_EQ(1, record.m_column);
    }
}

// The explicit length matters: built from the literal alone, the string would stop at the first
// NUL and be empty.
const std::string NUL1("\0", 1);
const std::string NUL2("\0\0", 2);

// The part sizes follow from the buffer less its terminator. Four bytes of SQL_C_CHAR leave three
// characters, so ten characters arrive as 3, 3, 3 and 1. Eight bytes of SQL_C_WCHAR leave three
// code units, so seven characters arrive as 3, 3 and 1. Eight bytes of hexadecimal text leave
// seven, yet only six digits are expected, because the two digits of a byte stay together; the
// other four digits follow in the next part. The case names become test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Strategies, MultipartPartsTest,
    ::testing::Values(
        // Text already in the application's encoding is copied, a terminator byte per part; each
        // cut part tells the length of the rest.
        PartsCase{"CopyCharInParts",
                  SQL_VARCHAR,
                  Support::ENC_UTF8,
                  "abcdefghij",
                  SQL_C_CHAR,
                  4,
                  false,
                  65532,
                  {{"abc" + NUL1, 10, true},
                   {"def" + NUL1, 7, true},
                   {"ghi" + NUL1, 4, true},
                   {"j" + NUL1, 1, false}}},
        // A bound column reports the whole length of a cut value.
        PartsCase{"CopyCharWithTotals",
                  SQL_VARCHAR,
                  Support::ENC_UTF8,
                  "abcdefghij",
                  SQL_C_CHAR,
                  4,
                  true,
                  65532,
                  {{"abc" + NUL1, 10, true}}},
        PartsCase{"CopyCharFits",
                  SQL_VARCHAR,
                  Support::ENC_UTF8,
                  "abc",
                  SQL_C_CHAR,
                  8,
                  true,
                  65532,
                  {{"abc" + NUL1, 3, false}}},
        // UTF-16 text for a UTF-16 driver manager: a 10-byte buffer takes 4 code units.
        PartsCase{"CopyWideInParts",
                  SQL_WVARCHAR,
                  Support::ENC_UTF16_LE,
                  Utf16("abcdef"),
                  SQL_C_WCHAR,
                  10,
                  false,
                  65532,
                  {{Utf16("abcd") + NUL2, 12, true}, {Utf16("ef") + NUL2, 4, false}}},
        // UTF-8 text into UTF-16 is transcoded; lengths count target bytes. A value that came in
        // one chunk is counted once for the rest's length.
        PartsCase{"StreamCharToWide",
                  SQL_VARCHAR,
                  Support::ENC_UTF8,
                  "abcdef",
                  SQL_C_WCHAR,
                  10,
                  false,
                  65532,
                  {{Utf16("abcd") + NUL2, 12, true}, {Utf16("ef") + NUL2, 4, false}}},
        // A cut value longer than the loaded chunk still reports its whole length.
        PartsCase{"StreamTotalsBeyondTheChunk",
                  SQL_VARCHAR,
                  Support::ENC_UTF8,
                  "abcdefghijklmnop",
                  SQL_C_WCHAR,
                  6,
                  true,
                  3,
                  {{Utf16("ab") + NUL2, 32, true}}},
        // A value longer than one chunk is not counted: SQL_NO_TOTAL.
        PartsCase{"StreamSmallChunks",
                  SQL_VARCHAR,
                  Support::ENC_UTF8,
                  "abcdefg",
                  SQL_C_WCHAR,
                  8,
                  false,
                  2,
                  {{Utf16("abc") + NUL2, SQL_NO_TOTAL, true},
                   {Utf16("def") + NUL2, SQL_NO_TOTAL, true},
                   {Utf16("g") + NUL2, 2, false}}},
        // Chunks of two bytes split the two-byte characters; none is lost or doubled.
        PartsCase{"StreamCharacterSplitByChunks",
                  SQL_VARCHAR,
                  Support::ENC_UTF8,
                  "a\xC3\xA9\xC3\xA9",
                  SQL_C_WCHAR,
                  16,
                  true,
                  2,
                  {{std::string("a\0\xE9\0\xE9\0\0\0", 8), 6, false}}},
        // UTF-16 text for a UTF-8 application: "\xC3\xA9" is one character of two bytes.
        PartsCase{"StreamWideToChar",
                  SQL_WVARCHAR,
                  Support::ENC_UTF16_LE,
                  std::string("a\0\xE9\0b\0", 6),
                  SQL_C_CHAR,
                  16,
                  true,
                  65532,
                  {{"a\xC3\xA9"
                    "b" +
                        NUL1,
                    4, false}}},
        // A cut part fills its buffer to the terminator, splitting a character between its bytes.
        PartsCase{"StreamFillsACutPartToItsTerminator",
                  SQL_WVARCHAR,
                  Support::ENC_UTF16_LE,
                  std::string("\xE9\0\xE9\0", 4),
                  SQL_C_CHAR,
                  4,
                  false,
                  65532,
                  {{"\xC3\xA9\xC3" + NUL1, 4, true}, {"\xA9" + NUL1, 1, false}}},
        // Binary values become two hexadecimal digits per byte.
        PartsCase{"BinaryAsHexInParts",
                  SQL_VARBINARY,
                  Support::ENC_UTF8,
                  "\x01\x02\x03\x04\xAB",
                  SQL_C_CHAR,
                  8,
                  false,
                  65532,
                  // A cut part tells the rest's length in hexadecimal digits: the value is held whole.
                  {{"010203" + NUL1, 10, true}, {"04AB" + NUL1, 4, false}}},
        PartsCase{"BinaryInParts",
                  SQL_VARBINARY,
                  Support::ENC_UTF8,
                  "\x01\x02\x03\x04\x05",
                  SQL_C_BINARY,
                  4,
                  false,
                  65532,
                  {{"\x01\x02\x03\x04", 5, true}, {"\x05", 1, false}}}),
    [](const ::testing::TestParamInfo<PartsCase>& in_info) { return std::string(in_info.param.m_name); });

TEST_F(OutputConversionTest, ZeroLengthCharBufferWritesNothingAndTellsTheWholeLength)
{
    // The integer column in front puts the text in column 2, so a record that named the first
    // column by mistake would be noticed.
    ScriptedResult result({{SQL_INTEGER, Support::ENC_UTF8}, {SQL_VARCHAR, Support::ENC_UTF8}},
                          {{Value<korva_int32>(1), Text("abc")}});
    result.StandOnFirstRow();
    AutoPtr<ODBC::OutputDataMultipartConverter> converter =
        ODBC::OutputDataMultipartConverter::MakeNewResultSetMultipartConverter(m_diag.get(), 2, &result,
                                                                               false);
    converter->InitializeStrategy(SQL_C_CHAR);
    AppBuffer buffer(SQL_C_CHAR, 0);
    converter->GetStrategy()->SetTarget(&buffer.m_target);
    // Starts at a value that is itself a possible answer for a cut part, so the 3 expected below
    // can only come from the call.
    SQLLEN length = SQL_NO_TOTAL;
    converter->ConvertVarLengthType(&length, &length, 3);
    // Applications ask a zero-length buffer for the size to allocate.
    EXPECT_EQ(3, length);
    // With a usable length of 0 this covers the buffer from its first byte: not even a terminator
    // may be written.
    EXPECT_TRUE(buffer.GuardsIntact());
    // The text gives state, message key, row and column; row 3 is the number passed to the
    // conversion and column 2 the one given to the factory.
    EXPECT_EQ("01004 StrRightTruncWarn 3 2", Describe(*m_diag));
}

// The counterpart of StreamTotalsBeyondTheChunk: totals are requested there and here, but the
// small extra limit ends the counting before the end of the value is known. The full length would
// have been 32 bytes, sixteen characters of two bytes each.
TEST_F(OutputConversionTest, TotalsStopAtTheCountingLimitWithNoTotal)
{
    DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize = 2;
    // SetUp's 65532 would let the count finish. Four is far too little for a value of sixteen
    // characters read in chunks of two.
    DSI::DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize = 4;
    ScriptedResult result({{SQL_VARCHAR, Support::ENC_UTF8}}, {{Text("abcdefghijklmnop")}});
    result.StandOnFirstRow();
    AutoPtr<ODBC::OutputDataMultipartConverter> converter =
        ODBC::OutputDataMultipartConverter::MakeNewResultSetMultipartConverter(m_diag.get(), 1, &result,
                                                                               true);
    converter->InitializeStrategy(SQL_C_WCHAR);
    AppBuffer buffer(SQL_C_WCHAR, 6);
    converter->GetStrategy()->SetTarget(&buffer.m_target);
    SQLLEN length = 0;
    converter->ConvertVarLengthType(&length, &length, 1);
    EXPECT_EQ(SQL_NO_TOTAL, length);
}

struct NullCase
{
    const char* m_name;
    korva_int16 m_sqlType;
    korva_int16 m_cType;
    // Selects the converter under test: multipart for character and binary targets, fixed-width
    // for the integer ones.
    bool m_isMultipart;
    // Decides the expected outcome: with an indicator the conversion succeeds, without one it must
    // throw.
    bool m_hasIndicator;
};

class NullValueTest : public OutputConversionTest, public ::testing::WithParamInterface<NullCase>
{
};

// Both kinds of converter must treat NULL alike. The length pointer is null in every case, which
// leaves the indicator as the only place where NULL can be reported.
TEST_P(NullValueTest, NullNeedsAnIndicator)
{
    const NullCase& c = GetParam();
    ScriptedResult result({{c.m_sqlType, Support::ENC_UTF8}}, {{Null()}});
    result.StandOnFirstRow();
    AppBuffer buffer(c.m_cType, 16);
    // Any value other than SQL_NULL_DATA would do; it shows that the conversion wrote the
    // indicator.
    SQLLEN indicator = 7;
    SQLLEN* indicatorPtr = c.m_hasIndicator ? &indicator : nullptr;
    // The converter lives inside the lambda and is destroyed on return as well as on a throw. The
    // checks that follow therefore look only at the buffer, the indicator and the exception.
    auto convert = [&]()
    {
        if (c.m_isMultipart)
        {
            AutoPtr<ODBC::OutputDataMultipartConverter> converter =
                ODBC::OutputDataMultipartConverter::MakeNewResultSetMultipartConverter(m_diag.get(), 1,
                                                                                       &result, false);
            converter->InitializeStrategy(c.m_cType);
            converter->GetStrategy()->SetTarget(&buffer.m_target);
            converter->ConvertVarLengthType(nullptr, indicatorPtr, 4);
            // Reached only when the conversion did not throw. A NULL is finished in one call, so
            // no further part may be announced.
            EXPECT_FALSE(converter->GetStrategy()->HasMoreData());
        }
        else
        {
            AutoPtr<ODBC::OutputDataFixedWidthConverter> converter =
                ODBC::OutputDataFixedWidthConverter::MakeNewResultSetFixedWidthConverter(m_diag.get(), 1,
                                                                                         &result);
            // The fixed-width converter takes the target itself; there is no strategy to
            // initialise first.
            converter->SetTarget(&buffer.m_target);
            converter->ConvertFixedWidthType(nullptr, indicatorPtr, 4);
        }
    };
    if (c.m_hasIndicator)
    {
        convert();
        EXPECT_EQ(SQL_NULL_DATA, indicator);
        // The target object must know about the NULL too, not only the application's indicator.
        EXPECT_TRUE(buffer.m_target.IsNull());
        return;
    }
    try
    {
        convert();
        // FAIL records the failure and returns from the test, so the handler below runs only for
        // an exception from the conversion. An exception of another type escapes and is reported
        // by GoogleTest.
        FAIL() << "a NULL without indicator must fail";
    }
    catch (ODBC::DataWarningOrError& e)
    {
        // The same class carries warnings and errors, so its type alone does not prove that the
        // call failed.
        EXPECT_TRUE(e.IsError());
        EXPECT_EQ(Support::DIAG_22002, e.GetStateKey());
        EXPECT_EQ(korva_wstring(L"NullIndPtrNotSupplied"), e.GetMessageKeyOrText());
        // Row 4 is the argument of the conversion and column 1 that of the factory, so the
        // exception must carry both on.
        EXPECT_EQ(4, e.GetRowNumber());
        EXPECT_EQ(1, e.GetColumnNumber());
    }
}

// The cases without an indicator cover the copy, stream, binary and fixed-width paths, since each
// must raise the error by itself.
INSTANTIATE_TEST_SUITE_P(
    Converters, NullValueTest,
    ::testing::Values(NullCase{"CopyWithIndicator", SQL_VARCHAR, SQL_C_CHAR, true, true},
                      NullCase{"CopyWithout", SQL_VARCHAR, SQL_C_CHAR, true, false},
                      NullCase{"StreamWithout", SQL_VARCHAR, SQL_C_WCHAR, true, false},
                      NullCase{"BinaryWithout", SQL_VARBINARY, SQL_C_BINARY, true, false},
                      NullCase{"FixedWithIndicator", SQL_INTEGER, SQL_C_SLONG, false, true},
                      NullCase{"FixedWithout", SQL_INTEGER, SQL_C_SLONG, false, false}),
    [](const ::testing::TestParamInfo<NullCase>& in_info) { return std::string(in_info.param.m_name); });

TEST_F(OutputConversionTest, FixedWidthConvertsEachRowWithTheConverterMadeOnce)
{
    ScriptedResult result({{SQL_INTEGER, Support::ENC_UTF8}},
                          {{Value<korva_int32>(42)}, {Value<korva_int32>(-7)}});
    result.StandOnFirstRow();
    AutoPtr<ODBC::OutputDataFixedWidthConverter> converter =
        ODBC::OutputDataFixedWidthConverter::MakeNewResultSetFixedWidthConverter(m_diag.get(), 1, &result);
    AppBuffer buffer(SQL_C_CHAR, 8);
    converter->SetTarget(&buffer.m_target);
    EXPECT_EQ(SQL_C_CHAR, converter->GetCType());
    SQLLEN length = 0;
    // Must survive the conversion of a value that is not NULL, unlike in the NULL tests, where the
    // indicator is overwritten.
    SQLLEN indicator = 9;
    converter->ConvertFixedWidthType(&length, &indicator, 1);
    // The literal needs its length of 3 to include the terminator, which the reported length of 2
    // leaves out.
    EXPECT_EQ(std::string("42\0", 3), buffer.Bytes(3));
    EXPECT_EQ(2, length);
    EXPECT_EQ(9, indicator) << "the indicator is written only for NULL";
    result.Move(DSI::DSI_DIR_NEXT, 0);
    result.Move(DSI::DSI_DIR_NEXT, 0);
    converter->ConvertFixedWidthType(&length, nullptr, 2);
    EXPECT_EQ(std::string("-7\0", 3), buffer.Bytes(3));
    // Two conversions so far must have made two retrievals: the column is read once per
    // conversion.
    EXPECT_EQ(2, result.m_retrievals.size());
    EXPECT_EQ(-1, result.m_retrievals[1].m_maxSize);

    // Another C type gets another converter.
    AppBuffer number(SQL_C_SLONG, 4);
    // Changing the target on a converter already in use must also change the conversion. The same
    // row, just written as text, is now written as an integer.
    converter->SetTarget(&number.m_target);
    converter->ConvertFixedWidthType(&length, nullptr, 2);
    korva_int32 value = 0;
    // The buffer is a plain byte vector, so the integer is copied out rather than read through a
    // cast pointer.
    std::memcpy(&value, number.m_bytes.data(), sizeof(value));
    EXPECT_EQ(-7, value);
    // The size of the integer in bytes, whereas the same value as text reported two characters.
    EXPECT_EQ(4, length);
    EXPECT_EQ("", Describe(*m_diag));
}

// Converting 1.5 to an integer succeeds with 1 and posts 01S07, the state for fractional
// truncation. The value and its length are delivered in spite of the warning.
TEST_F(OutputConversionTest, FixedWidthFractionalTruncationIsPostedWithoutRowOrColumn)
{
    ScriptedResult result({{SQL_DOUBLE, Support::ENC_UTF8}}, {{Value<double>(1.5)}});
    result.StandOnFirstRow();
    AutoPtr<ODBC::OutputDataFixedWidthConverter> converter =
        ODBC::OutputDataFixedWidthConverter::MakeNewResultSetFixedWidthConverter(m_diag.get(), 1, &result);
    AppBuffer buffer(SQL_C_SLONG, 4);
    converter->SetTarget(&buffer.m_target);
    SQLLEN length = 0;
    converter->ConvertFixedWidthType(&length, nullptr, 1);
    korva_int32 value = 0;
    std::memcpy(&value, buffer.m_bytes.data(), sizeof(value));
    EXPECT_EQ(1, value);
    EXPECT_EQ(4, length);
    // at() throws if no record was posted, so a missing warning fails the test instead of reading
    // past the end.
    EXPECT_EQ("01S07", ReadRecords(*m_diag).at(0).m_state);
    // The conversion was given row 1, but the record is expected to carry -1.
    EXPECT_EQ(-1, ReadRecords(*m_diag).at(0).m_row);
}

TEST_F(OutputConversionTest, OutputParameterValueIsReadOncePerValue)
{
    std::unique_ptr<Support::SqlTypeMetadata> metadata(MakeMetadata(SQL_VARCHAR, Support::ENC_UTF8));
    AutoPtr<Support::SqlData> value =
        Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(metadata.get());
    ODBC::OutputParamAdaptor adaptor(value.Get(), 3);
    // The adaptor hands out the very object it was built with, so the pointers are compared, not
    // the contents.
    EXPECT_EQ(value.Get(), adaptor.GetData(5, 1));
    try
    {
        // The first read used the value up, so this one must throw although nothing else has
        // changed.
        adaptor.GetData(0, -1);
        FAIL() << "a second read needs a reset";
    }
    catch (ODBC::ODBCInternalException& e)
    {
        EXPECT_EQ(korva_wstring(L"NoMoreDataToGet"), e.GetMessageKeyOrText());
    }
    // Makes the value readable again; the read after it must return the same object.
    adaptor.SetDataAvailable(true);
    EXPECT_EQ(value.Get(), adaptor.GetData(0, -1));

    ScriptedResult result({{SQL_INTEGER, Support::ENC_UTF8}}, {{Value<korva_int32>(1)}});
    ODBC::ResultSetFixedWidthAdaptor column(&result, 1);
    // A result column fetches its data from the result, and its adaptor must refuse a value handed
    // in from outside.
    EXPECT_THROW(column.ResetSqlData(value.Get()), ODBC::ODBCInternalException);
}

// An output parameter arrives whole: a value longer than the buffer is cut, posts 01004 and
// reports its whole length.
TEST_F(OutputConversionTest, CutOutputParameterPostsTruncationAndItsWholeLength)
{
    std::unique_ptr<Support::SqlTypeMetadata> metadata(MakeMetadata(SQL_VARCHAR, Support::ENC_UTF8));
    AutoPtr<Support::SqlData> value =
        Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(metadata.get());
    // Six bytes without a terminator: the value ends where its length says, and the conversion
    // adds the NUL for the application.
    value->SetLength(6);
    std::memcpy(value->GetBuffer(), "abcdef", 6);
    AutoPtr<ODBC::OutputDataMultipartConverter> converter =
        ODBC::OutputDataMultipartConverter::MakeNewOutputParameterMultipartConverter(m_diag.get(), 2,
                                                                                     value.Get());
    converter->InitializeStrategy(SQL_C_CHAR);
    AppBuffer buffer(SQL_C_CHAR, 4);
    converter->GetStrategy()->SetTarget(&buffer.m_target);
    SQLLEN length = 0;
    converter->ConvertVarLengthType(&length, &length, 5);
    EXPECT_EQ(std::string("abc\0", 4), buffer.Bytes(4));
    // The whole length of the value, although only three characters and the terminator fit the
    // buffer.
    EXPECT_EQ(6, length);
    EXPECT_EQ("01004 StrRightTruncWarn 5 2", Describe(*m_diag));

    // The next value of the parameter, after a reset, fits.
    value->SetLength(2);
    // Overwrites the same data object, because the converter was given that object once, when it
    // was made.
    std::memcpy(value->GetBuffer(), "xy", 2);
    // The first value was cut after "abc". The reset has to drop that position, so that "xy" is
    // delivered from its first character.
    converter->ResetForNewValue();
    converter->ConvertVarLengthType(&length, &length, 6);
    EXPECT_EQ(std::string("xy\0", 3), buffer.Bytes(3));
    EXPECT_EQ(2, length);
}

struct StrategyCase
{
    korva_int16 m_sqlType;
    Support::EncodingType m_encoding;
    korva_int16 m_cType;
    // One of the three names that the test derives from the strategy's dynamic type: "copy",
    // "binary" or "wstream".
    const char* m_expected;
};

class StrategyChoiceTest : public OutputConversionTest, public ::testing::WithParamInterface<StrategyCase>
{
};

// No row is fetched and nothing is converted: the choice has to follow from the column's metadata
// and the C type alone.
TEST_P(StrategyChoiceTest, PicksByTargetAndSource)
{
    const StrategyCase& c = GetParam();
    ScriptedResult result({{c.m_sqlType, c.m_encoding}}, {{Text("")}});
    AutoPtr<ODBC::OutputDataMultipartConverter> converter =
        ODBC::OutputDataMultipartConverter::MakeNewResultSetMultipartConverter(m_diag.get(), 1, &result,
                                                                               false);
    converter->InitializeStrategy(c.m_cType);
    const ODBC::OutputDataMultipartStrategy* strategy = converter->GetStrategy();
    // The fallback name: a strategy that is neither of the two classes tested below counts as
    // "wstream". A further strategy class needs a check of its own here.
    std::string kind = "wstream";
    if (nullptr != dynamic_cast<const ODBC::OutputDataCopyStrategy*>(strategy))
    {
        kind = "copy";
    }
    else if (nullptr != dynamic_cast<const ODBC::OutputDataAnsiBinaryStrategy*>(strategy))
    {
        kind = "binary";
    }
    // Wrapped in std::string so that the texts are compared, not the addresses of the literals.
    EXPECT_EQ(std::string(c.m_expected), kind);
    EXPECT_EQ(c.m_cType, strategy->GetCType());
}

// A binary type on either side decides first. Otherwise the encodings do: the same encoding on
// both sides is copied, a different one goes through the stream. The SQL type does not matter
// there, as SQL_VARCHAR holding UTF-16 is copied to SQL_C_WCHAR just like SQL_WVARCHAR. No name
// generator is given, so GoogleTest names these cases by their index.
INSTANTIATE_TEST_SUITE_P(
    Table, StrategyChoiceTest,
    ::testing::Values(StrategyCase{SQL_VARCHAR, Support::ENC_UTF8, SQL_C_BINARY, "binary"},
                      StrategyCase{SQL_VARBINARY, Support::ENC_UTF8, SQL_C_CHAR, "binary"},
                      StrategyCase{SQL_VARBINARY, Support::ENC_UTF8, SQL_C_WCHAR, "binary"},
                      StrategyCase{SQL_VARCHAR, Support::ENC_UTF8, SQL_C_CHAR, "copy"},
                      StrategyCase{SQL_WVARCHAR, Support::ENC_UTF16_LE, SQL_C_WCHAR, "copy"},
                      StrategyCase{SQL_VARCHAR, Support::ENC_UTF16_LE, SQL_C_WCHAR, "copy"},
                      StrategyCase{SQL_VARCHAR, Support::ENC_UTF8, SQL_C_WCHAR, "wstream"},
                      StrategyCase{SQL_WVARCHAR, Support::ENC_UTF32_LE, SQL_C_WCHAR, "wstream"},
                      StrategyCase{SQL_WVARCHAR, Support::ENC_UTF16_LE, SQL_C_CHAR, "wstream"}));

// Both sides must be character or binary. Each of the two negative checks breaks the rule on one
// side only: an integer source with a text target, then a text source with an integer target.
TEST_F(OutputConversionTest, MultipartIsForCharacterOrBinaryPairsOnly)
{
    EXPECT_TRUE(ODBC::OutputDataMultipartConverter::RequiresMultipartConverter(SQL_VARCHAR, SQL_C_CHAR));
    EXPECT_TRUE(
        ODBC::OutputDataMultipartConverter::RequiresMultipartConverter(SQL_LONGVARBINARY, SQL_C_WCHAR));
    EXPECT_FALSE(ODBC::OutputDataMultipartConverter::RequiresMultipartConverter(SQL_INTEGER, SQL_C_CHAR));
    EXPECT_FALSE(ODBC::OutputDataMultipartConverter::RequiresMultipartConverter(SQL_VARCHAR, SQL_C_SLONG));
}
} // namespace
