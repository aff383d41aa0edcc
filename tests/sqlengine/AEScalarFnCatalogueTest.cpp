// The scalar-function catalogue: every row of its table typed and checked with ordinary arguments,
// then tables of cases for the result-type rules (character lengths, coerced types, numbers, MOD,
// IFNULL, REPLACE, timestamps), the argument checks (counts, kinds, literals, domains, interval
// keywords) and the character-type rule's bounds.
#include "AEContextDoubles.h"
#include "AETypedValue.h"
#include "ErrorExpect.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnMetadataFactory.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnRule.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/DSIExtCoercionHandler.h"
#include "support/AttributeData.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "tests/dsi/DSIBaseDoubles.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using namespace AETypedValues;
using Korva::DSI::DSIColumnMetadata;
using Korva::Support::AttributeData;

// Reference counted, so one expression can appear in several rows of a case table and in several
// argument lists without being copied.
typedef SharedPtr<AEValueExpr> CatExpr;
typedef std::vector<CatExpr> CatExprs;
typedef AEScalarFnMetadataFactory Catalogue;

// The column's name matters to the expectations: a result that takes over its argument's
// description shows it, as in "desc v 2".
CatExpr CatCol(const std::string& in_name, const TypeSpec& in_type)
{
    return Typed(in_name, in_type);
}

// The text is the literal as the query would spell it, so the caller supplies any quotes; CatText
// does that for strings.
CatExpr CatLit(PSLiteralType in_kind, const std::string& in_text)
{
    return CatExpr(new AELiteral(in_kind, korva_wstring(in_text), false, false));
}

// Every number is made as a decimal literal, also a whole one such as 5, which is why an error
// about it names SQL_DECIMAL. A negative number is written as CatNeg around a positive one.
CatExpr CatNum(const std::string& in_text)
{
    return CatLit(PS_LITERAL_DECIMAL, in_text);
}

// Adds the surrounding quotes but doubles none inside, so the text must not contain a quote.
// Errors report the value without them: CatText("x") comes back as x.
CatExpr CatText(const std::string& in_text)
{
    return CatLit(PS_LITERAL_CHARSTR, "'" + in_text + "'");
}

// Wraps the operand in a negation node. The rules look through this node for the type, the
// description and the literal's value, so many cases use it to check that path.
CatExpr CatNeg(const CatExpr& in_operand)
{
    return CatExpr(new AENegate(in_operand));
}

// The untyped NULL. A case mapping turns it into a wide character type of length 1.
CatExpr CatNull()
{
    return CatExpr(new AENull());
}

// A type as text: character types with length and octet length, exact numbers with precision
// and scale, timestamps with precision, "u" for unsigned.
std::string CatShowType(const SqlTypeMetadata* in_type)
{
    // The type's name comes from a singleton, so InstallTypeSingletons must have run before this
    // is called; the fixture does that in SetUp.
    std::string text = Korva::Support::SingletonWrapperT<Korva::Support::SqlDataTypeUtilities>::s_instance
                           ->GetStringForSqlType(in_type->GetSqlType())
                           .GetAsUTF8();
    // Both lengths are shown because they differ for wide text: 100 characters in UTF-16 print as
    // (100/200). A rule that forgets the octets is then visible.
    if (in_type->IsCharacterType() || in_type->IsWideCharacterType())
    {
        text += "(" + std::to_string(in_type->GetLengthOrIntervalPrecision()) + "/" +
                std::to_string(in_type->GetOctetLength()) + ")";
    }
    else if (in_type->IsExactNumericType())
    {
        // Applies to DECIMAL and the like. Integer types print without digits, as in
        // "SQL_INTEGER".
        text +=
            "(" + std::to_string(in_type->GetPrecision()) + "," + std::to_string(in_type->GetScale()) + ")";
    }
    else if (SQL_TYPE_TIMESTAMP == in_type->GetSqlType())
    {
        text += "(" + std::to_string(in_type->GetPrecision()) + ")";
    }
    // Integers are asked about separately because the exact-numeric test above does not cover
    // them. Limiting the mark to numbers keeps it off text and datetime types, whatever their
    // metadata says about sign.
    if (in_type->IsUnsigned() &&
        (in_type->IsIntegerType() || in_type->IsExactNumericType() || in_type->IsApproximateNumericType()))
    {
        text += "u";
    }
    return text;
}

// What the catalogue made of a call: "result; description; expected, expected", or the error.
struct CatDescribed
{
    // Stays empty when no result type was produced, which is how an id outside the catalogue shows
    // itself.
    std::string m_result;
    // Either "-" for no description, or "desc", the column name and the collating coercibility. An
    // empty name leaves two blanks in a row, as in "desc  2".
    std::string m_description;
    // The types the arguments are to be converted to, in argument order, and not the types they
    // came with.
    std::string m_expected;
    // Filled whether or not the call raised; a call that succeeds leaves the key empty.
    ErrorExpect::Raised m_raised;
};

// A coercion handler that answers a fixed type for every pair, as a data store's may.
class CatFixedAnswerHandler : public DSIExtCoercionHandler
{
public:
    explicit CatFixedAnswerHandler(korva_int16 in_sqlType) : m_sqlType(in_sqlType) {}
    // Ignores both types and both numbers it is given. The answer is detached from its smart
    // pointer, so the caller receives ownership of a new object at each call. It carries no
    // length, so the lengths seen in results must come from the arguments.
    SqlTypeMetadata* CoerceOtherType(const SqlTypeMetadata&, const SqlTypeMetadata&, korva_uint32,
                                     korva_uint32) override
    {
        ++m_calls;
        return MakeType({m_sqlType}).Detach();
    }
    korva_int16 m_sqlType;
    // Lets a test count how many pairs a rule asked about, and so tell a two-step coercion from a
    // single one.
    int m_calls = 0;
};

class AEScalarFnCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first: type names and metadata are taken from these singletons by the calls
        // that follow.
        InstallTypeSingletons();
        m_contexts.m_chain.m_connection.SetProperty(Korva::DSI::DSI_MAX_CHAR_LITERAL_LEN,
                                                    AttributeData::MakeNewUInt32AttributeData(4000));
        m_contexts.m_chain.m_connection.SetProperty(Korva::DSI::DSI_MAX_BINARY_LITERAL_LEN,
                                                    AttributeData::MakeNewUInt32AttributeData(300));
    }

    // Builds the parameter against the fixture's own context, so the node is meant for use within
    // the test that made it. Indexes start at 1, like the argument positions in the case tables.
    CatExpr Param(korva_uint16 in_index)
    {
        return CatExpr(new AEParameter(in_index, false, m_contexts.Context()));
    }

    // The argument list the builder would make (none for empty parentheses). The list is kept
    // alive with the test, as the call's node would keep it.
    AEValueList* Args(const CatExprs& in_args, bool in_absent = false)
    {
        // A call written without arguments has no list at all, which is a different input from an
        // empty list. The flag lets a test choose between the two.
        if (in_absent)
        {
            return nullptr;
        }
        // Each list is its own heap object, so pointers returned earlier stay valid when the
        // vector grows.
        m_lists.emplace_back(new AEValueList());
        for (const CatExpr& arg : in_args)
        {
            m_lists.back()->AddNode(arg);
        }
        // The pointer is borrowed: the fixture keeps the list until the test ends, and the caller
        // must not delete it.
        return m_lists.back().get();
    }

    // Runs the typing step and turns its three outputs into strings, so that one comparison covers
    // the result, the description and the argument types. Without a handler the call goes through
    // the prepare context; with one it uses the overload that takes the handler directly.
    CatDescribed Describe(SEScalarFnID in_id, AEValueList* in_args, const std::string& in_name = "fn",
                          ICoercionHandler* in_handler = nullptr)
    {
        CatDescribed described;
        AutoPtr<SqlTypeMetadata> result;
        AutoPtr<DSIColumnMetadata> description;
        std::vector<SqlTypeMetadata*> expected;
        // The outputs are declared outside this call, so what was filled in before an error can
        // still be read, and the expected types still freed.
        described.m_raised = ErrorExpect::Run(
            [&]
            {
                if (nullptr == in_handler)
                {
                    Catalogue::MakeNewMetadata(m_contexts.Context(), korva_wstring(in_name), in_id, in_args,
                                               result, description, expected);
                }
                else
                {
                    Catalogue::MakeNewMetadata(in_handler, korva_wstring(in_name), in_id, in_args, result,
                                               description, expected);
                }
            });
        // The result is null after a refusal and also for an id that is left alone, so it may only
        // be shown once this is checked.
        if (!result.IsNull())
        {
            described.m_result = CatShowType(result.Get());
        }
        if (description.IsNull())
        {
            described.m_description = "-";
        }
        else
        {
            // The number after the name is the collating coercibility. In the expected strings it
            // is 2 where a column takes part and 0 for texts made from literals, NULL, parameters
            // or nothing.
            described.m_description = "desc " + description->m_name.GetAsUTF8() + " " +
                                      std::to_string(description->m_collatingCoercibility);
        }
        // The vector holds raw pointers that belong to the caller. Each is shown and then deleted,
        // also after an error, so nothing that the tests describe is left behind.
        for (SqlTypeMetadata* type : expected)
        {
            described.m_expected += (described.m_expected.empty() ? "" : ", ") + CatShowType(type);
            delete type;
        }
        return described;
    }

    // Runs the checking step alone. It produces no metadata, so the error is the whole answer, and
    // an empty key means that the call was accepted.
    ErrorExpect::Raised Validate(SEScalarFnID in_id, AEValueList* in_args, const std::string& in_name = "fn")
    {
        return ErrorExpect::Run(
            [&]
            { Catalogue::ValidateMetadata(m_contexts.Context(), korva_wstring(in_name), in_id, in_args); });
    }

    // Declared before the lists, so it is destroyed after them: parameter nodes kept in a list go
    // before the context they were built with.
    AEContextDoubles::ContextChain m_contexts;
    std::vector<std::unique_ptr<AEValueList>> m_lists;
};

