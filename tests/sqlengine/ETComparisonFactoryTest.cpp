// The comparison factory: which node class each type, sign, operator and quantifier builds, the
// errors it raises, and what the built nodes answer: typed and floating-point comparisons,
// character comparisons with trailing spaces, binary values, IN, ALL and ANY over subqueries, in
// three-valued logic.
#include "DynamicType.h"
#include "ETPredicateTestSupport.h"
#include "ErrorExpect.h"

#include "sqlengine/DSIExtFunctorFactory.h"
#include "sqlengine/ETree/Boolean/ETComparisonFactory.h"
#include "sqlengine/ETree/Boolean/ETNot.h"
#include "sqlengine/ETree/ETCharComparisonT.h"
#include "sqlengine/ETree/ETComparisonFunctors.h"
#include "sqlengine/ETree/ETComparisonT.h"
#include "sqlengine/ETree/ETInSQPredicateT.h"
#include "sqlengine/ETree/ETQuantifiedComparisonT.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <cmath>
#include <typeindex>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using namespace ETPredTest;
using ETArithTest::Meta;
using Korva::Support::SqlTypeMetadata;
typedef ETComparisonFactory CmpFactory;

namespace
{
// The outcome of one attempt to build a comparison. Either m_raised tells of an error and m_node
// is null, or m_node owns the new node and m_type is its concrete class.
struct CmpBuilt
{
    // Stays typeid(void) when no node was built. CmpTyped and CmpChar return the same value for an
    // operator outside their six, so a test must check m_raised before it compares types.
    std::type_index m_type = typeid(void);
    ErrorExpect::Raised m_raised;
    AutoPtr<ETBooleanExpr> m_node;
};

// Counts the collators it makes.
class CmpCountingCollators : public DSIExtCollatorFactory
{
public:
    SharedPtr<ICollator> CreateCollator(const Korva::DSI::DSICollatingSequence& in_sequence,
                                        Korva::Support::EncodingType in_encoding) override
    {
        // Counted before the base class is called, so the number is that of requests, whatever the
        // base class then returns.
        ++m_made;
        return DSIExtCollatorFactory::CreateCollator(in_sequence, in_encoding);
    }
    int m_made = 0;
};

// Builds a comparison and turns a raised error into data instead of letting it end the test. Both
// operands are the integer 0 whatever in_type says, so the result serves to check the class or the
// error; CmpAnswer is the helper that takes real values. in_type and in_collators may be null,
// which is how the refusal of null arguments is tested.
CmpBuilt CmpBuild(SEComparisonType in_op, SqlTypeMetadata* in_type, ICollatorFactory* in_collators,
                  IFunctorFactory* in_functors = nullptr)
{
    CmpBuilt built;
    Korva::DSI::DSIColumnMetadata column;
    built.m_raised = ErrorExpect::Run(
        [&]
        {
            // If the factory raises, this assignment never happens and m_node stays null, which
            // the check below relies on.
            built.m_node = CmpFactory::MakeNewComparison(in_op, in_type, column, Val(CellOf(0)),
                                                         Val(CellOf(0)), in_functors, in_collators, false);
        });
    if (!built.m_node.IsNull())
    {
        // The pointer's static type is the base class ETBooleanExpr, so the concrete template
        // instance has to be read from the object itself.
        built.m_type = DynamicType(*built.m_node);
    }
    return built;
}

// The answer of in_left op in_right as built by the factory for in_type.
char CmpAnswer(SEComparisonType in_op, SqlTypeMetadata* in_type, const Cell& in_left, const Cell& in_right,
               bool in_emptyIsNull = false)
{
    // Errors are not caught here, unlike in CmpBuild: a raise leaves the helper and fails the
    // calling test. The column and the collator factory are declared before the node, so they are
    // destroyed after it.
    Korva::DSI::DSIColumnMetadata column;
    DSIExtCollatorFactory collators;
    AutoPtr<ETBooleanExpr> node = CmpFactory::MakeNewComparison(
        in_op, in_type, column, Val(in_left), Val(in_right), nullptr, &collators, in_emptyIsNull);
    return Truth(*node);
}

// The order is part of the tests' data. Answer strings such as "TFFTFT" hold one letter per
// operator in this order, and the text test also takes the first two letters as EQ and NE and
// index 1 as NE. Reordering this array means rewriting every answer string.
const SEComparisonType CMP_ALL_OPS[] = {SE_COMP_EQ, SE_COMP_NE, SE_COMP_GT,
                                        SE_COMP_GE, SE_COMP_LT, SE_COMP_LE};
} // namespace

