#include "CellComparer.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Korva
{
namespace EngineCases
{
namespace
{
// The digits a number keeps: significant ones, and places below 1.
const int KEPT_DIGITS = 12;

// The value of a text that reads wholly as a decimal number; false for any other text.
bool AsNumber(const std::string& in_text, double& out_value)
{
    if (in_text.empty() || (std::string::npos != in_text.find_first_not_of("0123456789+-.eE")))
    {
        return false;
    }
    char* end = nullptr;
    out_value = std::strtod(in_text.c_str(), &end);
    // The largest double written with 15 digits (1.79769313486232e+308) rounds above it: the text
    // still names a finite number, never an infinity.
    if (std::isinf(out_value))
    {
        out_value = std::copysign(DBL_MAX, out_value);
    }
    return '\0' == *end;
}

// NaN and the infinities as printf writes them ("nan", "-nan", "inf", "-inf") and as the driver
// does ("NaN", "INFINITY", "-INFINITY"): "nan", "inf" or "-inf"; no value for any other text.
CaseCell Special(const std::string& in_text)
{
    std::string word;
    for (char c : in_text)
    {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const bool isNegative = !word.empty() && ('-' == word[0]);
    if (!word.empty() && (('-' == word[0]) || ('+' == word[0])))
    {
        word.erase(0, 1);
    }
    if ("nan" == word)
    {
        return std::string("nan");
    }
    if (("inf" == word) || ("infinity" == word))
    {
        return std::string(isNegative ? "-inf" : "inf");
    }
    return std::nullopt;
}

bool AreDigits(const std::string& in_text, std::string::size_type in_at, std::string::size_type in_count)
{
    return (in_at + in_count <= in_text.size()) &&
           std::all_of(in_text.begin() + static_cast<std::ptrdiff_t>(in_at),
                       in_text.begin() + static_cast<std::ptrdiff_t>(in_at + in_count),
                       [](unsigned char in_char) { return 0 != std::isdigit(in_char); });
}

// Whether the text is "YYYY-MM-DD hh:mm:ss", alone or with a point and digits after it.
bool IsTimestamp(const std::string& in_text)
{
    static const char* const SHAPE = "dddd-dd-dd dd:dd:dd";
    const std::string::size_type length = std::char_traits<char>::length(SHAPE);
    if (in_text.size() < length)
    {
        return false;
    }
    for (std::string::size_type at = 0; at < length; ++at)
    {
        if (('d' == SHAPE[at]) ? !AreDigits(in_text, at, 1) : (SHAPE[at] != in_text[at]))
        {
            return false;
        }
    }
    return (in_text.size() == length) ||
           (('.' == in_text[length]) && AreDigits(in_text, length + 1, in_text.size() - length - 1));
}

std::string ComparedNumber(double in_value)
{
    char text[64];
    double kept = in_value;
    if (std::fabs(in_value) < 1.0)
    {
        std::snprintf(text, sizeof(text), "%.*f", KEPT_DIGITS, in_value);
        kept = std::strtod(text, nullptr);
    }
    // -0, and a negative number that rounds to 0, show as 0.
    std::snprintf(text, sizeof(text), "%.*g", KEPT_DIGITS, (0.0 == kept) ? 0.0 : kept);
    return text;
}

std::string ComparedTimestamp(const std::string& in_text, bool in_midnightIsDate)
{
    std::string text = in_text;
    while (text.size() > 19 && ('0' == text.back()))
    {
        text.pop_back();
    }
    if ('.' == text.back())
    {
        text.pop_back();
    }
    if (in_midnightIsDate && (0 == text.compare(10, std::string::npos, " 00:00:00")))
    {
        text.resize(10);
    }
    return text;
}

// Whether two kept numbers are one unit of their last kept digit apart at most (with half a unit
// more for the binary fractions the texts are read into).
bool CloseNumbers(double in_left, double in_right)
{
    const double largest = std::max(std::fabs(in_left), std::fabs(in_right));
    const double unit = (largest < 1.0) ? std::pow(10.0, -KEPT_DIGITS)
                                        : std::pow(10.0, std::floor(std::log10(largest)) - (KEPT_DIGITS - 1));
    return std::fabs(in_left - in_right) <= 1.5 * unit;
}
} // namespace

CaseCell CellComparer::Compared(const CaseCell& in_cell) const
{
    if (!in_cell)
    {
        return in_cell;
    }
    const std::string& text = *in_cell;
    double value = 0.0;
    if (AsNumber(text, value))
    {
        return ComparedNumber(value);
    }
    const CaseCell special = Special(text);
    if (special)
    {
        return special;
    }
    if (IsTimestamp(text))
    {
        return ComparedTimestamp(text, m_rules.m_midnightIsDate);
    }
    return in_cell;
}

std::vector<CaseRow> CellComparer::Compared(const std::vector<CaseRow>& in_rows) const
{
    std::vector<CaseRow> rows;
    rows.reserve(in_rows.size());
    for (const CaseRow& row : in_rows)
    {
        CaseRow compared;
        compared.reserve(row.size());
        for (const CaseCell& cell : row)
        {
            compared.push_back(Compared(cell));
        }
        rows.push_back(compared);
    }
    return rows;
}

bool CellComparer::SameCell(const CaseCell& in_left, const CaseCell& in_right) const
{
    if (in_left == in_right)
    {
        return true;
    }
    const CaseCell left = Compared(in_left);
    const CaseCell right = Compared(in_right);
    if (left == right)
    {
        return true;
    }
    double leftValue = 0.0;
    double rightValue = 0.0;
    return left && right && AsNumber(*left, leftValue) && AsNumber(*right, rightValue) &&
           CloseNumbers(leftValue, rightValue);
}

bool CellComparer::SameRow(const CaseRow& in_left, const CaseRow& in_right) const
{
    return std::equal(in_left.begin(), in_left.end(), in_right.begin(), in_right.end(),
                      [this](const CaseCell& in_l, const CaseCell& in_r) { return SameCell(in_l, in_r); });
}

bool CellComparer::SameRowsInOrder(const std::vector<CaseRow>& in_left,
                                   const std::vector<CaseRow>& in_right) const
{
    return std::equal(in_left.begin(), in_left.end(), in_right.begin(), in_right.end(),
                      [this](const CaseRow& in_l, const CaseRow& in_r) { return SameRow(in_l, in_r); });
}

bool CellComparer::SameRowMultiset(const std::vector<CaseRow>& in_left,
                                   const std::vector<CaseRow>& in_right) const
{
    if (in_left.size() != in_right.size())
    {
        return false;
    }
    // Sorted by their compared texts, rows of equal cells meet; numbers a unit apart may sort
    // apart from their match, so a failed pairing tries each left row against every unmatched right
    // row before it gives up.
    std::vector<CaseRow> left = Compared(in_left);
    std::vector<CaseRow> right = Compared(in_right);
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    if (SameRowsInOrder(left, right))
    {
        return true;
    }
    std::vector<bool> matched(right.size(), false);
    for (const CaseRow& row : left)
    {
        std::size_t r = 0;
        while ((r < right.size()) && (matched[r] || !SameRow(row, right[r])))
        {
            ++r;
        }
        if (r == right.size())
        {
            return false;
        }
        matched[r] = true;
    }
    return true;
}
} // namespace EngineCases
} // namespace Korva