// An ordinary argument of each kind, for the walk over the table.
CatExpr CatOrdinaryArg(SEFnArgType in_kind, korva_uint8 in_position, SEScalarFnID in_id)
{
    // Names follow the position, so the first argument is a1. The table of ordinary calls relies
    // on this where a description carries the name on, as in "desc a1 2".
    const std::string name = "a" + std::to_string(in_position);
    switch (in_kind)
    {
    case SE_FN_ARG_CHAR:
        return CatCol(name, {SQL_VARCHAR, 40});
    case SE_FN_ARG_NUMERIC:
        // The fields are type, length, precision and scale, so this is DECIMAL(5,2), and the 0
        // only fills the unused length.
        return CatCol(name, {SQL_DECIMAL, 0, 5, 2});
    case SE_FN_ARG_APPROX_NUMERIC:
        return CatCol(name, {SQL_DOUBLE});
    case SE_FN_ARG_INTEGER:
    case SE_FN_ARG_EXACT_NUMERIC:
        return CatCol(name, {SQL_INTEGER});
    case SE_FN_ARG_DATE:
        return CatCol(name, {SQL_TYPE_DATE});
    case SE_FN_ARG_TIME:
        return CatCol(name, {SQL_TYPE_TIME});
    case SE_FN_ARG_DATETIME:
        // Precision 3 sets this argument apart from the fixed precisions 6 and 9 in the rules:
        // TIMESTAMPADD keeps the 3, while YEAR asks for 6 and TIMESTAMPDIFF for 9.
        return CatCol(name, {SQL_TYPE_TIMESTAMP, 0, 3});
    case SE_FN_ARG_INTERVAL:
        return CatCol(name, {SQL_INTERVAL_DAY});
    case SE_FN_ARG_ANY:
        // This kind has no single ordinary type, so the choice is made after the switch from the
        // function's id.
        break;
    }
    // The interval keyword of TIMESTAMPADD and TIMESTAMPDIFF; IFNULL's two values.
    if ((SE_FN_TIMESTAMPADD == in_id) || (SE_FN_TIMESTAMPDIFF == in_id))
    {
        // Has to be a literal, since the rule reads the keyword while it types the call and
        // refuses a column.
        return CatText("SQL_TSI_DAY");
    }
    // The length grows with the position, so IFNULL gets VARCHAR(10) and VARCHAR(20). The expected
    // 20 then shows that the longer length won although the first argument gives the type.
    return CatCol(name, {SQL_VARCHAR, static_cast<korva_uint32>(10 * in_position)});
}

// What each row gives for the ordinary arguments: the result, the description and the expected
// argument types.
const std::map<SEScalarFnID, std::string> CAT_ORDINARY_CALLS = {
    {SE_FN_ASCII, "SQL_INTEGER; -; SQL_CHAR(40/40)"},
    {SE_FN_CHAR, "SQL_CHAR(1/1); -; SQL_INTEGER"},
    {SE_FN_CONCAT, "SQL_CHAR(80/80); desc  2; SQL_CHAR(40/40), SQL_CHAR(40/40)"},
    {SE_FN_INSERT, "SQL_CHAR(80/80); desc  2; SQL_CHAR(40/40), SQL_INTEGER, SQL_INTEGER, SQL_CHAR(40/40)"},
    {SE_FN_LCASE, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40)"},
    {SE_FN_LEFT, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40), SQL_INTEGER"},
    {SE_FN_LENGTH, "SQL_INTEGER; -; SQL_CHAR(40/40)"},
    {SE_FN_LOCATE2, "SQL_INTEGER; -; SQL_CHAR(40/40), SQL_CHAR(40/40)"},
    {SE_FN_LOCATE3, "SQL_INTEGER; -; SQL_CHAR(40/40), SQL_CHAR(40/40), SQL_INTEGER"},
    {SE_FN_LTRIM, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40)"},
    {SE_FN_REPEAT, "SQL_VARCHAR(4096/4096); desc a1 2; SQL_CHAR(40/40), SQL_INTEGER"},
    {SE_FN_REPLACE, "SQL_VARCHAR(4096/4096); desc  2; SQL_CHAR(40/40), SQL_CHAR(40/40), SQL_CHAR(40/40)"},
    {SE_FN_RIGHT, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40), SQL_INTEGER"},
    {SE_FN_RTRIM, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40)"},
    {SE_FN_SOUNDEX, "SQL_CHAR(4/4); desc a1 2; SQL_CHAR(40/40)"},
    {SE_FN_SPACE, "SQL_WCHAR(256/512); desc  0; SQL_INTEGER"},
    {SE_FN_SUBSTRING3, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40), SQL_INTEGER, SQL_INTEGER"},
    {SE_FN_SUBSTRING2, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40), SQL_INTEGER"},
    {SE_FN_UCASE, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40)"},
    {SE_FN_CURDATE, "SQL_TYPE_DATE; -; "},
    {SE_FN_CURTIME, "SQL_TYPE_TIME; -; "},
    {SE_FN_CURRENT_DATE, "SQL_TYPE_DATE; -; "},
    {SE_FN_CURRENT_TIME, "SQL_TYPE_TIME; -; "},
    {SE_FN_CURRENT_TIMESTAMP, "SQL_TYPE_TIMESTAMP(6); -; "},
    {SE_FN_CURRENT_TIMESTAMP1, "SQL_TYPE_TIMESTAMP(9); -; SQL_INTEGER"},
    {SE_FN_DAYNAME, "SQL_WCHAR(64/128); desc  0; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_DAYOFMONTH, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_DAYOFWEEK, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_DAYOFYEAR, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_HOUR, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_MINUTE, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_MONTH, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_MONTHNAME, "SQL_WCHAR(64/128); desc  0; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_NOW, "SQL_TYPE_TIMESTAMP(6); -; "},
    {SE_FN_QUARTER, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_SECOND, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_TIMESTAMPADD, "SQL_TYPE_TIMESTAMP(3); -; SQL_CHAR(256/256), SQL_BIGINT, SQL_TYPE_TIMESTAMP(3)"},
    {SE_FN_TIMESTAMPDIFF, "SQL_BIGINT; -; SQL_CHAR(256/256), SQL_TYPE_TIMESTAMP(9), SQL_TYPE_TIMESTAMP(9)"},
    {SE_FN_WEEK, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_WEEK_ISO, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_YEAR, "SQL_INTEGER; -; SQL_TYPE_TIMESTAMP(6)"},
    {SE_FN_ABS, "SQL_DECIMAL(5,2); -; SQL_DECIMAL(5,2)"},
    {SE_FN_ACOS, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_ASIN, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_ATAN, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_ATAN2, "SQL_DOUBLE; -; SQL_DOUBLE, SQL_DOUBLE"},
    {SE_FN_CEILING, "SQL_DECIMAL(6,2); -; SQL_DECIMAL(5,2)"},
    {SE_FN_COS, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_COT, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_DEGREES, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_EXP, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_FLOOR, "SQL_DECIMAL(6,2); -; SQL_DECIMAL(5,2)"},
    {SE_FN_LOG, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_LOG10, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_MOD, "SQL_DECIMAL(5,2); -; SQL_DECIMAL(5,2), SQL_DECIMAL(5,2)"},
    {SE_FN_PI, "SQL_DOUBLE; -; "},
    {SE_FN_POWER, "SQL_DOUBLE; -; SQL_DOUBLE, SQL_INTEGER"},
    {SE_FN_RADIANS, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_RAND0, "SQL_DOUBLE; -; "},
    {SE_FN_RAND1, "SQL_DOUBLE; -; SQL_INTEGER"},
    {SE_FN_ROUND, "SQL_DECIMAL(6,2); -; SQL_DECIMAL(5,2), SQL_INTEGER"},
    {SE_FN_SIGN, "SQL_DECIMAL(5,2); -; SQL_DECIMAL(5,2)"},
    {SE_FN_SIN, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_SQRT, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_TAN, "SQL_DOUBLE; -; SQL_DOUBLE"},
    {SE_FN_TRUNCATE, "SQL_DECIMAL(5,2); -; SQL_DECIMAL(5,2), SQL_INTEGER"},
    {SE_FN_DATABASE, "SQL_WCHAR(31/62); desc  0; "},
    {SE_FN_IFNULL, "SQL_VARCHAR(20/0); -; SQL_VARCHAR(20/0), SQL_VARCHAR(20/0)"},
    {SE_FN_NULL, "SQL_WCHAR(1/1); desc  0; "},
    {SE_FN_USER, "SQL_WCHAR(128/256); desc  0; "},
    {SE_FN_LOWER, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40)"},
    {SE_FN_UPPER, "SQL_CHAR(40/40); desc a1 2; SQL_CHAR(40/40)"},
};
} // namespace