namespace
{
// The class a typed comparison of value type T builds for in_op.
template <typename T> std::type_index CmpTyped(SEComparisonType in_op)
{
    switch (in_op)
    {
    case SE_COMP_EQ:
        return typeid(ETComparisonT<ETEQFunctorT<T>>);
    case SE_COMP_NE:
        return typeid(ETComparisonT<ETNEFunctorT<T>>);
    case SE_COMP_GT:
        return typeid(ETComparisonT<ETGTFunctorT<T>>);
    case SE_COMP_GE:
        return typeid(ETComparisonT<ETGEFunctorT<T>>);
    case SE_COMP_LT:
        return typeid(ETComparisonT<ETLTFunctorT<T>>);
    case SE_COMP_LE:
        return typeid(ETComparisonT<ETLEFunctorT<T>>);
    // No class is expected for other operator values; the tests loop over the six in CMP_ALL_OPS
    // and do not come here.
    default:
        return typeid(void);
    }
}

// The class a character or binary comparison of string type S builds for in_op.
template <typename S> std::type_index CmpChar(SEComparisonType in_op)
{
    switch (in_op)
    {
    case SE_COMP_EQ:
        return typeid(ETCharComparisonT<ETEQCharFunctorT<S>>);
    case SE_COMP_NE:
        return typeid(ETCharComparisonT<ETNECharFunctorT<S>>);
    case SE_COMP_GT:
        return typeid(ETCharComparisonT<ETGTCharFunctorT<S>>);
    case SE_COMP_GE:
        return typeid(ETCharComparisonT<ETGECharFunctorT<S>>);
    case SE_COMP_LT:
        return typeid(ETCharComparisonT<ETLTCharFunctorT<S>>);
    case SE_COMP_LE:
        return typeid(ETCharComparisonT<ETLECharFunctorT<S>>);
    default:
        return typeid(void);
    }
}
} // namespace

