#include "SQLEngine/DSIExtParameterMetadata.h"

#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SingletonWrapperT;
using Support::SqlTypeMetadataFactory;

DSIExtParameterMetadata::DSIExtParameterMetadata(korva_uint16 in_parameterNumber,
                                                 DSI::DSIParameterType in_parameterType,
                                                 korva_int16 in_sqlType, bool in_isUnsigned,
                                                 bool in_hasDefaultValue)
    : m_parameterNumber(in_parameterNumber),
      m_metadata(SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
          in_sqlType, in_isUnsigned, Support::TDW_BUFFER_OWNED)),
      m_parameterType(in_parameterType), m_nullable(DSI::DSI_NULLABLE), m_isCaseSensitive(false),
      m_hasDefaultValue(in_hasDefaultValue)
{
}

DSIExtParameterMetadata::DSIExtParameterMetadata(const DSIExtParameterMetadata& in_other)
    : m_parameterNumber(in_other.m_parameterNumber),
      m_metadata(new Support::SqlTypeMetadata(*in_other.m_metadata)), m_name(in_other.m_name),
      m_parameterType(in_other.m_parameterType), m_nullable(in_other.m_nullable),
      m_isCaseSensitive(in_other.m_isCaseSensitive), m_hasDefaultValue(in_other.m_hasDefaultValue)
{
}

DSIExtParameterMetadata& DSIExtParameterMetadata::operator=(const DSIExtParameterMetadata& in_other)
{
    if (this != &in_other)
    {
        m_parameterNumber = in_other.m_parameterNumber;
        m_metadata.reset(new Support::SqlTypeMetadata(*in_other.m_metadata));
        m_name = in_other.m_name;
        m_parameterType = in_other.m_parameterType;
        m_nullable = in_other.m_nullable;
        m_isCaseSensitive = in_other.m_isCaseSensitive;
        m_hasDefaultValue = in_other.m_hasDefaultValue;
    }
    return *this;
}

DSIExtParameterMetadata::~DSIExtParameterMetadata() {}

korva_int32 DSIExtParameterMetadata::GetIntervalPrecision()
{
    return static_cast<korva_int32>(m_metadata->GetLengthOrIntervalPrecision());
}

korva_uint32 DSIExtParameterMetadata::GetLength()
{
    return m_metadata->GetLengthOrIntervalPrecision();
}

korva_int32 DSIExtParameterMetadata::GetNumPrecRadix()
{
    return m_metadata->GetNumPrecRadix();
}

korva_int16 DSIExtParameterMetadata::GetPrecision()
{
    return m_metadata->GetPrecision();
}

korva_int16 DSIExtParameterMetadata::GetScale()
{
    return m_metadata->GetScale();
}

Support::EncodingType DSIExtParameterMetadata::GetEncoding()
{
    return m_metadata->GetEncoding();
}

korva_int16 DSIExtParameterMetadata::GetSqlType()
{
    return m_metadata->GetSqlType();
}

bool DSIExtParameterMetadata::IsUnsigned()
{
    return m_metadata->IsUnsigned();
}

korva_uint16 DSIExtParameterMetadata::GetUserDataType()
{
    return m_metadata->GetUserDataType();
}

void DSIExtParameterMetadata::SetIntervalPrecision(korva_int32 in_precision)
{
    m_metadata->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(in_precision));
}

void DSIExtParameterMetadata::SetEncoding(Support::EncodingType in_encoding)
{
    m_metadata->SetEncoding(in_encoding);
}

void DSIExtParameterMetadata::SetLength(korva_uint32 in_length)
{
    m_metadata->SetLengthOrIntervalPrecision(in_length);
}

void DSIExtParameterMetadata::SetPrecision(korva_int16 in_precision)
{
    m_metadata->SetPrecision(in_precision);
}

void DSIExtParameterMetadata::SetScale(korva_int16 in_scale)
{
    m_metadata->SetScale(in_scale);
}

void DSIExtParameterMetadata::SetSQLType(korva_int16 in_sqlType)
{
    SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->SetTypeDefaults(in_sqlType, *m_metadata);
}

void DSIExtParameterMetadata::SetUnnamed(bool in_isUnnamed)
{
    if (in_isUnnamed)
    {
        m_name.Clear();
    }
}
} // namespace SQLEngine
} // namespace Korva