// Every row, walked in id order: the ordinary call is typed as the table above says and passes
// its checks; one argument more or less is refused by both steps with the row's name.
TEST_F(AEScalarFnCatalogueTest, EveryRowTypesAndChecksItsOrdinaryCall)
{
    const AEScalarFnRule* rules = AEGetScalarFnRules();
    for (korva_uint32 i = 0; i < AE_SCALAR_FN_RULE_COUNT; ++i)
    {
        const AEScalarFnRule& rule = rules[i];
        // The row's index is used as the function's id. A misplaced row would blame one function
        // for another's result, so the walk stops at the first one.
        ASSERT_EQ(static_cast<SEScalarFnID>(i), rule.m_id) << "rows are in id order";
        if (AE_FN_ARGS_NOT_IN_CATALOGUE == rule.m_argRule)
        {
            // CONVERT and CAST have rules of their own (the tree cases walk them); a call without
            // arguments is refused by both steps with the function's name.
            const CatDescribed bare = Describe(rule.m_id, nullptr);
            EXPECT_EQ("InvalidScalarFnArgCount", bare.m_raised.m_key) << rule.m_name;
            // The call passed the default name "fn", yet the error carries the row's name: this
            // count error does not repeat the name as written.
            EXPECT_EQ(std::vector<std::string>{rule.m_name}, bare.m_raised.m_params);
            EXPECT_EQ("InvalidScalarFnArgCount", Validate(rule.m_id, nullptr).m_key) << rule.m_name;
            continue;
        }
        CatExprs args;
        // Positions start at 1, as the names and the errors count them, while the array of kinds
        // starts at 0.
        for (korva_uint8 position = 1; position <= rule.m_argCount; ++position)
        {
            args.push_back(CatOrdinaryArg(rule.m_kinds[position - 1], position, rule.m_id));
        }
        // A function without arguments gets no list at all here; the empty list is tried at the
        // end of the loop.
        AEValueList* list = Args(args, args.empty());
        const CatDescribed described = Describe(rule.m_id, list, rule.m_name);
        // Fatal, because after an error the strings compared below would say nothing about the
        // rule.
        ASSERT_FALSE(described.m_raised.m_raised) << rule.m_name << ": " << described.m_raised.m_key;
        const auto golden = CAT_ORDINARY_CALLS.find(rule.m_id);
        // A row added to the catalogue without an entry in the table of ordinary calls stops here
        // with its name.
        ASSERT_NE(CAT_ORDINARY_CALLS.end(), golden) << rule.m_name;
        // An example from the table: CEILING, FLOOR and ROUND turn DECIMAL(5,2) into DECIMAL(6,2),
        // because 999.99 can round to 1000.00, which needs a sixth digit. ABS, SIGN and TRUNCATE
        // cannot grow the number and keep 5.
        EXPECT_EQ(golden->second,
                  described.m_result + "; " + described.m_description + "; " + described.m_expected)
            << rule.m_name;
        // Uses the same list after the typing step has read it, in the order typing first and
        // checking second.
        EXPECT_FALSE(Validate(rule.m_id, list, rule.m_name).m_raised) << rule.m_name;

        // One argument more.
        CatExprs more = args;
        // The surplus argument has a plain integer type, and the key expected below shows that the
        // count is judged before the kinds.
        more.push_back(CatCol("extra", {SQL_INTEGER}));
        const ErrorExpect::Raised tooMany = Validate(rule.m_id, Args(more), rule.m_name);
        EXPECT_EQ("InvalidScalarFnArgCount", tooMany.m_key) << rule.m_name;
        EXPECT_EQ(std::vector<std::string>{rule.m_name}, tooMany.m_params);
        // Both steps refuse a surplus argument for functions that take some. For those that take
        // none, only the checking step is asked, just above.
        if (0 != rule.m_argCount)
        {
            EXPECT_EQ("InvalidScalarFnArgCount", Describe(rule.m_id, Args(more), rule.m_name).m_raised.m_key)
                << rule.m_name;
            // The guard on the count makes end() - 1 valid. For a function of one argument this
            // leaves an empty list, and the next check covers the absent one, so both forms of
            // "too few" are tried.
            CatExprs fewer(args.begin(), args.end() - 1);
            EXPECT_EQ("InvalidScalarFnArgCount", Validate(rule.m_id, Args(fewer), rule.m_name).m_key)
                << rule.m_name;
            EXPECT_EQ("InvalidScalarFnArgCount", Validate(rule.m_id, nullptr, rule.m_name).m_key)
                << rule.m_name;
        }
        else
        {
            // No arguments: an absent and an empty list alike.
            EXPECT_FALSE(Validate(rule.m_id, Args({}), rule.m_name).m_raised) << rule.m_name;
        }
    }
}

TEST_F(AEScalarFnCatalogueTest, UnknownNamesAndIdsOutsideTheCatalogue)
{
    // The id says only that the name is unknown, so the error has to carry the name as the query
    // wrote it.
    const CatDescribed unknown = Describe(SE_FN_UNKNOWN, Args({CatCol("a", {SQL_INTEGER})}), "frobnicate");
    EXPECT_EQ("InvalidScalarFnName", unknown.m_raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"frobnicate"}, unknown.m_raised.m_params);
    EXPECT_EQ("InvalidScalarFnName", Validate(SE_FN_UNKNOWN, nullptr, "frobnicate").m_key);
    // An id past the unknown one is left alone.
    const CatDescribed past = Describe(static_cast<SEScalarFnID>(75), nullptr);
    EXPECT_FALSE(past.m_raised.m_raised);
    // No error and no type either: a caller that passes such an id gets its outputs back unfilled.
    EXPECT_EQ("", past.m_result);
    EXPECT_FALSE(Validate(static_cast<SEScalarFnID>(75), nullptr).m_raised);
}

