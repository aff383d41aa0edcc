// The ZevoQL generator on algebraic trees built by hand: the exact texts of query blocks, values
// and conditions, the generated names, the ZevoQL forms, parameters written into the text, the
// refusals, and the base generator's own texts.
#include "CapturingLogger.h"
#include "FakeZevoClient.h"
#include "SQLizerTreeFixture.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEDummyTable.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "SQLEngine/SEAggrFunctionID.h"
#include "dsi/Data/IParameterSource.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "zevo/SQLizer/DravoAETreeXmlGenerator.h"
#include "zevo/SQLizer/DravoSQLizer.h"
#include "zevo/SQLizer/SQLizerAETreeAnalyzer.h"
#include "zevo/SQLizer/SQLizerBase.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

#include <gtest/gtest.h>

#include <sqlext.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace SQLizerTreeFixture;
using Korva::Dravo::DravoSQLizer;

// The name generated for a table default.<name> without an alias.
std::string GenDefaultTableName(const std::string& in_table)
{
    // Each byte of "default_" plus the table name becomes two lower-case hex digits, high half
    // first: "t" gives c_64656661756c745f74, since "default_t" is the bytes 64 65 66 61 75 6c 74
    // 5f 74.
    std::string hex;
    // The loop variable is unsigned so that a byte above 0x7F stays positive; a negative value
    // shifted right would index before the start of DIGITS.
    for (unsigned char c : "default_" + in_table)
    {
        static const char* const DIGITS = "0123456789abcdef";
        hex += DIGITS[c >> 4];
        hex += DIGITS[c & 0xF];
    }
    // The name holds nothing but letters, digits and one underscore, so whatever the table is
    // called it needs no escaping between backquotes.
    return "c_" + hex;
}

// These are computed once, before the tests run. They hold only for tables without a correlation
// name: a table given the name x is expected as c_78 instead.
const std::string GenT = GenDefaultTableName("t");
const std::string GenU = GenDefaultTableName("u");
const std::string GenV = GenDefaultTableName("v");

// One parameter value of one set.
class GenParameterSource : public Korva::DSI::IParameterSource
{
public:
    // in_bytes is the raw buffer GetInputData hands out, laid out as in_sqlType wants it. A NULL
    // value is made with no bytes and in_isNull set; in_encoding matters to the text types.
    GenParameterSource(korva_int16 in_sqlType, std::vector<unsigned char> in_bytes, bool in_isNull = false,
                       bool in_isUnsigned = false,
                       Korva::Support::EncodingType in_encoding = Korva::Support::ENC_UTF8)
        : m_sqlType(in_sqlType), m_bytes(std::move(in_bytes)), m_isNull(in_isNull),
          m_isUnsigned(in_isUnsigned), m_encoding(in_encoding)
    {
    }

    // Copies the memory of in_value as it lies, in the byte order of the machine, so the size of T
    // is also the length reported: a korva_int16 gives 2 bytes, a double 8. T has to match
    // in_sqlType, because nothing here converts between them.
    template <typename T>
    static GenParameterSource Of(korva_int16 in_sqlType, T in_value, bool in_isUnsigned = false)
    {
        std::vector<unsigned char> bytes(sizeof(T));
        std::memcpy(bytes.data(), &in_value, sizeof(T));
        return GenParameterSource(in_sqlType, bytes, false, in_isUnsigned);
    }

    // The bytes are taken by length and not up to a terminator, so a text with a zero byte inside,
    // such as "a\0b\r\n" built with length 5, keeps all five bytes.
    static GenParameterSource Text(const std::string& in_text)
    {
        return GenParameterSource(SQL_VARCHAR, std::vector<unsigned char>(in_text.begin(), in_text.end()));
    }

    korva_int32 GetIntervalPrecision() override { return 0; }
    // The length is a count of bytes for text as well, not of characters: the two UTF-16
    // characters used below report 4.
    korva_uint32 GetLength() override { return static_cast<korva_uint32>(m_bytes.size()); }
    korva_wstring GetName() override { return korva_wstring(); }
    korva_int32 GetNumPrecRadix() override { return 10; }
    Korva::DSI::DSIParameterType GetParameterType() override { return Korva::DSI::DSI_PARAM_INPUT; }
    // Precision and scale stay 0 for decimals too, so the DECIMAL(26,4) expected below has to come
    // from the value itself and not from what the source declares.
    korva_int16 GetPrecision() override { return 0; }
    korva_int16 GetScale() override { return 0; }
    Korva::Support::EncodingType GetEncoding() override { return m_encoding; }
    korva_int16 GetSqlType() override { return m_sqlType; }
    Korva::DSI::DSINullable IsNullable() override { return Korva::DSI::DSI_NULLABLE; }
    bool IsUnsigned() override { return m_isUnsigned; }
    // Fixed at 1, which is the parameter number the refusals below expect as the first parameter
    // of their messages.
    korva_uint16 GetParameterNumber() override { return 1; }
    bool IsCaseSensitive() override { return false; }
    bool IsUnnamed() override { return true; }
    // The setters are empty: a source keeps the type, bytes and flags it was built with, so
    // nothing the generator sets on it can change a later case.
    void SetCaseSensitive(bool) override {}
    void SetIntervalPrecision(korva_int32) override {}
    void SetLength(korva_uint32) override {}
    void SetName(const korva_wstring&) override {}
    void SetParameterType(Korva::DSI::DSIParameterType) override {}
    void SetPrecision(korva_int16) override {}
    void SetScale(korva_int16) override {}
    void SetEncoding(Korva::Support::EncodingType) override {}
    void SetNullable(Korva::DSI::DSINullable) override {}
    void SetSQLType(korva_int16) override {}
    void SetUnnamed(bool) override {}
    korva_uint32 GetOctetLength() override { return static_cast<korva_uint32>(m_bytes.size()); }
    bool HasBindingChanged() override { return false; }
    void SetUnsigned(bool) override {}
    Korva::Support::SqlData* GetSqlDataForOutput() override { return nullptr; }
    bool IsPushedValue() override { return false; }
    bool IsNull() override { return m_isNull; }
    bool IsInputDefaultValue() override { return false; }
    // For a NULL value the result is a null pointer and out_length is left as it was, so a caller
    // must test the pointer or IsNull before it uses the length. Otherwise the pointer leads into
    // m_bytes and lasts as long as this source is neither changed nor destroyed.
    const void* GetInputData(korva_uint32& out_length) override
    {
        if (m_isNull)
        {
            return nullptr;
        }
        out_length = static_cast<korva_uint32>(m_bytes.size());
        return m_bytes.data();
    }
    // No typed value is offered, which leaves GetInputData as the one way to the value.
    Korva::Support::SqlData* GetInputSqlData() override { return nullptr; }

private:
    korva_int16 m_sqlType;
    std::vector<unsigned char> m_bytes;
    bool m_isNull;
    bool m_isUnsigned;
    Korva::Support::EncodingType m_encoding;
};

// Each test gets a fresh tree builder, client, cache and log, as the framework builds a new
// fixture object for every test. A test builds a tree by hand, hands the query to Generate or
// ExpectRefused and compares the whole text, blanks included.
class DravoSQLizerTest : public ::testing::Test
{
protected:
    // The generator over in_query; in_sql (when given) is parsed for the SELECT * decision.
    std::unique_ptr<DravoSQLizer> Generator(AEQuery* in_query, const std::string& in_sql = "")
    {
        // Without in_sql the generator gets an empty parse tree. The SQL text serves the star
        // decision and is not turned into the tree: in_query is what gets written, even where the
        // two disagree.
        AutoPtr<PSRootParseNode> parseTree;
        if (!in_sql.empty())
        {
            parseTree =
                AutoPtr<PSRootParseNode>(PSParser::Parse(m_tree.Connection(), korva_wstring(in_sql), false));
        }
        // The query goes in as a raw pointer and the caller goes on owning it, so a test must keep
        // its AutoPtr<AEQuery> alive for as long as it uses the generator.
        return std::unique_ptr<DravoSQLizer>(new DravoSQLizer(in_query, parseTree, &m_log, m_cache));
    }

    // Builds a new generator for every call, so no generated name is carried over from an earlier
    // text. Tests that check what one generator does over several runs call Generator and keep the
    // result.
    std::string Generate(AEQuery* in_query, const std::string& in_sql = "")
    {
        std::string text;
        Generator(in_query, in_sql)->Generate(text);
        return text;
    }