// Every type the factory takes, signed and unsigned, under all six operators.
TEST(ETComparisonFactoryTest, TypeSignAndOperatorChooseTheClass)
{
    namespace S = Korva::Support;
    // A pointer to a CmpTyped or CmpChar instance. A row can so name the value type alone, and the
    // operator is supplied later, inside the loop.
    typedef std::type_index (*Expected)(SEComparisonType);
    struct Row
    {
        korva_int16 m_sqlType;
        // The signed and unsigned columns differ for SQL_TINYINT, SQL_SMALLINT, SQL_INTEGER and
        // SQL_BIGINT only. For all other rows the sign must make no difference, and SQL_BIT is
        // unsigned char in both.
        Expected m_signed;
        Expected m_unsigned;
    };
    // Date, time and timestamp appear under both their older and their newer ODBC codes, and each
    // pair must lead to the same class. SQL_FLOAT goes with SQL_DOUBLE to double, while SQL_REAL
    // alone is float. A type added to the factory needs a row here to be covered.
    const Row rows[] = {
        {SQL_BIT, CmpTyped<unsigned char>, CmpTyped<unsigned char>},
        {SQL_TINYINT, CmpTyped<char>, CmpTyped<unsigned char>},
        {SQL_SMALLINT, CmpTyped<short>, CmpTyped<unsigned short>},
        {SQL_INTEGER, CmpTyped<int>, CmpTyped<unsigned int>},
        {SQL_BIGINT, CmpTyped<long long>, CmpTyped<unsigned long long>},
        {SQL_REAL, CmpTyped<float>, CmpTyped<float>},
        {SQL_FLOAT, CmpTyped<double>, CmpTyped<double>},
        {SQL_DOUBLE, CmpTyped<double>, CmpTyped<double>},
        {SQL_NUMERIC, CmpTyped<S::TDWExactNumericType>, CmpTyped<S::TDWExactNumericType>},
        {SQL_DECIMAL, CmpTyped<S::TDWExactNumericType>, CmpTyped<S::TDWExactNumericType>},
        {SQL_DATE, CmpTyped<S::TDWDate>, CmpTyped<S::TDWDate>},
        {SQL_TYPE_DATE, CmpTyped<S::TDWDate>, CmpTyped<S::TDWDate>},
        {SQL_TIME, CmpTyped<S::TDWTime>, CmpTyped<S::TDWTime>},
        {SQL_TYPE_TIME, CmpTyped<S::TDWTime>, CmpTyped<S::TDWTime>},
        {SQL_TIMESTAMP, CmpTyped<S::TDWTimestamp>, CmpTyped<S::TDWTimestamp>},
        {SQL_TYPE_TIMESTAMP, CmpTyped<S::TDWTimestamp>, CmpTyped<S::TDWTimestamp>},
        {SQL_GUID, CmpTyped<S::TDWGuid>, CmpTyped<S::TDWGuid>},
        {SQL_INTERVAL_YEAR, CmpTyped<S::TDWSingleFieldInterval>, CmpTyped<S::TDWSingleFieldInterval>},
        {SQL_INTERVAL_MONTH, CmpTyped<S::TDWSingleFieldInterval>, CmpTyped<S::TDWSingleFieldInterval>},
        {SQL_INTERVAL_DAY, CmpTyped<S::TDWSingleFieldInterval>, CmpTyped<S::TDWSingleFieldInterval>},
        {SQL_INTERVAL_HOUR, CmpTyped<S::TDWSingleFieldInterval>, CmpTyped<S::TDWSingleFieldInterval>},
        {SQL_INTERVAL_MINUTE, CmpTyped<S::TDWSingleFieldInterval>, CmpTyped<S::TDWSingleFieldInterval>},
        {SQL_INTERVAL_SECOND, CmpTyped<S::TDWSecondInterval>, CmpTyped<S::TDWSecondInterval>},
        {SQL_INTERVAL_YEAR_TO_MONTH, CmpTyped<S::TDWYearMonthInterval>, CmpTyped<S::TDWYearMonthInterval>},
        {SQL_INTERVAL_DAY_TO_HOUR, CmpTyped<S::TDWDayHourInterval>, CmpTyped<S::TDWDayHourInterval>},
        {SQL_INTERVAL_DAY_TO_MINUTE, CmpTyped<S::TDWDayMinuteInterval>, CmpTyped<S::TDWDayMinuteInterval>},
        {SQL_INTERVAL_DAY_TO_SECOND, CmpTyped<S::TDWDaySecondInterval>, CmpTyped<S::TDWDaySecondInterval>},
        {SQL_INTERVAL_HOUR_TO_MINUTE, CmpTyped<S::TDWHourMinuteInterval>, CmpTyped<S::TDWHourMinuteInterval>},
        {SQL_INTERVAL_HOUR_TO_SECOND, CmpTyped<S::TDWHourSecondInterval>, CmpTyped<S::TDWHourSecondInterval>},
        {SQL_INTERVAL_MINUTE_TO_SECOND, CmpTyped<S::TDWMinuteSecondInterval>,
         CmpTyped<S::TDWMinuteSecondInterval>},
        {SQL_CHAR, CmpChar<std::string>, CmpChar<std::string>},
        {SQL_VARCHAR, CmpChar<std::string>, CmpChar<std::string>},
        {SQL_LONGVARCHAR, CmpChar<std::string>, CmpChar<std::string>},
        {SQL_WCHAR, CmpChar<korva_wstring>, CmpChar<korva_wstring>},
        {SQL_WVARCHAR, CmpChar<korva_wstring>, CmpChar<korva_wstring>},
        {SQL_WLONGVARCHAR, CmpChar<korva_wstring>, CmpChar<korva_wstring>},
        {SQL_BINARY, CmpChar<ETBinaryBytes>, CmpChar<ETBinaryBytes>},
        {SQL_VARBINARY, CmpChar<ETBinaryBytes>, CmpChar<ETBinaryBytes>},
        {SQL_LONGVARBINARY, CmpChar<ETBinaryBytes>, CmpChar<ETBinaryBytes>},
    };
    for (const Row& row : rows)
    {
        for (const bool isUnsigned : {false, true})
        {
            for (const SEComparisonType op : CMP_ALL_OPS)
            {
                SCOPED_TRACE(std::to_string(row.m_sqlType) + (isUnsigned ? " unsigned" : " signed") + " op " +
                             std::to_string(op));
                AutoPtr<SqlTypeMetadata> type = Meta(row.m_sqlType, isUnsigned);
                // A fresh counter for each build, so that the count checked below belongs to this
                // one comparison.
                CmpCountingCollators collators;
                CmpBuilt built = CmpBuild(op, type.Get(), &collators);
                // Must stop the test rather than just record a failure, since m_node is null after
                // an error and is dereferenced below.
                ASSERT_FALSE(built.m_raised.m_raised) << built.m_raised.m_key;
                // The sign picks the column, then the operator is passed to the chosen function.
                // For unsigned SQL_INTEGER with SE_COMP_GT this gives
                // ETComparisonT<ETGTFunctorT<unsigned int>>.
                EXPECT_EQ((isUnsigned ? row.m_unsigned : row.m_signed)(op), built.m_type);
                // Typed and character comparisons report the same node type although their classes
                // differ.
                EXPECT_EQ(5, static_cast<int>(built.m_node->GetNodeType()));
                const bool isText = type->IsCharacterType() || type->IsWideCharacterType();
                // Exactly one collator for a text type and none for the rest: a needless or
                // repeated request shows up here as a wrong count.
                EXPECT_EQ(isText ? 1 : 0, collators.m_made);
            }
        }
    }
}

