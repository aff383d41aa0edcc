// The converter lookup with the generic converters in its cells: a custom hook wins over a filled
// cell, SQL_C_DEFAULT finds the cell of the source type's default C type and the converter then
// runs, and type ids without a row or column are refused as empty cells.
#include "ConverterTestValues.h"

#include "support/InvalidArgumentException.h"
#include "support/InvalidTypeConversionException.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"

using namespace Korva::Support;

namespace
{
template <typename Cvt> AutoPtr<ISqlToCConverter> BuildSqlToC(const SqlTypeMetadata&, const SqlCTypeMetadata&)
{
    return AutoPtr<ISqlToCConverter>(new Cvt());
}

template <typename Cvt>
AutoPtr<ISqlToSqlConverter> BuildSqlToSql(const SqlTypeMetadata&, const SqlTypeMetadata&)
{
    return AutoPtr<ISqlToSqlConverter>(new Cvt());
}

// Answers every SQL-to-SQL lookup with its own converter and remembers the listener it saw.
class HookFactory : public SqlConverterFactory
{
public:
    AutoPtr<ISqlToSqlConverter> CreateNewCustomSqlToSqlConverter(const SqlData&, const SqlData&,
                                                                 IWarningListener* in_listener) override
    {
        m_listener = in_listener;
        return AutoPtr<ISqlToSqlConverter>(new NumToNumRangeCvt<long long, int>());
    }

    IWarningListener* m_listener = nullptr;
};

void ExpectNotSupported(const std::function<void()>& in_lookup, const char* in_source, const char* in_target)
{
    try
    {
        in_lookup();
        ADD_FAILURE() << "converter handed out";
    }
    catch (const InvalidTypeConversionException& e)
    {
        EXPECT_EQ("DataConvAlgorithmNotSupported", e.GetMessageKeyOrText().GetAsUTF8());
        ASSERT_EQ(2u, e.GetMessageParams().size());
        EXPECT_EQ(in_source, e.GetMessageParams()[0].GetAsUTF8());
        EXPECT_EQ(in_target, e.GetMessageParams()[1].GetAsUTF8());
    }
}
} // namespace

TEST(ConverterFactoryCells, HookWinsOverAFilledCell)
{
    HookFactory factory;
    // The cell would build a converter without a range test.
    factory.m_sqlToSqlTable[TDW_SQL_SBIGINT][TDW_SQL_SINTEGER] = &BuildSqlToSql<NumToNumCvt<long long, int>>;
    SqlNumber<long long> source(1ll << 40, SQL_BIGINT);
    SqlNumber<int> target(0, SQL_INTEGER);
    IWarningListener* listener = reinterpret_cast<IWarningListener*>(0x10);
    AutoPtr<ISqlToSqlConverter> converter =
        factory.CreateNewSqlToSqlConverter(source.Data(), target.Data(), listener);
    EXPECT_EQ(listener, factory.m_listener);
    Result result(converter->Convert(source.Data(), target.Data()));
    ExpectResult(result, 5, 0, 2);
}

TEST(ConverterFactoryCells, DefaultCTypeRunsTheConverterOfTheDefaultCell)
{
    SqlConverterFactory factory;
    factory.m_sqlToCTable[TDW_SQL_SBIGINT][TDW_SQL_C_SBIGINT] =
        &BuildSqlToC<NumToNumCvt<long long, long long>>;
    SqlNumber<long long> source(-42, SQL_BIGINT);
    AppValue target(SQL_C_DEFAULT);
    AutoPtr<ISqlToCConverter> converter =
        factory.CreateNewSqlToCConverter(source.Data(), target.Data(), nullptr);
    Result result(converter->Convert(source.Data(), target.Data()));
    ExpectResult(result, -1);
    EXPECT_EQ(-42, target.Get<long long>());
    EXPECT_EQ(8u, target.Data().GetConvertedLength());

    // Only the default cell counts: with the default cell emptied the pair is refused.
    factory.m_sqlToCTable[TDW_SQL_DOUBLE][TDW_SQL_C_DOUBLE] = nullptr;
    SqlNumber<double> dbl(1.0, SQL_DOUBLE);
    ExpectNotSupported([&]() { factory.CreateNewSqlToCConverter(dbl.Data(), target.Data(), nullptr); },
                       "SQL_DOUBLE", "SQL_C_DOUBLE");
}

TEST(ConverterFactoryCells, TypeWithoutRowOrColumnIsRefused)
{
    SqlConverterFactory factory;
    SqlNumber<int> untyped(0, 0);
    ASSERT_EQ(TDW_SQL_NOTYPE, untyped.Data().GetMetadata()->GetTDWType());
    SqlNumber<int> integer(0, SQL_INTEGER);
    ExpectNotSupported([&]() { factory.CreateNewSqlToSqlConverter(untyped.Data(), integer.Data(), nullptr); },
                       "SQL_NOTYPE", "SQL_INTEGER");
    ExpectNotSupported([&]() { factory.CreateNewSqlToSqlConverter(integer.Data(), untyped.Data(), nullptr); },
                       "SQL_INTEGER", "SQL_NOTYPE");
    // A SQL type without a default C type: the type utilities' own error passes through.
    AppValue target(SQL_C_DEFAULT);
    EXPECT_THROW(factory.CreateNewSqlToCConverter(untyped.Data(), target.Data(), nullptr),
                 InvalidArgumentException);
}