// The result and expected types of the rules that read their arguments.
TEST_F(AEScalarFnCatalogueTest, ResultTypesFollowTheArguments)
{
    // One string covers all three outputs, so a rule that gives the right result but asks for the
    // wrong argument conversion still fails its row.
    struct Case
    {
        // Shown when a row fails, since several rows share a function id and differ only in their
        // arguments.
        const char* m_what;
        SEScalarFnID m_id;
        CatExprs m_args;
        std::string m_expected; // "result; description; expected types"
    };
    // Joined lengths add up before the character type is chosen: CHAR(200) and CHAR(100) give 300,
    // which is over 256, hence VARCHAR(300/300). VARCHAR(10) with WVARCHAR(20) turns wide: 30
    // characters, 60 octets. MOD keeps all digits of both numbers: DECIMAL(10,2) has 8 before the
    // point and DECIMAL(6,4) has 4 after it, so the common type is DECIMAL(12,4).
    const std::vector<Case> cases = {
        // Character views: CHAR up to 256, VARCHAR up to 4097, LONGVARCHAR beyond; wide in UTF-16.
        {"UCASE of VARCHAR(300)",
         SE_FN_UCASE,
         {CatCol("v", {SQL_VARCHAR, 300})},
         "SQL_VARCHAR(300/300); desc v 2; SQL_VARCHAR(300/300)"},
        {"UCASE of VARCHAR(5000)",
         SE_FN_UCASE,
         {CatCol("v", {SQL_VARCHAR, 5000})},
         "SQL_LONGVARCHAR(5000/5000); desc v 2; SQL_LONGVARCHAR(5000/5000)"},
        {"UCASE of CHAR(256)",
         SE_FN_UCASE,
         {CatCol("v", {SQL_CHAR, 256})},
         "SQL_CHAR(256/256); desc v 2; SQL_CHAR(256/256)"},
        {"UCASE of CHAR(257)",
         SE_FN_UCASE,
         {CatCol("v", {SQL_CHAR, 257})},
         "SQL_VARCHAR(257/257); desc v 2; SQL_VARCHAR(257/257)"},
        {"UCASE of WVARCHAR(100)",
         SE_FN_UCASE,
         {CatCol("w", {SQL_WVARCHAR, 100})},
         "SQL_WCHAR(100/200); desc w 2; SQL_WCHAR(100/200)"},
        {"UCASE of INTEGER",
         SE_FN_UCASE,
         {CatCol("i", {SQL_INTEGER})},
         "SQL_WCHAR(256/256); desc i 2; SQL_WCHAR(256/256)"},
        {"UCASE of NULL", SE_FN_UCASE, {CatNull()}, "SQL_WCHAR(1/2); desc  0; SQL_WCHAR(1/2)"},
        {"UCASE of a negated column",
         SE_FN_UCASE,
         {CatNeg(CatCol("v", {SQL_VARCHAR, 30}))},
         "SQL_CHAR(30/30); desc v 2; SQL_CHAR(30/30)"},
        {"LENGTH of WLONGVARCHAR(9000)",
         SE_FN_LENGTH,
         {CatCol("w", {SQL_WLONGVARCHAR, 9000})},
         "SQL_INTEGER; -; SQL_WLONGVARCHAR(9000/18000)"},
        {"LEFT of VARCHAR(300)",
         SE_FN_LEFT,
         {CatCol("v", {SQL_VARCHAR, 300}), CatNum("5")},
         "SQL_VARCHAR(300/300); desc v 2; SQL_VARCHAR(300/300), SQL_INTEGER"},
        {"REPEAT of CHAR(2)",
         SE_FN_REPEAT,
         {CatCol("c", {SQL_CHAR, 2}), CatNum("3")},
         "SQL_VARCHAR(4096/4096); desc c 2; SQL_CHAR(2/2), SQL_INTEGER"},
        {"REPEAT of VARCHAR(5000)",
         SE_FN_REPEAT,
         {CatCol("v", {SQL_VARCHAR, 5000}), CatNum("3")},
         "SQL_LONGVARCHAR(5000/5000); desc v 2; SQL_LONGVARCHAR(5000/5000), SQL_INTEGER"},
        // CONCAT, INSERT and LOCATE use the common type of their two strings.
        {"CONCAT of CHAR(200) and CHAR(100)",
         SE_FN_CONCAT,
         {CatCol("a", {SQL_CHAR, 200}), CatCol("b", {SQL_CHAR, 100})},
         "SQL_VARCHAR(300/300); desc  2; SQL_CHAR(200/200), SQL_CHAR(100/100)"},
        {"CONCAT of VARCHAR(10) and WVARCHAR(20)",
         SE_FN_CONCAT,
         {CatCol("a", {SQL_VARCHAR, 10}), CatCol("b", {SQL_WVARCHAR, 20})},
         "SQL_WCHAR(30/60); desc  2; SQL_WCHAR(10/20), SQL_WCHAR(20/40)"},
        {"INSERT of WCHAR(5) and CHAR(7)",
         SE_FN_INSERT,
         {CatCol("a", {SQL_WCHAR, 5}), CatNum("1"), CatNum("2"), CatCol("b", {SQL_CHAR, 7})},
         "SQL_WCHAR(12/24); desc  2; SQL_WCHAR(5/10), SQL_INTEGER, SQL_INTEGER, SQL_WCHAR(7/14)"},
        {"LOCATE of VARCHAR(3) in WVARCHAR(50)",
         SE_FN_LOCATE3,
         {CatCol("a", {SQL_VARCHAR, 3}), CatCol("b", {SQL_WVARCHAR, 50}), CatNum("2")},
         "SQL_INTEGER; -; SQL_WCHAR(3/6), SQL_WCHAR(50/100), SQL_INTEGER"},
        // REPLACE: varying 4096, long beyond.
        {"REPLACE of short strings",
         SE_FN_REPLACE,
         {CatText("abc"), CatText("b"), CatText("xy")},
         "SQL_VARCHAR(4096/4096); desc  0; SQL_CHAR(3/3), SQL_CHAR(1/1), SQL_CHAR(2/2)"},
        {"REPLACE with a long argument",
         SE_FN_REPLACE,
         {CatCol("v", {SQL_VARCHAR, 4097}), CatText("b"), CatText("xy")},
         "SQL_LONGVARCHAR(2147483647/2147483647); desc  2; SQL_VARCHAR(4097/4097), SQL_CHAR(1/1), "
         "SQL_CHAR(2/2)"},
        {"REPLACE in wide text",
         SE_FN_REPLACE,
         {CatCol("w", {SQL_WVARCHAR, 10}), CatText("b"), CatText("xy")},
         "SQL_WVARCHAR(4096/8192); desc  2; SQL_WCHAR(10/20), SQL_WCHAR(1/2), SQL_WCHAR(2/4)"},
        // Numbers keep their type, through a negation too; others are DOUBLE.
        {"ABS of a negated DECIMAL(5,2)",
         SE_FN_ABS,
         {CatNeg(CatCol("d", {SQL_DECIMAL, 0, 5, 2}))},
         "SQL_DECIMAL(5,2); -; SQL_DECIMAL(5,2)"},
        {"FLOOR of a character column",
         SE_FN_FLOOR,
         {CatCol("v", {SQL_VARCHAR, 10})},
         "SQL_DOUBLE; -; SQL_DOUBLE"},
        {"CEILING of BIT", SE_FN_CEILING, {CatCol("b", {SQL_BIT})}, "SQL_BIT; -; SQL_BIT"},
        {"ROUND of an unsigned INTEGER",
         SE_FN_ROUND,
         {CatCol("u", {SQL_INTEGER, 0, -1, -1, true}), CatNum("1")},
         "SQL_INTEGERu; -; SQL_INTEGERu, SQL_INTEGER"},
        {"SIGN of REAL", SE_FN_SIGN, {CatCol("r", {SQL_REAL})}, "SQL_REAL; -; SQL_REAL"},
        // MOD: the common type of both numbers; exact digits of both.
        {"MOD of DECIMAL(10,2) and DECIMAL(6,4)",
         SE_FN_MOD,
         {CatCol("a", {SQL_DECIMAL, 0, 10, 2}), CatCol("b", {SQL_DECIMAL, 0, 6, 4})},
         "SQL_DECIMAL(12,4); -; SQL_DECIMAL(12,4), SQL_DECIMAL(12,4)"},
        {"MOD of INTEGER and DOUBLE",
         SE_FN_MOD,
         {CatCol("a", {SQL_INTEGER}), CatCol("b", {SQL_DOUBLE})},
         "SQL_DOUBLE; -; SQL_DOUBLE, SQL_DOUBLE"},
        {"MOD of two unsigned INTEGERs",
         SE_FN_MOD,
         {CatCol("a", {SQL_INTEGER, 0, -1, -1, true}), CatCol("b", {SQL_INTEGER, 0, -1, -1, true})},
         "SQL_INTEGERu; -; SQL_INTEGERu, SQL_INTEGERu"},
        {"MOD of text and INTEGER",
         SE_FN_MOD,
         {CatCol("a", {SQL_VARCHAR, 5}), CatNum("7")},
         "SQL_DOUBLE; -; SQL_DOUBLE, SQL_DOUBLE"},
        // IFNULL: the first type, as long as the longer of two texts.
        {"IFNULL of VARCHAR(10) and VARCHAR(40)",
         SE_FN_IFNULL,
         {CatCol("a", {SQL_VARCHAR, 10}), CatCol("b", {SQL_VARCHAR, 40})},
         "SQL_VARCHAR(40/0); -; SQL_VARCHAR(40/0), SQL_VARCHAR(40/0)"},
        {"IFNULL of INTEGER and VARCHAR",
         SE_FN_IFNULL,
         {CatCol("a", {SQL_INTEGER}), CatCol("b", {SQL_VARCHAR, 40})},
         "SQL_INTEGER; -; SQL_INTEGER, SQL_INTEGER"},
        {"IFNULL of VARBINARY(4) and VARBINARY(9)",
         SE_FN_IFNULL,
         {CatCol("a", {SQL_VARBINARY, 4}), CatCol("b", {SQL_VARBINARY, 9})},
         "SQL_VARBINARY; -; SQL_VARBINARY, SQL_VARBINARY"},
        // Timestamps.
        {"CURRENT_TIMESTAMP(3)",
         SE_FN_CURRENT_TIMESTAMP1,
         {CatNum("3")},
         "SQL_TYPE_TIMESTAMP(3); -; SQL_INTEGER"},
        {"CURRENT_TIMESTAMP of a column",
         SE_FN_CURRENT_TIMESTAMP1,
         {CatCol("i", {SQL_INTEGER})},
         "SQL_TYPE_TIMESTAMP(9); -; SQL_INTEGER"},
        {"TIMESTAMPADD of fractions, lower case",
         SE_FN_TIMESTAMPADD,
         {CatText("sql_tsi_frac_second"), CatNum("5"), CatCol("t", {SQL_TYPE_TIMESTAMP, 0, 3})},
         "SQL_TYPE_TIMESTAMP(9); -; SQL_CHAR(256/256), SQL_BIGINT, SQL_TYPE_TIMESTAMP(3)"},
        {"TIMESTAMPADD of days to a date",
         SE_FN_TIMESTAMPADD,
         {CatText("SQL_TSI_DAY"), CatNum("5"), CatCol("d", {SQL_TYPE_DATE})},
         "SQL_TYPE_TIMESTAMP(0); -; SQL_CHAR(256/256), SQL_BIGINT, SQL_TYPE_TIMESTAMP(0)"},
        // A text carries no precision of its own: all nine digits are kept.
        {"TIMESTAMPADD of days to a text",
         SE_FN_TIMESTAMPADD,
         {CatText("SQL_TSI_DAY"), CatNum("5"), CatText("2001-02-03 04:05:06.123")},
         "SQL_TYPE_TIMESTAMP(9); -; SQL_CHAR(256/256), SQL_BIGINT, SQL_TYPE_TIMESTAMP(9)"},
    };
    // The timestamp rows show how precision is chosen: adding fractions to TIMESTAMP(3) widens it
    // to 9, adding days to a date gives 0, and a precision argument that is not a literal gives 9
    // because its value is unknown when the call is typed.
    for (const Case& c : cases)
    {
        const CatDescribed described = Describe(c.m_id, Args(c.m_args), "fn");
        // Not fatal, so one failing row does not hide the rows after it.
        EXPECT_FALSE(described.m_raised.m_raised) << c.m_what << ": " << described.m_raised.m_key;
        EXPECT_EQ(c.m_expected,
                  described.m_result + "; " + described.m_description + "; " + described.m_expected)
            << c.m_what;
    }
}

