/*
 * Represents an interval data type in the parse tree by its kind and two precisions. The node's
 * text is derived from these three fields when it is constructed, and the log line and the
 * visitors work from the finished node. The ODBC type code is looked up separately, in a table
 * ordered like the enumeration.
 */
#include "sqlengine/Parser/PSIntervalDataTypeParseNode.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/Parser/IParseTreeVisitor.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const CLASS_NAME = "PSIntervalDataTypeParseNode";

// SQL_INTERVAL_YEAR (101) to SQL_INTERVAL_MINUTE_TO_SECOND (113), by PSIntervalDataType.
const korva_int16 SQL_TYPES[] = {101, 107, 102, 103, 108, 109, 110, 104, 111, 112, 105, 113, 106};
} // namespace

PSIntervalDataTypeParseNode::PSIntervalDataTypeParseNode(PSIntervalDataType in_intervalType,
                                                         korva_uint32 in_leadingPrecision,
                                                         korva_uint32 in_fractionalPrecision)
    : m_intervalType(in_intervalType), m_leadingPrecision(in_leadingPrecision),
      m_fractionalPrecision(in_fractionalPrecision)
{
    // The text is derived from the three fields, so it can be built only once they are set.
    UpdateString();
}

PSIntervalDataTypeParseNode::~PSIntervalDataTypeParseNode() {}

void PSIntervalDataTypeParseNode::AcceptVisitor(IParseTreeVisitor& in_visitor)
{
    in_visitor.VisitIntervalDataTypeParseNode(this);
}

korva_wstring PSIntervalDataTypeParseNode::GetLogString() const
{
    return korva_wstring(L"PS_DT_INTERVAL_DATATYPE: ") + ToString() + korva_wstring(L"; ");
}

// The constructor rebuilds the text, so only the kind and the precisions are passed on.
PSParseNode* PSIntervalDataTypeParseNode::Clone() const
{
    return new PSIntervalDataTypeParseNode(m_intervalType, m_leadingPrecision, m_fractionalPrecision);
}

korva_int16 PSIntervalDataTypeParseNode::GetSqlType() const
{
    // The value itself is the index, with no offset, so the entries of SQL_TYPES must stay in
    // enumeration order. The check keeps the index within the table's 13 entries.
    if ((m_intervalType < PS_INTERVAL_YEAR) || (m_intervalType > PS_INTERVAL_SECOND))
    {
        PSThrow::InvalidArgument(CLASS_NAME, __LINE__);
    }
    return SQL_TYPES[m_intervalType];
}

void PSIntervalDataTypeParseNode::UpdateString()
{
    using Support::NumberConverter;

    korva_wstring text(L"INTERVAL ");
    // This switch writes the leading field and the second one the trailing field. HOUR TO MINUTE
    // with a leading precision of 3 gives INTERVAL HOUR(3) and then TO MINUTE; the fractional
    // precision appears only where the type ends in seconds.
    switch (m_intervalType)
    {
    case PS_INTERVAL_YEAR:
    case PS_INTERVAL_YEAR_TO_MONTH:
        text += korva_wstring(L"YEAR");
        break;
    case PS_INTERVAL_MONTH:
        text += korva_wstring(L"MONTH");
        break;
    case PS_INTERVAL_DAY:
    case PS_INTERVAL_DAY_TO_HOUR:
    case PS_INTERVAL_DAY_TO_MINUTE:
    case PS_INTERVAL_DAY_TO_SECOND:
        text += korva_wstring(L"DAY");
        break;
    case PS_INTERVAL_HOUR:
    case PS_INTERVAL_HOUR_TO_MINUTE:
    case PS_INTERVAL_HOUR_TO_SECOND:
        text += korva_wstring(L"HOUR");
        break;
    case PS_INTERVAL_MINUTE:
    case PS_INTERVAL_MINUTE_TO_SECOND:
        text += korva_wstring(L"MINUTE");
        break;
    case PS_INTERVAL_SECOND:
        // A lone SECOND shows only its fractional precision.
        text += korva_wstring(L"SECOND(") + NumberConverter::ConvertUInt32ToWString(m_fractionalPrecision) +
                korva_wstring(L")");
        SetString(text);
        // Returning here keeps the leading precision from being appended: a fractional precision
        // of 6 gives INTERVAL SECOND(6).
        return;
    }

    text += korva_wstring(L"(") + NumberConverter::ConvertUInt32ToWString(m_leadingPrecision) +
            korva_wstring(L")");
    switch (m_intervalType)
    {
    case PS_INTERVAL_YEAR_TO_MONTH:
        text += korva_wstring(L" TO MONTH");
        break;
    case PS_INTERVAL_DAY_TO_HOUR:
        text += korva_wstring(L" TO HOUR");
        break;
    case PS_INTERVAL_DAY_TO_MINUTE:
    case PS_INTERVAL_HOUR_TO_MINUTE:
        text += korva_wstring(L" TO MINUTE");
        break;
    case PS_INTERVAL_DAY_TO_SECOND:
    case PS_INTERVAL_HOUR_TO_SECOND:
    case PS_INTERVAL_MINUTE_TO_SECOND:
        text += korva_wstring(L" TO SECOND(") +
                NumberConverter::ConvertUInt32ToWString(m_fractionalPrecision) + korva_wstring(L")");
        break;
    // Single-field types are complete after the leading field; PS_INTERVAL_SECOND has already
    // returned above.
    case PS_INTERVAL_YEAR:
    case PS_INTERVAL_MONTH:
    case PS_INTERVAL_DAY:
    case PS_INTERVAL_HOUR:
    case PS_INTERVAL_MINUTE:
    case PS_INTERVAL_SECOND:
        break;
    }
    SetString(text);
}

} // namespace SQLEngine
} // namespace Korva
