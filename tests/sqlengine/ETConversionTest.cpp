// Conversion nodes and the materializer's type rules: which types count as equal, when a value or
// relational operand gets a conversion, constant operands converted once, and the row cache that
// replays its operand.
#include "AETreeDoubles.h"
#include "EngineStoreDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Relational/ETRelationalCache.h"
#include "sqlengine/ETree/Relational/ETRelationalConvert.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Value/ETConvert.h"
#include "sqlengine/ETree/Value/ETLiteralFactory.h"
#include "support/DiagState.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <cstring>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using ETreeTest::Bytes;
using ETreeTest::Cell;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;
using Support::SqlTypeMetadata;

// A type of the standard description with the given length, precision, scale and sign.
std::unique_ptr<SqlTypeMetadata> ConvTestType(korva_int16 in_sqlType, korva_uint32 in_length = 0,
                                              korva_int16 in_precision = 0, korva_int16 in_scale = 0,
                                              bool in_isUnsigned = false)
{
    // The factory is reached through a static instance pointer that is dereferenced straight away,
    // so the singletons must be installed before that line. Doing it here lets a test build types
    // without setting anything up first.
    RowStoreTest::InstallRowStoreSingletons();
    std::unique_ptr<SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, in_isUnsigned, Support::TDW_BUFFER_OWNED));
    // Zero means the caller named no length, and the factory's own default stays in place. A type
    // with an explicit length of 0 therefore cannot be asked for here.
    if (0 != in_length)
    {
        type->SetLengthOrIntervalPrecision(in_length);
    }
    // Scale is set only together with a precision. The arguments (SQL_DECIMAL, 0, 10, 2) give
    // precision 10 and scale 2, while a scale passed with precision 0 is dropped.
    if (0 != in_precision)
    {
        type->SetPrecision(in_precision);
        type->SetScale(in_scale);
    }
    return type;
}

// Each class of type has its own measure of equality: length counts for character types, precision
// and scale for decimals, and the sign for integers. The table has at least one pair for each of
// these measures, so a change to one rule shows up under its own case name.
TEST(ETMaterializerUtilsTest, TypesAreEqualByTheMeasuresOfTheirClass)
{
    struct Case
    {
        const char* m_name;
        std::unique_ptr<SqlTypeMetadata> m_left;
        std::unique_ptr<SqlTypeMetadata> m_right;
        bool m_isEqual;
    };
    std::unique_ptr<SqlTypeMetadata> decimalA = ConvTestType(SQL_DECIMAL, 0, 10, 2);
    std::unique_ptr<SqlTypeMetadata> decimalB = ConvTestType(SQL_DECIMAL, 0, 10, 2);
    // The two decimals share precision and scale but now differ by 7 in their length field. The
    // expected answer is still equal, which shows that length must not take part when decimals are
    // compared.
    decimalB->SetLengthOrIntervalPrecision(decimalA->GetLengthOrIntervalPrecision() + 7);
    // The cases own their types through unique_ptr and so cannot be copied. A plain array builds
    // them in place, whereas a vector filled from a braced list would need copies.
    Case cases[] = {
        {"VARCHAR(10) and VARCHAR(20)", ConvTestType(SQL_VARCHAR, 10), ConvTestType(SQL_VARCHAR, 20), false},
        {"VARCHAR(10) twice", ConvTestType(SQL_VARCHAR, 10), ConvTestType(SQL_VARCHAR, 10), true},
        {"DECIMAL(10,2) stored apart", std::move(decimalA), std::move(decimalB), true},
        {"DECIMAL(10,2) and DECIMAL(10,3)", ConvTestType(SQL_DECIMAL, 0, 10, 2),
         ConvTestType(SQL_DECIMAL, 0, 10, 3), false},
        {"signed and unsigned INTEGER", ConvTestType(SQL_INTEGER), ConvTestType(SQL_INTEGER, 0, 0, 0, true),
         false},
        {"INTEGER and BIGINT", ConvTestType(SQL_INTEGER), ConvTestType(SQL_BIGINT), false},
        {"DOUBLE twice", ConvTestType(SQL_DOUBLE), ConvTestType(SQL_DOUBLE), true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.m_isEqual, ETMaterializerUtils::IsMetadataEqual(*c.m_left, *c.m_right)) << c.m_name;
    }
}

