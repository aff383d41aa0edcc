/*
 * Delivers a text constant in the encoding of the target buffer. RetrieveData passes m_text on
 * directly for UTF-16LE; otherwise it relies on Convert, which leaves the bytes and their type in
 * m_convertedValue and m_convertedType for later requests. Both paths end in WriteInto, which
 * writes the requested piece. The two cached members belong together and are replaced as a pair.
 */
#include "sqlengine/ETree/Value/ETVariableLiteral.h"

#include "sqlengine/ETree/ETDataRequest.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/WideStringConverter.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
using Support::SqlData;

namespace
{
// The process's converter once the driver has made it.
Support::IWStringConverter* GetLiteralConverter()
{
    // Looked up at each call and not remembered, so a platform that is set later is used from then
    // on. The local static is built only if it is needed before that.
    if (nullptr != Support::Platform::s_platform)
    {
        return Support::Platform::s_platform->GetWStringConverter();
    }
    static Support::WideStringConverter s_literalConverter;
    return &s_literalConverter;
}

// The piece the request asks for; the converted length is that of the piece.
bool WriteInto(ETDataRequest& io_request, const void* in_bytes, korva_uint32 in_length)
{
    const bool hasMore = io_request.WritePiece(in_bytes, in_length);
    SqlData* target = io_request.GetSqlData();
    target->SetConvertedLength(target->GetLength());
    return hasMore;
}
} // namespace

ETVariableLiteral::ETVariableLiteral(const Support::korva_wstring& in_text) : m_text(in_text) {}

// Members are destroyed in reverse order of declaration, which by itself would free
// m_convertedType before m_convertedValue.
ETVariableLiteral::~ETVariableLiteral()
{
    // The value refers to its type: release it first.
    m_convertedValue.Attach(nullptr);
}

Support::korva_wstring ETVariableLiteral::GetLogString() const
{
    return Support::korva_wstring("ETVariableLiteral");
}

bool ETVariableLiteral::RetrieveData(ETDataRequest& io_request)
{
    SqlData* target = io_request.GetSqlData();
    const Support::EncodingType encoding = target->GetMetadata()->GetEncoding();
    if (Support::ENC_UTF16_LE == encoding)
    {
        // The length is counted in bytes, not characters: the text abc is passed as 6 bytes.
        return WriteInto(io_request, m_text.GetConstBuffer(),
                         static_cast<korva_uint32>(m_text.GetLengthInBytes()));
    }
    // Only the encoding decides about reuse. Two UTF-8 requests in a row convert once, while
    // requests that alternate between two converted encodings convert every time, since a single
    // result is kept.
    if (m_convertedValue.IsNull() || (m_convertedType->GetEncoding() != encoding))
    {
        Convert(target->GetMetadata()->GetSqlType(), encoding);
    }
    return WriteInto(io_request, m_convertedValue->GetBuffer(), m_convertedValue->GetLength());
}

void ETVariableLiteral::Convert(korva_int16 in_sqlType, Support::EncodingType in_encoding)
{
    Support::IWStringConverter* converter = GetLiteralConverter();
    const korva_int32 length = converter->GetLengthAsEncoding(m_text, in_encoding);
    Support::AutoPtr<Support::SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, false, Support::TDW_BUFFER_OWNED));
    type->SetEncoding(in_encoding);
    Support::AutoPtr<SqlData> value =
        Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(type.Get());
    // Set before the conversion, which writes into this value's buffer and gets the same length as
    // its limit.
    value->SetLength(static_cast<korva_uint32>(length));
    bool isTruncated = false;
    // An empty text skips the conversion but still leaves a value object of length 0, so the next
    // request in this encoding finds it cached.
    if (0 != length)
    {
        converter->ConvertFromWString(m_text, value->GetBuffer(), length, in_encoding, isTruncated);
    }
    // The new pair is complete by now, so an exception further up leaves the old pair usable. The
    // old value is released first because it refers to the old type, which the next assignment
    // replaces.
    m_convertedValue.Attach(nullptr);
    m_convertedType = type;
    m_convertedValue = value;
}

} // namespace SQLEngine
} // namespace Korva