    // Expects the generation to fail with the message key in_key and to leave the output string
    // alone. An empty in_firstParam means that the message parameters are not looked at.
    void ExpectRefused(AEQuery* in_query, const std::string& in_key, const std::string& in_firstParam = "")
    {
        std::string text = "untouched";
        // Built outside ErrorExpect::Run, so an error raised by the constructor would fail the
        // test instead of passing for the refusal.
        std::unique_ptr<DravoSQLizer> generator = Generator(in_query);
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { generator->Generate(text); });
        ASSERT_TRUE(raised.m_raised) << in_key;
        EXPECT_EQ(in_key, raised.m_key);
        if (!in_firstParam.empty())
        {
            // front() on an empty vector is undefined, so this has to be an ASSERT, which leaves
            // the helper at once.
            ASSERT_FALSE(raised.m_params.empty());
            EXPECT_EQ(in_firstParam, raised.m_params.front());
        }
        // The output must still hold the text it started with: a failed generation may not leave
        // half a statement in the caller's string.
        EXPECT_EQ("untouched", text);
    }

    // SELECT <columns of t> FROM default.t with the given columns and select-list makers.
    AutoPtr<AETable> TableT(const std::string& in_corName = "")
    {
        // The order of the columns is the index m_tree.Col takes: 0 is a, 1 is b and 2 is s, the
        // character column.
        return m_tree.Table("default", "t", {{"a", SQL_INTEGER}, {"b", SQL_INTEGER}, {"s", SQL_VARCHAR}},
                            in_corName);
    }

    // SELECT a FROM default.t WHERE s = ?
    AutoPtr<AEQuery> ParameterQuery()
    {
        AutoPtr<AETable> t = TableT();
        // The raw pointer is taken before Detach gives the table to the tree, because the columns
        // still have to name it. Function arguments are evaluated in no fixed order, so asking t
        // itself inside the call below could come after it has let go of the table. The other
        // tests take their raw pointers for the same reason.
        AETable* table = t.Get();
        SharedPtr<AEValueExpr> parameter(new AEParameter(1, false, m_tree.Context()));
        return m_tree.Query(m_tree.Project(
            m_tree.Where(AutoPtr<AERelationalExpr>(t.Detach()), m_tree.Eq(m_tree.Col(table, 2), parameter)),
            {m_tree.Col(table, 0)}));
    }

    GenTreeBuilder m_tree;
    FakeZevoClient m_client;
    // Built from m_client, so it must stay declared after it: members are constructed in the order
    // of declaration and destroyed in reverse.
    Korva::Dravo::DravoMetadataCache m_cache{m_client};
    CapturingLogger m_log;
};

// Columns are qualified by the table's generated name, never by its own. Select-list items without
// a name share the alias c_43, and repeats get a counter: the first is c_43, the second c_43_0, a
// third c_43_1.
TEST_F(DravoSQLizerTest, SelectListsTablesAndWhereClauses)
{
    {
        AutoPtr<AETable> t = TableT();
        AETable* table = t.Get();
        AutoPtr<AEQuery> query = m_tree.Query(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()),
                                                             {m_tree.Col(table, 0), m_tree.Col(table, 1)}));
        // The blanks are part of what is compared: two between the table and its alias, and one at
        // the end.
        EXPECT_EQ("SELECT `" + GenT + "`.`a` AS `c_43`, `" + GenT +
                      "`.`b` AS `c_43_0` FROM `default`.`t`  `" + GenT + "` ",
                  Generate(query.Get()));
    }
    {
        // A WHERE condition ends in two blanks; the statement's alias x becomes c_78.
        AutoPtr<AETable> t = TableT("x");
        AETable* table = t.Get();
        // The condition sits in the tree between the table and the project node; the text puts it
        // after FROM all the same.
        AutoPtr<AEQuery> query =
            m_tree.Query(m_tree.Project(m_tree.Where(AutoPtr<AERelationalExpr>(t.Detach()),
                                                     m_tree.Eq(m_tree.Col(table, 0), m_tree.Int("1"))),
                                        {m_tree.Col(table, 0)}));
        EXPECT_EQ("SELECT `c_78`.`a` AS `c_43` FROM `default`.`t`  `c_78` WHERE (`c_78`.`a` = 1)  ",
                  Generate(query.Get()));
    }
}

// The tree is the same in all three cases, a project of a and b over t, and only the SQL text
// beside it differs. So what makes the difference between "*" and a written list is the parse
// tree.
TEST_F(DravoSQLizerTest, StarIsKeptForAPlainOneTableQuery)
{
    // The third text would give three columns if it were run, yet two are expected, because the
    // list is written from the tree and the tree has two items.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SELECT * FROM t", "SELECT * FROM `default`.`t`  `" + GenT + "` "},
        {"SELECT t.* FROM t", "SELECT * FROM `default`.`t`  `" + GenT + "` "},
        // Two select-list items: the list is written in full.
        {"SELECT *, a FROM t", "SELECT `" + GenT + "`.`a` AS `c_43`, `" + GenT +
                                   "`.`b` AS `c_43_0` FROM `default`.`t`  `" + GenT + "` "},
    };
    for (const std::pair<std::string, std::string>& c : cases)
    {
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}, {"b", SQL_INTEGER}});
        AETable* table = t.Get();
        AutoPtr<AEQuery> query = m_tree.Query(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()),
                                                             {m_tree.Col(table, 0), m_tree.Col(table, 1)}));
        EXPECT_EQ(c.second, Generate(query.Get(), c.first)) << c.first;
    }
}

TEST_F(DravoSQLizerTest, OrderByNamesTheSelectListAliasEvenAfterAStar)
{
    // ORDER BY writes the item's alias, so the select list cannot become "*".
    AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
    AETable* table = t.Get();
    // A sort specification is a select-list position and a flag, false for descending: {0, false}
    // sorts by the first item and is written as DESC.
    AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(
        new AESort(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Col(table, 0)}),
                   AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>{{0, false}}), 1)));
    EXPECT_EQ("SELECT `" + GenT + "`.`a` AS `c_43` FROM `default`.`t`  `" + GenT + "`  ORDER BY `c_43` DESC ",
              Generate(query.Get(), "SELECT * FROM t ORDER BY a DESC"));
}

// A value of the select list over default.t: its text, followed by its alias.
struct GenValueCase
{
    // Shown when a comparison fails, to tell the cases apart; it takes no part in the generation.
    const char* m_name;
    // A function and not a finished value, since a column must refer to the very table object in
    // the tree, and the loop builds a new table for each case.
    std::function<SharedPtr<AEValueExpr>(GenTreeBuilder&, AETable*)> m_make;
    // Holds the value alone; the loop adds SELECT, the alias and the FROM clause. The refused
    // values leave it empty, as they have no text.
    std::string m_text;
};

// Builds a scalar function call. in_resultType is what a CAST is written to, as its argument list
// holds just the value: SQL_INTEGER gives AS INT. in_arguments may be an empty pointer for a
// function that takes none.
SharedPtr<AEValueExpr> GenScalarFn(const std::string& in_name, SEScalarFnID in_id, korva_int16 in_resultType,
                                   AutoPtr<AEValueList> in_arguments)
{
    // Left empty: these calls state no expected argument types.
    std::vector<Korva::Support::SqlTypeMetadata*> expected;
    return SharedPtr<AEValueExpr>(new AEScalarFn(
        korva_wstring(in_name), in_id,
        AutoPtr<Korva::Support::SqlTypeMetadata>(
            Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                ->CreateNewSqlTypeMetadata(in_resultType, false, Korva::Support::TDW_BUFFER_OWNED)),
        AutoPtr<Korva::DSI::DSIColumnMetadata>(new Korva::DSI::DSIColumnMetadata()), in_arguments, expected));
}

TEST_F(DravoSQLizerTest, ValueTexts)
{
    // In strings the special characters get a backslash, so O'Brien is written 'O\'Brien'; in
    // names a backquote is doubled instead. A date is completed with midnight and a time with the
    // day 1970-01-01, so all three literal kinds become a full timestamp. The 8 in the second case
    // is the exact length of its string: a, newline, b, backslash, c, tab, d and the double quote.
    const std::vector<GenValueCase> cases = {
        {"quote in a string",
         [](GenTreeBuilder& b, AETable*) { return b.Lit(PS_LITERAL_CHARSTR, "O'Brien"); }, "'O\\'Brien'"},
        {"control characters and backslash",
         [](GenTreeBuilder& b, AETable*)
         { return b.Lit(PS_LITERAL_CHARSTR, std::string("a\nb\\c\td\"", 8)); },
         "'a\\nb\\\\c\\td\\\"'"},
        {"bytes above 0x7F copied",
         [](GenTreeBuilder& b, AETable*) { return b.Lit(PS_LITERAL_CHARSTR, "caf\xc3\xa9"); },
         "'caf\xc3\xa9'"},
        {"number as written", [](GenTreeBuilder& b, AETable*) { return b.Lit(PS_LITERAL_DECIMAL, "12.50"); },
         "12.50"},
        {"date", [](GenTreeBuilder& b, AETable*) { return b.Lit(PS_LITERAL_DATE, "2014-01-02"); },
         "from_utc_timestamp('2014-01-02 00:00:00', 'UTC+00:00')"},
        {"time", [](GenTreeBuilder& b, AETable*) { return b.Lit(PS_LITERAL_TIME, "10:11:12"); },
         "from_utc_timestamp('1970-01-01 10:11:12', 'UTC+00:00')"},
        {"timestamp",
         [](GenTreeBuilder& b, AETable*) { return b.Lit(PS_LITERAL_TIMESTAMP, "2014-01-02 10:11:12.5"); },
         "from_utc_timestamp('2014-01-02 10:11:12.5', 'UTC+00:00')"},
        {"arithmetic nests in parentheses",
         [](GenTreeBuilder& b, AETable* t)
         {
             // The product is built first to become the right operand of the sum. Each operator
             // node writes its own pair of parentheses, so the shape of the tree, not operator
             // precedence, decides the grouping in the text.
             SharedPtr<AEValueExpr> product(new AEMultiply(b.Coercion(), b.Col(t, 1), b.Int("2")));
             return SharedPtr<AEValueExpr>(new AEAdd(b.Coercion(), b.Col(t, 0), product));
         },
         "(`" + GenT + "`.`a` + (`" + GenT + "`.`b` * 2))"},
        {"negation",
         [](GenTreeBuilder& b, AETable* t) { return SharedPtr<AEValueExpr>(new AENegate(b.Col(t, 0))); },
         "(- `" + GenT + "`.`a`)"},
        {"NULL", [](GenTreeBuilder&, AETable*) { return SharedPtr<AEValueExpr>(new AENull()); }, "NULL"},
        {"MOD keeps the dividend's sign",
         [](GenTreeBuilder& b, AETable* t) {
             // The function is written as the % operator and its name is dropped, unlike ucase
             // further down, which keeps its name as given.
             return GenScalarFn("MOD", SE_FN_MOD, SQL_INTEGER, b.List({b.Col(t, 0), b.Int("3")}));
         },
         "(`" + GenT + "`.`a` % 3)"},
        {"CONVERT to VARCHAR",
         [](GenTreeBuilder& b, AETable* t)
         {
             // The type literal is the second argument of CONVERT, but it does not appear as an
             // argument in the text; it shows only as the STRING that the value is cast to.
             return GenScalarFn("CONVERT", SE_FN_CONVERT, SQL_VARCHAR,
                                b.List({b.Col(t, 0), b.Lit(PS_LITERAL_DATATYPE, "SQL_VARCHAR")}));
         },
         "CAST(`" + GenT + "`.`a` AS STRING)"},
        {"CAST to INTEGER",
         [](GenTreeBuilder& b, AETable* t)
         { return GenScalarFn("cast", SE_FN_CAST, SQL_INTEGER, b.List({b.Col(t, 2)})); },
         "CAST(`" + GenT + "`.`s` AS INT)"},
        {"function by its written name",
         [](GenTreeBuilder& b, AETable* t)
         { return GenScalarFn("ucase", SE_FN_UCASE, SQL_VARCHAR, b.List({b.Col(t, 2)})); },
         "ucase(`" + GenT + "`.`s`)"},
        {"function without arguments",
         [](GenTreeBuilder&, AETable*)
         { return GenScalarFn("PI", SE_FN_PI, SQL_DOUBLE, AutoPtr<AEValueList>()); },
         "PI()"},
    };
    for (const GenValueCase& c : cases)
    {
        // Table and query are built again for each case, because the query takes the table over.
        AutoPtr<AETable> t = TableT();
        AETable* table = t.Get();
        AutoPtr<AEQuery> query =
            m_tree.Query(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {c.m_make(m_tree, table)}));
        // Each case selects one item, so its alias is c_43 whatever the value is.
        EXPECT_EQ("SELECT " + c.m_text + " AS `c_43` FROM `default`.`t`  `" + GenT + "` ",
                  Generate(query.Get()))
            << c.m_name;
    }
}

