#include "support/TypedDataWrapper/SqlData.h"

#include "support/AutoPtr.h"
#include "support/InvalidOperationException.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportError.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
SqlData::SqlData(SqlTypeMetadata* in_metadata)
    : m_metadata(in_metadata), m_length(0), m_convertedLength(0), m_isNull(false)
{
}

SqlData::~SqlData() {}

void SqlData::SetLength(korva_uint32) {}

void SqlData::AttachBuffer(void*, korva_uint32)
{
    ThrowInvalidOperation(L"AttachBuffer", L"TypedDataWrapper/SqlData", __LINE__);
}

SqlData& SqlData::operator=(const SqlData&)
{
    ThrowInvalidOperation(L"operator=", L"TypedDataWrapper/SqlData", __LINE__);
}

void SqlData::Convert(SqlCData& in_source, IWarningListener* in_listener)
{
    // Both are freed also when the result is thrown as an error.
    AutoPtr<ICToSqlConverter> converter =
        SingletonWrapperT<SqlConverterFactory>::s_instance->CreateNewCToSqlConverter(in_source, *this,
                                                                                     in_listener);
    AutoPtr<ConversionResult> result(converter->Convert(in_source, *this));
    if (!result.IsNull())
    {
        ConversionUtilities::CheckConversionResultUnsafe(in_listener, result.Get());
    }
}

void SqlData::ThrowInvalidOperation(const wchar_t* in_operation, const wchar_t* in_source, int in_line)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(in_operation));
    params.push_back(korva_wstring(in_source));
    params.push_back(korva_wstring(std::to_wstring(in_line)));
    throw InvalidOperationException(SupportError(SI_ERR_INVALID_OPERATION), params);
}
} // namespace Support
} // namespace Korva
