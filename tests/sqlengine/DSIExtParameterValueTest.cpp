// The value holder of a procedure's arguments: strict accessors per kind, NULL and default
// arguments, and output values written into the parameter's output buffer.
#include "ErrorExpect.h"
#include "tests/dsi/RowStoreTestSupport.h"

#include "sqlengine/DSIExtParameterValue.h"
#include "sqlengine/ETree/Value/ETNull.h"
#include "sqlengine/ETree/Value/ETParameter.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <cstring>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

class DSIExtParameterValueTest : public ::testing::Test
{
protected:
    void SetUp() override { Korva::RowStoreTest::InstallRowStoreSingletons(); }
};

std::string ParameterOutputBytes(Korva::Support::SqlData* in_data)
{
    return std::string(static_cast<const char*>(in_data->GetBuffer()), in_data->GetLength());
}

TEST_F(DSIExtParameterValueTest, ReadsEachKindWithItsOwnAccessor)
{
    const korva_int32 number = -42;
    ETDataRequest integerType(SQL_INTEGER, false);
    ETParameter integer(&number, sizeof(number), false, nullptr);
    DSIExtParameterValue value(integerType.GetMetadata(), &integer, false);
    EXPECT_EQ(-42, value.GetInt32Value());
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { value.GetInt64Value(); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { value.GetUInt32Value(); }).m_key);

    // A NULL reads as 0 and sets the null flag.
    ETParameter absent(nullptr, 0, false, nullptr);
    DSIExtParameterValue nullValue(integerType.GetMetadata(), &absent, false);
    EXPECT_EQ(0, nullValue.GetInt32Value());
    EXPECT_TRUE(nullValue.IsNull());

    // VARCHAR and LONGVARCHAR read as CHAR, DECIMAL as NUMERIC.
    ETDataRequest textType(SQL_VARCHAR, false);
    ETParameter text("abc", 3, false, nullptr);
    DSIExtParameterValue textValue(textType.GetMetadata(), &text, false);
    std::string read = "old";
    textValue.GetStringValue(read);
    EXPECT_EQ("abc", read);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run(
                                      [&]
                                      {
                                          korva_wstring wide;
                                          textValue.GetWideStringValue(wide);
                                      })
                                      .m_key);
    ETDataRequest decimalType(SQL_DECIMAL, false);
    EXPECT_EQ(Korva::Support::TDW_SQL_NUMERIC,
              DSIExtParameterValue(decimalType.GetMetadata(), nullptr, false).GetValueKind());

    // A NULL text leaves the caller's text as it was.
    DSIExtParameterValue nullText(textType.GetMetadata(), &absent, false);
    nullText.GetStringValue(read);
    EXPECT_EQ("abc", read);
    EXPECT_TRUE(nullText.IsNull());

    // An argument that takes its default cannot be read.
    DSIExtParameterValue defaulted(integerType.GetMetadata(), &integer, true);
    EXPECT_TRUE(defaulted.IsDefaultValue());
    EXPECT_EQ("CannotRetrieveDefaultParam", ErrorExpect::Run([&] { defaulted.GetInt32Value(); }).m_key);
}

TEST_F(DSIExtParameterValueTest, WritesOutputValuesIntoTheParametersBuffer)
{
    ETDataRequest integerType(SQL_INTEGER, false);
    ETDataRequest output(SQL_INTEGER, false);
    output.GetSqlData()->SetNull(true);
    ETParameter parameter(nullptr, 0, false, output.GetSqlData());
    DSIExtParameterValue value(integerType.GetMetadata(), &parameter, false);
    value.SetInt32Value(7);
    EXPECT_FALSE(output.GetSqlData()->IsNull());
    korva_int32 written = 0;
    std::memcpy(&written, output.GetSqlData()->GetBuffer(), sizeof(written));
    EXPECT_EQ(7, written);
    value.SetNull(true);
    EXPECT_TRUE(output.GetSqlData()->IsNull());

    // An argument that is no parameter, or no argument at all, takes nothing and raises nothing.
    ETNull literal;
    DSIExtParameterValue notAParameter(integerType.GetMetadata(), &literal, false);
    notAParameter.SetInt32Value(1);
    DSIExtParameterValue returnNotAsked(integerType.GetMetadata(), nullptr, false);
    returnNotAsked.SetInt32Value(1);

    // A buffer of another kind is never written.
    ETDataRequest smallOutput(SQL_SMALLINT, false);
    ETParameter small(nullptr, 0, false, smallOutput.GetSqlData());
    DSIExtParameterValue mismatched(integerType.GetMetadata(), &small, false);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { mismatched.SetInt32Value(1); }).m_key);

    // Text: the bytes and their count; the null string makes a wide output NULL.
    ETDataRequest textType(SQL_VARCHAR, false);
    ETDataRequest textOutput(SQL_VARCHAR, false);
    ETParameter textParameter(nullptr, 0, false, textOutput.GetSqlData());
    DSIExtParameterValue text(textType.GetMetadata(), &textParameter, false);
    text.SetStringValue("hello");
    EXPECT_EQ("hello", ParameterOutputBytes(textOutput.GetSqlData()));

    ETDataRequest wideType(SQL_WVARCHAR, false);
    ETDataRequest wideOutput(SQL_WVARCHAR, false);
    ETParameter wideParameter(nullptr, 0, false, wideOutput.GetSqlData());
    DSIExtParameterValue wide(wideType.GetMetadata(), &wideParameter, false);
    wide.SetWideStringValue(korva_wstring("ab"));
    EXPECT_FALSE(wideOutput.GetSqlData()->IsNull());
    EXPECT_EQ(korva_wstring("ab"),
              korva_wstring(static_cast<const unsigned char*>(wideOutput.GetSqlData()->GetBuffer()),
                            static_cast<korva_int32>(wideOutput.GetSqlData()->GetLength()),
                            wideOutput.GetMetadata()->GetEncoding()));
    wide.SetWideStringValue(korva_wstring());
    EXPECT_TRUE(wideOutput.GetSqlData()->IsNull());
}
} // namespace
} // namespace ZEVO_UNITY_ID
