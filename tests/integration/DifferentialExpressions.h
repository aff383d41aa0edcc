// The differential runner's arithmetic and scalar functions: a table of every numeric kind and a
// text column, and queries whose select lists and conditions compute over it with + - * /, unary
// minus and the functions the engine shares with SQLite.
//
// Each numeric expression carries the type each side gives it, and the generator keeps out what the
// engine's own rules make differ (EngineDifferences.md): a quotient is integer on both sides or on
// neither, an exact-decimal quotient is rounded to four places, a divisor that could be zero is
// turned to NULL first, function arguments stay inside the domain, and LENGTH and text comparisons
// see only text that cannot end in a blank.
#ifndef KORVA_TESTS_INTEGRATION_DIFFERENTIALEXPRESSIONS_H
#define KORVA_TESTS_INTEGRATION_DIFFERENTIALEXPRESSIONS_H

#include "tests/sqlengine/EngineCaseFile.h"

#include <random>
#include <string>

namespace Korva
{
namespace EngineCases
{
// A generated query as the engine reads it and as SQLite does (the same but where a function
// has another name or argument order there), with the number of its columns.
struct DifferentialQuery
{
    std::string m_engine;
    std::string m_sqlite;
    std::size_t m_columns;
};

class DifferentialExpressions
{
public:
    // Draws from the runner's own generator, so one seed repeats the whole run.
    explicit DifferentialExpressions(std::mt19937& io_random);

    // t3 (k INTEGER, i INTEGER, s SMALLINT, g BIGINT, d DOUBLE, m DECIMAL(8,2), t VARCHAR(12)); k
    // numbers the rows, the others hold NULL now and then.
    EngineCase Table();

    DifferentialQuery Query();

private:
    // What each side computes in: the engine in an integer, an exact decimal or a double; SQLite in
    // an integer or a floating value.
    enum class EngineType
    {
        INTEGER,
        DECIMAL,
        DOUBLE
    };

    struct Numeric
    {
        std::string m_engine;
        std::string m_sqlite;
        EngineType m_type;
        bool m_sqliteInteger;
        // Whether both sides hold the value exactly (no quotient, no transcendental function), so
        // that sums of it do not depend on the order of adding.
        bool m_exact;
        // An integer literal, alone or negated: an exact decimal only as an operand of + - * /;
        // negated, or as a function's argument, it keeps its integer type.
        bool m_integerLiteral = false;
    };

    // The type the engine gives in_value as a function's argument.
    static EngineType ArgumentType(const Numeric& in_value);

    struct Text
    {
        std::string m_engine;
        std::string m_sqlite;
        // Whether the value can not end in a blank (LENGTH and comparisons drop trailing blanks).
        bool m_noTrailingBlank;
    };

    int Pick(int in_count);

    Numeric Leaf();
    Numeric Number(int in_depth);
    Numeric Binary(int in_depth);
    Numeric Function(int in_depth);
    Text String(int in_depth);

    // A condition over numbers, or over text.
    std::pair<std::string, std::string> NumericCondition();
    std::pair<std::string, std::string> TextCondition();

    std::mt19937& m_random;
};
} // namespace EngineCases
} // namespace Korva

#endif
