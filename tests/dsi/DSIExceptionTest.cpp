// The data-store exception family: fixed states and components, and catch-by-base.
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "dsi/Diagnostics/BadDefaultParamException.h"
#include "dsi/Diagnostics/BadStateException.h"
#include "dsi/Diagnostics/CallbackException.h"
#include "dsi/Diagnostics/InvalidCatalogException.h"
#include "dsi/Diagnostics/InvalidSchemaException.h"
#include "dsi/Diagnostics/NoDataInputParamException.h"
#include "dsi/Diagnostics/OperationCanceledException.h"
#include "dsi/Diagnostics/ReadFromOutputParamException.h"
#include "dsi/Diagnostics/WriteToDefaultParamException.h"
#include "dsi/Diagnostics/WriteToInputParamException.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Korva::DSI;
using namespace Korva::Support;

namespace
{
struct ExceptionCase
{
    const char* m_name;
    std::function<void()> m_throw;
    DiagState m_state;
    korva_int32 m_component;
    size_t m_paramCount;
};

const std::vector<korva_wstring> ONE_PARAM{korva_wstring("p")};

class ExceptionFamilyTest : public testing::TestWithParam<ExceptionCase>
{
};

TEST_P(ExceptionFamilyTest, FixesStateAndComponent)
{
    const ExceptionCase& c = GetParam();
    try
    {
        c.m_throw();
        FAIL() << "nothing thrown";
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ(c.m_state, e.GetStateKey());
        EXPECT_EQ(c.m_component, e.GetComponentId());
        EXPECT_EQ("K", e.GetMessageKeyOrText().GetAsUTF8());
        EXPECT_EQ(c.m_paramCount, e.GetMessageParams().size());
        EXPECT_FALSE(e.HasPreformattedMessage());
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllForms, ExceptionFamilyTest,
    testing::Values(
        ExceptionCase{"DSIKeyOnly", [] { throw DSIException(korva_wstring("K"), -1, -1); }, DIAG_HY000, 2, 0},
        ExceptionCase{"DSIParams", [] { throw DSIException(korva_wstring("K"), ONE_PARAM, -1, -1); },
                      DIAG_HY000, 2, 1},
        ExceptionCase{"DSIState", [] { throw DSIException(DIAG_28000, korva_wstring("K"), -1, -1); },
                      DIAG_28000, 2, 0},
        ExceptionCase{"DSIStateParams",
                      [] { throw DSIException(DIAG_HYC00, korva_wstring("K"), ONE_PARAM, -1, -1); },
                      DIAG_HYC00, 2, 1},
        ExceptionCase{"BadColumn", [] { throw BadColumnException(korva_wstring("K"), ONE_PARAM, -1, -1); },
                      DIAG_HY000, 2, 1},
        ExceptionCase{"BadDefaultParam", [] { throw BadDefaultParamException(korva_wstring("K"), -1, -1); },
                      DIAG_HY000, 2, 0},
        ExceptionCase{"Callback", [] { throw CallbackException(1, korva_wstring("K"), -1, -1); }, DIAG_HY000,
                      1, 0},
        ExceptionCase{"BadState", [] { throw BadStateException(1, korva_wstring("K"), ONE_PARAM, -1, -1); },
                      DIAG_HY000, 1, 1},
        ExceptionCase{"NoDataInputParam", [] { throw NoDataInputParamException(1, korva_wstring("K")); },
                      DIAG_HY000, 1, 0},
        ExceptionCase{"ReadFromOutputParam",
                      [] { throw ReadFromOutputParamException(1, korva_wstring("K"), -1, -1); }, DIAG_HY000,
                      1, 0},
        ExceptionCase{"WriteToDefaultParam",
                      [] { throw WriteToDefaultParamException(1, korva_wstring("K"), -1, -1); }, DIAG_HY000,
                      1, 0},
        ExceptionCase{"WriteToInputParam",
                      [] { throw WriteToInputParamException(1, korva_wstring("K"), -1, -1); }, DIAG_HY000, 1,
                      0},
        ExceptionCase{"InvalidCatalog",
                      [] { throw InvalidCatalogException(2, korva_wstring("K"), ONE_PARAM); }, DIAG_3D000, 2,
                      1},
        ExceptionCase{"InvalidSchema", [] { throw InvalidSchemaException(7, korva_wstring("K")); },
                      DIAG_3F000, 7, 0},
        ExceptionCase{"OperationCanceled", [] { throw OperationCanceledException(1, korva_wstring("K")); },
                      DIAG_HY008, 1, 0}),
    [](const testing::TestParamInfo<ExceptionCase>& in_info) { return std::string(in_info.param.m_name); });

TEST(DSIExceptionTest, KeyAloneHasNoRowColumnOrParameters)
{
    DSIException e(korva_wstring("K"), -1, -1);
    EXPECT_EQ(-1, e.GetRowNumber());
    EXPECT_EQ(-1, e.GetColumnNumber());
    EXPECT_FALSE(e.HasMessageParams());
}

TEST(DSIExceptionTest, ReadyTextCarriesTextAndNativeCodeWithoutComponent)
{
    DSIException e(true, korva_wstring("ready text"), 42, 3, 4);
    EXPECT_TRUE(e.HasPreformattedMessage());
    EXPECT_EQ("ready text", e.GetMessageKeyOrText().GetAsUTF8());
    EXPECT_EQ(0, e.GetComponentId());
    EXPECT_EQ(DIAG_HY000, e.GetStateKey());
    EXPECT_EQ(42, e.GetNativeErrorCode(nullptr, "en-US"));
    EXPECT_EQ(3, e.GetRowNumber());
    EXPECT_EQ(4, e.GetColumnNumber());
}

TEST(DSIExceptionTest, FixedStateExceptionsReadyTextKeepTheirState)
{
    OperationCanceledException e(true, 7, korva_wstring("stopped"));
    EXPECT_EQ(DIAG_HY008, e.GetStateKey());
    EXPECT_EQ(7, e.GetNativeErrorCode(nullptr, "en-US"));
    EXPECT_EQ(-1, e.GetRowNumber());
}

TEST(DSIExceptionTest, CallbackFamilyIsCaughtAsCallbackException)
{
    bool caught = false;
    try
    {
        throw BadStateException(1, korva_wstring("ParamRegistNotPermit"), -1, -1);
    }
    catch (const CallbackException& e)
    {
        caught = true;
        EXPECT_EQ(1, e.GetComponentId());
        EXPECT_EQ(DIAG_HY000, e.GetStateKey());
    }
    EXPECT_TRUE(caught);
}

TEST(DSIExceptionTest, BadColumnIsCaughtAsDSIException)
{
    EXPECT_THROW(throw BadColumnException(korva_wstring("InvalidColumnNum"), -1, -1), DSIException);
}
} // namespace