TEST(ETComparisonFactoryTest, RefusesWhatCannotBeCompared)
{
    CmpCountingCollators collators;
    for (korva_int16 code : {0, 14, 114, -12})
    {
        // The metadata starts as a valid integer type and only its code is replaced, so the
        // refusal comes from the code.
        AutoPtr<SqlTypeMetadata> type = Meta(SQL_INTEGER);
        type->SetSqlType(code);
        // Operator 9 is refused as well when the type is good, so the expected type error shows
        // that the type is judged before the operator.
        CmpBuilt built = CmpBuild(static_cast<SEComparisonType>(9), type.Get(), &collators);
        EXPECT_EQ("InvalidSqlDataType", built.m_raised.m_key);
        // The next line calls front(), which is undefined on an empty vector, so the test has to
        // end here if there are no parameters.
        ASSERT_FALSE(built.m_raised.m_params.empty());
        EXPECT_EQ("UNKNOWN", built.m_raised.m_params.front());
    }
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    for (int op : {6, -1})
    {
        CmpBuilt built = CmpBuild(static_cast<SEComparisonType>(op), integer.Get(), &collators);
        EXPECT_EQ("InvalidArgument", built.m_raised.m_key);
        EXPECT_EQ((std::vector<std::string>{"ETree/Boolean/ETComparisonFactory"}),
                  ErrorExpect::WithoutLine(built.m_raised));
    }
    // An integer comparison makes no collator, yet a null collator factory is refused for it too:
    // the argument is required for every type, not just for text.
    EXPECT_EQ("InvalidArgument", CmpBuild(SE_COMP_EQ, integer.Get(), nullptr).m_raised.m_key);
    EXPECT_EQ("InvalidArgument", CmpBuild(SE_COMP_EQ, nullptr, &collators).m_raised.m_key);

    // A text type makes its collator before the operator is refused, and lets it go again.
    AutoPtr<SqlTypeMetadata> text = Meta(SQL_VARCHAR);
    // The calls above share this counter, so it is cleared to make the 1 expected below the work
    // of this single call.
    collators.m_made = 0;
    EXPECT_EQ("InvalidArgument",
              CmpBuild(static_cast<SEComparisonType>(7), text.Get(), &collators).m_raised.m_key);
    EXPECT_EQ(1, collators.m_made);

    // A collator factory that makes no collator: the text comparison names its own header.
    class NoCollators : public DSIExtCollatorFactory
    {
    public:
        SharedPtr<ICollator> CreateCollator(const Korva::DSI::DSICollatingSequence&,
                                            Korva::Support::EncodingType) override
        {
            return SharedPtr<ICollator>();
        }
    } none;
    const CmpBuilt noCollator = CmpBuild(SE_COMP_EQ, text.Get(), &none);
    // An error about the missing collator, not a node that would fail later when it is evaluated.
    EXPECT_EQ("InvalidArgument", noCollator.m_raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"./Include/ETree/ETCharComparisonT"}),
              ErrorExpect::WithoutLine(noCollator.m_raised));

    // A failed call adds no reference to the operands or the subquery it was given.
    Korva::DSI::DSIColumnMetadata column;
    SharedPtr<ETValueExpr> left = Val(CellOf(1));
    AutoPtr<ETRelationalExpr> subquery(new CellRows({}));
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&]
        {
            // The type, quantifier and collator factory are all valid here, which leaves the
            // operator as the one reason to refuse.
            CmpFactory::MakeNewQuantifiedComparison(SE_QUANT_ALL, static_cast<SEComparisonType>(6),
                                                    integer.Get(), column, left, subquery, &collators, false);
        });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    // The factory takes the subquery over only on success. After an error the caller still owns
    // it, the opposite of what CmpSubqueryAnswer checks after a successful call.
    EXPECT_FALSE(subquery.IsNull());
}

