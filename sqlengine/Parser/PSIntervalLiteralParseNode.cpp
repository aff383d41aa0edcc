/*
 * Carries an interval literal through the parse tree as ready-made text plus its kind and two
 * precisions. The text is stored as given, not derived from the precisions, and a name table turns
 * the kind into words for the log line.
 */
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"

#include "sqlengine/Parser/IParseTreeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
// The names of the interval kinds PS_LITERAL_INTERVAL_YEAR to PS_LITERAL_INTERVAL_SECOND.
const wchar_t* const INTERVAL_NAMES[] = {
    L"Year Interval",        L"Year-Month Interval",  L"Month Interval",      L"Day Interval",
    L"Day-Hour Interval",    L"Day-Minute Interval",  L"Day-Second Interval", L"Hour Interval",
    L"Hour-Minute Interval", L"Hour-Second Interval", L"Minute Interval",     L"Minute-Second Interval",
    L"Second Interval"};
} // namespace

PSIntervalLiteralParseNode::PSIntervalLiteralParseNode(PSLiteralType in_literalType,
                                                       const korva_wstring& in_text,
                                                       korva_uint32 in_leadingPrecision,
                                                       korva_uint32 in_fractionalPrecision)
    : m_literalType(in_literalType), m_leadingPrecision(in_leadingPrecision),
      m_fractionalPrecision(in_fractionalPrecision)
{
    SetString(in_text);
}

PSIntervalLiteralParseNode::~PSIntervalLiteralParseNode() {}

void PSIntervalLiteralParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    in_visitor.VisitIntervalLiteralParseNode(this);
}

korva_wstring PSIntervalLiteralParseNode::GetLogString() const
{
    korva_wstring line = korva_wstring(L"PS_DT_INTERVAL_LITERAL: ") + ToString() + korva_wstring(L"; ");
    // The kind is offset by PS_LITERAL_INTERVAL_YEAR to index INTERVAL_NAMES, so the names must
    // keep the order of the enumeration: the kind two places after YEAR gives index 2, "Month
    // Interval". A kind outside the range adds no name, and the line then ends in "; ".
    if ((m_literalType >= PS_LITERAL_INTERVAL_YEAR) && (m_literalType <= PS_LITERAL_INTERVAL_SECOND))
    {
        line += korva_wstring(INTERVAL_NAMES[m_literalType - PS_LITERAL_INTERVAL_YEAR]);
    }
    return line;
}

// The text has to be passed on as well, because it cannot be rebuilt from the other fields.
PSParseNode* PSIntervalLiteralParseNode::Clone() const
{
    return new PSIntervalLiteralParseNode(m_literalType, ToString(), m_leadingPrecision,
                                          m_fractionalPrecision);
}

} // namespace SQLEngine
} // namespace Korva
