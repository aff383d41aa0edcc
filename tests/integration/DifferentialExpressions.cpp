/*
 * Builds random queries over one small table, each in two spellings, one for the engine and one
 * for SQLite, meant to give the same answer. Query chooses the shape and calls Number, String and
 * the condition builders, which recurse with a falling depth until they reach a column or a
 * literal. Each step extends both spellings together and carries facts about the value: its engine
 * type, whether SQLite holds an integer, whether it is exact, whether text may end in a blank.
 * Callers read these facts to redraw, trim or replace what the two sides would answer differently,
 * so a wrong fact shows up as a false difference.
 */
#include "DifferentialExpressions.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace Korva
{
namespace EngineCases
{
namespace
{
// The texts of t3.t: blanks before and between words, never after the last one, ASCII only (SQLite
// maps the case of ASCII letters only).
const char* const DIFF_EXPR_TEXTS[] = {"",      "a",  "ab",  " ab", "  a b", "xyz",
                                       "a b c", "Ab", "ABC", "b a", "aa"};

// The arguments come already joined: "ROUND" with "x, 4" gives "ROUND(x, 4)".
std::string DiffExprCall(const std::string& in_name, const std::string& in_arguments)
{
    return in_name + "(" + in_arguments + ")";
}
} // namespace

DifferentialExpressions::DifferentialExpressions(std::mt19937& io_random) : m_random(io_random) {}

// Gives 0 to in_count - 1, both included, so in_count must be at least 1. As a condition, Pick(2)
// is an even chance, Pick(3) holds two times in three and 0 == Pick(8) one time in eight.
int DifferentialExpressions::Pick(int in_count)
{
    return std::uniform_int_distribution<int>(0, in_count - 1)(m_random);
}

// The name t3 and the column names are written again as plain text in the builders below, so a
// change here must be made there too.
EngineCase DifferentialExpressions::Table()
{
    EngineCase table;
    table.m_sql = "t3";
    table.m_columns = {{"k", "INTEGER"}, {"i", "INTEGER"},      {"s", "SMALLINT"},   {"g", "BIGINT"},
                       {"d", "DOUBLE"},  {"m", "DECIMAL(8,2)"}, {"t", "VARCHAR(12)"}};
    // One value in eight becomes a default CaseCell. The column k does not go through this, so it
    // is present in every row.
    const auto maybeNull = [this](const std::string& in_value)
    { return (0 == Pick(8)) ? CaseCell() : CaseCell(in_value); };
    for (int row = 1; row <= 20; ++row)
    {
        // m is never whole: SQLite keeps a whole value of a DECIMAL column as an integer, and would then
        // divide it as one.
        char decimal[16];
        // Whole part from -10 to 10 plus a half or a quarter: a draw of 7 with 0.25 gives -3 +
        // 0.25 = -2.75. Halves and quarters are exact in a double, which is why the column may be
        // marked exact.
        std::snprintf(decimal, sizeof(decimal), "%.2f", (Pick(21) - 10) + ((Pick(2) == 0) ? 0.5 : 0.25));
        // The integer columns run from -5 to 5 and so include zero, which is why divisors are
        // wrapped in NULLIF. d runs from -5 to 5 in quarters, again exact in a double.
        table.m_rows.push_back(
            {CaseCell(std::to_string(row)), maybeNull(std::to_string(Pick(11) - 5)),
             maybeNull(std::to_string(Pick(11) - 5)), maybeNull(std::to_string(Pick(11) - 5)),
             maybeNull(std::to_string((Pick(41) - 20) / 4.0)), maybeNull(decimal),
             maybeNull(DIFF_EXPR_TEXTS[Pick(static_cast<int>(std::size(DIFF_EXPR_TEXTS)))])});
    }
    return table;
}

DifferentialExpressions::Numeric DifferentialExpressions::Leaf()
{
    // For leaves both sides spell alike, all marked exact: the columns and literals used here are
    // integers or multiples of a quarter.
    const auto same = [](const std::string& in_text, EngineType in_type, bool in_sqliteInteger) {
        return Numeric{in_text, in_text, in_type, in_sqliteInteger, true};
    };
    switch (Pick(12))
    {
    case 0:
    case 1:
        return same(Pick(2) ? "i" : "k", EngineType::INTEGER, true);
    case 2:
        return same(Pick(2) ? "s" : "g", EngineType::INTEGER, true);
    case 3:
    case 4:
        return same("d", EngineType::DOUBLE, false);
    case 5:
    case 6:
        return same("m", EngineType::DECIMAL, false);
    case 7:
    {
        // An integer literal in arithmetic is an exact decimal to the engine, an integer to SQLite.
        Numeric literal = same(std::to_string(1 + Pick(5)), EngineType::DECIMAL, true);
        literal.m_integerLiteral = true;
        return literal;
    }
    case 8:
    {
        static const char* const decimals[] = {"0.5", "1.25", "2.5", "0.75"};
        return same(decimals[Pick(4)], EngineType::DECIMAL, false);
    }
    case 9:
        // An approximate literal that fits is an exact decimal to the engine.
        return same(Pick(2) ? "2.5E0" : "0.5E0", EngineType::DECIMAL, false);
    // Turns some values of i into NULL on top of those stored, without changing the type.
    case 10:
        return same("NULLIF(i, " + std::to_string(Pick(5) - 2) + ")", EngineType::INTEGER, true);
    default:
    {
        // String does not call back into Number, so starting at depth 1 here cannot make the
        // recursion endless.
        Text text = String(1);
        // Text that may end in a blank is trimmed on both sides before it is measured, so the
        // length does not hang on how a side counts trailing blanks.
        if (!text.m_noTrailingBlank)
        {
            text.m_engine = DiffExprCall("RTRIM", text.m_engine);
            text.m_sqlite = DiffExprCall("rtrim", text.m_sqlite);
        }
        return Numeric{DiffExprCall("LENGTH", text.m_engine), DiffExprCall("length", text.m_sqlite),
                       EngineType::INTEGER, true, true};
    }
    }
}

// Ends in a leaf at depth 0, and earlier one time in three. Otherwise one draw in ten negates,
// three call a function and six combine two operands, each taking its operands from in_depth - 1,
// so the recursion ends.
DifferentialExpressions::Numeric DifferentialExpressions::Number(int in_depth)
{
    if ((0 >= in_depth) || (0 == Pick(3)))
    {
        return Leaf();
    }
    switch (Pick(10))
    {
    case 0:
    {
        Numeric operand = Number(in_depth - 1);
        // The parentheses matter: negating -(4) must give -(-(4)), as two minus signs side by side
        // would begin an SQL comment.
        operand.m_engine = "-(" + operand.m_engine + ")";
        operand.m_sqlite = "-(" + operand.m_sqlite + ")";
        // Under a minus a literal is an integer again: 4 comes in as DECIMAL and -(4) leaves as
        // INTEGER. Its literal flag stays set, and Function tells the two apart by the leading
        // minus.
        operand.m_type = ArgumentType(operand);
        return operand;
    }
    case 1:
    case 2:
    case 3:
        return Function(in_depth);
    default:
        return Binary(in_depth);
    }
}

DifferentialExpressions::Numeric DifferentialExpressions::Binary(int in_depth)
{
    const Numeric left = Number(in_depth - 1);
    const Numeric right = Number(in_depth - 1);
    // Takes the type further along in the enumeration, so this relies on the order INTEGER,
    // DECIMAL, DOUBLE, from narrow to wide.
    const EngineType wider = std::max(left.m_type, right.m_type);
    const bool bothIntegers = (EngineType::INTEGER == left.m_type) && (EngineType::INTEGER == right.m_type);
    int op = Pick(4);
    if (3 == op)
    {
        // A quotient is integer on both sides or on neither; where SQLite divides integers but the
        // engine reads a literal as a decimal, or the reverse, the operator turns to a product.
        const bool sqliteDividesIntegers = left.m_sqliteInteger && right.m_sqliteInteger;
        // With i = 5, i / 2 would be 2 in SQLite but 2.5 in the engine, where the literal is a
        // decimal. The reverse arises from MOD(i, s), an integer to the engine and floating in
        // SQLite.
        if (sqliteDividesIntegers != bothIntegers)
        {
            op = 2;
        }
    }
    if (3 == op)
    {
        // NULLIF makes a zero divisor NULL, so both sides answer NULL and neither meets a division
        // by zero.
        const std::string engine = "(" + left.m_engine + " / NULLIF(" + right.m_engine + ", 0))";
        const std::string sqlite = "(" + left.m_sqlite + " / NULLIF(" + right.m_sqlite + ", 0))";
        if (bothIntegers || (EngineType::DOUBLE == wider))
        {
            // Any quotient is marked inexact, even an integer one, which keeps it out of SUM and
            // from being a divisor of MOD.
            return Numeric{engine, sqlite, wider, bothIntegers, false};
        }
        // An exact-decimal quotient keeps as many places as its scale rule gives; four compare.
        return Numeric{DiffExprCall("ROUND", engine + ", 4"), DiffExprCall("round", sqlite + ", 4"),
                       EngineType::DECIMAL, false, false};
    }
    static const char* const operators[] = {" + ", " - ", " * "};
    // Sums and products of exact operands stay exact: -2.75 * 1.25 is -3.4375 in a double too. The
    // result is no longer a lone literal, so (2 + 3) stays DECIMAL for the engine while SQLite
    // holds an integer.
    return Numeric{"(" + left.m_engine + operators[op] + right.m_engine + ")",
                   "(" + left.m_sqlite + operators[op] + right.m_sqlite + ")", wider,
                   left.m_sqliteInteger && right.m_sqliteInteger, left.m_exact && right.m_exact};
}

// The type of a value standing alone as an argument or under a minus. Only there is an integer
// literal INTEGER; within arithmetic m_type says DECIMAL.
DifferentialExpressions::EngineType DifferentialExpressions::ArgumentType(const Numeric& in_value)
{
    return in_value.m_integerLiteral ? EngineType::INTEGER : in_value.m_type;
}

// Draws one operand and wraps it in a function. Where the function drawn does not suit the
// operand, ABS takes its place, as it keeps the type and both flags and has no domain to leave.
DifferentialExpressions::Numeric DifferentialExpressions::Function(int in_depth)
{
    Numeric x = Number(in_depth - 1);
    // A bare literal and a negated one both carry the flag, so the first character decides: 4
    // gives way to the column k, -(4) stays.
    if (x.m_integerLiteral && ('-' != x.m_engine[0]))
    {
        // Not a function of an unsigned integer literal: negating one (-(ABS(4))) is a fault of the
        // engine still open, refused with an internal "InvalidArgument".
        x = Numeric{"k", "k", EngineType::INTEGER, true, true};
    }
    x.m_type = ArgumentType(x);
    x.m_integerLiteral = false;
    // in_extra goes inside the parentheses after the operand on both sides, so it must be empty or
    // start with a comma: ", 2" gives ROUND(x, 2) and round(x, 2).
    const auto wrap = [](const Numeric& in_x, const std::string& in_engine, const std::string& in_sqlite,
                         const std::string& in_extra, EngineType in_type, bool in_sqliteInteger,
                         bool in_exact)
    {
        return Numeric{DiffExprCall(in_engine, in_x.m_engine + in_extra),
                       DiffExprCall(in_sqlite, in_x.m_sqlite + in_extra), in_type, in_sqliteInteger,
                       in_exact};
    };
    switch (Pick(11))
    {
    case 0:
        return wrap(x, "ABS", "abs", "", x.m_type, x.m_sqliteInteger, x.m_exact);
    case 1:
        // SQLite's sign gives an integer for any number, while the engine's type follows the
        // argument. Binary therefore turns SIGN(d) / SIGN(d) into a product.
        return wrap(x, "SIGN", "sign", "", x.m_type, true, x.m_exact);
    case 2:
    {
        const std::string name = Pick(2) ? "CEILING" : "FLOOR";
        return wrap(x, name, name, "", x.m_type, x.m_sqliteInteger, x.m_exact);
    }
    case 3:
    {
        // ROUND to places from 0 up (SQLite reads fewer as 0), of a value SQLite holds as floating.
        if (EngineType::INTEGER == x.m_type)
        {
            return wrap(x, "ABS", "abs", "", x.m_type, x.m_sqliteInteger, x.m_exact);
        }
        const std::string places = ", " + std::to_string(Pick(3));
        // Marked inexact because a rounded value such as 1.3 has no exact double, and not an
        // integer because SQLite's round answers in floating point even for 0 places.
        return wrap(x, "ROUND", "round", places, x.m_type, false, false);
    }
    case 4:
    {
        // MOD of a divisor that is not zero; SQLite answers in a floating value, so the divisor is
        // one that a double holds exactly (SQLite's remainder of 1.5 by 0.1 is 0.0999...).
        const Numeric divisor = Number(in_depth - 1);
        if (!divisor.m_exact)
        {
            return wrap(x, "ABS", "abs", "", x.m_type, x.m_sqliteInteger, x.m_exact);
        }
        // A literal divisor stands alone as an argument, so MOD(i, NULLIF(3, 0)) is INTEGER. The
        // SQLite side is still marked floating, which keeps Binary from dividing it as an integer.
        const EngineType type = std::max(x.m_type, ArgumentType(divisor));
        return Numeric{"MOD(" + x.m_engine + ", NULLIF(" + divisor.m_engine + ", 0))",
                       "mod(" + x.m_sqlite + ", NULLIF(" + divisor.m_sqlite + ", 0))", type, false,
                       x.m_exact && divisor.m_exact};
    }
    case 5:
        // Exponents are 0, 1 or 2, so a negative or zero base has a result, and an exact base
        // keeps an exact one: 2.75 squared is 7.5625.
        return wrap(x, "POWER", "power", ", " + std::to_string(Pick(3)), EngineType::DOUBLE, false,
                    x.m_exact);
    case 6:
    {
        const std::string name = Pick(2) ? "DEGREES" : "RADIANS";
        return wrap(x, name, name, "", EngineType::DOUBLE, false, false);
    }
    case 7:
    {
        // Functions of a floating argument, inside their domains.
        if (EngineType::DOUBLE != x.m_type)
        {
            return wrap(x, "ABS", "abs", "", x.m_type, x.m_sqliteInteger, x.m_exact);
        }
        switch (Pick(5))
        {
        case 0:
            // ABS keeps the argument from being negative, for which there is no real root.
            return Numeric{"SQRT(ABS(" + x.m_engine + "))", "sqrt(abs(" + x.m_sqlite + "))",
                           EngineType::DOUBLE, false, false};
        case 1:
            // ABS plus 1 makes the argument at least 1, so a column value of 0 does not reach the
            // logarithm: -3 becomes LOG10(4).
            return Numeric{"LOG10(ABS(" + x.m_engine + ") + 1)", "log10(abs(" + x.m_sqlite + ") + 1)",
                           EngineType::DOUBLE, false, false};
        case 2:
            return wrap(x, "SIN", "sin", "", EngineType::DOUBLE, false, false);
        case 3:
            return wrap(x, "COS", "cos", "", EngineType::DOUBLE, false, false);
        default:
            return wrap(x, "ATAN", "atan", "", EngineType::DOUBLE, false, false);
        }
    }
    // d stays within -5 and 5, so the result is at most about 148.4.
    case 8:
        // EXP of a column only: a product of columns could pass what a double holds.
        return Numeric{"EXP(d)", "exp(d)", EngineType::DOUBLE, false, false};
    case 9:
    {
        // IFNULL takes its first argument's type and converts the replacement to it: a column, and
        // a replacement that type holds whole.
        switch (Pick(3))
        {
        case 0:
        {
            Numeric other = Number(in_depth - 1);
            // Up to four more draws look for an integer on both sides. A replacement of 1.25 would
            // be converted by the engine to the type of i, while SQLite would return it as it is.
            for (int attempt = 0;
                 (attempt < 4) && (EngineType::INTEGER != other.m_type || !other.m_sqliteInteger); ++attempt)
            {
                other = Number(in_depth - 1);
            }
            if ((EngineType::INTEGER != other.m_type) || !other.m_sqliteInteger)
            {
                // The column s always qualifies, so the case ends after a bounded number of draws.
                other = Numeric{"s", "s", EngineType::INTEGER, true, true};
            }
            return Numeric{"IFNULL(i, " + other.m_engine + ")", "ifnull(i, " + other.m_sqlite + ")",
                           EngineType::INTEGER, true, other.m_exact};
        }
        case 1:
        {
            // Each replacement has at most two decimal places, so DECIMAL(8,2) holds it unchanged.
            // With m itself a NULL stays NULL.
            static const char* const replacements[] = {"m", "1.25", "0.5", "-2.75"};
            const std::string other = replacements[Pick(4)];
            return Numeric{"IFNULL(m, " + other + ")", "ifnull(m, " + other + ")", EngineType::DECIMAL, false,
                           true};
        }
        default:
        {
            Numeric other = Number(in_depth - 1);
            // Only the engine type matters here. A bare d takes over if five draws in all bring no
            // DOUBLE.
            for (int attempt = 0; (attempt < 4) && (EngineType::DOUBLE != other.m_type); ++attempt)
            {
                other = Number(in_depth - 1);
            }
            if (EngineType::DOUBLE != other.m_type)
            {
                other = Numeric{"d", "d", EngineType::DOUBLE, false, true};
            }
            return Numeric{"IFNULL(d, " + other.m_engine + ")", "ifnull(d, " + other.m_sqlite + ")",
                           EngineType::DOUBLE, false, other.m_exact};
        }
        }
    }
    default:
        return Numeric{"PI()", "pi()", EngineType::DOUBLE, false, false};
    }
}

// The third field of Text is a promise that the value does not end in a blank. It must be false
// whenever a blank is possible, since LENGTH and comparisons trim only when it is false.
DifferentialExpressions::Text DifferentialExpressions::String(int in_depth)
{
    if ((0 >= in_depth) || (0 == Pick(3)))
    {
        static const char* const literals[] = {"'ab'", "'x y'", "' a'", "'B'", "''"};
        const std::string leaf = Pick(3) ? "t" : literals[Pick(5)];
        // The promise holds because no literal here and no text of the table ends in a blank. A
        // new entry that does would break it for everything built on top.
        return Text{leaf, leaf, true};
    }
    const Text x = String(in_depth - 1);
    const auto call = [&x](const std::string& in_engine, const std::string& in_sqlite,
                           const std::string& in_extra, bool in_noTrailingBlank)
    {
        return Text{DiffExprCall(in_engine, x.m_engine + in_extra),
                    DiffExprCall(in_sqlite, x.m_sqlite + in_extra), in_noTrailingBlank};
    };
    switch (Pick(9))
    {
    case 0:
        // SQLite has no ucase or lcase, so both engine names map to upper and lower there.
        // Changing case cannot add a blank.
        return Pick(2) ? call("UPPER", "upper", "", x.m_noTrailingBlank)
                       : call("UCASE", "upper", "", x.m_noTrailingBlank);
    case 1:
        return Pick(2) ? call("LOWER", "lower", "", x.m_noTrailingBlank)
                       : call("LCASE", "lower", "", x.m_noTrailingBlank);
    case 2:
        return call("LTRIM", "ltrim", "", x.m_noTrailingBlank);
    case 3:
        return call("RTRIM", "rtrim", "", true);
    case 4:
    {
        // Positions from 1 and lengths from 0: SQLite counts other positions from the end.
        const std::string start = ", " + std::to_string(1 + Pick(3));
        // A length can cut just after a blank: 'a b c' from 1 for 2 is 'a ', so the promise is
        // dropped. Without a length the text runs to its old end and keeps what was known of it.
        return Pick(2) ? call("SUBSTRING", "substr", start + ", " + std::to_string(Pick(4)), false)
                       : call("SUBSTRING", "substr", start, x.m_noTrailingBlank);
    }
    case 5:
    {
        // m_keepsEnd is false where the replacement can put a blank last: 'b' to ' ' turns 'ab'
        // into 'a '.
        static const struct
        {
            const char* m_arguments;
            bool m_keepsEnd;
        } replacements[] = {
            {", 'a', 'xy'", true}, {", ' ', ''", true}, {", 'b', ' '", false}, {", 'ab', 'Z'", true}};
        const auto& replacement = replacements[Pick(4)];
        // Removing all blanks makes the promise true whatever x was; the others can only pass on
        // what x had.
        const bool noTrailingBlank = (", ' ', ''" == std::string(replacement.m_arguments)) ||
                                     (x.m_noTrailingBlank && replacement.m_keepsEnd);
        return call("REPLACE", "replace", replacement.m_arguments, noTrailingBlank);
    }
    default:
    {
        const Text y = String(in_depth - 1);
        // Both halves must keep the promise, not only the right one: y may be empty, and then the
        // end of x is the end of the whole.
        return Text{"(" + x.m_engine + " || " + y.m_engine + ")",
                    "(" + x.m_sqlite + " || " + y.m_sqlite + ")", x.m_noTrailingBlank && y.m_noTrailingBlank};
    }
    }
}

// Returns the engine's condition first and SQLite's second. Each random part is drawn once into a
// string and appended to both, as a second draw would give the sides different conditions.
std::pair<std::string, std::string> DifferentialExpressions::NumericCondition()
{
    static const char* const operators[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
    const Numeric left = Number(2);
    // Whole numbers from -5 to 5, or the same with .5 behind: -5 gives -5.5 and 0 gives 0.5.
    const auto literal = [this]()
    { return Pick(2) ? std::to_string(Pick(11) - 5) : std::to_string(Pick(11) - 5) + ".5"; };
    switch (Pick(5))
    {
    case 0:
    {
        const std::string test = Pick(2) ? " IS NULL" : " IS NOT NULL";
        return {left.m_engine + test, left.m_sqlite + test};
    }
    case 1:
    {
        // The bounds are not sorted, so BETWEEN 3 AND -2 can occur; it holds for no value.
        const std::string range = " BETWEEN " + literal() + " AND " + literal();
        return {left.m_engine + range, left.m_sqlite + range};
    }
    case 2:
    {
        const Numeric right = Number(1);
        const std::string op = operators[Pick(6)];
        return {left.m_engine + op + right.m_engine, left.m_sqlite + op + right.m_sqlite};
    }
    default:
    {
        const std::string comparison = operators[Pick(6)] + literal();
        return {left.m_engine + comparison, left.m_sqlite + comparison};
    }
    }
}

// The search and the NULL test return early with the text as it is; only the length and the
// comparisons further down need its trailing blanks gone.
std::pair<std::string, std::string> DifferentialExpressions::TextCondition()
{
    Text text = String(2);
    switch (Pick(4))
    {
    case 0:
    {
        // LOCATE is SQLite's instr with the arguments the other way round.
        static const char* const needles[] = {"'a'", "'b'", "' '", "''"};
        const std::string needle = needles[Pick(4)];
        const std::string comparison = Pick(2) ? " > 1" : " = 0";
        return {"LOCATE(" + needle + ", " + text.m_engine + ")" + comparison,
                "instr(" + text.m_sqlite + ", " + needle + ")" + comparison};
    }
    case 1:
    {
        const std::string test = Pick(2) ? " IS NULL" : " IS NOT NULL";
        return {text.m_engine + test, text.m_sqlite + test};
    }
    default:
        break;
    }
    if (!text.m_noTrailingBlank)
    {
        // From here on neither side sees a trailing blank, so it does not matter whether a
        // comparison counts one.
        text = Text{DiffExprCall("RTRIM", text.m_engine), DiffExprCall("rtrim", text.m_sqlite), true};
    }
    if (Pick(2))
    {
        const std::string comparison = std::string(Pick(2) ? " > " : " = ") + std::to_string(Pick(4));
        return {"LENGTH(" + text.m_engine + ")" + comparison, "length(" + text.m_sqlite + ")" + comparison};
    }
    static const char* const literals[] = {"'ab'", "'AB'", "''", "'a b'", "'xyz'", "'a'"};
    const std::string comparison = std::string(Pick(2) ? " = " : " <> ") + literals[Pick(6)];
    return {text.m_engine + comparison, text.m_sqlite + comparison};
}

// Two shapes in five select numbers; text, a CASE and grouped aggregates get one in five each. The
// first three begin with k, which is unique, so every row can be told apart.
DifferentialQuery DifferentialExpressions::Query()
{
    const auto condition = [this]() { return Pick(3) ? NumericCondition() : TextCondition(); };
    // Adds a filter two times in three, and a second condition to a third of those. It appends at
    // the end, so FROM must already be there and GROUP BY must not.
    const auto where = [&](DifferentialQuery& io_query)
    {
        if (Pick(3))
        {
            const std::pair<std::string, std::string> first = condition();
            io_query.m_engine += " WHERE " + first.first;
            io_query.m_sqlite += " WHERE " + first.second;
            if (0 == Pick(3))
            {
                const std::string joiner = Pick(2) ? " AND " : " OR ";
                const std::pair<std::string, std::string> second = condition();
                io_query.m_engine += joiner + second.first;
                io_query.m_sqlite += joiner + second.second;
            }
        }
    };
    DifferentialQuery query{"SELECT k", "SELECT k", 1};
    // in_make runs once per item and both sides take their text from that one value. m_columns
    // must grow with each item: k and three numbers make 4.
    const auto addItems = [&query](int in_count, const auto& in_make)
    {
        for (int item = 0; item < in_count; ++item)
        {
            const auto value = in_make();
            query.m_engine += ", " + value.m_engine;
            query.m_sqlite += ", " + value.m_sqlite;
            ++query.m_columns;
        }
    };
    switch (Pick(5))
    {
    case 0:
    case 1:
        addItems(1 + Pick(3), [this]() { return Number(3); });
        break;
    case 2:
        addItems(1 + Pick(2), [this]() { return String(3); });
        break;
    case 3:
    {
        // A searched CASE between two computed values.
        const std::pair<std::string, std::string> test = condition();
        const Numeric then = Number(2);
        const Numeric otherwise = Number(2);
        query.m_engine +=
            ", CASE WHEN " + test.first + " THEN " + then.m_engine + " ELSE " + otherwise.m_engine + " END";
        query.m_sqlite +=
            ", CASE WHEN " + test.second + " THEN " + then.m_sqlite + " ELSE " + otherwise.m_sqlite + " END";
        ++query.m_columns;
        break;
    }
    default:
    {
        // Aggregates of computed values per group; sums only of values both sides hold exactly, so
        // the order of adding does not show.
        Numeric summed = Number(2);
        // A draw that is still inexact after four retries gives way to (i * 2), integers on both
        // sides.
        for (int attempt = 0; (attempt < 4) && !summed.m_exact; ++attempt)
        {
            summed = Number(2);
        }
        if (!summed.m_exact)
        {
            summed = Numeric{"(i * 2)", "(i * 2)", EngineType::INTEGER, true, true};
        }
        // May be inexact, unlike the summed value: the smallest and largest do not depend on the
        // order in which rows are read.
        const Numeric ranged = Number(2);
        // Replaces the text begun with SELECT k, since k is not grouped. FROM is already included,
        // which is why this case returns before the common ending.
        query.m_engine = "SELECT i, COUNT(*), SUM(" + summed.m_engine + "), MIN(" + ranged.m_engine +
                         "), MAX(" + ranged.m_engine + ") FROM t3";
        query.m_sqlite = "SELECT i, COUNT(*), SUM(" + summed.m_sqlite + "), MIN(" + ranged.m_sqlite +
                         "), MAX(" + ranged.m_sqlite + ") FROM t3";
        where(query);
        query.m_engine += " GROUP BY i";
        query.m_sqlite += " GROUP BY i";
        // Set outright, not counted up: i, COUNT, SUM, MIN and MAX.
        query.m_columns = 5;
        return query;
    }
    }
    query.m_engine += " FROM t3";
    query.m_sqlite += " FROM t3";
    where(query);
    return query;
}
} // namespace EngineCases
} // namespace Korva