TEST(ETComparisonFactoryTest, DataStoreFunctorComesFirst)
{
    // Answers true without looking at the operands, so any other answer from the node is the
    // node's own decision and not the functor's.
    struct Always : DSIExtBinaryBooleanFunctor
    {
        bool Evaluate() override { return true; }
    };
    struct Functors : DSIExtFunctorFactory
    {
        // Offers a functor for every operator and type, so the factory has no reason to fall back
        // on its built-in classes in this test.
        AutoPtr<DSIExtBinaryBooleanFunctor> CreateComparisonFunctor(SEComparisonType, SqlTypeMetadata*,
                                                                    const Korva::DSI::DSIColumnMetadata&,
                                                                    ICollatorFactory*) override
        {
            return AutoPtr<DSIExtBinaryBooleanFunctor>(new Always());
        }
    } functors;
    DSIExtCollatorFactory collators;
    AutoPtr<SqlTypeMetadata> binary = Meta(SQL_BINARY);
    // Operator 9 raises an error when no functor factory is given. Here the build succeeds,
    // because the supplied functor is asked for before the operator is examined.
    CmpBuilt built = CmpBuild(static_cast<SEComparisonType>(9), binary.Get(), &collators, &functors);
    ASSERT_FALSE(built.m_raised.m_raised);
    // The plain ETComparison, not one of the ETComparisonT or ETCharComparisonT instances that the
    // other tests expect.
    EXPECT_EQ(std::type_index(typeid(ETComparison)), built.m_type);
    EXPECT_EQ('T', Truth(*built.m_node));

    // A NULL side stays unknown; under the empty-string setting it meets an empty value.
    Korva::DSI::DSIColumnMetadata column;
    AutoPtr<SqlTypeMetadata> text = Meta(SQL_VARCHAR);
    AutoPtr<ETBooleanExpr> nullVsText = CmpFactory::MakeNewComparison(
        SE_COMP_EQ, text.Get(), column, Val(Cell()), Val(Cell("abc")), &functors, &collators, true);
    // The functor would say true, so the unknown answer shows that the node deals with NULL itself
    // and does not leave it to the functor.
    EXPECT_EQ('U', Truth(*nullVsText));
    AutoPtr<ETBooleanExpr> nullVsEmpty = CmpFactory::MakeNewComparison(
        SE_COMP_EQ, text.Get(), column, Val(Cell()), Val(Cell("")), &functors, &collators, true);
    EXPECT_EQ('T', Truth(*nullVsEmpty));
}

TEST(ETComparisonFactoryTest, TypedComparisonsAnswerInThreeValuedLogic)
{
    // Answers for EQ, NE, GT, GE, LT, LE.
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    AutoPtr<SqlTypeMetadata> uinteger = Meta(SQL_INTEGER, true);
    AutoPtr<SqlTypeMetadata> real = Meta(SQL_DOUBLE);
    const double one = 1.0;
    // The closest double above 1.0. A comparison with a tolerance, or one narrowed to float, would
    // call the two equal; the expected "FTFFTT" demands unequal and less.
    const double next = std::nextafter(1.0, 2.0);
    // NaN equals nothing, itself included, so NE alone is true. GE and LE are false as well, which
    // means neither may be computed as the negation of LT or GT.
    const double nan = std::nan("");
    struct Row
    {
        SqlTypeMetadata* m_type;
        Cell m_left;
        Cell m_right;
        // One letter per operator in the order of CMP_ALL_OPS: T, F or U for unknown.
        const char* m_answers;
    };
    // For -1 against 2, NE, LT and LE hold, giving "FTFFTT". 0xFFFFFFFF against 2 must be greater
    // under the unsigned type; read as a signed int it would be -1 and therefore less. A NULL on
    // either side makes all six operators unknown, NE included.
    const Row rows[] = {
        {integer.Get(), CellOf(3), CellOf(3), "TFFTFT"},
        {integer.Get(), CellOf(-1), CellOf(2), "FTFFTT"},
        {uinteger.Get(), CellOf(0xFFFFFFFFu), CellOf(2u), "FTTTFF"},
        {integer.Get(), Cell(), CellOf(2), "UUUUUU"},
        {integer.Get(), CellOf(2), Cell(), "UUUUUU"},
        {real.Get(), CellOf(one), CellOf(next), "FTFFTT"},
        {real.Get(), CellOf(nan), CellOf(nan), "FTFFFF"},
    };
    for (const Row& row : rows)
    {
        std::string answers;
        for (SEComparisonType op : CMP_ALL_OPS)
        {
            answers.push_back(CmpAnswer(op, row.m_type, row.m_left, row.m_right));
        }
        EXPECT_EQ(row.m_answers, answers);
    }
}

