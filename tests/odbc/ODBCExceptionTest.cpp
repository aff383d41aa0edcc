// The ODBC layer's exceptions: the fields each fixes, the class tree the call frames catch by,
// and the count of processed parameter sets.
#include "odbc/Exceptions/CalculateNumParamSetsProcessed.h"
#include "odbc/Exceptions/DataWarningOrError.h"
#include "odbc/Exceptions/InvalidCTypeException.h"
#include "odbc/Exceptions/InvalidSQLTypeException.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"

#include <gtest/gtest.h>

#include <sqlext.h>

#include <functional>
#include <string>
#include <vector>

using namespace Korva::ODBC;
using Korva::Support::ErrorException;
using Korva::Support::korva_wstring;

namespace
{
// Throws each exception class of the ODBC layer and checks what a catcher can read back from it.
// The parameterized test gets one thrower per class, raises it with and without message
// parameters, catches it by the common base and hands it to this check, which expects row and
// column -1 and a HasMessageParams that agrees with the size of the list. The remaining tests
// cover the shared base of the type errors, the class that serves as warning or error, and the
// count of parameter statuses, which takes a raw array and a separate length.
void ExpectInternalFields(const ErrorException& in_exception, const char* in_key, size_t in_paramCount)
{
    EXPECT_EQ(Korva::Support::DIAG_HY000, in_exception.GetStateKey());
    EXPECT_FALSE(in_exception.HasCustomState());
    EXPECT_EQ(1, in_exception.GetComponentId());
    EXPECT_EQ(in_key, in_exception.GetMessageKeyOrText().GetAsUTF8());
    EXPECT_EQ(-1, in_exception.GetRowNumber());
    EXPECT_EQ(-1, in_exception.GetColumnNumber());
    EXPECT_EQ(in_paramCount > 0, in_exception.HasMessageParams());
    EXPECT_EQ(in_paramCount, in_exception.GetMessageParams().size());
}

struct ThrowCase
{
    const char* m_name;
    // Null selects the constructor that takes the key alone; any other pointer is dereferenced and
    // its list passed along with the key.
    std::function<void(const std::vector<korva_wstring>*)> m_throw;
};

// T is bound at compile time, so throwers of different classes fit the one ThrowCase type. T must
// have both constructors, or the instantiation does not compile.
template <typename T> ThrowCase Case(const char* in_name)
{
    return ThrowCase{in_name, [](const std::vector<korva_wstring>* in_params)
                     {
                         if (nullptr == in_params)
                         {
                             throw T(korva_wstring("SomeKey"));
                         }
                         throw T(korva_wstring("SomeKey"), *in_params);
                     }};
}

class InternalExceptionTest : public ::testing::TestWithParam<ThrowCase>
{
};

// Every class of the tree is a general error of the ODBC package, caught as ODBCInternalException.
TEST_P(InternalExceptionTest, FixesStateComponentRowAndColumn)
{
    const std::vector<korva_wstring> params{korva_wstring("a"), korva_wstring("b")};
    // The cast gives both list elements the same pointer type; a bare nullptr beside &params would
    // leave the loop's list without a deducible type.
    for (const std::vector<korva_wstring>* given :
         {static_cast<const std::vector<korva_wstring>*>(nullptr), &params})
    {
        try
        {
            GetParam().m_throw(given);
            // FAIL returns from the test body, so a thrower that comes back normally also ends the
            // loop before its second round.
            FAIL() << "nothing thrown";
        }
        catch (const ODBCInternalException& e)
        {
            ExpectInternalFields(e, "SomeKey", (nullptr == given) ? 0 : 2);
        }
    }
}

// The last argument names each test after its class instead of an index, so the names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Classes, InternalExceptionTest,
                         ::testing::Values(Case<ODBCInternalException>("ODBCInternalException"),
                                           Case<NoDataException>("NoDataException"),
                                           Case<InvalidTypeException>("InvalidTypeException"),
                                           Case<InvalidCTypeException>("InvalidCTypeException"),
                                           Case<InvalidSQLTypeException>("InvalidSQLTypeException")),
                         [](const ::testing::TestParamInfo<ThrowCase>& in_info)
                         { return std::string(in_info.param.m_name); });

// The calls that re-raise type errors catch both kinds through their common base.
TEST(InvalidTypeExceptionTest, BothKindsAreInvalidTypes)
{
    // EXPECT_THROW catches by the given type, so a derived class passes, just as it would in a
    // handler for the base.
    EXPECT_THROW(throw InvalidCTypeException(korva_wstring("IllegalDescConciseType")), InvalidTypeException);
    EXPECT_THROW(throw InvalidSQLTypeException(korva_wstring("IllegalDescConciseType")),
                 InvalidTypeException);
}

TEST(DataWarningOrErrorTest, KeepsItsStateRowColumnAndKind)
{
    // Row 3 and column 2 differ on purpose of the check: a constructor that swapped them would
    // fail below.
    DataWarningOrError warning(false, Korva::Support::DIAG_01004, korva_wstring("StrRightTruncWarn"), 3, 2);
    EXPECT_FALSE(warning.IsError());
    EXPECT_EQ(Korva::Support::DIAG_01004, warning.GetStateKey());
    EXPECT_EQ(1, warning.GetComponentId());
    EXPECT_EQ(3, warning.GetRowNumber());
    EXPECT_EQ(2, warning.GetColumnNumber());
    EXPECT_EQ("StrRightTruncWarn", warning.GetMessageKeyOrText().GetAsUTF8());

    DataWarningOrError error(true, Korva::Support::DIAG_22002, korva_wstring("NullIndPtrNotSupplied"), -1,
                             -1);
    EXPECT_TRUE(error.IsError());
    EXPECT_EQ(Korva::Support::DIAG_22002, error.GetStateKey());
}

struct CountCase
{
    std::vector<SQLUSMALLINT> m_statuses;
    // Passed apart from the vector's size so that a case can cover less than the array; it must
    // not exceed that size, as only a raw pointer goes with it.
    korva_uint32 m_count;
    korva_uint32 m_expected;
};

class ParamSetsProcessedTest : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(ParamSetsProcessedTest, CountsEntriesThatReceivedAStatus)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(c.m_expected, CalculateNumParamSetsProcessed(c.m_statuses.data(), c.m_count));
}

// The fourth case starts with an unused entry and still expects 2, so counting may not stop at the
// first unused one, and an entry with unavailable diagnostics counts as processed. The first case
// has three statuses before two unused entries and gives 3.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ParamSetsProcessedTest,
    ::testing::Values(CountCase{{SQL_PARAM_SUCCESS, SQL_PARAM_SUCCESS_WITH_INFO, SQL_PARAM_ERROR,
                                 SQL_PARAM_UNUSED, SQL_PARAM_UNUSED},
                                5,
                                3},
                      CountCase{{SQL_PARAM_SUCCESS}, 0, 0},
                      CountCase{{SQL_PARAM_UNUSED, SQL_PARAM_UNUSED}, 2, 0},
                      CountCase{{SQL_PARAM_UNUSED, SQL_PARAM_ERROR, SQL_PARAM_DIAG_UNAVAILABLE}, 3, 2},
                      // Only the given count is read.
                      CountCase{{SQL_PARAM_SUCCESS, SQL_PARAM_SUCCESS, SQL_PARAM_SUCCESS}, 2, 2}));
} // namespace