// A value that cannot be written must stop the whole statement. The types are the point of the
// first two cases: CAST to INTEGER and CONVERT to VARCHAR are written above, while DATE and
// DECIMAL as targets are refused.
TEST_F(DravoSQLizerTest, RefusedValues)
{
    const std::vector<std::pair<GenValueCase, std::string>> cases = {
        {{"CONVERT to DATE",
          [](GenTreeBuilder& b, AETable* t)
          { return GenScalarFn("CONVERT", SE_FN_CONVERT, SQL_TYPE_DATE, b.List({b.Col(t, 2)})); },
          ""},
         "DravoUnsupportSQLType"},
        {{"CAST to DECIMAL",
          [](GenTreeBuilder& b, AETable* t)
          { return GenScalarFn("CAST", SE_FN_CAST, SQL_DECIMAL, b.List({b.Col(t, 0)})); },
          ""},
         "DravoUnsupportSQLType"},
        {{"DEFAULT", [](GenTreeBuilder&, AETable*) { return SharedPtr<AEValueExpr>(new AEDefault()); }, ""},
         "InvalidOperation"},
    };
    for (const std::pair<GenValueCase, std::string>& c : cases)
    {
        AutoPtr<AETable> t = TableT();
        AETable* table = t.Get();
        AutoPtr<AEQuery> query = m_tree.Query(
            m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {c.first.m_make(m_tree, table)}));
        // Two of the cases share one message key, so the key that ExpectRefused prints would not
        // tell which of them failed.
        SCOPED_TRACE(c.first.m_name);
        ExpectRefused(query.Get(), c.second);
    }
}

// A WHERE condition over default.t and, where it needs one, default.u.
struct GenConditionCase
{
    // Also read by the loop: a name containing EXISTS tells it that the maker has put the table u
    // into its tree.
    const char* m_name;
    // The tables passed are default.t, already in the tree, and default.u, which a maker may use
    // or leave alone.
    std::function<AutoPtr<AEBooleanExpr>(GenTreeBuilder&, AETable*, AETable*)> m_make;
    std::string m_text;
    // The alias of the outer select-list item. It is c_43 unless a subquery in the condition has
    // taken that name first, which leaves c_43_0 for the outer item.
    std::string m_alias = "c_43";
};

TEST_F(DravoSQLizerTest, ConditionTexts)
{
    // Only column a of t is spelled out here, as nearly every condition uses it; b and s are
    // written in full where they occur.
    const std::string a = "`" + GenT + "`.`a`";
    const std::vector<GenConditionCase> cases = {
        {"not equal",
         [](GenTreeBuilder& b, AETable* t, AETable*) { return b.Cmp(SE_COMP_NE, b.Col(t, 0), b.Int("1")); },
         "(" + a + " != 1)"},
        {"NOT writes itself once",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         { return AutoPtr<AEBooleanExpr>(new AENot(b.Eq(b.Col(t, 0), b.Int("1")))); },
         "(NOT (" + a + " = 1))"},
        {"NOT over NOT",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         {
             // The two negations are not cancelled against each other: each NOT writes itself and
             // its own parentheses.
             return AutoPtr<AEBooleanExpr>(
                 new AENot(AutoPtr<AEBooleanExpr>(new AENot(b.Eq(b.Col(t, 0), b.Int("1"))))));
         },
         "(NOT (NOT (" + a + " = 1)))"},
        {"NOT over AND",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         {
             // The negation stays in front of the whole conjunction; it is not moved into the two
             // comparisons, and so AND does not turn into OR.
             return AutoPtr<AEBooleanExpr>(new AENot(AutoPtr<AEBooleanExpr>(
                 new AEAnd(b.Eq(b.Col(t, 0), b.Int("1")), b.Eq(b.Col(t, 1), b.Int("2"))))));
         },
         "(NOT ((" + a + " = 1) AND (`" + GenT + "`.`b` = 2)))"},
        {"IN without parentheses around it",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         {
             // The right operand is passed as a plain AENode, so the list of values is detached
             // and wrapped again under that type.
             return AutoPtr<AEBooleanExpr>(
                 new AEInPredicate(b.Coercion(), b.List({b.Col(t, 0)}),
                                   AutoPtr<AENode>(b.List({b.Int("1"), b.Int("2")}).Detach())));
         },
         a + " IN (1, 2)"},
        {"NOT IN",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         {
             // NOT does not stand in front of IN but moves inside the predicate. The pair of
             // parentheses around the result is the one NOT writes, since IN alone has none.
             return AutoPtr<AEBooleanExpr>(new AENot(AutoPtr<AEBooleanExpr>(
                 new AEInPredicate(b.Coercion(), b.List({b.Col(t, 0)}),
                                   AutoPtr<AENode>(b.List({b.Int("1"), b.Int("2")}).Detach())))));
         },
         "(" + a + " NOT IN (1, 2))"},
        {"IS NULL ends in a blank",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         { return AutoPtr<AEBooleanExpr>(new AENullPredicate(b.List({b.Col(t, 0)}))); },
         "(" + a + " IS NULL )"},
        {"IS NOT NULL",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         {
             // Two pairs of parentheses here: one from the NULL predicate, as in the case above,
             // and one from the NOT around it. The blank before the inner closing parenthesis
             // belongs to the predicate's text.
             return AutoPtr<AEBooleanExpr>(
                 new AENot(AutoPtr<AEBooleanExpr>(new AENullPredicate(b.List({b.Col(t, 0)})))));
         },
         "((" + a + " IS NOT NULL ))"},
        {"LIKE with an escape",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         {
             // The escape is a single backslash. It is written by the same rule as any other
             // string, so the text has two backslashes between the quotes.
             return AutoPtr<AEBooleanExpr>(new AELikePredicate(b.Coercion(), b.Col(t, 2),
                                                               b.Lit(PS_LITERAL_CHARSTR, "a%"),
                                                               b.Lit(PS_LITERAL_CHARSTR, "\\")));
         },
         "(`" + GenT + "`.`s` LIKE 'a%' ESCAPE '\\\\')"},
        {"NOT LIKE without an escape",
         [](GenTreeBuilder& b, AETable* t, AETable*)
         {
             // An empty pointer in place of the escape means that the statement gave none, and no
             // ESCAPE clause is written.
             return AutoPtr<AEBooleanExpr>(new AENot(AutoPtr<AEBooleanExpr>(new AELikePredicate(
                 b.Coercion(), b.Col(t, 2), b.Lit(PS_LITERAL_CHARSTR, "a%"), SharedPtr<AEValueExpr>()))));
         },
         "((`" + GenT + "`.`s` NOT LIKE 'a%'))"},
        // The inner block is finalised first, so its item takes the first alias.
        {"EXISTS over a correlated subquery names the outer table by its alias",
         [](GenTreeBuilder& b, AETable* t, AETable* u)
         {
             // The raw pointer u is wrapped in a new AutoPtr here, so the subquery becomes the
             // table's owner and the loop has to let go of it. The true passed for the column of t
             // marks it as belonging to the outer block; it is still written with the name t has
             // there, GenT.
             return AutoPtr<AEBooleanExpr>(new AEExistsPredicate(AutoPtr<AERelationalExpr>(new AESubQuery(
                 b.Project(b.Where(AutoPtr<AERelationalExpr>(u), b.Eq(b.Col(u, 0), b.Col(t, 0, true))),
                           {b.Col(u, 0)}),
                 korva_wstring(""), true, false))));
         },
         "(EXISTS (SELECT `" + GenU + "`.`a` AS `c_43` FROM `default`.`u`  `" + GenU + "` WHERE (`" + GenU +
             "`.`a` = " + a + ")  ))",
         "c_43_0"},
    };
    for (const GenConditionCase& c : cases)
    {
        AutoPtr<AETable> t = TableT();
        AETable* table = t.Get();
        // Built for every case, though most conditions never refer to it; in those cases it is
        // released here at the end of the round.
        AutoPtr<AETable> u = m_tree.Table("default", "u", {{"a", SQL_INTEGER}});
        AutoPtr<AEQuery> query = m_tree.Query(m_tree.Project(
            m_tree.Where(AutoPtr<AERelationalExpr>(t.Detach()), c.m_make(m_tree, table, u.Get())),
            {m_tree.Col(table, 0)}));
        // When the maker has given u to the subquery, this AutoPtr must give it up, or the table
        // would be deleted twice: once with the query and once at the end of the round. A new case
        // that puts u into its tree therefore needs EXISTS in its name, and one that does not must
        // avoid that word.
        if (std::string(c.m_name).find("EXISTS") != std::string::npos)
        {
            u.Detach();
        }
        // The two blanks after the condition are the end of the WHERE clause, as in the plain
        // WHERE test.
        EXPECT_EQ("SELECT " + a + " AS `" + c.m_alias + "` FROM `default`.`t`  `" + GenT + "` WHERE " +
                      c.m_text + "  ",
                  Generate(query.Get()))
            << c.m_name;
    }
}

