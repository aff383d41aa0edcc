#include "sqlengine/ETree/ETDataRequest.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "support/AutoPtr.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SqlData;
using Support::SqlTypeMetadata;

namespace
{
const char* const ET_DATA_REQUEST_SOURCE = "ETree/ETDataRequest";

SqlTypeMetadata* NewStandardMetadata(korva_int16 in_sqlType, bool in_isUnsigned)
{
    return Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
        in_sqlType, in_isUnsigned, Support::TDW_BUFFER_OWNED);
}
} // namespace

ETDataRequest::ETDataRequest()
    : m_metadata(nullptr), m_data(nullptr), m_offset(0), m_maxSize(0), m_ownsData(false),
      m_ownsMetadata(false), m_isDefault(false)
{
}

ETDataRequest::ETDataRequest(SqlData* in_data) : ETDataRequest(in_data, 0, 0) {}

ETDataRequest::ETDataRequest(SqlData* in_data, korva_int32 in_offset, korva_int32 in_maxSize)
    : m_metadata(nullptr), m_data(in_data), m_offset(in_offset), m_maxSize(in_maxSize), m_ownsData(false),
      m_ownsMetadata(false), m_isDefault(false)
{
    if (nullptr == in_data)
    {
        PSThrow::InvalidArgument(ET_DATA_REQUEST_SOURCE, __LINE__);
    }
}

ETDataRequest::ETDataRequest(korva_int16 in_sqlType, bool in_isUnsigned) : ETDataRequest()
{
    AutoPtr<SqlTypeMetadata> metadata(NewStandardMetadata(in_sqlType, in_isUnsigned));
    AutoPtr<SqlData> data =
        Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(metadata.Get());
    m_metadata = metadata.Detach();
    m_data = data.Detach();
    m_ownsMetadata = true;
    m_ownsData = true;
}

ETDataRequest::ETDataRequest(SqlTypeMetadata* in_metadata, bool in_copyMetadata) : ETDataRequest()
{
    m_ownsMetadata = in_copyMetadata;
    Initialize(in_metadata);
}

ETDataRequest::ETDataRequest(const ETDataRequest& in_other)
    : m_metadata(nullptr), m_data(in_other.m_ownsData ? nullptr : in_other.m_data),
      m_offset(in_other.m_offset), m_maxSize(in_other.m_maxSize), m_ownsData(false),
      m_ownsMetadata(in_other.m_ownsMetadata), m_isDefault(in_other.m_isDefault)
{
    if (in_other.m_ownsData)
    {
        Initialize(in_other.m_metadata);
    }
}

ETDataRequest& ETDataRequest::operator=(const ETDataRequest& in_other)
{
    ETDataRequest copy(in_other);
    Swap(copy);
    return *this;
}

ETDataRequest::~ETDataRequest()
{
    if (m_ownsData)
    {
        delete m_data;
    }
    if (m_ownsMetadata)
    {
        delete m_metadata;
    }
}

void ETDataRequest::Initialize(SqlTypeMetadata* in_metadata)
{
    if (nullptr == in_metadata)
    {
        PSThrow::InvalidArgument(ET_DATA_REQUEST_SOURCE, __LINE__);
    }
    AutoPtr<SqlTypeMetadata> ownCopy;
    SqlTypeMetadata* metadata = in_metadata;
    if (m_ownsMetadata)
    {
        ownCopy = NewStandardMetadata(in_metadata->GetSqlType(), in_metadata->IsUnsigned());
        ownCopy->SetEncoding(in_metadata->GetEncoding());
        ownCopy->SetLengthOrIntervalPrecision(in_metadata->GetLengthOrIntervalPrecision());
        ownCopy->SetOctetLength(in_metadata->GetOctetLength());
        ownCopy->SetPrecision(in_metadata->GetPrecision());
        ownCopy->SetScale(in_metadata->GetScale());
        metadata = ownCopy.Get();
    }
    AutoPtr<SqlData> data =
        Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(metadata);
    ownCopy.Detach();
    m_metadata = metadata;
    m_data = data.Detach();
    m_ownsData = true;
    m_isDefault = false;
}

void ETDataRequest::Swap(ETDataRequest& io_other)
{
    std::swap(m_metadata, io_other.m_metadata);
    std::swap(m_data, io_other.m_data);
    std::swap(m_offset, io_other.m_offset);
    std::swap(m_maxSize, io_other.m_maxSize);
    std::swap(m_ownsData, io_other.m_ownsData);
    std::swap(m_ownsMetadata, io_other.m_ownsMetadata);
    std::swap(m_isDefault, io_other.m_isDefault);
}

void ETDataRequest::CreateSqlData(korva_int16 in_sqlType, bool in_isUnsigned)
{
    ETDataRequest fresh(in_sqlType, in_isUnsigned);
    Swap(fresh);
}

void ETDataRequest::CreateSqlData(SqlTypeMetadata* in_metadata, bool in_copyMetadata)
{
    ETDataRequest fresh(in_metadata, in_copyMetadata);
    Swap(fresh);
}

bool ETDataRequest::WritePiece(const void* in_bytes, korva_uint32 in_length)
{
    const SqlTypeMetadata* type = m_data->GetMetadata();
    const bool hasPieces = type->IsCharacterType() || type->IsWideCharacterType() || type->IsBinaryType();
    korva_uint32 start = 0;
    korva_uint32 length = in_length;
    bool hasMore = false;
    if (hasPieces)
    {
        start = (0 < m_offset) ? std::min(static_cast<korva_uint32>(m_offset), in_length) : 0;
        length = in_length - start;
        // A limit of 0 (a request that never set one) asks for the rest, as a negative one does.
        if ((0 < m_maxSize) && (static_cast<korva_uint32>(m_maxSize) < length))
        {
            length = static_cast<korva_uint32>(m_maxSize);
            hasMore = true;
        }
    }
    m_data->SetNull(false);
    m_data->SetLength(length);
    // A fixed-size value keeps its own size whatever length is set: never copy beyond it.
    const korva_uint32 copied = std::min(length, m_data->GetLength());
    if (0 != copied)
    {
        std::memmove(m_data->GetBuffer(), static_cast<const unsigned char*>(in_bytes) + start, copied);
    }
    return hasMore;
}

void ETDataRequest::SetSqlData(SqlData* in_data)
{
    ETDataRequest fresh(in_data);
    Swap(fresh);
}

} // namespace SQLEngine
} // namespace Korva