// AddConversionNode takes the node pointer by reference and may replace what it holds. The test
// calls it twice on the same node, first with a type that needs nothing and then with one that
// needs a conversion.
TEST(ETMaterializerUtilsTest, AConversionWrapsOnlyAValueOfAnotherType)
{
    RowStoreTest::InstallRowStoreSingletons();
    SharedPtr<AEValueExpr> literal(new AELiteral(PS_LITERAL_USINT, korva_wstring("5"), false, false));
    SharedPtr<ETValueExpr> node(new ETreeTest::CountingValue(Bytes<korva_int32>(5)));
    // Kept as a raw pointer for identity checks only. The shared pointer owns the node, and after
    // the second call the conversion node reaches it as its child 0.
    ETValueExpr* original = node.Get();

    // The wanted type is the literal's own metadata, so the two sides are equal and the node must
    // come back untouched.
    ETMaterializerUtils::AddConversionNode(literal.Get(), literal->GetMetadata(), node, nullptr);
    EXPECT_EQ(original, node.Get());

    // The literal is an integer, so asking for DOUBLE must put a conversion node on top, with the
    // original value below it.
    std::unique_ptr<SqlTypeMetadata> wanted = ConvTestType(SQL_DOUBLE);
    ETMaterializerUtils::AddConversionNode(literal.Get(), wanted.get(), node, nullptr);
    ASSERT_EQ(ET_NT_CONVERT, node->GetNodeType());
    EXPECT_EQ(original, node->GetChild(0));
}

class ETConvertTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so the list of posted warnings starts empty
    // and its size can be compared with exact counts.
    EngineStoreTest::EngineChain m_store;
};

// The conversion of a constant is done once, but its outcome belongs to each row. The warning
// therefore has to be posted again on every retrieval, although the value itself is not worked out
// again.
TEST_F(ETConvertTest, AConstantIsConvertedOnceAndItsWarningPostedOnEveryRow)
{
    std::unique_ptr<SqlTypeMetadata> doubleType = ConvTestType(SQL_DOUBLE);
    SharedPtr<ETValueExpr> literal(ETLiteralFactory::MakeNewLiteral(korva_wstring("1.5"), doubleType.get()));
    ETConvert convert(doubleType.get(), literal, &m_store.m_warnings);
    EXPECT_TRUE(convert.IsConstantOperand());
    convert.Open();
    ETDataRequest request(SQL_INTEGER, false);
    // Rows are counted from 1 so that the row number equals the number of warnings expected so
    // far: 1, then 2, then 3.
    for (size_t row = 1; row <= 3; ++row)
    {
        // The request is reused, so its NULL flag is set on purpose before each retrieval. A
        // replay that copied the value but left the flag alone would fail the check below.
        request.GetSqlData()->SetNull(true);
        EXPECT_FALSE(convert.RetrieveData(request));
        ASSERT_FALSE(request.GetSqlData()->IsNull());
        korva_int32 value = 0;
        std::memcpy(&value, request.GetSqlData()->GetBuffer(), sizeof(value));
        // 1.5 read as INTEGER loses its fraction and gives 1, and that loss is what raises the
        // 01S07 warning.
        EXPECT_EQ(1, value);
        ASSERT_EQ(row, m_store.m_warnings.m_warnings.size());
        EXPECT_EQ(Support::DIAG_01S07, m_store.m_warnings.m_warnings.back().m_state);
    }
}

// The text "abc" has no INTEGER value. Building the node must still succeed, and the error must
// come from each retrieval, so a failed first attempt may not leave later rows with a stale or
// empty result.
TEST_F(ETConvertTest, AConstantThatCannotConvertFailsOnEveryRow)
{
    std::unique_ptr<SqlTypeMetadata> charType = ConvTestType(SQL_VARCHAR, 3);
    SharedPtr<ETValueExpr> literal(ETLiteralFactory::MakeNewLiteral(korva_wstring("abc"), charType.get()));
    ETConvert convert(charType.get(), literal, &m_store.m_warnings);
    ETDataRequest request(SQL_INTEGER, false);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_TRUE(ErrorExpect::Run([&] { convert.RetrieveData(request); }).m_raised) << "row " << row;
    }
}

TEST_F(ETConvertTest, AColumnIsConvertedRowByRowAndANullStaysNull)
{
    std::unique_ptr<SqlTypeMetadata> integerType = ConvTestType(SQL_INTEGER);
    // The raw pointer lets the test change the value between rows and read its counter. The shared
    // pointer on the next line takes ownership.
    ETreeTest::CountingValue* value = new ETreeTest::CountingValue(Bytes<korva_int32>(7));
    SharedPtr<ETValueExpr> operand(value);
    ETConvert convert(integerType.get(), operand, &m_store.m_warnings);
    EXPECT_FALSE(convert.IsConstantOperand());
    ETDataRequest request(SQL_DOUBLE, false);
    request.SetMaxSize(-1);
    convert.RetrieveData(request);
    double converted = 0;
    std::memcpy(&converted, request.GetSqlData()->GetBuffer(), sizeof(converted));
    EXPECT_EQ(7.0, converted);

    // An empty cell stands for NULL. Changing the operand between two retrievals also shows that
    // the conversion does not hold on to the earlier 7.
    value->m_value = Cell();
    convert.RetrieveData(request);
    EXPECT_TRUE(request.GetSqlData()->IsNull());
    // One operand read for each retrieval, including the NULL row.
    EXPECT_EQ(2, value->m_retrieves);
}

