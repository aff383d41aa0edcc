/*
 * Sets up, resets and fills one application value. Convert asks the factory for a converter chosen
 * for the source and this target, runs it on the pair, and hands any result to
 * ConversionUtilities.
 */
#include "support/TypedDataWrapper/SqlCData.h"

#include "support/AutoPtr.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/SqlCTypeMetadataInitializer.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"

namespace Korva
{
namespace Support
{
SqlCData::SqlCData(korva_int16 in_sqlCType)
    : m_buffer(nullptr), m_dataLength(0), m_offset(0), m_convertedLength(0), m_isNull(false)
{
    SqlCTypeMetadataInitializer::SetupNewSqlCTypeMetadata(in_sqlCType, m_metadata, true);
}

SqlCData::~SqlCData() {}

void SqlCData::SetSqlCType(korva_int16 in_sqlCType)
{
    // The data length survives this call, so a value reused through SqlCDataPool::Get still
    // carries its previous length until SetDataLength is called.
    ClearFields();
    SqlCTypeMetadataInitializer::ResetTypeDefaults(in_sqlCType, m_metadata);
}

void SqlCData::ClearFields()
{
    m_buffer = nullptr;
    m_offset = 0;
    m_convertedLength = 0;
    m_isNull = false;
}

void SqlCData::Convert(SqlData& in_source, IWarningListener* in_listener)
{
    // Both are freed also when the result is thrown as an error.
    AutoPtr<ISqlToCConverter> converter =
        SingletonWrapperT<SqlConverterFactory>::s_instance->CreateNewSqlToCConverter(in_source, *this,
                                                                                     in_listener);
    AutoPtr<ConversionResult> result(converter->Convert(in_source, *this));
    // A null result means the conversion has nothing to report.
    if (!result.IsNull())
    {
        // The AutoPtr keeps ownership; Get only lends the result for the check.
        ConversionUtilities::CheckConversionResultUnsafe(in_listener, result.Get());
    }
}
} // namespace Support
} // namespace Korva