// Dynamic parameters: a character view of CHAR(255) untyped; a number rule gives DOUBLE; MOD of two
// gives BIGINT; a lone parameter types itself from the others or as INTEGER.
TEST_F(AEScalarFnCatalogueTest, DynamicParametersInTheResultRules)
{
    // Parameters need the fixture's context, so they are given here as positions and made in the
    // loop instead of being written into the rows.
    struct Case
    {
        const char* m_what;
        SEScalarFnID m_id;
        std::vector<int> m_params; // positions (1-based) that are parameters
        CatExprs m_others;         // the other arguments in order
        std::string m_expected;
    };
    // The rows for UCASE and LCASE look alike but differ in the description: UCASE takes over the
    // parameter's name, "desc a1 0", while LCASE leaves it empty. With a DOUBLE beside it, a
    // parameter in MOD follows that type instead of BIGINT.
    const std::vector<Case> cases = {
        {"UCASE of a parameter", SE_FN_UCASE, {1}, {}, "SQL_CHAR(255/255); desc a1 0; SQL_CHAR(255/255)"},
        {"LCASE of a parameter", SE_FN_LCASE, {1}, {}, "SQL_CHAR(255/255); desc  0; SQL_CHAR(255/255)"},
        {"CONCAT of two parameters",
         SE_FN_CONCAT,
         {1, 2},
         {},
         "SQL_WVARCHAR(256/256); desc  0; "
         "SQL_WCHAR(256/256), SQL_WCHAR(256/256)"},
        {"ABS of a parameter", SE_FN_ABS, {1}, {}, "SQL_DOUBLE; -; SQL_DOUBLE"},
        {"SIGN of a parameter", SE_FN_SIGN, {1}, {}, "SQL_DOUBLE; -; SQL_DOUBLE"},
        {"MOD of two parameters", SE_FN_MOD, {1, 2}, {}, "SQL_BIGINT; -; SQL_BIGINT, SQL_BIGINT"},
        {"MOD of a parameter and a DOUBLE",
         SE_FN_MOD,
         {1},
         {CatCol("d", {SQL_DOUBLE})},
         "SQL_DOUBLE; -; SQL_DOUBLE, SQL_DOUBLE"},
    };
    for (const Case& c : cases)
    {
        CatExprs args;
        // Walks through the other arguments in step with the positions below: each position that
        // is not a parameter takes the next one.
        auto other = c.m_others.begin();
        const size_t count = c.m_params.size() + c.m_others.size();
        // For parameters {1} and one other argument the count is 2: position 1 becomes a parameter
        // and position 2 the DOUBLE column.
        for (size_t position = 1; position <= count; ++position)
        {
            const bool isParam = std::find(c.m_params.begin(), c.m_params.end(),
                                           static_cast<int>(position)) != c.m_params.end();
            // The listed positions must be distinct and no larger than the count. Otherwise there
            // would be more free positions than other arguments, and the iterator would run past
            // the end.
            args.push_back(isParam ? Param(static_cast<korva_uint16>(position)) : *other++);
        }
        // The parameter's description is its own column description, named as the test's leaves are.
        if (!args.empty() && (AE_NT_PARAMETER == args[0]->GetNodeType()))
        {
            // Has to happen before the call is described, because the result's description is made
            // from the name the parameter has at that moment. Only the first argument is renamed,
            // the one whose name a description can carry here.
            args[0]->GetColumnMetadata()->m_name = korva_wstring("a1");
        }
        const CatDescribed described = Describe(c.m_id, Args(args), "fn");
        EXPECT_FALSE(described.m_raised.m_raised) << c.m_what << ": " << described.m_raised.m_key;
        EXPECT_EQ(c.m_expected,
                  described.m_result + "; " + described.m_description + "; " + described.m_expected)
            << c.m_what;
    }
}

// A data store's coercion handler decides the common type before the coercion table.
TEST_F(AEScalarFnCatalogueTest, CoercionHandlerAnswersComeFirst)
{
    // Lives on the stack and is only lent to the calls, so that its counter can be read
    // afterwards.
    CatFixedAnswerHandler wide(SQL_WVARCHAR);
    const CatDescribed concat =
        Describe(SE_FN_CONCAT, Args({CatCol("a", {SQL_CHAR, 3}), CatCol("b", {SQL_CHAR, 4})}), "fn", &wide);
    // The handler says only "wide varying text". The lengths 3 and 4 of the arguments still add up
    // to 7, and the length rule then picks WCHAR because 7 is not above 256. So the answer decides
    // between narrow and wide, not the final type.
    EXPECT_EQ("SQL_WCHAR(7/14)", concat.m_result);
    EXPECT_EQ("SQL_WCHAR(3/6), SQL_WCHAR(4/8)", concat.m_expected);
    const CatDescribed replace =
        Describe(SE_FN_REPLACE, Args({CatCol("a", {SQL_CHAR, 3}), CatText("b"), CatText("c")}), "fn", &wide);
    // Both literals and the CHAR column are narrow, so without the handler this would be
    // SQL_VARCHAR(4096/4096).
    EXPECT_EQ("SQL_WVARCHAR(4096/8192)", replace.m_result);
    // REPLACE asks for its first pair and then for that type with the third argument.
    EXPECT_EQ(3, wide.m_calls);
    // INTEGER with DOUBLE gives DOUBLE by the coercion table, so a REAL result can only come from
    // the handler.
    CatFixedAnswerHandler real(SQL_REAL);
    EXPECT_EQ("SQL_REAL",
              Describe(SE_FN_MOD, Args({CatCol("a", {SQL_INTEGER}), CatCol("b", {SQL_DOUBLE})}), "fn", &real)
                  .m_result);
}

// A data store's coercion handler reaches the catalogue through the prepare context.
class CatWideProvider : public DSIExtCustomBehaviorProvider
{
public:
    // Hands a new handler to the provider. The engine below creates the provider, which completes
    // the path from the data store to the catalogue.
    void InitializeCoercionHandler() override { SetCoercionHandler(new CatFixedAnswerHandler(SQL_WVARCHAR)); }
};

// Differs from the ordinary test engine in one hook, the one that supplies the custom behaviour.
class CatWideEngine : public AEContextDoubles::ContextEngine
{
public:
    using ContextEngine::ContextEngine;
    // Returns a new provider at each call and passes its ownership to the caller.
    AutoPtr<DSIExtCustomBehaviorProvider> CreateCustomBehaviorProvider() override
    {
        return AutoPtr<DSIExtCustomBehaviorProvider>(new CatWideProvider());
    }
};

TEST_F(AEScalarFnCatalogueTest, TheStoresCoercionHandlerComesThroughTheContext)
{
    // Needs a chain of its own, because the fixture's context does not use this engine.
    Korva::EngineTest::Chain chain;
    chain.m_connection.SetProperty(Korva::DSI::DSI_MAX_CHAR_LITERAL_LEN,
                                   AttributeData::MakeNewUInt32AttributeData(4000));
    CatWideEngine engine(&chain.m_statement);
    // The context is given pointers to the statement and the engine. It is declared after both, so
    // it is destroyed before them.
    DSIExtDataEngineContext context(&chain.m_statement, &engine);
    AutoPtr<SqlTypeMetadata> result;
    AutoPtr<DSIColumnMetadata> description;
    std::vector<SqlTypeMetadata*> expected;
    // Calls the catalogue directly, since Describe would use the fixture's context. The arguments
    // match the earlier test that passes the handler itself, and so does the expected type.
    Catalogue::MakeNewMetadata(&context, korva_wstring("fn"), SE_FN_CONCAT,
                               Args({CatCol("a", {SQL_CHAR, 3}), CatCol("b", {SQL_CHAR, 4})}), result,
                               description, expected);
    EXPECT_EQ("SQL_WCHAR(7/14)", CatShowType(result.Get()));
    // Without Describe, the test has to free the expected types itself.
    for (SqlTypeMetadata* type : expected)
    {
        delete type;
    }
}

// The errors of the result rules, which run before the arguments are checked.
TEST_F(AEScalarFnCatalogueTest, ResultRulesRefuseWhatCannotBeTyped)
{
    // These errors come from the typing step, before any argument check has run, so the rules
    // cannot rely on checked arguments.
    struct Case
    {
        const char* m_what;
        SEScalarFnID m_id;
        CatExprs m_args;
        std::string m_key;
        // Left empty where the row pins only the key; the loop then makes no statement about the
        // parameters.
        std::vector<std::string> m_params;
    };
    // A precision outside the 16-bit range is reported as the largest signed 16-bit value, so
    // 65539 shows up as 32767 in the error, while 10 is reported as it is. The second parameter is
    // the highest precision allowed.
    const std::vector<Case> cases = {
        {"precision above 9", SE_FN_CURRENT_TIMESTAMP1, {CatNum("10")}, "MaxPrecisionExceeded", {"10", "9"}},
        {"negative precision", SE_FN_CURRENT_TIMESTAMP1, {CatNeg(CatNum("1"))}, "PrecLessThanZero", {}},
        // A precision beyond 16 bits is refused, not wrapped to a small one (65539 would be 3).
        {"precision beyond 16 bits",
         SE_FN_CURRENT_TIMESTAMP1,
         {CatNum("65539")},
         "MaxPrecisionExceeded",
         {"32767", "9"}},
        {"precision that is no integer",
         SE_FN_CURRENT_TIMESTAMP1,
         {CatNum("2.5")},
         "ScalarFnIntegerLiteralConvError",
         {"2.5"}},
        {"unknown interval keyword",
         SE_FN_TIMESTAMPADD,
         {CatText("SQL_TSI_DECADE"), CatNum("1"), CatCol("t", {SQL_TYPE_TIMESTAMP})},
         "InvalidFirstArgForTSAddFn",
         {}},
        {"unknown interval keyword of a difference",
         SE_FN_TIMESTAMPDIFF,
         {CatText("DAY"), CatCol("t", {SQL_TYPE_TIMESTAMP}), CatCol("u", {SQL_TYPE_TIMESTAMP})},
         "InvalidFirstArgForTSDiffFn",
         {}},
        {"types the coercion table refuses",
         SE_FN_CONCAT,
         {CatCol("a", {SQL_INTERVAL_DAY}), CatCol("b", {SQL_INTEGER})},
         "IncompatibleBinaryOperandTypes",
         {}},
        {"count of a case mapping as written",
         SE_FN_LOWER,
         {CatText("a"), CatText("b")},
         "InvalidScalarFnArgCount",
         {"lower"}},
        {"count of SUBSTRING", SE_FN_SUBSTRING3, {CatText("a")}, "InvalidScalarFnArgCount", {"SUBSTRING"}},
    };
    for (const Case& c : cases)
    {
        // All rows pass "lower" as the written name. The LOWER row gets it back in its error, but
        // the SUBSTRING row reports "SUBSTRING", so only some functions repeat the query's
        // spelling.
        const CatDescribed described = Describe(c.m_id, Args(c.m_args), "lower");
        EXPECT_EQ(c.m_key, described.m_raised.m_key) << c.m_what;
        // Guards rows such as the negative precision, where an empty list means "not compared" and
        // not "no parameters".
        if (!c.m_params.empty())
        {
            EXPECT_EQ(c.m_params, described.m_raised.m_params) << c.m_what;
        }
    }
    // The keyword must be a literal: anything else is the builder's fault.
    EXPECT_EQ("InvalidArgument", Describe(SE_FN_TIMESTAMPDIFF, Args({CatCol("k", {SQL_VARCHAR, 10}),
                                                                     CatCol("t", {SQL_TYPE_TIMESTAMP}),
                                                                     CatCol("u", {SQL_TYPE_TIMESTAMP})}))
                                     .m_raised.m_key);
}

