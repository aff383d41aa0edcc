/*
 * Writes the parts of a parse tree that Transact-SQL spells differently from SQL-92: scalar
 * functions, casts, CONVERT and concatenation. It overrides nothing else here and leans on
 * PSSql92Generator for shared rendering. Function and type names are folded to upper case and
 * looked up in two fixed lists, one deciding which functions need the ODBC escape, the other
 * turning ODBC type names into Transact-SQL ones. A node of the wrong shape ends in PSThrow, an
 * unknown type name in a SQL error.
 */
#include "sqlengine/Parser/PSTransactSqlGenerator.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSSqlWords.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"

#include <utility>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
// Passed to PSThrow with __LINE__, which tells apart checks that otherwise raise the same
// exception.
const char* const CLASS_NAME = "PSTransactSqlGenerator";

// ODBC scalar functions that Transact-SQL has not under the same name and arguments.
const char* const ESCAPED_FUNCTIONS[] = {
    "CONCAT", "CURRENT_DATE", "CURRENT_TIME", "CURTIME",  "DAYNAME", "DAYOFMONTH", "DAYOFWEEK", "DAYOFYEAR",
    "HOUR",   "LCASE",        "LENGTH",       "LOCATE",   "LOWER",   "MINUTE",     "MOD",       "MONTHNAME",
    "NOW",    "QUARTER",      "SECOND",       "TRUNCATE", "UCASE",   "UPPER",      "WEEK"};

// ODBC SQL type names and the Transact-SQL types they become.
const std::vector<std::pair<korva_wstring, korva_wstring>>& TypeTable()
{
    // Built on the first call and never changed, so references into it stay valid afterwards. Keys
    // must be in upper case, since lookups fold the name first.
    static const std::vector<std::pair<korva_wstring, korva_wstring>> s_table = {
        {"SQL_CHAR", "char"},
        {"SQL_VARCHAR", "varchar"},
        {"SQL_LONGVARCHAR", "text"},
        {"SQL_WCHAR", "nchar"},
        {"SQL_WVARCHAR", "nvarchar"},
        {"SQL_WLONGVARCHAR", "ntext"},
        {"SQL_BINARY", "binary"},
        {"SQL_VARBINARY", "varbinary"},
        {"SQL_LONGVARBINARY", "image"},
        {"SQL_BIT", "bit"},
        {"SQL_DECIMAL", "decimal"},
        {"SQL_NUMERIC", "numeric"},
        {"SQL_FLOAT", "float"},
        {"SQL_DOUBLE", "float"},
        {"SQL_REAL", "real"},
        {"SQL_GUID", "uniqueidentifier"},
        {"SQL_BIGINT", "bigint"},
        {"SQL_INTEGER", "int"},
        {"SQL_SMALLINT", "smallint"},
        {"SQL_TINYINT", "tinyint"},
        {"SQL_DATE", "date"},
        {"SQL_TYPE_DATE", "date"},
        {"SQL_TIME", "time"},
        {"SQL_TYPE_TIME", "time"},
        // Transact-SQL's timestamp is a row version, not a point in time.
        {"SQL_TIMESTAMP", "datetime"},
        {"SQL_TYPE_TIMESTAMP", "datetime"}};
    return s_table;
}

// Folds a copy, so the caller's text keeps its case and can still be written as it was spelled.
korva_wstring Upper(const korva_wstring& in_text)
{
    korva_wstring copy = (0 == in_text.GetLength()) ? PS_EMPTY_STR : in_text;
    copy.ToUpper();
    return copy;
}
} // namespace

// Matches whole names in any case: "lcase" gives true, "ABS" false. CURRENT_TIMESTAMP is not
// listed although CURRENT_TIME is, so it is written without the escape.
bool IsUnRecognizedTransactFn(const korva_wstring& in_name)
{
    korva_wstring name = Upper(in_name);
    for (const char* escaped : ESCAPED_FUNCTIONS)
    {
        if (name == korva_wstring(escaped))
        {
            return true;
        }
    }
    return false;
}

// Returns a reference into the static table, so nothing is copied: "sql_double" gives "float".
// Only ODBC names are keys; a Transact-SQL name such as "int" is not found and raises the error
// with the upper-cased name.
const korva_wstring& GetMappedTransactType(const korva_wstring& in_name)
{
    korva_wstring name = Upper(in_name);
    for (const std::pair<korva_wstring, korva_wstring>& entry : TypeTable())
    {
        if (name == entry.first)
        {
            return entry.second;
        }
    }
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE_SPECIFIED), {name});
}