// A single equality can stay after ON, but a conjunction moves to WHERE. For an inner join both
// places give the same rows. For an outer join they do not: in WHERE the condition would also
// remove the rows that found no partner, so there the conjunction stays where it was.
TEST_F(DravoSQLizerTest, InnerJoinConditionsZevoCannotTakeMoveToWhere)
{
    const std::string ta = "`" + GenT + "`.`a`";
    const std::string tb = "`" + GenT + "`.`b`";
    const std::string ua = "`" + GenU + "`.`a`";
    const std::string ub = "`" + GenU + "`.`b`";
    // Shared by the inner join cases; the outer join spells its FROM clause out, as the join words
    // differ.
    const std::string from = "FROM `default`.`t`  `" + GenT + "` JOIN `default`.`u`  `" + GenU + "`";
    // The moved condition keeps the outer parentheses of its AND. They matter where it follows a
    // condition of the block's own.
    const std::string both = "((" + ta + " = " + ua + ") AND (" + tb + " = " + ub + "))";
    struct JoinCase
    {
        const char* m_name;
        AEJoinType m_type;
        // Adds b = b to the condition a = a, which turns it from one comparison into a
        // conjunction.
        bool m_twoEqualities;
        // Puts a > 1 above the join, so that the block has a WHERE condition of its own.
        bool m_where;
        // Puts an aggregate over the join that groups by t.a and counts the rows.
        bool m_grouped;
        std::string m_text;
    };
    const std::vector<JoinCase> cases = {
        {"one equality stays after ON", AE_INNER_JOIN, false, false, false,
         "SELECT " + ta + " AS `c_43` " + from + " ON (" + ta + " = " + ua + ")  "},
        {"two equalities go to WHERE", AE_INNER_JOIN, true, false, false,
         "SELECT " + ta + " AS `c_43` " + from + "  WHERE " + both + " "},
        {"after an own WHERE they follow AND", AE_INNER_JOIN, true, true, false,
         "SELECT " + ta + " AS `c_43` " + from + "  WHERE (" + ta + " > 1) AND " + both + "  "},
        // Without a WHERE clause of its own a grouped block writes them before GROUP BY.
        {"a grouped block keeps them", AE_INNER_JOIN, true, false, true,
         "SELECT " + ta + " AS `c_43`, COUNT(1) AS `c_43_0` " + from + "  WHERE " + both + "  GROUP BY " +
             ta + "  "},
        {"an outer join keeps them after ON", AE_LEFT_OUTER_JOIN, true, false, false,
         "SELECT " + ta + " AS `c_43` FROM `default`.`t`  `" + GenT + "` LEFT OUTER JOIN `default`.`u`  `" +
             GenU + "` ON " + both + "  "},
    };
    for (const JoinCase& c : cases)
    {
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}, {"b", SQL_INTEGER}});
        AutoPtr<AETable> u = m_tree.Table("default", "u", {{"a", SQL_INTEGER}, {"b", SQL_INTEGER}});
        AETable* tt = t.Get();
        AETable* uu = u.Get();
        AutoPtr<AEBooleanExpr> condition = m_tree.Eq(m_tree.Col(tt, 0), m_tree.Col(uu, 0));
        // The comparison built above becomes the left side of the AND, so the order in the text is
        // a before b.
        if (c.m_twoEqualities)
        {
            condition =
                AutoPtr<AEBooleanExpr>(new AEAnd(condition, m_tree.Eq(m_tree.Col(tt, 1), m_tree.Col(uu, 1))));
        }
        // From here on the name means the relational tree and hides the string of the same name
        // declared before the loop.
        AutoPtr<AERelationalExpr> from(new AEJoin(c.m_type, AutoPtr<AERelationalExpr>(t.Detach()),
                                                  AutoPtr<AERelationalExpr>(u.Detach()), condition));
        // The block's own condition must go on before the aggregate: a condition above the
        // aggregate would become HAVING.
        if (c.m_where)
        {
            from = m_tree.Where(from, m_tree.Cmp(SE_COMP_GT, m_tree.Col(tt, 0), m_tree.Int("1")));
        }
        std::vector<SharedPtr<AEValueExpr>> items = {m_tree.Col(tt, 0)};
        if (c.m_grouped)
        {
            // The same grouping expression goes into the aggregate and into the proxy that selects
            // it, so that both mean one value.
            SharedPtr<AEValueExpr> grouping = m_tree.Col(tt, 0);
            SharedPtr<AEValueExpr> count(new AECountStarAggrFunction());
            AutoPtr<AEAggregate> aggregate = m_tree.Aggregate(from, {grouping}, {count});
            // Above an aggregate the select list refers to the aggregate's outputs and no longer
            // to the table. The outputs are numbered with the grouping expressions first, so 0 is
            // t.a and 1 is the count. The row count is written COUNT(1).
            items = {m_tree.Proxy(grouping, aggregate.Get(), 0), m_tree.Proxy(count, aggregate.Get(), 1)};
            // Ownership moves only now, after both proxies have been given the aggregate's
            // address.
            from = AutoPtr<AERelationalExpr>(aggregate.Detach());
        }
        AutoPtr<AEQuery> query = m_tree.Query(m_tree.Project(from, items));
        EXPECT_EQ(c.m_text, Generate(query.Get())) << c.m_name;
    }
}

TEST_F(DravoSQLizerTest, AJoinInsideAJoinBecomesADerivedTable)
{
    AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
    AutoPtr<AETable> u = m_tree.Table("default", "u", {{"a", SQL_INTEGER}});
    AutoPtr<AETable> v = m_tree.Table("default", "v", {{"a", SQL_INTEGER}});
    AETable* tt = t.Get();
    AETable* uu = u.Get();
    AETable* vv = v.Get();
    // This join is the left input of the next one, which is the shape that forces a derived table
    // around it.
    AutoPtr<AERelationalExpr> inner(new AEJoin(AE_INNER_JOIN, AutoPtr<AERelationalExpr>(t.Detach()),
                                               AutoPtr<AERelationalExpr>(u.Detach()),
                                               m_tree.Eq(m_tree.Col(tt, 0), m_tree.Col(uu, 0))));
    // The condition names t.a directly although t lies inside the inner join. The tree keeps
    // pointing at the table, and it is the text that has to change the reference to the derived
    // table's column.
    AutoPtr<AERelationalExpr> outer(new AEJoin(AE_INNER_JOIN, inner, AutoPtr<AERelationalExpr>(v.Detach()),
                                               m_tree.Eq(m_tree.Col(tt, 0), m_tree.Col(vv, 0))));
    // One and the same column of t is written in two ways: with t's own name inside the
    // parentheses and as c_53.c_61 outside. The alias c_61 is the byte 0x61 of the name a; u.a
    // wants the same alias and gets c_61_0.
    AutoPtr<AEQuery> query = m_tree.Query(m_tree.Project(outer, {m_tree.Col(tt, 0)}));
    // The tables inside are seen from outside under the derived table's name, each column they
    // pass on under a name of its own: t.a and u.a would be two columns named a.
    EXPECT_EQ("SELECT `c_53`.`c_61` AS `c_43` FROM  ( SELECT  `" + GenT + "`.`a` `c_61`, `" + GenU +
                  "`.`a` `c_61_0` FROM `default`.`t`  `" + GenT + "` JOIN `default`.`u`  `" + GenU +
                  "` ON (`" + GenT + "`.`a` = `" + GenU + "`.`a`)   )`c_53` JOIN `default`.`v`  `" + GenV +
                  "` ON (`c_53`.`c_61` = `" + GenV + "`.`a`)  ",
              Generate(query.Get()));
}

