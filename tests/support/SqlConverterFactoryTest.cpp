// The converter lookup: the custom hook first, then the table cell of the two type ids with
// SQL_C_DEFAULT resolved, and the not-supported error for an empty cell.
#include "TestConverterFactory.h"
#include "TypeSingletons.h"

#include "support/InvalidTypeConversionException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include <gtest/gtest.h>
#include <sqlext.h>

using namespace Korva::Support;

namespace
{
// The C type code the last builder call saw as its target.
short g_builderTargetCType = 0;

AutoPtr<ISqlToCConverter> BuildSqlToC(const SqlTypeMetadata&, const SqlCTypeMetadata& in_target)
{
    g_builderTargetCType = in_target.GetSqlCType();
    return AutoPtr<ISqlToCConverter>(new TestConverter("", false, -1));
}

AutoPtr<ICToSqlConverter> BuildCToSql(const SqlCTypeMetadata& in_source, const SqlTypeMetadata&)
{
    g_builderTargetCType = in_source.GetSqlCType();
    return AutoPtr<ICToSqlConverter>(new TestConverter("", false, -1));
}

class ConverterLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        g_builderTargetCType = 0;
        TestConverter::s_live = 0;
    }

    AutoPtr<SqlTypeMetadata> Metadata(short in_sqlType)
    {
        return AutoPtr<SqlTypeMetadata>(
            SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                in_sqlType, false, TDW_BUFFER_OWNED));
    }

    // Expects the not-supported error naming the two types.
    template <typename Lookup>
    void ExpectNotSupported(Lookup in_lookup, const char* in_source, const char* in_target)
    {
        try
        {
            in_lookup();
            FAIL() << "converter handed out";
        }
        catch (const InvalidTypeConversionException& e)
        {
            EXPECT_EQ("DataConvAlgorithmNotSupported", e.GetMessageKeyOrText().GetAsUTF8());
            EXPECT_EQ(DIAG_HY000, e.GetStateKey());
            ASSERT_EQ(2u, e.GetMessageParams().size());
            EXPECT_EQ(in_source, e.GetMessageParams()[0].GetAsUTF8());
            EXPECT_EQ(in_target, e.GetMessageParams()[1].GetAsUTF8());
        }
    }
};

TEST_F(ConverterLookup, EmptyCellIsNotSupported)
{
    SqlConverterFactory factory;
    AutoPtr<SqlTypeMetadata> date = Metadata(SQL_TYPE_DATE);
    SqlVarLengthOwnedType sqlValue(date.Get());
    SqlCData cValue(SQL_C_TYPE_TIME);
    ExpectNotSupported([&]() { factory.CreateNewSqlToCConverter(sqlValue, cValue, nullptr); },
                       "SQL_TYPE_DATE", "SQL_C_TYPE_TIME");
    ExpectNotSupported([&]() { factory.CreateNewCToSqlConverter(cValue, sqlValue, nullptr); },
                       "SQL_C_TYPE_TIME", "SQL_TYPE_DATE");
    AutoPtr<SqlTypeMetadata> time = Metadata(SQL_TYPE_TIME);
    SqlVarLengthOwnedType timeValue(time.Get());
    ExpectNotSupported([&]() { factory.CreateNewSqlToSqlConverter(sqlValue, timeValue, nullptr); },
                       "SQL_TYPE_DATE", "SQL_TYPE_TIME");
}

TEST_F(ConverterLookup, DefaultCTypeIsResolvedForTheCell)
{
    SqlConverterFactory factory;
    factory.m_sqlToCTable[TDW_SQL_SINTEGER][TDW_SQL_C_SLONG] = &BuildSqlToC;
    factory.m_cToSqlTable[TDW_SQL_C_SLONG][TDW_SQL_SINTEGER] = &BuildCToSql;
    AutoPtr<SqlTypeMetadata> integer = Metadata(SQL_INTEGER);
    SqlVarLengthOwnedType sqlValue(integer.Get());
    SqlCData cValue(SQL_C_DEFAULT);

    AutoPtr<ISqlToCConverter> toC = factory.CreateNewSqlToCConverter(sqlValue, cValue, nullptr);
    EXPECT_FALSE(toC.IsNull());
    // The builder still sees the application's own description.
    EXPECT_EQ(SQL_C_DEFAULT, g_builderTargetCType);

    g_builderTargetCType = 0;
    AutoPtr<ICToSqlConverter> toSql = factory.CreateNewCToSqlConverter(cValue, sqlValue, nullptr);
    EXPECT_FALSE(toSql.IsNull());
    EXPECT_EQ(SQL_C_DEFAULT, g_builderTargetCType);

    // Two lookups give two converters.
    AutoPtr<ISqlToCConverter> other = factory.CreateNewSqlToCConverter(sqlValue, cValue, nullptr);
    EXPECT_NE(toC.Get(), other.Get());
}

TEST_F(ConverterLookup, HookAnswersBeforeTheTable)
{
    TestConverterFactory factory;
    AutoPtr<SqlTypeMetadata> date = Metadata(SQL_TYPE_DATE);
    SqlVarLengthOwnedType sqlValue(date.Get());
    SqlCData cValue(SQL_C_TYPE_TIME);
    AutoPtr<ISqlToCConverter> converter = factory.CreateNewSqlToCConverter(sqlValue, cValue, nullptr);
    EXPECT_FALSE(converter.IsNull());
    EXPECT_EQ(1, TestConverter::s_live);
    converter.Attach(nullptr);
    EXPECT_EQ(0, TestConverter::s_live);
}
} // namespace
