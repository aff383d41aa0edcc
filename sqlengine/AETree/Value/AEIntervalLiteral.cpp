/*
 * Represents an interval literal, keeping its text, its kind and the SQL type that belongs to the
 * kind. One table ties kinds to SQL types and log texts, and lookups go through FindKind. The
 * constructor refuses a kind without an entry, so the SQL type and metadata are settled from the
 * start.
 */
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
namespace
{
using Support::korva_wstring;

const char* const SOURCE_PATH = "AETree/Value/AEIntervalLiteral";

// One row of the table below. A new interval kind needs a row here, or the constructor raises
// InvalidArgument for it.
struct IntervalKind
{
    PSLiteralType m_literalType;
    korva_int16 m_sqlType;
    const char* m_text;
};

// Interval literal kinds in their order, with their SQL types and log texts.
const IntervalKind INTERVAL_KINDS[] = {
    {PS_LITERAL_INTERVAL_YEAR, SQL_INTERVAL_YEAR, "Year Interval"},
    {PS_LITERAL_INTERVAL_YEAR_TO_MONTH, SQL_INTERVAL_YEAR_TO_MONTH, "Year-Month Interval"},
    {PS_LITERAL_INTERVAL_MONTH, SQL_INTERVAL_MONTH, "Month Interval"},
    {PS_LITERAL_INTERVAL_DAY, SQL_INTERVAL_DAY, "Day Interval"},
    {PS_LITERAL_INTERVAL_DAY_TO_HOUR, SQL_INTERVAL_DAY_TO_HOUR, "Day-Hour Interval"},
    {PS_LITERAL_INTERVAL_DAY_TO_MINUTE, SQL_INTERVAL_DAY_TO_MINUTE, "Day-Minute Interval"},
    {PS_LITERAL_INTERVAL_DAY_TO_SECOND, SQL_INTERVAL_DAY_TO_SECOND, "Day-Second Interval"},
    {PS_LITERAL_INTERVAL_HOUR, SQL_INTERVAL_HOUR, "Hour Interval"},
    {PS_LITERAL_INTERVAL_HOUR_TO_MINUTE, SQL_INTERVAL_HOUR_TO_MINUTE, "Hour-Minute Interval"},
    {PS_LITERAL_INTERVAL_HOUR_TO_SECOND, SQL_INTERVAL_HOUR_TO_SECOND, "Hour-Second Interval"},
    {PS_LITERAL_INTERVAL_MINUTE, SQL_INTERVAL_MINUTE, "Minute Interval"},
    {PS_LITERAL_INTERVAL_MINUTE_TO_SECOND, SQL_INTERVAL_MINUTE_TO_SECOND, "Minute-Second Interval"},
    {PS_LITERAL_INTERVAL_SECOND, SQL_INTERVAL_SECOND, "Second Interval"},
};

// The entry of an interval kind, or null for any other kind.
const IntervalKind* FindKind(PSLiteralType in_literalType)
{
    // A linear search is enough for a table this short, and the order of the rows does not affect
    // the result.
    for (const IntervalKind& kind : INTERVAL_KINDS)
    {
        if (kind.m_literalType == in_literalType)
        {
            return &kind;
        }
    }
    return nullptr;
}
} // namespace

// The text is stored as given and is not parsed here; the two precisions arrive as separate
// arguments.
AEIntervalLiteral::AEIntervalLiteral(PSLiteralType in_literalType, const korva_wstring& in_text,
                                     korva_uint32 in_leadingPrecision, korva_uint32 in_fractionalPrecision)
    : m_literalType(in_literalType), m_literalValue(in_text), m_sqlType(0)
{
    if (0 == in_text.GetLength())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    // Raises for an unknown kind, so no metadata is created for one.
    m_sqlType = GetSqlTypeForLiteral(in_literalType);
    Support::AutoPtr<Support::SqlTypeMetadata> metadata(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            m_sqlType, false, Support::TDW_BUFFER_OWNED));
    // The two precisions go to different fields. For DAY(3) TO SECOND(2), the leading 3 is stored
    // as the interval precision and the fractional 2 as the precision.
    metadata->SetLengthOrIntervalPrecision(in_leadingPrecision);
    metadata->SetPrecision(static_cast<korva_int16>(in_fractionalPrecision));
    SetOwnMetadata(metadata);
    // Gives the literal the same coercibility as AELiteral gives its constants.
    GetOwnColumnMetadata().m_collatingCoercibility = 0;
}

AEIntervalLiteral::AEIntervalLiteral(const AEIntervalLiteral& in_other)
    : AETerminalExprT(in_other), m_literalType(in_other.m_literalType),
      m_literalValue(in_other.m_literalValue), m_sqlType(in_other.m_sqlType)
{
}

AEIntervalLiteral::~AEIntervalLiteral() {}

void AEIntervalLiteral::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitIntervalLiteral(this);
}

AEIntervalLiteral* AEIntervalLiteral::Clone() const
{
    return new AEIntervalLiteral(*this);
}

korva_wstring AEIntervalLiteral::GetLogString() const
{
    const IntervalKind* kind = FindKind(m_literalType);
    if (nullptr == kind)
    {
        // The dereference below relies on this call not returning.
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    return korva_wstring("AEIntervalLiteral: ") + m_literalValue + korva_wstring("; ") +
           korva_wstring(kind->m_text);
}

// Compares kind and text exactly, so two spellings of the same duration, such as 1 day and 24
// hours, are unequal.
bool AEIntervalLiteral::IsEqual(const AENode* in_other) const
{
    if (AE_NT_INTERVAL_LITERAL != in_other->GetNodeType())
    {
        return false;
    }
    const AEIntervalLiteral* other = in_other->GetAsValueExpr()->GetAsIntervalLiteral();
    return (nullptr != FindKind(m_literalType)) && (other->m_literalType == m_literalType) &&
           (other->m_literalValue == m_literalValue);
}

korva_uint32 AEIntervalLiteral::GetColumnSize()
{
    if (nullptr == FindKind(m_literalType))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    // The size is worked out by the metadata, which holds the precisions set in the constructor.
    return GetOwnMetadata()->GetColumnSize(GetOwnColumnMetadata().m_columnLength);
}

// Maps a kind to its SQL type through the table, for example day-to-second to
// SQL_INTERVAL_DAY_TO_SECOND, and raises InvalidArgument when there is no row.
korva_int16 AEIntervalLiteral::GetSqlTypeForLiteral(PSLiteralType in_literalType)
{
    const IntervalKind* kind = FindKind(in_literalType);
    if (nullptr == kind)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    return kind->m_sqlType;
}

} // namespace SQLEngine
} // namespace Korva
