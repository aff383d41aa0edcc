/*
 * Evaluates LIKE by reading the value, the pattern and any escape into their own requests,
 * settling NULLs first, and then passing plain strings to LikeCompare in either narrow or wide
 * form. The escape operand is held outside the two-child base, so opening, closing, resetting and
 * the open test each handle it separately, and only when it is present.
 */
#include "sqlengine/ETree/Boolean/ETLikePredicate.h"

#include "dsi/Catalog/DSIPatternUtilities.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Value/ScalarFn/ETStringFn.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <sql.h>

#include <string>

namespace Korva
{
namespace SQLEngine
{
namespace
{
void ClearLikeValue(ETDataRequest& io_request)
{
    io_request.GetSqlData()->SetNull(false);
    io_request.GetSqlData()->SetLength(0);
}

// Takes the length from the data and not from a terminator, so the buffer need not end in a zero.
std::string LikeNarrowText(const ETDataRequest& in_request)
{
    Support::SqlData* data = in_request.GetSqlData();
    return std::string(static_cast<const char*>(data->GetBuffer()), data->GetLength());
}

// Decodes the bytes by the encoding in the data's own metadata, so it serves narrow text and the
// escape as well as wide values.
std::wstring LikeWideText(const ETDataRequest& in_request)
{
    Support::SqlData* data = in_request.GetSqlData();
    return Support::korva_wstring(static_cast<const unsigned char*>(data->GetBuffer()),
                                  static_cast<korva_int32>(data->GetLength()),
                                  data->GetMetadata()->GetEncoding())
        .GetAsPlatformWString();
}
} // namespace

ETLikePredicate::ETLikePredicate(Support::SqlTypeMetadata* in_type, bool in_isEmptyStringNull,
                                 Support::SharedPtr<ETValueExpr> in_value,
                                 Support::SharedPtr<ETValueExpr> in_pattern,
                                 Support::SharedPtr<ETValueExpr> in_escape)
    : ETBinaryExprT(in_value, in_pattern), m_valueData(in_type, true), m_patternData(in_type, true),
      m_escape(in_escape), m_isWide(in_type->IsWideCharacterType()), m_isEmptyStringNull(in_isEmptyStringNull)
{
    m_valueData.SetMaxSize(-1);
    m_patternData.SetMaxSize(-1);
    if (!m_escape.IsNull())
    {
        // The request exists exactly when there is an escape operand, which lets Evaluate test it
        // in place of the operand. It is narrow even when the compared type is wide.
        m_escapeData.reset(new ETDataRequest(SQL_CHAR, in_type->IsUnsigned()));
        m_escapeData->SetMaxSize(1);
    }
}

ETLikePredicate::~ETLikePredicate() {}

void ETLikePredicate::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitLikePredicate(this);
}

ETNodeType ETLikePredicate::GetNodeType() const
{
    return ET_NT_LIKE_PREDICATE;
}

Support::korva_wstring ETLikePredicate::GetLogString() const
{
    return Support::korva_wstring("ETLikePredicate");
}

void ETLikePredicate::Open()
{
    m_left->Open();
    m_right->Open();
    if (!m_escape.IsNull())
    {
        m_escape->Open();
    }
}

void ETLikePredicate::Close()
{
    m_left->Close();
    m_right->Close();
    if (!m_escape.IsNull())
    {
        m_escape->Close();
    }
}

void ETLikePredicate::Reset()
{
    m_left->Reset();
    m_right->Reset();
    if (!m_escape.IsNull())
    {
        m_escape->Reset();
    }
}

bool ETLikePredicate::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen() && (m_escape.IsNull() || m_escape->IsOpen());
}

bool ETLikePredicate::Evaluate()
{
    // The requests outlive the call, so flags and lengths from the previous row are cleared before
    // anything is read.
    ClearLikeValue(m_valueData);
    ClearLikeValue(m_patternData);
    m_left->RetrieveData(m_valueData);
    m_right->RetrieveData(m_patternData);
    if (m_escapeData)
    {
        ClearLikeValue(*m_escapeData);
        m_escape->RetrieveData(*m_escapeData);
    }
    const Support::SqlData* value = m_valueData.GetSqlData();
    const Support::SqlData* pattern = m_patternData.GetSqlData();
    if (value->IsNull() || pattern->IsNull())
    {
        // Under the setting NULL is the empty string, which only an empty pattern (or value) meets.
        const bool bothEmpty = (0 == value->GetLength()) && (0 == pattern->GetLength());
        // With the setting on, NULL LIKE '' has two zero lengths and is true, while NULL LIKE 'a'
        // has a pattern length of 1 and stays unknown. With it off, both are unknown.
        return (m_isEmptyStringNull && bothEmpty) ? Known(true) : Unknown();
    }
    // A NULL escape reads as empty: no escape character.
    const bool hasEscape = m_escapeData && !m_escapeData->GetSqlData()->IsNull();
    // A narrow value or pattern beyond ASCII (UTF-8) is matched as text, so that _ stands for one
    // character however many bytes it takes.
    if (m_isWide || ETHoldsMultiByteText(m_valueData.GetSqlData()) ||
        ETHoldsMultiByteText(m_patternData.GetSqlData()) ||
        (hasEscape && ETHoldsMultiByteText(m_escapeData->GetSqlData())))
    {
        // One operand that needs wide text takes all three there, since the matcher must compare
        // like units. Without an ESCAPE operand the matcher gets a null pointer; a NULL escape
        // gives it an empty string instead. The named string keeps the escape's characters alive
        // during the call.
        const std::wstring escape = hasEscape ? LikeWideText(*m_escapeData) : std::wstring();
        return Known(DSI::DSIPatternUtilities::LikeCompare(LikeWideText(m_valueData).c_str(),
                                                           LikeWideText(m_patternData).c_str(),
                                                           m_escapeData ? escape.c_str() : nullptr));
    }
    // Reached only when the type is narrow and no operand holds multi-byte text, so one byte is
    // one character here.
    const std::string escape = hasEscape ? LikeNarrowText(*m_escapeData) : std::string();
    return Known(DSI::DSIPatternUtilities::LikeCompare(LikeNarrowText(m_valueData).c_str(),
                                                       LikeNarrowText(m_patternData).c_str(),
                                                       m_escapeData ? escape.c_str() : nullptr));
}

} // namespace SQLEngine
} // namespace Korva