// The argument checks: count, then every kind in order, then the literals and domains.
TEST_F(AEScalarFnCatalogueTest, ArgumentChecksRefuseWithTheirErrors)
{
    // Unlike the table for the typing step, an empty key here means that the call must be
    // accepted, and the parameters are compared in every row.
    struct Case
    {
        const char* m_what;
        SEScalarFnID m_id;
        CatExprs m_args;
        std::string m_key; // empty: accepted
        std::vector<std::string> m_params;
        // The name as the query wrote it. The rows for LOWER and UPPER set it, because their count
        // error repeats that spelling, as "Upper" shows.
        const char* m_name = "fn";
    };
    // Shared by several rows. Dates and binary values are types that do not convert to numbers,
    // which makes them fit to provoke kind errors.
    const CatExpr date = CatCol("d", {SQL_TYPE_DATE});
    const CatExpr binary = CatCol("b", {SQL_VARBINARY, 8});
    // Value checks need literals. LOG of a column passes because its value is unknown, and
    // ATAN2(0, column) passes because only two zeros are refused. POWER(2, 2.5) is refused for its
    // exponent, yet POWER(column, 2.5) is accepted, so the exponent is read only when the base is
    // a literal too. In ROUND('a', date) the date's kind is reported first, although 'a' is no
    // number either.
    const std::vector<Case> cases = {
        {"PI with one argument", SE_FN_PI, {CatNum("1")}, "InvalidScalarFnArgCount", {"PI"}},
        {"LOWER with two arguments",
         SE_FN_LOWER,
         {CatText("a"), CatText("b")},
         "InvalidScalarFnArgCount",
         {"lower"},
         "lower"},
        {"UPPER with none", SE_FN_UPPER, {}, "InvalidScalarFnArgCount", {"Upper"}, "Upper"},
        {"LOCATE with four",
         SE_FN_LOCATE3,
         {CatText("a"), CatText("b"), CatNum("1"), CatNum("2")},
         "InvalidScalarFnArgCount",
         {"LOCATE"}},
        // Every type converts to text, so the text kinds take anything.
        {"LENGTH of a number", SE_FN_LENGTH, {CatNum("12345")}, "", {}},
        {"YEAR of a text", SE_FN_YEAR, {CatText("x")}, "", {}},
        {"MONTHNAME of a text", SE_FN_MONTHNAME, {CatText("x")}, "", {}},
        {"DAYOFMONTH of a text", SE_FN_DAYOFMONTH, {CatText("x")}, "ScalarFnLiteralConvError", {"x"}},
        {"HOUR of a time text", SE_FN_HOUR, {CatText("12:30:00")}, "", {}},
        {"DAYOFYEAR of a date that is none",
         SE_FN_DAYOFYEAR,
         {CatText("2001-02-30")},
         "ScalarFnLiteralConvError",
         {"2001-02-30"}},
        {"WEEK of a number", SE_FN_WEEK, {CatNum("5")}, "ScalarFnLiteralConvError", {"5"}},
        {"DAYOFMONTH of a negated date text", SE_FN_DAYOFMONTH, {CatNeg(CatText("2001-02-03"))}, "", {}},
        {"SIN of a text", SE_FN_SIN, {CatText("abc")}, "ScalarFnLiteralConvError", {"abc"}},
        {"SPACE of a text", SE_FN_SPACE, {CatText("x")}, "ScalarFnIntegerLiteralConvError", {"x"}},
        {"REPEAT of a text count",
         SE_FN_REPEAT,
         {CatText("ab"), CatText("x")},
         "ScalarFnIntegerLiteralConvError",
         {"x"}},
        {"SPACE(-3)", SE_FN_SPACE, {CatNeg(CatNum("3"))}, "", {}},
        {"REPEAT('ab', -1)", SE_FN_REPEAT, {CatText("ab"), CatNeg(CatNum("1"))}, "", {}},
        {"kinds before literals",
         SE_FN_ROUND,
         {CatText("a"), date},
         "IncompatibleArgTypeForScalarFn",
         {"SQL_TYPE_DATE", "2", "ROUND"}},
        {"ABS of binary",
         SE_FN_ABS,
         {binary},
         "IncompatibleArgTypeForScalarFn",
         {"SQL_VARBINARY", "1", "ABS"}},
        {"a negated column's kind",
         SE_FN_ABS,
         {CatNeg(binary)},
         "IncompatibleArgTypeForScalarFn",
         {"SQL_VARBINARY", "1", "ABS"}},
        // A type error names the function by its id's name: LOCATE3, SUBSTRING2, RAND1.
        {"LOCATE's start",
         SE_FN_LOCATE3,
         {CatText("a"), CatText("b"), binary},
         "IncompatibleArgTypeForScalarFn",
         {"SQL_VARBINARY", "3", "LOCATE3"}},
        {"SUBSTRING's start",
         SE_FN_SUBSTRING2,
         {CatText("a"), binary},
         "IncompatibleArgTypeForScalarFn",
         {"SQL_VARBINARY", "2", "SUBSTRING2"}},
        {"RAND's seed",
         SE_FN_RAND1,
         {binary},
         "IncompatibleArgTypeForScalarFn",
         {"SQL_VARBINARY", "1", "RAND1"}},
        // Interval keywords.
        {"a day keyword in lower case",
         SE_FN_TIMESTAMPADD,
         {CatText("sql_tsi_day"), CatNum("1"), CatText("2001-01-01")},
         "",
         {}},
        {"no keyword",
         SE_FN_TIMESTAMPADD,
         {CatText("DAY"), CatNum("1"), CatText("2001-01-01")},
         "InvalidFirstArgForTSAddFn",
         {}},
        {"no keyword of a difference",
         SE_FN_TIMESTAMPDIFF,
         {CatText("x"), CatText("2001-01-01"), CatText("2001-01-02")},
         "InvalidFirstArgForTSDiffFn",
         {}},
        {"a difference's third literal",
         SE_FN_TIMESTAMPDIFF,
         {CatText("SQL_TSI_DAY"), CatText("2001-01-01"), CatText("x")},
         "ScalarFnLiteralConvError",
         {"x"}},
        {"an addition's count",
         SE_FN_TIMESTAMPADD,
         {CatText("SQL_TSI_DAY"), CatText("x"), CatText("2001-01-01")},
         "ScalarFnIntegerLiteralConvError",
         {"x"}},
        // IFNULL: the first converts to the second's type.
        {"IFNULL(date, 5)",
         SE_FN_IFNULL,
         {date, CatNum("5")},
         "IncompatibleArgTypeForScalarFn",
         {"SQL_DECIMAL", "2", "IFNULL"}},
        {"IFNULL(5, 'x')", SE_FN_IFNULL, {CatNum("5"), CatText("x")}, "", {}},
        // Domains of literal arguments.
        {"LOG(0)", SE_FN_LOG, {CatNum("0")}, "ScalarFnDomainError", {"LOG"}},
        {"LOG(-5)", SE_FN_LOG, {CatNeg(CatNum("5"))}, "ScalarFnDomainError", {"LOG"}},
        {"LOG('abc')", SE_FN_LOG, {CatText("abc")}, "ScalarFnLiteralConvError", {"abc"}},
        {"LOG10(0)", SE_FN_LOG10, {CatNum("0")}, "ScalarFnDomainError", {"LOG10"}},
        {"SQRT(-0.5)", SE_FN_SQRT, {CatNeg(CatNum("0.5"))}, "ScalarFnDomainError", {"SQRT"}},
        {"SQRT(0)", SE_FN_SQRT, {CatNum("0")}, "", {}},
        {"LOG of a column", SE_FN_LOG, {CatCol("d", {SQL_DOUBLE})}, "", {}},
        {"ACOS(1)", SE_FN_ACOS, {CatNum("1")}, "", {}},
        {"ACOS(1.0001)", SE_FN_ACOS, {CatNum("1.0001")}, "ScalarFnDomainError", {"ACOS"}},
        {"ASIN(-1)", SE_FN_ASIN, {CatNeg(CatNum("1"))}, "", {}},
        {"ASIN(-2)", SE_FN_ASIN, {CatNeg(CatNum("2"))}, "ScalarFnDomainError", {"ASIN"}},
        {"COT(0)", SE_FN_COT, {CatNum("0")}, "ScalarFnDomainError", {"COT"}},
        {"COT(-0)", SE_FN_COT, {CatNeg(CatNum("0"))}, "ScalarFnDomainError", {"COT"}},
        {"ATAN2(0, 0)", SE_FN_ATAN2, {CatNum("0"), CatNum("0")}, "ScalarFnDomainError", {"ATAN2"}},
        {"ATAN2(0, 1)", SE_FN_ATAN2, {CatNum("0"), CatNum("1")}, "", {}},
        {"ATAN2(1, 0)", SE_FN_ATAN2, {CatNum("1"), CatNum("0")}, "", {}},
        {"ATAN2(0, column)", SE_FN_ATAN2, {CatNum("0"), CatCol("d", {SQL_DOUBLE})}, "", {}},
        {"POWER(0, -1)", SE_FN_POWER, {CatNum("0"), CatNeg(CatNum("1"))}, "ScalarFnDomainError", {"POWER"}},
        {"POWER(0, 0)", SE_FN_POWER, {CatNum("0"), CatNum("0")}, "", {}},
        {"POWER(2, -1)", SE_FN_POWER, {CatNum("2"), CatNeg(CatNum("1"))}, "", {}},
        {"POWER(2, 2.5)",
         SE_FN_POWER,
         {CatNum("2"), CatNum("2.5")},
         "ScalarFnIntegerLiteralConvError",
         {"2.5"}},
        {"POWER(column, 2.5)", SE_FN_POWER, {CatCol("d", {SQL_DOUBLE}), CatNum("2.5")}, "", {}},
        {"MOD(5, 0)", SE_FN_MOD, {CatNum("5"), CatNum("0")}, "DivisionByZero", {}},
        {"MOD(5, -0)", SE_FN_MOD, {CatNum("5"), CatNeg(CatNum("0"))}, "DivisionByZero", {}},
        {"MOD(0, 5)", SE_FN_MOD, {CatNum("0"), CatNum("5")}, "", {}},
        {"MOD('x', 2)", SE_FN_MOD, {CatText("x"), CatNum("2")}, "ScalarFnLiteralConvError", {"x"}},
        {"MOD of a binary column",
         SE_FN_MOD,
         {binary, CatNum("2")},
         "IncompatibleArgTypeForScalarFn",
         {"SQL_VARBINARY", "1", "MOD"}},
    };
    for (const Case& c : cases)
    {
        // A row without arguments passes no list, the form a call with empty parentheses has.
        const ErrorExpect::Raised raised = Validate(c.m_id, Args(c.m_args, c.m_args.empty()), c.m_name);
        EXPECT_EQ(c.m_key, raised.m_key) << c.m_what;
        // Accepted rows expect an empty list, which is also what a call that raised nothing
        // leaves.
        EXPECT_EQ(c.m_params, raised.m_params) << c.m_what;
    }
    // The keyword must be a literal as it stands.
    EXPECT_EQ("InvalidArgument", Validate(SE_FN_TIMESTAMPADD, Args({CatNeg(CatText("SQL_TSI_DAY")),
                                                                    CatNum("1"), CatText("2001-01-01")}))
                                     .m_key);
}

