/*
 * Runs a procedure built from three names through execute, inspection and close, checking that it
 * has no parameters, no return value and one row-count result.
 */
#include "zevo/DataEngine/DravoEmptyProcedure.h"

#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoEmptyProcedure;
using Korva::Support::korva_wstring;

TEST(DravoEmptyProcedureTest, NoParametersAndOnlyTheUnknownRowCount)
{
    Korva::Support::SharedPtr<DravoEmptyProcedure> procedure(
        new DravoEmptyProcedure(korva_wstring("ZEVO"), korva_wstring(""), korva_wstring("concat")));
    procedure->Execute(nullptr);
    EXPECT_EQ(nullptr, procedure->GetParameters());
    EXPECT_FALSE(procedure->HasReturnValue());
    Korva::DSI::IResults* results = procedure->GetResults();
    EXPECT_EQ(1u, results->GetResultsCount());
    EXPECT_EQ(Korva::DSI::DSI_ROW_COUNT, results->GetCurrentResult()->GetResultType());
    procedure->Close();
    korva_wstring name;
    procedure->GetProcedureName(name);
    // The name is still there after Close, and it is the third constructor argument without the
    // first one.
    EXPECT_EQ("concat", name.GetAsUTF8());
}
} // namespace ZEVO_UNITY_ID