// UNION without ALL removes duplicate rows, and a DISTINCT over the combined rows does the same: 1
// and 1 from t with 1 from u give a single 1. With ALL the outer select stays but has no DISTINCT,
// and the three rows remain.
TEST_F(DravoSQLizerTest, UnionIsADistinctSelectOverUnionAllInEveryGeneration)
{
    for (bool all : {false, true})
    {
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AutoPtr<AETable> u = m_tree.Table("default", "u", {{"a", SQL_INTEGER}});
        AETable* tt = t.Get();
        AETable* uu = u.Get();
        // Kept as a raw pointer, although the query owns the node from the next statement on, so
        // that its ALL flag can be read after the generations.
        AEUnion* setOperation = new AEUnion(
            m_tree.Coercion(), m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Col(tt, 0)}),
            m_tree.Project(AutoPtr<AERelationalExpr>(u.Detach()), {m_tree.Col(uu, 0)}), all);
        AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(setOperation));
        // Both branches' items share one alias, in the derived table and outside it.
        const std::string expected =
            std::string(" SELECT ") + (all ? "" : "DISTINCT ") + " `c_53`.`c_43_0` `c_43_0` FROM  (SELECT `" +
            GenT + "`.`a` AS `c_43_0` FROM `default`.`t`  `" + GenT + "`  UNION ALL SELECT `" + GenU +
            "`.`a` AS `c_43_0` FROM `default`.`u`  `" + GenU + "`    )`c_53`";
        // One generator writes the text twice. The second text would differ if the first run had
        // left its mark on the tree, for instance by setting ALL, or if alias counters ran on from
        // one run to the next.
        std::unique_ptr<DravoSQLizer> generator = Generator(query.Get());
        std::string first;
        std::string second;
        generator->Generate(first);
        generator->Generate(second);
        EXPECT_EQ(expected, first) << all;
        EXPECT_EQ(first, second) << all;
        // The tree keeps the union as the statement wrote it.
        EXPECT_EQ(all, setOperation->IsAllOptPresent());
    }
}

TEST_F(DravoSQLizerTest, RowLimitsAndRefusedBlocks)
{
    {
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AETable* tt = t.Get();
        // The last argument of AETop tells a percentage from a number of rows. With false the 5 is
        // a row count and is written as LIMIT at the end of the block.
        AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(
            new AETop(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Col(tt, 0)}),
                      m_tree.Int("5"), false)));
        EXPECT_EQ("SELECT `" + GenT + "`.`a` AS `c_43` FROM `default`.`t`  `" + GenT + "`  LIMIT 5   ",
                  Generate(query.Get()));
    }
    {
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AETable* tt = t.Get();
        // The same tree with the percentage flag set. LIMIT has no such form, so the statement is
        // refused instead of being cut at 10 rows.
        AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(
            new AETop(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Col(tt, 0)}),
                      m_tree.Int("10"), true)));
        ExpectRefused(query.Get(), "DravoTopPercentUsed");
    }
    {
        // Zevo has no EXCEPT: the statement goes native.
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AutoPtr<AETable> u = m_tree.Table("default", "u", {{"a", SQL_INTEGER}});
        AETable* tt = t.Get();
        AETable* uu = u.Get();
        AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(
            new AEExcept(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Col(tt, 0)}),
                         m_tree.Project(AutoPtr<AERelationalExpr>(u.Detach()), {m_tree.Col(uu, 0)}), false)));
        ExpectRefused(query.Get(), "InvalidOperation", "SQLizerBase::DefaultHandle");
    }
    {
        // A query without FROM reads the dummy table, which has no text.
        AutoPtr<AEQuery> query =
            m_tree.Query(m_tree.Project(AutoPtr<AERelationalExpr>(new AEDummyTable()), {m_tree.Int("1")}));
        // The message parameter tells this refusal from the one above: both have the key
        // InvalidOperation, but they are raised at different places in the generator.
        ExpectRefused(query.Get(), "InvalidOperation", "DefaultVisit");
    }
}

// The three cases share one aggregate, grouped by a, with COUNT(b) and COUNT(DISTINCT b), and vary
// whether a is selected and whether DISTINCT stands above the block.
TEST_F(DravoSQLizerTest, AggregatesAndDistinctBesideGroupBy)
{
    const std::string ta = "`" + GenT + "`.`a`";
    const std::string tb = "`" + GenT + "`.`b`";
    struct GroupCase
    {
        const char* m_name;
        bool m_distinct;
        bool m_selectGrouping;
        std::string m_text;
    };
    // If a is selected, no two rows can be equal, since each group has its own a. If it is not,
    // groups a = 1 and a = 2 with three values of b each both give the row 3, 3, so DISTINCT has
    // work to do. It is then written over a derived table, whose outer items take the next free
    // aliases, c_43_1 and c_43_2.
    const std::vector<GroupCase> cases = {
        {"no DISTINCT", false, true,
         "SELECT " + ta + " AS `c_43`, COUNT(" + tb + ") AS `c_43_0`, COUNT(DISTINCT " + tb +
             ") AS `c_43_1` FROM `default`.`t`  `" + GenT + "` GROUP BY " + ta + "  "},
        // Every grouping expression is selected: the rows are distinct already.
        {"DISTINCT dropped", true, true,
         "SELECT " + ta + " AS `c_43`, COUNT(" + tb + ") AS `c_43_0`, COUNT(DISTINCT " + tb +
             ") AS `c_43_1` FROM `default`.`t`  `" + GenT + "` GROUP BY " + ta + "   "},
        // Not every grouping expression is selected: DISTINCT applies to a derived table.
        {"DISTINCT over a derived table", true, false,
         "SELECT DISTINCT  `c_53`.`c_43` `c_43_1`, `c_53`.`c_43_0` `c_43_2` FROM  (SELECT COUNT(" + tb +
             ") AS `c_43`, COUNT(DISTINCT " + tb + ") AS `c_43_0` FROM `default`.`t`  `" + GenT +
             "` GROUP BY " + ta + "    )`c_53` "},
    };
    for (const GroupCase& c : cases)
    {
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}, {"b", SQL_INTEGER}});
        AETable* tt = t.Get();
        SharedPtr<AEValueExpr> grouping = m_tree.Col(tt, 0);
        SharedPtr<AEValueExpr> count(
            new AEAggrFunction(SE_FUNCT_COUNT, SE_SET_QUANTIFIER_ALL, m_tree.Col(tt, 1)));
        SharedPtr<AEValueExpr> distinctCount(
            new AEAggrFunction(SE_FUNCT_COUNT, SE_SET_QUANTIFIER_DISTINCT, m_tree.Col(tt, 1)));
        // Fixes the output numbers used below: 0 is the grouping column, 1 the plain count and 2
        // the distinct count.
        AutoPtr<AEAggregate> aggregate =
            m_tree.Aggregate(AutoPtr<AERelationalExpr>(t.Detach()), {grouping}, {count, distinctCount});
        std::vector<SharedPtr<AEValueExpr>> items;
        if (c.m_selectGrouping)
        {
            items.push_back(m_tree.Proxy(grouping, aggregate.Get(), 0));
        }
        // The index is the position among the aggregate's outputs, not in the select list, so it
        // stays 1 when the grouping column is left out and this becomes the first item.
        items.push_back(m_tree.Proxy(count, aggregate.Get(), 1));
        items.push_back(m_tree.Proxy(distinctCount, aggregate.Get(), 2));
        AutoPtr<AERelationalExpr> block =
            m_tree.Project(AutoPtr<AERelationalExpr>(aggregate.Detach()), items);
        if (c.m_distinct)
        {
            // DISTINCT is a node of its own above the finished block, not a property of the
            // project node.
            block = AutoPtr<AERelationalExpr>(new AEDistinct(block));
        }
        AutoPtr<AEQuery> query = m_tree.Query(block);
        EXPECT_EQ(c.m_text, Generate(query.Get())) << c.m_name;
    }
    {
        // The base generator cannot write STDDEV; neither can the dialect.
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_DOUBLE}});
        AETable* tt = t.Get();
        SharedPtr<AEValueExpr> deviation(
            new AEAggrFunction(SE_FUNCT_STDDEV, SE_SET_QUANTIFIER_ALL, m_tree.Col(tt, 0)));
        // No grouping expressions, so the whole table is one group and the aggregate's first
        // output, number 0, is the deviation itself.
        AutoPtr<AEAggregate> aggregate =
            m_tree.Aggregate(AutoPtr<AERelationalExpr>(t.Detach()), {}, {deviation});
        AEAggregate* owner = aggregate.Get();
        AutoPtr<AEQuery> query = m_tree.Query(m_tree.Project(AutoPtr<AERelationalExpr>(aggregate.Detach()),
                                                             {m_tree.Proxy(deviation, owner, 0)}));
        // The message names the base generator's method, which shows that the refusal comes from
        // there.
        ExpectRefused(query.Get(), "InvalidOperation", "SQLizerBase::HandleAggrFunction");
    }
}

// Once an item is in the select list, HAVING and ORDER BY refer to it by its alias: the count is
// written as c_43_0 and not as COUNT(1) again. GROUP BY is the exception and repeats the column
// itself.
TEST_F(DravoSQLizerTest, HavingAndOrderByNameSelectListItemsByAlias)
{
    AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
    AETable* tt = t.Get();
    SharedPtr<AEValueExpr> grouping = m_tree.Col(tt, 0);
    SharedPtr<AEValueExpr> count(new AECountStarAggrFunction());
    AutoPtr<AEAggregate> aggregate =
        m_tree.Aggregate(AutoPtr<AERelationalExpr>(t.Detach()), {grouping}, {count});
    AEAggregate* owner = aggregate.Get();
    // A condition placed above an aggregate is written as HAVING; the same node above a table is
    // written as WHERE.
    AutoPtr<AERelationalExpr> having =
        m_tree.Where(AutoPtr<AERelationalExpr>(aggregate.Detach()),
                     m_tree.Cmp(SE_COMP_GT, m_tree.Proxy(count, owner, 1), m_tree.Int("1")));
    AutoPtr<AERelationalExpr> project =
        m_tree.Project(having, {m_tree.Proxy(grouping, owner, 0), m_tree.Proxy(count, owner, 1)});
    // The specifications are kept in their order and refer to positions in the select list: {1,
    // false} is the count, descending, and {0, true} is a, ascending.
    AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(new AESort(
        project, AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>{{1, false}, {0, true}}), 2)));
    EXPECT_EQ("SELECT `" + GenT + "`.`a` AS `c_43`, COUNT(1) AS `c_43_0` FROM `default`.`t`  `" + GenT +
                  "` GROUP BY `" + GenT +
                  "`.`a`  HAVING (`c_43_0` > 1)   ORDER BY `c_43_0` DESC, `c_43` ASC ",
              Generate(query.Get()));
}