PSTransactSqlGenerator::PSTransactSqlGenerator() : PSSql92Generator(true) {}

PSTransactSqlGenerator::~PSTransactSqlGenerator() {}

// Handles two shapes: a cast, whose parts IsCast hands back through its reference arguments, and
// an ordinary call, written piece by piece.
korva_wstring PSTransactSqlGenerator::GenerateScalarFn(PSNonTerminalParseNode* in_node)
{
    if ((nullptr == in_node) || (PS_NT_SCALAR_FN != in_node->GetNonTerminalType()))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    PSParseNode* value = nullptr;
    PSParseNode* type = nullptr;
    PSParseNode* attributes = nullptr;
    if (IsCast(in_node, value, type, attributes))
    {
        // An ODBC type name becomes the Transact-SQL type, as in CONVERT.
        korva_wstring typeName = type->ToString();
        // Only a literal type name goes through the table, where an unlisted one throws. Another
        // name is written as it stands if it is a plain word, and quoted if not.
        korva_wstring written = (PS_DT_LITERAL == type->GetDataType()) ? GetMappedTransactType(typeName)
                                : IsPlainWord(typeName)                ? typeName
                                                                       : QuoteIdentifier(typeName);
        korva_wstring text = RenderCast(value, written, attributes);
        AddWord(text, PS_SPACE_STR);
        return text;
    }
    // Child 0 of the node is the call; the call's child 0 is the name and its child 1 the
    // arguments.
    PSParseNode* call = in_node->GetChild(0);
    korva_wstring name = call->GetChild(0)->ToString();
    bool escaped = IsUnRecognizedTransactFn(name);
    korva_wstring text(PS_EMPTY_STR);
    // A listed function is wrapped so that the ODBC driver translates it: LCASE becomes {FN
    // LCASE(...)}.
    if (escaped)
    {
        AddWord(text, PS_LBRACE_STR);
        AddWordWithSpace(text, PS_FN_STR);
    }
    AddWord(text, FunctionName(name));
    // CURRENT_TIMESTAMP takes no parentheses in Transact-SQL. Other functions get them even when
    // the arguments are absent, as NOW does.
    if (Upper(name) != PS_SF_CURRENTTIMESTAMP_STR)
    {
        AddWord(text, PS_LPAREN_STR);
        PSParseNode* arguments = call->GetChild(1);
        if (!IsAbsent(arguments))
        {
            AddWord(text, GenerateParameterList(arguments->GetAsNonTerminalParseNode()));
        }
        AddWordWithSpace(text, PS_RPAREN_STR);
    }
    // Tests the same flag as the opening brace, so the two are written together or not at all.
    if (escaped)
    {
        AddWordWithSpace(text, PS_RBRACE_STR);
    }
    return text;
}

// Turns ODBC's CONVERT(value, type) into Transact-SQL's CONVERT(type, value). The shape is checked
// step by step before any text is built.
korva_wstring PSTransactSqlGenerator::GenerateConvertScalarFn(PSNonTerminalParseNode* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    PSParseNode* call = in_node->GetChild(0);
    if (PS_DT_NON_TERMINAL != call->GetDataType())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    // CONVERT is a keyword, so its case as written does not matter.
    if (Upper(call->GetChild(0)->ToString()) != PS_SF_CONVERT_STR)
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    PSParseNode* arguments = call->GetChild(1);
    if (PS_NT_PARAMETER_LIST != arguments->GetNonTerminalType())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    // Exactly two arguments are accepted; a third, such as a Transact-SQL style number, is
    // refused.
    if (2 != arguments->GetChildCount())
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    korva_wstring text(PS_EMPTY_STR);
    AddWordWithSpace(text, PS_SF_CONVERT_STR);
    AddWord(text, PS_LPAREN_STR);
    // The arguments change places here: for CONVERT(price, SQL_INTEGER), child 1 is written first
    // as int, then child 0 as price.
    AddWord(text, GetMappedTransactType(Visit(arguments->GetChild(1))));
    AddWordWithSpace(text, PS_COMMA_STR);
    AddWord(text, Visit(arguments->GetChild(0)));
    AddWord(text, PS_RPAREN_STR);
    return text;
}

// Transact-SQL joins strings with "+", so only the sign differs; ProcessOperator renders the
// operands.
korva_wstring PSTransactSqlGenerator::GenerateConcat(PSNonTerminalParseNode* in_node)
{
    if ((nullptr == in_node) || (PS_NT_CONCAT_SIGN != in_node->GetNonTerminalType()))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    return ProcessOperator(in_node, PS_PLUS_STR);
}

} // namespace SQLEngine
} // namespace Korva