TEST(ETComparisonFactoryTest, TextIgnoresOnlyTrailingSpacesUnderEveryOperator)
{
    AutoPtr<SqlTypeMetadata> narrow = Meta(SQL_VARCHAR);
    AutoPtr<SqlTypeMetadata> wide = WideMeta(SQL_WVARCHAR);
    struct Row
    {
        std::string m_left;
        std::string m_right;
        const char* m_answers;
    };
    // Only trailing spaces are dropped; the shorter text is not padded. A tab has a lower code
    // than a space, so padding would make "abc" greater than "abc\t", yet it must be less. The
    // leading space in " a" counts. "B" sorts before "a" by code, 0x42 against 0x61, so case
    // matters. "z" is 0x7A and the last text starts with byte 0xC3, which sorts after it only if
    // bytes are compared as unsigned.
    const Row rows[] = {
        {"abc", "abc   ", "TFFTFT"}, {"abc", "abc\t", "FTFFTT"},  {"   ", "", "TFFTFT"},
        {"\t", "", "FTTTFF"},        {" a", "a", "FTFFTT"},       {"ab", "abc", "FTFFTT"},
        {"B", "a", "FTFFTT"},        {"z", "\xC3\xA9", "FTFFTT"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_left + "|" + row.m_right);
        std::string narrowAnswers;
        std::string wideAnswers;
        std::string negatedEquals;
        for (SEComparisonType op : CMP_ALL_OPS)
        {
            narrowAnswers.push_back(CmpAnswer(op, narrow.Get(), row.m_left, row.m_right));
        }
        EXPECT_EQ(row.m_answers, narrowAnswers);
        // The row with the non-ASCII character is checked as narrow text only.
        if (std::string::npos == row.m_right.find('\xC3'))
        {
            for (SEComparisonType op : {SE_COMP_EQ, SE_COMP_NE})
            {
                wideAnswers.push_back(CmpAnswer(op, wide.Get(), Utf16(row.m_left), Utf16(row.m_right)));
            }
            // With a const char* the second argument is a length, so this keeps the first two
            // letters, the answers for EQ and NE. Were m_answers a std::string, the 2 would be a
            // start position instead.
            EXPECT_EQ(std::string(row.m_answers, 2), wideAnswers);
        }
        // NOT (a = b) agrees with a <> b.
        Korva::DSI::DSIColumnMetadata column;
        DSIExtCollatorFactory collators;
        ETNot notEqual{CmpFactory::MakeNewComparison(SE_COMP_EQ, narrow.Get(), column, Val(row.m_left),
                                                     Val(row.m_right), nullptr, &collators, false)};
        // Index 1 is the place of SE_COMP_NE in CMP_ALL_OPS.
        EXPECT_EQ(narrowAnswers[1], Truth(notEqual));
    }

    // NULL against a value: unknown; under the empty-string setting NULL meets an empty value.
    EXPECT_EQ('U', CmpAnswer(SE_COMP_EQ, narrow.Get(), Cell(), Cell("a")));
    EXPECT_EQ('U', CmpAnswer(SE_COMP_EQ, narrow.Get(), Cell(), Cell("")));
    EXPECT_EQ('T', CmpAnswer(SE_COMP_EQ, narrow.Get(), Cell(), Cell(""), true));
    // Under the setting two NULLs meet as equal empty values, so NE is false rather than unknown.
    EXPECT_EQ('F', CmpAnswer(SE_COMP_NE, narrow.Get(), Cell(), Cell(), true));
    // NULL is not simply replaced by an empty string: "" is less than "a", which would give T.
    // Against a non-empty value NULL stays unknown even with the setting on.
    EXPECT_EQ('U', CmpAnswer(SE_COMP_LT, narrow.Get(), Cell(), Cell("a"), true));
    // The setting does not work the other way round: two real empty strings still compare as equal
    // values and do not become NULL.
    EXPECT_EQ('T', CmpAnswer(SE_COMP_EQ, narrow.Get(), Cell(""), Cell(""), true));
}

TEST(ETComparisonFactoryTest, BinaryValuesCompareByteByByte)
{
    AutoPtr<SqlTypeMetadata> binary = Meta(SQL_VARBINARY);
    // When one value is a prefix of the other, the shorter one is less.
    EXPECT_EQ('T', CmpAnswer(SE_COMP_LT, binary.Get(), Cell("\x01"), Cell(std::string("\x01\x02"))));
    // The first differing byte decides before length does: 0x02 beats 0x01 although the right side
    // is longer.
    EXPECT_EQ('T', CmpAnswer(SE_COMP_GT, binary.Get(), Cell("\x02"), Cell(std::string("\x01\x02"))));
    // The explicit length 2 keeps the zero byte, at which a plain C string would end. Zero bytes
    // are data and not padding, so the values differ.
    EXPECT_EQ('F', CmpAnswer(SE_COMP_EQ, binary.Get(), Cell(std::string("\x01\x00", 2)), Cell("\x01")));
    // Bytes are unsigned: 0x80 is 128 and 0x7F is 127. As signed char the left side would be -128
    // and the answer would flip.
    EXPECT_EQ('T', CmpAnswer(SE_COMP_GT, binary.Get(), Cell("\x80"), Cell("\x7F")));
    EXPECT_EQ('T', CmpAnswer(SE_COMP_EQ, binary.Get(), Cell(""), Cell("")));
}