TEST_F(DravoSQLizerTest, DerivedTableColumnsAndNames)
{
    {
        // A derived table's column is its correlation name and the item's alias inside it.
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AETable* tt = t.Get();
        AutoPtr<AERelationalExpr> derived =
            m_tree.Derived(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Col(tt, 0)}), "x");
        // The raw pointer is needed because the outer column belongs to the derived table and not
        // to t. The cast is unchecked and relies on Derived returning an AESubQuery.
        AESubQuery* x = static_cast<AESubQuery*>(derived.Get());
        AutoPtr<AEQuery> query = m_tree.Query(m_tree.Project(derived, {m_tree.Col(x, 0)}));
        // The item inside takes c_43, so the outer item that passes it on becomes c_43_0. The name
        // x is turned into c_78 just as for a table.
        EXPECT_EQ("SELECT `c_78`.`c_43` AS `c_43_0` FROM (SELECT `" + GenT +
                      "`.`a` AS `c_43` FROM `default`.`t`  `" + GenT + "` )  `c_78` ",
                  Generate(query.Get()));
    }
    {
        // Two items named total: the second name is the first's with a counter, never "total".
        // Names with backquotes are quoted with the backquotes doubled.
        AutoPtr<AETable> t = m_tree.Table("we`ird", "t`1", {{"a`b", SQL_INTEGER}});
        // The generated name is made from the plain names, before any doubling: in
        // c_7765606972645f746031 each backquote is the single byte 60, and 5f is the underscore
        // between schema and table.
        AETable* tt = t.Get();
        // A name given to an item is encoded in its alias, so total becomes c_746f74616c.
        AutoPtr<AEQuery> query = m_tree.Query(
            m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Rename(m_tree.Col(tt, 0), "total"),
                                                                   m_tree.Rename(m_tree.Int("1"), "total")}));
        EXPECT_EQ("SELECT `c_7765606972645f746031`.`a``b` AS `c_746f74616c`, 1 AS `c_746f74616c_0` FROM "
                  "`we``ird`.`t``1`  "
                  "`c_7765606972645f746031` ",
                  Generate(query.Get()));
    }
}

// One generator writes the same tree for all values, so everything but the value must stay
// identical: head in front and the closing parenthesis with two blanks behind.
TEST_F(DravoSQLizerTest, ParameterValuesAreWrittenIntoTheText)
{
    AutoPtr<AEQuery> query = ParameterQuery();
    const std::string head =
        "SELECT `" + GenT + "`.`a` AS `c_43` FROM `default`.`t`  `" + GenT + "` WHERE (`" + GenT + "`.`s` = ";
    std::unique_ptr<DravoSQLizer> generator = Generator(query.Get());
    std::string text;
    // No sources have been set yet, so the marker itself is written.
    generator->Generate(text);
    EXPECT_EQ(head + "?)  ", text);

    // As a double this float is 0.10000000149011612, which is the number expected; writing 0.1
    // would name a different double.
    const float nineDigits = 0.1f;
    // The byte 200 is written as 200 when unsigned and as 200 - 256 = -56 when signed. UTF-16 text
    // is converted to UTF-8 before it is escaped: E9 00 becomes c3 a9. E0 is added only when the
    // printed number has no exponent, so 2 becomes 2E0 while 1e+300 stays. The long decimal has 22
    // digits before the point and 4 after, hence DECIMAL(26,4); the zero in 0.5 is not counted,
    // hence DECIMAL(1,1). Fractions of a second lose trailing zeros: 120000000 nanoseconds are
    // .12.
    const std::vector<std::pair<GenParameterSource, std::string>> cases = {
        {GenParameterSource(SQL_VARCHAR, {}, true), "NULL"},
        {GenParameterSource(SQL_INTEGER, {}, true), "NULL"},
        {GenParameterSource::Text("O'Brien\\"), "'O\\'Brien\\\\'"},
        {GenParameterSource::Text(std::string("a\0b\r\n", 5)), "'a\\0b\\r\\n'"},
        {GenParameterSource(SQL_WVARCHAR, {0xE9, 0x00, 0x27, 0x00}, false, false,
                            Korva::Support::ENC_UTF16_LE),
         "'\xc3\xa9\\''"},
        {GenParameterSource::Of<korva_int8>(SQL_BIT, 1), "1"},
        {GenParameterSource::Of<korva_uint8>(SQL_TINYINT, 200, true), "200"},
        {GenParameterSource::Of<korva_uint8>(SQL_TINYINT, 200, false), "-56"},
        {GenParameterSource::Of<korva_int16>(SQL_SMALLINT, -32768), "-32768"},
        {GenParameterSource::Of<korva_uint32>(SQL_INTEGER, 4000000000u, true), "4000000000"},
        {GenParameterSource::Of<korva_int64>(SQL_BIGINT, -5), "-5"},
        {GenParameterSource::Of<korva_uint64>(SQL_BIGINT, 18446744073709551615ull, true),
         "18446744073709551615"},
        // Floating-point numbers always with an exponent (2 would be an INT, 2.5 a DECIMAL); a
        // float as the double it is exactly.
        {GenParameterSource::Of<float>(SQL_REAL, nineDigits), "0.10000000149011612E0"},
        {GenParameterSource::Of<float>(SQL_REAL, 3.4028234663852886e+38f), "3.4028234663852886e+38"},
        {GenParameterSource::Of<float>(SQL_REAL, 1.5f), "1.5E0"},
        {GenParameterSource::Of<double>(SQL_DOUBLE, 0.1), "0.1E0"},
        {GenParameterSource::Of<double>(SQL_DOUBLE, 2.0), "2E0"},
        {GenParameterSource::Of<double>(SQL_DOUBLE, -3e9), "-3e+09"},
        {GenParameterSource::Of<double>(SQL_DOUBLE, 1e300), "1e+300"},
        {GenParameterSource::Of<double>(SQL_DOUBLE, 5e-324), "5e-324"},
        {GenParameterSource::Of<double>(SQL_FLOAT, 2.5), "2.5E0"},
        // Decimals exact to their scale, typed so that no digit is lost; dates, times and timestamps as their
        // literals are written, every fraction digit the value has; bytes through unhex.
        {GenParameterSource::Of(SQL_DECIMAL,
                                Korva::Support::TDWExactNumericType("-1234567890123456789012.0100", true)),
         "CAST('-1234567890123456789012.0100' AS DECIMAL(26,4))"},
        {GenParameterSource::Of(SQL_NUMERIC, Korva::Support::TDWExactNumericType("0.5", true)),
         "CAST('0.5' AS DECIMAL(1,1))"},
        {GenParameterSource::Of(SQL_TYPE_DATE, Korva::Support::TDWDate(2024, 2, 29)),
         "from_utc_timestamp('2024-02-29 00:00:00', 'UTC+00:00')"},
        {GenParameterSource::Of(SQL_TYPE_TIME, Korva::Support::TDWTime(13, 45, 30, 0)),
         "from_utc_timestamp('1970-01-01 13:45:30', 'UTC+00:00')"},
        {GenParameterSource::Of(SQL_TYPE_TIMESTAMP,
                                Korva::Support::TDWTimestamp(2024, 2, 29, 13, 45, 30, 120000000)),
         "from_utc_timestamp('2024-02-29 13:45:30.12', 'UTC+00:00')"},
        {GenParameterSource::Of(SQL_TYPE_TIMESTAMP, Korva::Support::TDWTimestamp(1, 1, 1, 0, 0, 0, 1)),
         "from_utc_timestamp('0001-01-01 00:00:00.000000001', 'UTC+00:00')"},
        {GenParameterSource(SQL_VARBINARY, {0x00, 0xAB, 0x27}), "unhex('00AB27')"},
    };
    for (const std::pair<GenParameterSource, std::string>& c : cases)
    {
        // Copied because the case is const, while the source interface is made of non-const
        // methods.
        GenParameterSource source = c.first;
        std::vector<Korva::DSI::IParameterSource*> sources = {&source};
        // The generator gets the address of a vector that ends with this round, so new sources
        // must be set before the next Generate.
        generator->SetParamSources(&sources);
        generator->Generate(text);
        EXPECT_EQ(head + c.second + ")  ", text);
    }

    // A date the strict parser refuses never reaches the text.
    Korva::Support::TDWDate february30(2024, 2, 28);
    // The day is overwritten after a valid date has been built, so that the impossible 30 February
    // gets as far as the generator.
    february30.day = 30;
    struct Refusal
    {
        GenParameterSource m_source;
        // Left empty where only the SQL state is compared; m_params is not looked at either in
        // that case.
        std::string m_key;
        int m_state;
        std::vector<std::string> m_params;
    };
    // NaN and the infinities have no numeric literal, so they get a key of their own whatever the
    // width of the type, float or double. The February date is checked by its state alone.
    const std::vector<Refusal> refused = {
        {GenParameterSource::Of<double>(SQL_DOUBLE, std::numeric_limits<double>::quiet_NaN()),
         "DravoNonFiniteParameter",
         Korva::Support::DIAG_HY000,
         {"1"}},
        {GenParameterSource::Of<float>(SQL_REAL, -std::numeric_limits<float>::infinity()),
         "DravoNonFiniteParameter",
         Korva::Support::DIAG_HY000,
         {"1"}},
        // ZevoQL has no literal of these: the message names the parameter and its types.
        {GenParameterSource(SQL_GUID, std::vector<unsigned char>(16, 0x11)),
         "DravoParameterTypeNotWritable",
         Korva::Support::DIAG_HYC00,
         {"1", "SQL_GUID", "0"}},
        {GenParameterSource(SQL_INTERVAL_DAY, std::vector<unsigned char>(28, 0)),
         "DravoParameterTypeNotWritable",
         Korva::Support::DIAG_HYC00,
         {"1", "SQL_INTERVAL_DAY", "0"}},
        {GenParameterSource::Of(SQL_TYPE_DATE, february30), "", Korva::Support::DIAG_22007, {}},
    };
    // The generator is still the one from the accepted values, and each case sets its own sources,
    // so an earlier failure must not change how the next value is judged.
    for (const Refusal& c : refused)
    {
        GenParameterSource source = c.m_source;
        std::vector<Korva::DSI::IParameterSource*> sources = {&source};
        generator->SetParamSources(&sources);
        std::string kept = "kept";
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { generator->Generate(kept); });
        EXPECT_TRUE(raised.m_raised) << c.m_key;
        if (!c.m_key.empty())
        {
            EXPECT_EQ(c.m_key, raised.m_key);
            EXPECT_EQ(c.m_params, raised.m_params) << c.m_key;
        }
        EXPECT_EQ(c.m_state, raised.m_state) << c.m_key << " " << raised.m_key;
        // As in ExpectRefused, the output string must be unchanged after a failure.
        EXPECT_EQ("kept", kept);
    }
}

