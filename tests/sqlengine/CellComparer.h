// How the differential runners judge the driver's rows against SQLite's answer to the same
// question: the engine's runner (EngineDifferentialDriverManagerTest.cpp), the translated road's
// (TranslatedDifferentialDriverManagerTest.cpp) and the engine road's
// (EngineRoadDifferentialDriverManagerTest.cpp) compare through this one comparer.
//
// A cell is a text (read as SQL_C_CHAR, or as SQL_C_WCHAR and written back as UTF-8) or NULL:
// - NULL equals only NULL; the empty text is a value like any other.
// - A cell that reads wholly as a decimal number (sign, digits, point and exponent, nothing else:
//   " 1", "0x10" and "1e" stay texts) is compared by value, whatever type each side chose for its
//   column: 2, 2.0 and 2.50 alike. It is kept to 12 significant digits, below 1 to 12 places: a
//   double read as text keeps 15 digits counted from its whole part, so below 1 it has 15 places,
//   and SQLite's copy holds exact decimals as doubles. The last kept digit may round either way on
//   the two sides, so numbers one unit of it apart are the same. -0 is 0.
// - NaN and the infinities are read in any letter case, with or without a sign, as "nan", "inf"
//   and "infinity" (printf writes "nan", "-nan" and "inf", the driver "NaN" and "INFINITY"). NaN is
//   one value whatever its sign bit, equal to itself and to nothing else: never to NULL, which is what
//   SQLite stores for it. A number written past the largest double (its 15 digits,
//   1.79769313486232e+308, round up) is the largest double, no infinity.
// - A timestamp "YYYY-MM-DD hh:mm:ss[.fff]" is compared without the trailing zeros of its fraction.
// - Any other text compares byte for byte: case, blanks and characters beyond the BMP as they are.
//
// Rows are the same when they hold the same number of cells, each the same; lists of rows are
// compared in order or as multisets.
#ifndef KORVA_TESTS_SQLENGINE_CELLCOMPARER_H
#define KORVA_TESTS_SQLENGINE_CELLCOMPARER_H

#include "EngineCaseFile.h"

#include <vector>

namespace Korva
{
namespace EngineCases
{
// The rules a runner adds to the comparer's own, each for a reason of its road.
struct CellRules
{
    // A timestamp at midnight without a fraction compares as its date. The engine road's runner
    // sets it: a statement there goes to the engine, which keeps a DATE a date, or to Zevo as
    // translated text, whose DATE the translated road reads as a timestamp at midnight, and SQLite's
    // side cannot know which road a statement takes. The translated road's runner keeps it off, as
    // every statement of its run takes that road and must give the midnight.
    bool m_midnightIsDate = false;
};

class CellComparer
{
public:
    explicit CellComparer(CellRules in_rules = CellRules()) : m_rules(in_rules) {}

    // The cell as it is compared, the form a failure shows: a number with its kept digits, a NaN and
    // the infinities as "nan", "inf" and "-inf", a timestamp without trailing zeros (at midnight as its date
    // when the rules say so). Compared(Compared(x)) is Compared(x).
    CaseCell Compared(const CaseCell& in_cell) const;
    std::vector<CaseRow> Compared(const std::vector<CaseRow>& in_rows) const;

    bool SameCell(const CaseCell& in_left, const CaseCell& in_right) const;
    bool SameRow(const CaseRow& in_left, const CaseRow& in_right) const;

    // The same rows in the same order.
    bool SameRowsInOrder(const std::vector<CaseRow>& in_left, const std::vector<CaseRow>& in_right) const;

    // The same rows the same number of times, in any order.
    bool SameRowMultiset(const std::vector<CaseRow>& in_left, const std::vector<CaseRow>& in_right) const;

private:
    CellRules m_rules;
};
} // namespace EngineCases
} // namespace Korva

#endif