namespace
{
enum CmpSubqueryKind
{
    CMP_SQ_IN,
    CMP_SQ_ALL,
    CMP_SQ_ANY
};

// in_left IN / op ALL / op ANY over rows of integers, with the number of resets of the subquery.
char CmpSubqueryAnswer(CmpSubqueryKind in_kind, SEComparisonType in_op, std::optional<int> in_left,
                       const std::vector<std::optional<int>>& in_rows, bool in_negate = false)
{
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    Korva::DSI::DSIColumnMetadata column;
    DSIExtCollatorFactory collators;
    // The raw pointer is kept because ownership moves to the node, while the reset count is still
    // needed at the end. It is valid as long as the node lives.
    CellRows* rows = new CellRows(IntCells(in_rows));
    AutoPtr<ETRelationalExpr> subquery(rows);
    // An empty optional becomes a NULL cell.
    SharedPtr<ETValueExpr> left = Val(in_left ? CellOf(*in_left) : Cell());
    // IN has no operator parameter, so in_op is ignored for CMP_SQ_IN.
    AutoPtr<ETBooleanExpr> node =
        (CMP_SQ_IN == in_kind)
            ? CmpFactory::MakeNewInPredicate(integer.Get(), column, left, subquery, &collators, false)
            : CmpFactory::MakeNewQuantifiedComparison((CMP_SQ_ALL == in_kind) ? SE_QUANT_ALL : SE_QUANT_ANY,
                                                      in_op, integer.Get(), column, left, subquery,
                                                      &collators, false);
    // On success the factory has taken the subquery out of the caller's pointer.
    EXPECT_TRUE(subquery.IsNull());
    if (in_negate)
    {
        // From here on, opening and evaluating go through the negation, which must pass an unknown
        // answer on as unknown.
        node = AutoPtr<ETBooleanExpr>(new ETNot(node));
    }
    node->Open();
    const char first = Truth(*node);
    // The second evaluation must give the same answer, so no row position or partial result may
    // carry over from the first one.
    const char second = Truth(*node);
    EXPECT_EQ(first, second);
    // One opening and two evaluations add up to exactly two resets. This holds for every row of
    // the table below, even with a NULL left side or an empty subquery.
    EXPECT_EQ(2, rows->m_resets);
    return first;
}
} // namespace