TEST_F(AEScalarFnCatalogueTest, ArgumentKindsAcceptTheirTypes)
{
    // Leaves out the function, because acceptance is tested on the kind and the SQL type alone.
    struct Case
    {
        SEFnArgType m_kind;
        korva_int16 m_sqlType;
        bool m_accepted;
    };
    // A kind accepts any type that has a conversion to it, not just its own. Text therefore passes
    // as a number, with its value left to the literal checks, and binary passes as text or
    // datetime but never as a number. Dates and times do not convert to numbers.
    const std::vector<Case> cases = {
        {SE_FN_ARG_CHAR, SQL_INTEGER, true},
        {SE_FN_ARG_CHAR, SQL_VARBINARY, true},
        {SE_FN_ARG_NUMERIC, SQL_VARCHAR, true},
        {SE_FN_ARG_NUMERIC, SQL_VARBINARY, false},
        {SE_FN_ARG_NUMERIC, SQL_TYPE_DATE, false},
        {SE_FN_ARG_APPROX_NUMERIC, SQL_INTEGER, true},
        {SE_FN_ARG_APPROX_NUMERIC, SQL_TYPE_TIME, false},
        {SE_FN_ARG_INTEGER, SQL_DECIMAL, true},
        {SE_FN_ARG_INTEGER, SQL_VARBINARY, false},
        {SE_FN_ARG_DATE, SQL_INTEGER, true},
        {SE_FN_ARG_TIME, SQL_TYPE_TIMESTAMP, true},
        {SE_FN_ARG_DATETIME, SQL_VARBINARY, true},
        {SE_FN_ARG_INTERVAL, SQL_INTERVAL_DAY, true},
        {SE_FN_ARG_EXACT_NUMERIC, SQL_BIGINT, true},
        {SE_FN_ARG_EXACT_NUMERIC, SQL_TYPE_DATE, false},
        {SE_FN_ARG_ANY, SQL_VARBINARY, true},
    };
    for (const Case& c : cases)
    {
        // Calls the single check directly, without an argument list. The function id and the
        // position 2 are needed only for the error's parameters.
        const ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { Catalogue::ValidateArgumentType(SE_FN_ABS, c.m_sqlType, c.m_kind, 2); });
        // Compares the refusal with the opposite of the flag, so that both a missing and a surplus
        // error fail the row.
        EXPECT_EQ(!c.m_accepted, raised.m_raised) << c.m_kind << " " << c.m_sqlType;
        if (raised.m_raised)
        {
            EXPECT_EQ("IncompatibleArgTypeForScalarFn", raised.m_key);
        }
    }
    // A kind outside the enumeration is a mistake in the calling code, so it raises
    // InvalidArgument and not an error about the query's types.
    EXPECT_EQ(
        "InvalidArgument",
        ErrorExpect::Run(
            [] { Catalogue::ValidateArgumentType(SE_FN_ABS, SQL_INTEGER, static_cast<SEFnArgType>(10), 1); })
            .m_key);
    // A number that is no SQL type is reported as such before any question of conversion.
    // SE_FN_ARG_CHAR takes even binary, so the kind is not what causes this refusal.
    EXPECT_EQ(
        "InvalidSqlDataType",
        ErrorExpect::Run([] { Catalogue::ValidateArgumentType(SE_FN_ABS, 4711, SE_FN_ARG_CHAR, 1); }).m_key);
}

TEST_F(AEScalarFnCatalogueTest, CharacterTypeRuleBounds)
{
    // The length is the requested one. It selects among the fixed, varying and long forms, while
    // the SQL type only says whether the text is narrow or wide.
    struct Case
    {
        korva_int16 m_sqlType;
        korva_uint32 m_length;
        std::string m_expected;
    };
    // The rows sit on both sides of each limit: 256 is the last CHAR and 257 the first VARCHAR,
    // 4097 the last VARCHAR and 4098 the first LONGVARCHAR. The declared form is ignored, so
    // LONGVARCHAR of 4097 comes back as VARCHAR. The longest wide text has 2 * 2147483647 =
    // 4294967294 octets, which just fits an unsigned 32-bit number.
    const std::vector<Case> cases = {
        {SQL_VARCHAR, 0, "SQL_CHAR(0/0)"},
        {SQL_VARCHAR, 256, "SQL_CHAR(256/256)"},
        {SQL_CHAR, 257, "SQL_VARCHAR(257/257)"},
        {SQL_LONGVARCHAR, 4097, "SQL_VARCHAR(4097/4097)"},
        {SQL_CHAR, 4098, "SQL_LONGVARCHAR(4098/4098)"},
        {SQL_WVARCHAR, 256, "SQL_WCHAR(256/512)"},
        {SQL_WCHAR, 4097, "SQL_WVARCHAR(4097/8194)"},
        {SQL_WCHAR, 4098, "SQL_WLONGVARCHAR(4098/8196)"},
        {SQL_WLONGVARCHAR, 2147483647, "SQL_WLONGVARCHAR(2147483647/4294967294)"},
        // A type that is no text: wide, 256 characters, whatever length chose the type.
        // The factory's wide encoding here takes one byte a code unit.
        {SQL_INTEGER, 10, "SQL_WCHAR(256/256)"},
        {SQL_INTEGER, 300, "SQL_WVARCHAR(256/256)"},
        {SQL_DOUBLE, 5000, "SQL_WLONGVARCHAR(256/256)"},
    };
    for (const Case& c : cases)
    {
        // The returned smart pointer is a temporary that lives until the end of the whole
        // expression, so the raw pointer is valid while the type is shown.
        EXPECT_EQ(c.m_expected,
                  CatShowType(Catalogue::MakeCharacterTypeMetadata(c.m_sqlType, c.m_length).Get()))
            << c.m_sqlType << " " << c.m_length;
    }
}

TEST_F(AEScalarFnCatalogueTest, LiteralReadersTakeANegationAndRefuseOtherTexts)
{
    // The value can be compared exactly because 2.5 has an exact binary form.
    EXPECT_EQ(-2.5, Catalogue::GetDoubleLiteralValue(CatNeg(CatNum("2.5")).Get()));
    // A quoted number is read like a plain one, so '7' and 7 give the same value.
    EXPECT_EQ(7, Catalogue::GetIntegerLiteralValue(CatText("7").Get()));
    EXPECT_EQ(-12, Catalogue::GetIntegerLiteralValue(CatNeg(CatNum("12")).Get()));
    // 2147483648 is one more than the largest signed 32-bit integer. It is refused and not wrapped
    // to a negative number, and the error quotes the literal.
    const ErrorExpect::Raised tooLarge =
        ErrorExpect::Run([] { Catalogue::GetIntegerLiteralValue(CatNum("2147483648").Get()); });
    EXPECT_EQ("ScalarFnIntegerLiteralConvError", tooLarge.m_key);
    EXPECT_EQ(std::vector<std::string>{"2147483648"}, tooLarge.m_params);
    // The whole text has to be a number. Reading stops being enough once something follows the
    // digits, so "1x" is refused and not taken as 1.
    EXPECT_EQ("ScalarFnLiteralConvError",
              ErrorExpect::Run([] { Catalogue::GetDoubleLiteralValue(CatText("1x").Get()); }).m_key);
}