// Two generations are logged: one with the marker and one with a value that can be recognised.
TEST_F(DravoSQLizerTest, TextsAreLoggedWithValuesOnlyAtTrace)
{
    AutoPtr<AEQuery> query = ParameterQuery();
    std::unique_ptr<DravoSQLizer> generator = Generator(query.Get());
    std::string text;
    // Run before any source is set, so its text ends in the marker; this is the text looked for in
    // the log below.
    generator->Generate(text);
    GenParameterSource secret = GenParameterSource::Text("secret");
    std::vector<Korva::DSI::IParameterSource*> sources = {&secret};
    generator->SetParamSources(&sources);
    generator->Generate(text);
    bool sawMarker = false;
    for (const CapturingLogger::Line& line : m_log.m_lines)
    {
        // Only lines at exactly LOG_INFO are examined; the value may well appear in lines of other
        // levels.
        if (Korva::Support::LOG_INFO == line.m_level)
        {
            EXPECT_EQ(std::string::npos, line.m_text.find("secret")) << line.m_text;
            // Looks for the marker together with the parenthesis that closes the condition, as in
            // "= ?)".
            sawMarker = sawMarker || (std::string::npos != line.m_text.find("?)"));
        }
    }
    // Without this the test would also pass if nothing were logged at LOG_INFO.
    EXPECT_TRUE(sawMarker);
}

TEST_F(DravoSQLizerTest, EnvironmentTableIsFoundBeforeAnyTextIsWritten)
{
    // Schema and table are given in different letter case here, and the table must be recognised
    // in this spelling.
    AutoPtr<AETable> env = m_tree.Table("zevo_system", "Zevo_System", {{"ENVKEY", SQL_VARCHAR}});
    AETable* table = env.Get();
    // The TOP PERCENT makes the generation fail; the table is found all the same.
    AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(
        new AETop(m_tree.Project(AutoPtr<AERelationalExpr>(env.Detach()), {m_tree.Col(table, 0)}),
                  m_tree.Int("1"), true)));
    std::unique_ptr<DravoSQLizer> generator = Generator(query.Get());
    // The answer is found during Generate, so before the first run it is false even for this
    // table.
    EXPECT_FALSE(generator->IsSysEnvTableQuery());
    std::string text;
    // The failure is checked as well, because the next line proves its point only if no text was
    // finished.
    EXPECT_TRUE(ErrorExpect::Run([&] { generator->Generate(text); }).m_raised);
    EXPECT_TRUE(generator->IsSysEnvTableQuery());

    AutoPtr<AETable> other = TableT();
    AETable* otherTable = other.Get();
    AutoPtr<AEQuery> plain =
        m_tree.Query(m_tree.Project(AutoPtr<AERelationalExpr>(other.Detach()), {m_tree.Col(otherTable, 0)}));
    // A second generator, since the first one has already found its table.
    std::unique_ptr<DravoSQLizer> plainGenerator = Generator(plain.Get());
    plainGenerator->Generate(text);
    EXPECT_FALSE(plainGenerator->IsSysEnvTableQuery());
}

// The same kinds of tree as above, written by the base class alone, to show which parts of the
// text are the dialect's own.
TEST_F(DravoSQLizerTest, BaseGeneratorTexts)
{
    // The base dialect: double-quoted names (doubled inside), TOP, INNER JOIN, COUNT(*), no
    // generated names.
    AutoPtr<AETable> t = m_tree.Table("s", "t\"q", {{"a", SQL_INTEGER}});
    AETable* tt = t.Get();
    AutoPtr<AEQuery> where = m_tree.Query(m_tree.Project(
        m_tree.Where(AutoPtr<AERelationalExpr>(t.Detach()), m_tree.Eq(m_tree.Col(tt, 0), m_tree.Int("1"))),
        {m_tree.Col(tt, 0)}));
    Korva::SQLizer::SQLizerBase base(
        where.Get(),
        AutoPtr<Korva::SQLizer::SQLizerAETreeAnalyzer>(new Korva::SQLizer::SQLizerAETreeAnalyzer()), nullptr);
    std::string text;
    base.Generate(text);
    // The table gets no alias here, so each column is qualified by schema and table in full.
    EXPECT_EQ("SELECT \"s\".\"t\"\"q\".\"a\" FROM \"s\".\"t\"\"q\" WHERE (\"s\".\"t\"\"q\".\"a\" = 1)  ",
              text);

    AutoPtr<AETable> u = m_tree.Table("s", "u", {{"a", SQL_INTEGER}});
    AETable* uu = u.Get();
    SharedPtr<AEValueExpr> count(new AECountStarAggrFunction());
    // No grouping expressions and one count: there is a single output, number 0, and no GROUP BY
    // in the text.
    AutoPtr<AEAggregate> aggregate = m_tree.Aggregate(AutoPtr<AERelationalExpr>(u.Detach()), {}, {count});
    AEAggregate* owner = aggregate.Get();
    // From the top down the tree is limit, distinct, project and aggregate. Both limit and
    // distinct are written right after SELECT, DISTINCT first. The percentage is accepted here,
    // while the ZevoQL generator refuses it.
    AutoPtr<AEQuery> top = m_tree.Query(AutoPtr<AERelationalExpr>(
        new AETop(AutoPtr<AERelationalExpr>(new AEDistinct(m_tree.Project(
                      AutoPtr<AERelationalExpr>(aggregate.Detach()), {m_tree.Proxy(count, owner, 0)}))),
                  m_tree.Int("3"), true)));
    (void)uu;
    Korva::SQLizer::SQLizerBase topBase(
        top.Get(),
        AutoPtr<Korva::SQLizer::SQLizerAETreeAnalyzer>(new Korva::SQLizer::SQLizerAETreeAnalyzer()), nullptr);
    // text still holds the first statement; the comparison below shows that Generate replaces the
    // content and does not append to it.
    topBase.Generate(text);
    EXPECT_EQ("SELECT DISTINCT TOP 3 PERCENT COUNT(*) FROM \"s\".\"u\"    ", text);
}