TEST(ETComparisonFactoryTest, SubqueryPredicatesWeighNullRowsAndEmptySets)
{
    const std::optional<int> null;
    struct Row
    {
        CmpSubqueryKind m_kind;
        SEComparisonType m_op;
        std::optional<int> m_left;
        std::vector<std::optional<int>> m_rows;
        bool m_negate;
        char m_expected;
    };
    // ANY and IN are true if one row matches, else unknown if one was unknown, else false. So 5 IN
    // (NULL, 2) is U and stays U under NOT, while 2 IN (NULL, 2) is T. ALL is the mirror image: 1
    // < ALL (NULL, 0) is F because 1 < 0 already fails, but 1 < ALL (NULL, 9) is U. Over no rows
    // IN and ANY are false and ALL is true, even for a NULL left side, since nothing is compared.
    const Row rows[] = {
        {CMP_SQ_IN, SE_COMP_EQ, 3, {1, 3}, false, 'T'},
        {CMP_SQ_IN, SE_COMP_EQ, 2, {1, 3}, false, 'F'},
        {CMP_SQ_IN, SE_COMP_EQ, 5, {null, 2}, false, 'U'},
        {CMP_SQ_IN, SE_COMP_EQ, 5, {null, 2}, true, 'U'},
        {CMP_SQ_IN, SE_COMP_EQ, 2, {null, 2}, false, 'T'},
        {CMP_SQ_IN, SE_COMP_EQ, null, {1}, true, 'U'},
        {CMP_SQ_IN, SE_COMP_EQ, null, {}, true, 'T'},
        {CMP_SQ_IN, SE_COMP_EQ, 5, {}, false, 'F'},
        {CMP_SQ_ALL, SE_COMP_GT, 5, {}, false, 'T'},
        {CMP_SQ_ANY, SE_COMP_GT, 5, {}, false, 'F'},
        {CMP_SQ_ALL, SE_COMP_GT, null, {}, false, 'T'},
        {CMP_SQ_ANY, SE_COMP_GT, null, {1}, false, 'U'},
        {CMP_SQ_ANY, SE_COMP_EQ, 3, {null, 3}, false, 'T'},
        {CMP_SQ_ALL, SE_COMP_LT, 1, {null, 9}, false, 'U'},
        {CMP_SQ_ALL, SE_COMP_LT, 1, {null, 0}, false, 'F'},
        {CMP_SQ_ALL, SE_COMP_NE, 4, {null, 2}, false, 'U'},
        {CMP_SQ_ALL, SE_COMP_NE, 4, {1, 2}, false, 'T'},
        {CMP_SQ_ALL, SE_COMP_GE, 4, {1, 4}, false, 'T'},
        {CMP_SQ_ANY, SE_COMP_LE, 4, {5, 9}, false, 'T'},
        {CMP_SQ_ANY, SE_COMP_LE, 4, {null, 1}, true, 'U'},
    };
    for (size_t index = 0; index < sizeof(rows) / sizeof(rows[0]); ++index)
    {
        const Row& row = rows[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(row.m_expected,
                  CmpSubqueryAnswer(row.m_kind, row.m_op, row.m_left, row.m_rows, row.m_negate));
    }
}

TEST(ETComparisonFactoryTest, SubqueryFactoriesBuildOneClassPerQuantifierTypeAndOperator)
{
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    AutoPtr<SqlTypeMetadata> tiny = Meta(SQL_TINYINT);
    AutoPtr<SqlTypeMetadata> text = Meta(SQL_CHAR);
    Korva::DSI::DSIColumnMetadata column;
    CmpCountingCollators collators;
    // Each successful factory call takes its subquery away, so every call below needs a new one.
    auto subquery = [] { return AutoPtr<ETRelationalExpr>(new CellRows({})); };
    auto classOf = [](const AutoPtr<ETBooleanExpr>& in_node) { return DynamicType(*in_node); };
    AutoPtr<ETRelationalExpr> sq = subquery();
    // IN always compares for equality, hence the EQ functor although no operator is passed.
    EXPECT_EQ(std::type_index(typeid(ETInSQPredicateT<ETEQFunctorT<int>>)),
              classOf(CmpFactory::MakeNewInPredicate(integer.Get(), column, Val(CellOf(1)), sq, &collators,
                                                     false)));
    sq = subquery();
    EXPECT_EQ(
        std::type_index(typeid(ETCharInSQPredicateT<ETEQCharFunctorT<std::string>>)),
        classOf(CmpFactory::MakeNewInPredicate(text.Get(), column, Val(Cell("a")), sq, &collators, false)));
    sq = subquery();
    AutoPtr<ETBooleanExpr> all =
        CmpFactory::MakeNewQuantifiedComparison(static_cast<SEQuantifierType>(2), SE_COMP_GE, tiny.Get(),
                                                column, Val(CellOf('a')), sq, &collators, false);
    // SQL_TINYINT is signed here, so the functor's value type is char, as in the signed column of
    // the first test.
    EXPECT_EQ(std::type_index(typeid(ETAllQuantifiedComparisonT<ETGEFunctorT<char>>)), classOf(all));
    EXPECT_EQ(13, static_cast<int>(all->GetNodeType()));
    sq = subquery();
    AutoPtr<ETBooleanExpr> any = CmpFactory::MakeNewQuantifiedComparison(
        SE_QUANT_ANY, SE_COMP_LT, text.Get(), column, Val(Cell("a")), sq, &collators, false);
    EXPECT_EQ(std::type_index(typeid(ETAnyCharQuantifiedComparisonT<ETLTCharFunctorT<std::string>>)),
              classOf(any));
    // ALL and ANY nodes report different node types, 13 and 4, and neither is the 5 of a plain
    // comparison.
    EXPECT_EQ(4, static_cast<int>(any->GetNodeType()));
    EXPECT_EQ("ETCharQuantifiedComparison ANY", any->GetLogString().GetAsUTF8());
    // Four nodes were built so far, and only the two over text, the IN and the ANY, asked for a
    // collator.
    EXPECT_EQ(2, collators.m_made);

    sq = subquery();
    AutoPtr<ETBooleanExpr> ge = CmpFactory::MakeNewComparison(
        SE_COMP_GE, integer.Get(), column, Val(CellOf(1)), Val(CellOf(1)), nullptr, &collators, false);
    // A plain comparison names its operator in the log string, whereas the ANY node above names
    // its quantifier and not its LT.
    EXPECT_EQ("ETComparison: GE", ge->GetLogString().GetAsUTF8());
}
} // namespace ZEVO_UNITY_ID