// Every error the catalogue and the scalar functions raise has a message text.
TEST(AEScalarFnCatalogueMessages, RaisedKeysHaveTexts)
{
    // Reads the message file from the source tree, whose path is fixed when the test is built, so
    // that tree must be present when the test runs.
    std::ifstream file(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US/SQLEngineMessages.xml");
    // Fatal, because with an unreadable file every key below would fail and hide the real cause.
    ASSERT_TRUE(file.good());
    std::stringstream content;
    content << file.rdbuf();
    // A key raised anywhere in the catalogue has to be added here by hand to be covered, as
    // nothing collects them.
    for (const char* key :
         {"ScalarFnDomainError", "ScalarFnRangeError", "IncompatibleArgTypeForScalarFn",
          "ScalarFnLiteralConvError", "ScalarFnIntegerLiteralConvError", "InvalidFirstArgForTSAddFn",
          "InvalidFirstArgForTSDiffFn", "InvalidScalarFnArgCount", "InvalidScalarFnName", "DivisionByZero",
          "IncompatibleBinaryOperandTypes"})
    {
        // The pattern includes both quotes, so a longer key that merely contains this one does not
        // count as a match.
        EXPECT_NE(std::string::npos, content.str().find("Key=\"" + std::string(key) + "\"")) << key;
    }
}
// Each SQLGetInfo bit of the scalar-function masks and the function ODBC names by it (both LOCATE
// bits name LOCATE, the two-argument form and the other), the engine's functions or not.
struct CatOdbcBit
{
    // Belongs to the key: a bit is unique only within its information type. ASCII, CONCAT and the
    // rest are string bits, and the same values occur again among the numeric ones.
    korva_uint16 m_infoType;
    korva_uint32 m_bit;
    // The name ODBC uses for the function, compared as text with the name in the catalogue's row.
    const char* m_name;
};
// Functions that the engine lacks are listed as well, such as DIFFERENCE. A row that reports such
// a bit by mistake is then found under the other name, and the failure shows both names.
const CatOdbcBit CAT_ODBC_BITS[] = {
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_ASCII, "ASCII"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_BIT_LENGTH, "BIT_LENGTH"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_CHAR, "CHAR"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_CHAR_LENGTH, "CHAR_LENGTH"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_CHARACTER_LENGTH, "CHARACTER_LENGTH"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_CONCAT, "CONCAT"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_DIFFERENCE, "DIFFERENCE"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_INSERT, "INSERT"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_LCASE, "LCASE"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_LEFT, "LEFT"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_LENGTH, "LENGTH"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_LOCATE, "LOCATE"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_LOCATE_2, "LOCATE"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_LTRIM, "LTRIM"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_OCTET_LENGTH, "OCTET_LENGTH"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_POSITION, "POSITION"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_REPEAT, "REPEAT"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_REPLACE, "REPLACE"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_RIGHT, "RIGHT"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_RTRIM, "RTRIM"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_SOUNDEX, "SOUNDEX"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_SPACE, "SPACE"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_SUBSTRING, "SUBSTRING"},
    {SQL_STRING_FUNCTIONS, SQL_FN_STR_UCASE, "UCASE"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_ABS, "ABS"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_ACOS, "ACOS"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_ASIN, "ASIN"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_ATAN, "ATAN"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_ATAN2, "ATAN2"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_CEILING, "CEILING"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_COS, "COS"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_COT, "COT"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_DEGREES, "DEGREES"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_EXP, "EXP"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_FLOOR, "FLOOR"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_LOG, "LOG"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_LOG10, "LOG10"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_MOD, "MOD"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_PI, "PI"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_POWER, "POWER"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_RADIANS, "RADIANS"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_RAND, "RAND"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_ROUND, "ROUND"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_SIGN, "SIGN"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_SIN, "SIN"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_SQRT, "SQRT"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_TAN, "TAN"},
    {SQL_NUMERIC_FUNCTIONS, SQL_FN_NUM_TRUNCATE, "TRUNCATE"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_CURRENT_DATE, "CURRENT_DATE"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_CURRENT_TIME, "CURRENT_TIME"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_CURRENT_TIMESTAMP, "CURRENT_TIMESTAMP"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_CURDATE, "CURDATE"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_CURTIME, "CURTIME"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_DAYNAME, "DAYNAME"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_DAYOFMONTH, "DAYOFMONTH"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_DAYOFWEEK, "DAYOFWEEK"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_DAYOFYEAR, "DAYOFYEAR"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_EXTRACT, "EXTRACT"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_HOUR, "HOUR"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_MINUTE, "MINUTE"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_MONTH, "MONTH"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_MONTHNAME, "MONTHNAME"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_NOW, "NOW"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_QUARTER, "QUARTER"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_SECOND, "SECOND"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_TIMESTAMPADD, "TIMESTAMPADD"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_TIMESTAMPDIFF, "TIMESTAMPDIFF"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_WEEK, "WEEK"},
    {SQL_TIMEDATE_FUNCTIONS, SQL_FN_TD_YEAR, "YEAR"},
    {SQL_SYSTEM_FUNCTIONS, SQL_FN_SYS_DBNAME, "DATABASE"},
    {SQL_SYSTEM_FUNCTIONS, SQL_FN_SYS_IFNULL, "IFNULL"},
    {SQL_SYSTEM_FUNCTIONS, SQL_FN_SYS_USERNAME, "USER"},
    {SQL_CONVERT_FUNCTIONS, SQL_FN_CVT_CAST, "CAST"},
    {SQL_CONVERT_FUNCTIONS, SQL_FN_CVT_CONVERT, "CONVERT"},
};

// A row's bit is one that ODBC gives a function of the row's name, so that a function never
// reports another's bit; the two forms of LOCATE have a bit each, which ODBC gives the
// two-argument form and the three-argument one.
TEST(AEScalarFnCatalogueMasks, EachRowReportsTheBitOfItsName)
{
    const AEScalarFnRule* rules = AEGetScalarFnRules();
    for (korva_uint32 i = 0; i < AE_SCALAR_FN_RULE_COUNT; ++i)
    {
        const AEScalarFnRule& rule = rules[i];
        // An information type of 0 marks a function without a bit of its own, so there is nothing
        // to compare.
        if (0 == rule.m_info.m_infoType)
        {
            continue;
        }
        const CatOdbcBit* found = nullptr;
        for (const CatOdbcBit& bit : CAT_ODBC_BITS)
        {
            // Both fields must match, since the same bit value means another function under
            // another information type. No early exit is needed because each pair occurs once.
            if ((bit.m_infoType == rule.m_info.m_infoType) && (bit.m_bit == rule.m_info.m_bit))
            {
                found = &bit;
            }
        }
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(nullptr, found) << rule.m_name << ": no bit of ODBC's";
        EXPECT_STREQ(found->m_name, rule.m_name);
    }
    // The loop cannot notice the two bits being swapped, because both entries are named LOCATE.
    // These two lines fix which form has which.
    EXPECT_EQ(static_cast<korva_uint32>(SQL_FN_STR_LOCATE_2), AEGetScalarFnRule(SE_FN_LOCATE2).m_info.m_bit);
    EXPECT_EQ(static_cast<korva_uint32>(SQL_FN_STR_LOCATE), AEGetScalarFnRule(SE_FN_LOCATE3).m_info.m_bit);
    // An information type that covers no scalar functions gives an empty mask. So does 0, although
    // rows without a bit carry that value as their type.
    EXPECT_EQ(0u, SEGetScalarFnInfoMask(SQL_AGGREGATE_FUNCTIONS));
    EXPECT_EQ(0u, SEGetScalarFnInfoMask(0));
}

// A data store that says nothing answers the DSI connection's own masks: they claim no function
// the engine's catalogue does not compute.
TEST(AEScalarFnCatalogueMasks, TheDataStoreDefaultsClaimOnlyTheEnginesFunctions)
{
    // No property is set on it, so the values read below are the defaults.
    Korva::DSITest::TestConnection connection;
    // Pairs the connection's property key with the SQLGetInfo type of the same mask, as the two
    // sides number them separately.
    const std::pair<Korva::DSI::DSIConnPropertyKey, korva_uint16> masks[] = {
        {Korva::DSI::DSI_STRING_FUNCTIONS, SQL_STRING_FUNCTIONS},
        {Korva::DSI::DSI_NUMERIC_FUNCTIONS, SQL_NUMERIC_FUNCTIONS},
        {Korva::DSI::DSI_TIMEDATE_FUNCTIONS, SQL_TIMEDATE_FUNCTIONS},
        {Korva::DSI::DSI_SYSTEM_FUNCTIONS, SQL_SYSTEM_FUNCTIONS},
        {Korva::DSI::DSI_CONVERT_FUNCTIONS, SQL_CONVERT_FUNCTIONS},
    };
    for (const auto& mask : masks)
    {
        const korva_uint32 claimed = connection.GetProperty(mask.first)->GetUInt32Value();
        // An empty mask would pass the next check without claiming anything, so the default must
        // name at least one function of each group.
        EXPECT_NE(0u, claimed) << mask.second;
        // Leaves the bits that are claimed but not computed. With a claim of 0110 and an engine
        // mask of 0100 the rest is 0010, a function the engine does not have. The engine may
        // compute more than the default claims.
        EXPECT_EQ(0u, claimed & ~SEGetScalarFnInfoMask(mask.second)) << mask.second;
    }
}
} // namespace ZEVO_UNITY_ID