// Each node is written as an element with its address as its id, so the expected text has to be
// put together at run time from the nodes of this very tree.
TEST_F(DravoSQLizerTest, TreeAsXml)
{
    AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}}, "x");
    AETable* tt = t.Get();
    // Column and literal are kept in variables because their addresses are needed for the ids; the
    // tree shares these objects and holds no copies of them.
    SharedPtr<AEValueExpr> column = m_tree.Col(tt, 0);
    SharedPtr<AEValueExpr> literal = m_tree.Lit(PS_LITERAL_CHARSTR, "a<b & \"c'");
    AutoPtr<AERelationalExpr> where =
        m_tree.Where(AutoPtr<AERelationalExpr>(t.Detach()), m_tree.Eq(column, literal));
    // Taken before the node is handed to the project, after which where no longer owns it.
    AESelect* select = static_cast<AESelect*>(where.Get());
    // This column is made by a second call of Col, so it is another node than the one in the
    // condition and has another id. The test therefore finds it through the projection list.
    AutoPtr<AERelationalExpr> project = m_tree.Project(where, {m_tree.Col(tt, 0)});
    AEProject* projectNode = static_cast<AEProject*>(project.Get());
    AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(
        new AESort(project, AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>{{0, false}}), 1)));
    // The sort node was created inside the call above, so it is fetched back as the query's only
    // input.
    AENode* sort = query->GetChild(0);

    // The id is the node's address as a decimal number in double quotes.
    auto id = [](const void* in_node)
    { return "\"" + std::to_string(reinterpret_cast<std::uintptr_t>(in_node)) + "\""; };
    // Must be gone after Generate, which has to replace the old content.
    std::string xml = "left over";
    Korva::Dravo::DravoAETreeXmlGenerator generator;
    generator.Generate(query.Get(), &xml);
    AENode* comparison = select->GetSelectCond();
    // A comparison holds a list of values on each side, even when there is one value, so two list
    // nodes stand between it and the column and literal.
    AENode* leftList = comparison->GetChild(0);
    AENode* rightList = comparison->GetChild(1);
    AENode* selectList = projectNode->GetProjectionList();
    // A table with a correlation name shows its real names and the correlation name, whereas its
    // columns show the correlation name as their table and leave catalog and schema empty. In
    // attribute values <, &, the double quote and the apostrophe are replaced by entities.
    EXPECT_EQ(
        "<QUERY id=" + id(query.Get()) + "><SORT id=" + id(sort) +
            "><SortSpecs><SortSpec columnNumber=\"0\" sortDirection=\"Descending\"/></SortSpecs><PROJECT "
            "id=" +
            id(projectNode) + "><SELECT id=" + id(select) + "><TABLE id=" + id(tt) +
            " catalogName=\"ZEVO\" schemaName=\"default\" tableName=\"t\" hasCorrelationName=\"TRUE\" "
            "correlationName=\"x\"/><COMPARISON id=" +
            id(comparison) + " comparisonOperator=\"EQ\"><VALUELIST id=" + id(leftList) +
            "><COLUMN id=" + id(column.Get()) +
            " catalogName=\"\" schemaName=\"\" tableName=\"x\" columnName=\"a\"/></VALUELIST><VALUELIST id=" +
            id(rightList) + "><LITERAL id=" + id(literal.Get()) +
            " literalType=\"CHARSTR\" value=\"a&lt;b &amp; "
            "&quot;c&apos;\"/></VALUELIST></COMPARISON></SELECT>"
            "<VALUELIST id=" +
            id(selectList) + "><COLUMN id=" + id(selectList->GetChild(0)) +
            " catalogName=\"\" schemaName=\"\" tableName=\"x\" "
            "columnName=\"a\"/></VALUELIST></PROJECT></SORT></QUERY>",
        xml);
}

// The numbers are cast to the function id as they are, so the test pins the values of the
// enumeration. The written name "f<" plays no part in choosing scalarFnID.
TEST_F(DravoSQLizerTest, XmlNamesScalarFunctionsByTheirCatalogueIds)
{
    const std::vector<std::pair<int, std::string>> cases = {{7, "LOCATE2"},  {43, "ASIN"},    {58, "RAND0"},
                                                            {70, "CONVERT"}, {73, "UNKNOWN"}, {14, "UNKNOWN"},
                                                            {74, "CUSTOM"}};
    for (const std::pair<int, std::string>& c : cases)
    {
        SharedPtr<AEValueExpr> function =
            GenScalarFn("f<", static_cast<SEScalarFnID>(c.first), SQL_INTEGER, AutoPtr<AEValueList>());
        std::string xml;
        // The generator takes any node as its root, not just a query. Without arguments the
        // element has no children and closes itself.
        Korva::Dravo::DravoAETreeXmlGenerator().Generate(function.Get(), &xml);
        EXPECT_EQ("<SCALARFN id=\"" + std::to_string(reinterpret_cast<std::uintptr_t>(function.Get())) +
                      "\" scalarFnID=\"" + c.second + "\" scalarFnName=\"f&lt;\"/>",
                  xml);
    }
}

TEST_F(DravoSQLizerTest, CrossJoinsSortedLimitsAndSubqueries)
{
    const std::string ta = "`" + GenT + "`.`a`";
    // The blank before the closing parenthesis is the end of the inner block's own text.
    const std::string inner = "(SELECT `" + GenU + "`.`a` AS `c_43` FROM `default`.`u`  `" + GenU + "` )";
    {
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AutoPtr<AETable> u = m_tree.Table("default", "u", {{"a", SQL_INTEGER}});
        AETable* tt = t.Get();
        // A cross join has no condition, so it is written as JOIN with no ON after it.
        AutoPtr<AERelationalExpr> from(
            new AECrossJoin(AutoPtr<AERelationalExpr>(t.Detach()), AutoPtr<AERelationalExpr>(u.Detach())));
        AutoPtr<AEQuery> query = m_tree.Query(m_tree.Project(from, {m_tree.Col(tt, 0)}));
        EXPECT_EQ("SELECT " + ta + " AS `c_43` FROM `default`.`t`  `" + GenT + "` JOIN `default`.`u`  `" +
                      GenU + "`  ",
                  Generate(query.Get()));
    }
    {
        // TOP with ORDER BY: the sorted block, then LIMIT.
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AETable* tt = t.Get();
        // One node holds limit and sort order together, yet the text is the same as for a sort
        // with a limit on top: ORDER BY first, since the limit has to count the sorted rows.
        AutoPtr<AEQuery> query = m_tree.Query(AutoPtr<AERelationalExpr>(new AETopNSort(
            m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Col(tt, 0)}), m_tree.Int("2"),
            false, AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>{{0, true}}), 1)));
        EXPECT_EQ("SELECT " + ta + " AS `c_43` FROM `default`.`t`  `" + GenT +
                      "`  ORDER BY `c_43` ASC  LIMIT 2   ",
                  Generate(query.Get()));
    }
    {
        // The inner block is finalised first, so its item takes the first alias.
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AutoPtr<AETable> u = m_tree.Table("default", "u", {{"a", SQL_INTEGER}});
        AETable* tt = t.Get();
        AETable* uu = u.Get();
        // The subquery has an empty correlation name, and the text accordingly writes no name
        // after its closing parenthesis.
        AutoPtr<AERelationalExpr> subQuery(
            new AESubQuery(m_tree.Project(AutoPtr<AERelationalExpr>(u.Detach()), {m_tree.Col(uu, 0)}),
                           korva_wstring(""), false, false));
        AutoPtr<AEBooleanExpr> all(new AEQuantifiedComparison(m_tree.Coercion(), SE_COMP_GT, SE_QUANT_ALL,
                                                              m_tree.List({m_tree.Col(tt, 0)}), subQuery));
        AutoPtr<AEQuery> query = m_tree.Query(
            m_tree.Project(m_tree.Where(AutoPtr<AERelationalExpr>(t.Detach()), all), {m_tree.Col(tt, 0)}));
        EXPECT_EQ("SELECT " + ta + " AS `c_43_0` FROM `default`.`t`  `" + GenT + "` WHERE (" + ta +
                      " > ALL " + inner + ")  ",
                  Generate(query.Get()));
    }
    {
        AutoPtr<AETable> t = m_tree.Table("default", "t", {{"a", SQL_INTEGER}});
        AutoPtr<AETable> u = m_tree.Table("default", "u", {{"a", SQL_INTEGER}});
        AETable* uu = u.Get();
        // The subquery is a value here and stands in the select list. Nothing refers to a column
        // of t, so no raw pointer to t is taken; t still supplies the FROM clause.
        SharedPtr<AEValueExpr> scalar(new AEValueSubQuery(
            m_tree.Project(AutoPtr<AERelationalExpr>(u.Detach()), {m_tree.Col(uu, 0)}), false));
        AutoPtr<AEQuery> query =
            m_tree.Query(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {scalar}));
        // The inner item has taken c_43 by the time the outer one gets its alias, hence c_43_0.
        EXPECT_EQ("SELECT " + inner + "  AS `c_43_0` FROM `default`.`t`  `" + GenT + "` ",
                  Generate(query.Get()));
    }
}

// A metadata cache that gives the temporary table "#tmp" of schema default its Zevo name.
class GenRenamingMetadataCache : public Korva::Dravo::DravoMetadataCache
{
public:
    explicit GenRenamingMetadataCache(Korva::Dravo::IDravoZevoClient& in_client)
        : DravoMetadataCache(in_client)
    {
    }

    // io_table is both input and output: the name is replaced in place and is left unchanged when
    // there is nothing to rename.
    void ConverToZevoTableName(const std::string& in_schema, std::string& io_table) override
    {
        // Schema and table must both match exactly, so a "#tmp" in any other schema keeps its
        // name.
        if (("default" == in_schema) && ("#tmp" == io_table))
        {
            io_table = "zevo_tmp_1";
        }
    }
};

TEST_F(DravoSQLizerTest, TemporaryTablesAreWrittenUnderTheirZevoNames)
{
    AutoPtr<AETable> t = m_tree.Table("default", "#tmp", {{"a", SQL_INTEGER}});
    AETable* tt = t.Get();
    AutoPtr<AEQuery> query =
        m_tree.Query(m_tree.Project(AutoPtr<AERelationalExpr>(t.Detach()), {m_tree.Col(tt, 0)}));
    GenRenamingMetadataCache cache(m_client);
    // Built directly, because Generator always passes the fixture's own cache. The renaming cache
    // is declared before the generator and so outlives it.
    DravoSQLizer generator(query.Get(), AutoPtr<PSRootParseNode>(), &m_log, cache);
    std::string text;
    generator.Generate(text);
    // The alias is still made from the name in the statement, #tmp, while zevo_tmp_1 appears only
    // as the table in the FROM clause. The columns follow the alias and so are not touched by the
    // renaming.
    const std::string name = GenDefaultTableName("#tmp");
    EXPECT_EQ("SELECT `" + name + "`.`a` AS `c_43` FROM `default`.`zevo_tmp_1`  `" + name + "` ", text);
}
} // namespace
} // namespace ZEVO_UNITY_ID
