// A literal of a fixed-size type: the parsed value, copied into the request's buffer (which must
// be of the literal's type) on every retrieval.
#ifndef KORVA_SQLENGINE_ETFIXEDLITERAL_H
#define KORVA_SQLENGINE_ETFIXEDLITERAL_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETLiteral.h"
#include "sqlengine/ETree/Value/ETLiteralParser.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
template <typename T> class ETFixedLiteral : public ETLiteral
{
public:
    // Parses the text in its strict form; invalid text raises the parser's error.
    explicit ETFixedLiteral(const Support::korva_wstring& in_text)
    {
        ETLiteralParser::Parse(in_text, m_value);
    }

    // The interval form: the leading and the fractional-seconds precisions.
    ETFixedLiteral(const Support::korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                   korva_uint32 in_fractionalPrecision)
    {
        ETLiteralParser::Parse(in_text, in_leadingPrecision, in_fractionalPrecision, m_value);
    }

    // A value the caller parsed.
    explicit ETFixedLiteral(const T& in_value) : m_value(in_value) {}

    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETFixedLiteral"); }

    bool RetrieveData(ETDataRequest& io_request) override
    {
        Support::SqlData* data = io_request.GetSqlData();
        data->SetNull(false);
        *static_cast<T*>(data->GetBuffer()) = m_value;
        return false;
    }

    const T& GetValue() const { return m_value; }

private:
    T m_value;
};

} // namespace SQLEngine
} // namespace Korva

#endif
