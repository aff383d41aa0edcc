// The support error table and the exception classes built from it.
#include "support/SupportError.h"
#include "support/BadPrecisionException.h"
#include "support/BadScaleException.h"
#include "support/InvalidArgumentException.h"
#include "support/InvalidOperationException.h"
#include "support/InvalidTypeConversionException.h"
#include "support/ProductException.h"
#include "support/StartupInitException.h"
#include "support/SupportException.h"
#include "support/ThreadInterruptException.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Korva::Support;

namespace
{
// Turns literals into the parameter vector the exception constructors take. An empty list gives an
// empty vector, which the exceptions still count as parameters being present.
std::vector<korva_wstring> Params(std::initializer_list<const char*> in_values)
{
    std::vector<korva_wstring> params;
    for (const char* value : in_values)
    {
        params.push_back(korva_wstring(value));
    }
    return params;
}

TEST(SupportErrorTable, RowsAreIndexedByValue)
{
    // Each value is used both as a table index and as an error type. A row out of order would give
    // an error the state and key of its neighbour. The last check also relies on the order of
    // DiagState, where the warning states stand before DIAG_07001.
    for (korva_int32 i = 0; i < SI_ERR_COUNT; ++i)
    {
        SCOPED_TRACE(i);
        const SupportError::ErrorTableEntry& entry = SupportError::s_errorTable[i];
        EXPECT_EQ(i, entry.m_errorType);
        SupportError error(static_cast<SupportErrorType>(i));
        EXPECT_EQ(entry.m_diagState, error.GetDiagState());
        EXPECT_EQ(korva_wstring(entry.m_msgKey), error.GetMsgKey());
        // Only the first two rows are warnings.
        EXPECT_EQ(i < 2, entry.m_diagState < DIAG_07001);
    }
}

TEST(SupportErrorTable, SampleRows)
{
    // States and keys written out by hand. The test above compares errors with the table itself,
    // so it would not notice a wrong entry that both sides share.
    struct
    {
        SupportErrorType type;
        DiagState state;
        const char* key;
    } cases[] = {{SI_ERR_STR_RIGHT_TRUNC, DIAG_01004, "StrRightTrunc"},
                 {SI_ERR_FRACTIONAL_TRUNC, DIAG_01S07, "FractionalTrunc"},
                 {SI_ERR_NUMERIC_VAL_OUT_OF_RANGE, DIAG_22003, "NumericValOutOfRange"},
                 {SI_ERR_INVALID_SINGLE_FIELD_INTERVAL_VALUE, DIAG_22007, "InvalidSingleFieldIntervalValue"},
                 {SI_ERR_INVALID_GUID_VALUE, DIAG_22018, "InvalidGuidValue"},
                 {SI_ERR_INVALID_OPERATION, DIAG_HY000, "InvalidOperation"},
                 {SI_ERR_SQL_TYPE_NOT_SUPPORTED, DIAG_HY000, "SQLTypeNotSupported"},
                 {SI_ERR_INVALID_PARAM_SQL_DATA_TYPE, DIAG_HY004, "InvalidParamSqlDataType"},
                 {SI_ERR_OUT_OF_MEM_TO_SERIALIZE, DIAG_HY013, "OutOfMemToSerialize"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        SupportError error(c.type);
        EXPECT_EQ(c.state, error.GetDiagState());
        EXPECT_EQ(korva_wstring(c.key), error.GetMsgKey());
    }
}

TEST(SupportErrorTable, RowAndColumn)
{
    SupportError plain(SI_ERR_NUMERIC_VAL_OUT_OF_RANGE);
    // The state is compared as a plain number here, which fixes the position of the enumerator as
    // well as its name. DIAG_22003 has to stay at 32.
    EXPECT_EQ(32, plain.GetDiagState());
    // Minus one stands for no row or column given, and is what an error has when it is built from
    // the type alone.
    EXPECT_EQ(-1, plain.GetRowNumber());
    EXPECT_EQ(-1, plain.GetColNumber());

    // Row and column differ, so swapping the two arguments would be noticed.
    SupportError placed(static_cast<SupportErrorType>(57), 3, 2);
    EXPECT_EQ(73, placed.GetDiagState());
    EXPECT_EQ(korva_wstring("OutOfMemoryError"), placed.GetMsgKey());
    EXPECT_EQ(3, placed.GetRowNumber());
    EXPECT_EQ(2, placed.GetColNumber());
}

TEST(SupportErrorTable, EveryKeyHasAText)
{
    std::ifstream file(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US/ODBCMessages.xml");
    // Fatal, because without the file each search below would fail and hide the real cause.
    ASSERT_TRUE(file.good());
    std::stringstream content;
    content << file.rdbuf();
    const std::string xml = content.str();
    // Package 3 carries the same number as the component id that the exceptions below report by
    // default. The search is for literal text, so the attribute has to be written in exactly this
    // form.
    const std::size_t package = xml.find("<Package ID=\"3\"");
    ASSERT_NE(std::string::npos, package);
    // Cuts the text down to this package, so a key that exists only in another one does not count.
    // If the closing tag were not found, the length would be huge and substr would stop at the end
    // of the file.
    const std::string support = xml.substr(package, xml.find("</Package>", package) - package);
    for (const SupportError::ErrorTableEntry& entry : SupportError::s_errorTable)
    {
        // The quotes around the key force a whole match. Without the closing one, a search for
        // ICUConvErr would also be satisfied by ICUConvErrNotRecog.
        EXPECT_NE(std::string::npos, support.find(std::string("Key=\"") + entry.m_msgKey + "\""))
            << entry.m_msgKey;
    }
    // These keys are checked by name, in addition to those the table supplies.
    for (const char* key : {"EncodingNotRecog", "ICUConvErr", "ICUConvErrNotRecog", "ICUCreateUConverterErr"})
    {
        EXPECT_NE(std::string::npos, support.find(std::string("Key=\"") + key + "\"")) << key;
    }
}

// Checks the fields every exception of the family reports.
void ExpectFields(const ErrorException& in_e, DiagState in_state, korva_int32 in_component,
                  const char* in_key, bool in_hasParams, korva_int32 in_row, korva_int32 in_column)
{
    // The exception arrives as a reference to the common base, so one helper serves the whole
    // family without slicing. The temporaries passed by the tests live until the call has
    // returned.
    EXPECT_EQ(in_state, in_e.GetStateKey());
    EXPECT_EQ(in_component, in_e.GetComponentId());
    EXPECT_EQ(korva_wstring(in_key), in_e.GetMessageKeyOrText());
    EXPECT_EQ(in_hasParams, in_e.HasMessageParams());
    EXPECT_EQ(in_row, in_e.GetRowNumber());
    EXPECT_EQ(in_column, in_e.GetColumnNumber());
    EXPECT_FALSE(in_e.HasCustomState());
}

TEST(SupportExceptions, KeyForms)
{
    // Given only a key, the exception takes the general state HY000, component 3, and no row or
    // column.
    ExpectFields(ProductException(korva_wstring("K")), DIAG_HY000, 3, "K", false, -1, -1);
    ExpectFields(ProductException(korva_wstring("K"), Params({"a"})), DIAG_HY000, 3, "K", true, -1, -1);
    ExpectFields(StartupInitException(korva_wstring("S")), DIAG_HY000, 3, "S", false, -1, -1);
    // An empty list still counts as having parameters. HasMessageParams tells whether a list was
    // passed, not whether it holds anything.
    ExpectFields(StartupInitException(korva_wstring("S"), Params({})), DIAG_HY000, 3, "S", true, -1, -1);
    ExpectFields(ThreadInterruptException(korva_wstring("T")), DIAG_HY000, 3, "T", false, -1, -1);
    ExpectFields(ThreadInterruptException(korva_wstring("T"), Params({"x"})), DIAG_HY000, 3, "T", true, -1,
                 -1);
}

TEST(SupportExceptions, InternalFaultForms)
{
    // Kept in a variable, unlike the other cases, because the number of parameters is checked
    // after the fields.
    InvalidOperationException operation(SupportError(SI_ERR_INVALID_OPERATION),
                                        Params({"GetPointerValue", "TypedDataWrapper/SqlData", "12"}));
    ExpectFields(operation, DIAG_HY000, 3, "InvalidOperation", true, -1, -1);
    EXPECT_EQ(3u, operation.GetMessageParams().size());

    // The row and column given to the SupportError must reach the exception unchanged.
    ExpectFields(InvalidArgumentException(SupportError(SI_ERR_INVALID_ARGUMENT, 4, 5)), DIAG_HY000, 3,
                 "InvalidArgument", false, 4, 5);
    // The given state and component win over the error's own state.
    ExpectFields(InvalidArgumentException(DIAG_22003, 2, SupportError(SI_ERR_INVALID_ARGUMENT_PARAM, 1, 1),
                                          Params({"v", "f", "1"})),
                 DIAG_22003, 2, "InvalidArgumentParam", true, 1, 1);
    // This form takes its own key instead of a SupportError, so there is no source for a position
    // and both numbers stay at -1.
    ExpectFields(InvalidOperationException(DIAG_HY000, 2, korva_wstring("Own"), Params({})), DIAG_HY000, 2,
                 "Own", true, -1, -1);
}

TEST(SupportExceptions, SupportErrorForms)
{
    ExpectFields(SupportException(SupportError(SI_ERR_SQL_TYPE_NOT_SUPPORTED)), DIAG_HY000, 3,
                 "SQLTypeNotSupported", false, -1, -1);
    ExpectFields(InvalidTypeConversionException(SupportError(SI_ERR_DATA_CONV_ALGORITHM_NOT_SUPPORTED),
                                                Params({"SQL_INTEGER", "SQL_C_GUID"})),
                 DIAG_HY000, 3, "DataConvAlgorithmNotSupported", true, -1, -1);
    // Row 0 is passed on as a real position. Only -1 marks a missing one.
    ExpectFields(BadScaleException(SupportError(SI_ERR_SCALE_LESS_THAN_ZERO, 0, 7)), DIAG_HY000, 3,
                 "ScaleLessThanZero", false, 0, 7);
}

// Throws a BadPrecisionException and tells whether a handler for the given type receives it with
// its key intact. The handler is tried first; an unrelated type falls through to the catch-all and
// gives false.
template <typename Handler> bool CaughtAs()
{
    try
    {
        throw BadPrecisionException(SupportError(SI_ERR_PREC_LESS_THAN_ZERO));
    }
    catch (const Handler& e)
    {
        // Reading the key through the handler's type shows that the message is still there when
        // only a base class is known.
        return korva_wstring("PrecLessThanZero") == e.GetMessageKeyOrText();
    }
    catch (...)
    {
        return false;
    }
}

TEST(SupportExceptions, PrecisionErrorIsCaughtByItsBases)
{
    EXPECT_TRUE(CaughtAs<BadPrecisionException>());
    // The hierarchy runs from BadPrecisionException through BadTypeMetadataException and
    // SupportException to ErrorException, so code that catches any of the last three also handles
    // precision errors.
    EXPECT_TRUE(CaughtAs<BadTypeMetadataException>());
    EXPECT_TRUE(CaughtAs<SupportException>());
    EXPECT_TRUE(CaughtAs<ErrorException>());
    // Scale errors are related to precision errors but not a base of them, so a handler for one
    // must not swallow the other.
    EXPECT_FALSE(CaughtAs<BadScaleException>());
    EXPECT_FALSE(CaughtAs<InvalidTypeConversionException>());
}

TEST(SupportExceptions, StartupErrorIsAProductError)
{
    try
    {
        // There is no second handler. If StartupInitException were not a ProductException, it
        // would leave the test and be reported as a failure.
        throw StartupInitException(korva_wstring("BadSetting"));
    }
    catch (const ProductException& e)
    {
        EXPECT_EQ(korva_wstring("BadSetting"), e.GetMessageKeyOrText());
    }
}
} // namespace