// Three rows of (INTEGER, VARCHAR(10)) behind a table leaf.
AutoPtr<ETRelationalExpr> ConvTestThreeRowTable(ETreeTest::MemoryResultSet** out_table = nullptr)
{
    ETreeTest::MemoryResultSet* table =
        new ETreeTest::MemoryResultSet("c", "s", "t", {{"a", SQL_INTEGER, 0}, {"b", SQL_VARCHAR, 10}});
    for (korva_int32 i = 1; i <= 3; ++i)
    {
        table->m_rows.push_back({Bytes<korva_int32>(i), std::string("v") + std::to_string(i)});
    }
    // The table belongs to the leaf returned below, so a caller that asks for this pointer may use
    // it only while that leaf is alive.
    if (nullptr != out_table)
    {
        *out_table = table;
    }
    return AutoPtr<ETRelationalExpr>(new ETTable(SharedPtr<DSIExtResultSet>(table), false));
}

// Column 0 of every row, read as DOUBLE, and column 1 as text.
std::vector<std::string> ConvTestReadRows(ETRelationalExpr& io_operator)
{
    std::vector<std::string> rows;
    ETDataRequest number(SQL_DOUBLE, false);
    ETDataRequest text = ETreeTest::VarRequest(SQL_VARCHAR);
    // Reads from the current position to the end. Opening or resetting the operator is left to the
    // caller, so a second call without a Reset has no rows to collect.
    while (io_operator.Move(ETMoveRequest(DSI::DSI_DIR_NEXT, 1)))
    {
        io_operator.RetrieveData(0, number);
        io_operator.RetrieveData(1, text);
        double value = 0;
        std::memcpy(&value, number.GetSqlData()->GetBuffer(), sizeof(value));
        // The cast to int keeps the text short: 1.0 becomes "1", where to_string on the double
        // would give "1.000000".
        rows.push_back(std::to_string(static_cast<int>(value)) + ":" + ETreeTest::ValueBytes(text));
    }
    return rows;
}

TEST_F(ETConvertTest, ARelationalConversionConvertsOnlyTheListedColumns)
{
    std::unique_ptr<SqlTypeMetadata> integerType = ConvTestType(SQL_INTEGER);
    // The list has one entry for each column, and a null entry passes that column through
    // unconverted. Here only the INTEGER column is converted.
    ETRelationalConvert convert({integerType.get(), nullptr}, ConvTestThreeRowTable(), &m_store.m_warnings);
    EXPECT_EQ(2, convert.GetColumnCount());
    convert.Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ((std::vector<std::string>{"1:v1", "2:v2", "3:v3"}), ConvTestReadRows(convert));
    ETDataRequest request(SQL_DOUBLE, false);
    // Valid column indexes are 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { convert.RetrieveData(2, request); }).m_key);
}

TEST_F(ETConvertTest, ARowCacheReplaysItsRowsAfterAResetAndStopsOnCancel)
{
    ETreeTest::MemoryResultSet* table = nullptr;
    std::unique_ptr<SqlTypeMetadata> integerType = ConvTestType(SQL_INTEGER);
    AutoPtr<ETRelationalExpr> converted(new ETRelationalConvert(
        {integerType.get(), nullptr}, ConvTestThreeRowTable(&table), &m_store.m_warnings));
    // These columns describe what the cache stores, so they follow the output of the conversion
    // below it: DOUBLE for column 0, not the table's INTEGER.
    std::unique_ptr<DSI::DSIResultSetColumns> columns(
        RowStoreTest::MakeColumns({{SQL_DOUBLE, 0}, {SQL_VARCHAR, 10}}));
    std::atomic<bool> cancel(false);
    ETRelationalCache cache(converted, AutoPtr<DSI::IColumns>(columns.release()), cancel);
    EXPECT_TRUE(cache.CachesSubtree());
    // The rows are stored by Open, so a move before it is an error rather than an empty result.
    EXPECT_EQ("InvalidOperation",
              ErrorExpect::Run([&] { cache.Move(ETMoveRequest(DSI::DSI_DIR_NEXT, 1)); }).m_key);
    cache.Open(DSI::DSI_FORWARD_ONLY);
    // Taken after Open has filled the cache. Any later growth of this counter would mean that a
    // scan went back to the table.
    const int retrievesAfterFill = table->m_retrieveCount;
    for (int scan = 0; scan < 3; ++scan)
    {
        EXPECT_EQ((std::vector<std::string>{"1:v1", "2:v2", "3:v3"}), ConvTestReadRows(cache))
            << "scan " << scan;
        cache.Reset();
    }
    EXPECT_EQ(retrievesAfterFill, table->m_retrieveCount) << "the store is read once";
    EXPECT_EQ(3, cache.GetRowCount());

    // The last pass of the loop ended with a Reset, so a row is waiting. The move below fails
    // because of the flag and not because the rows have run out.
    cancel = true;
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { cache.Move(ETMoveRequest(DSI::DSI_DIR_NEXT, 1)); });
    EXPECT_EQ("OperationCanceled", raised.m_key);
    EXPECT_EQ(Support::DIAG_HY008, raised.m_state);
    cache.Close();
    EXPECT_FALSE(cache.IsOpen());
}
} // namespace
} // namespace ZEVO_UNITY_ID
