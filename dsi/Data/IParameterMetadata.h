// The description of one statement parameter, read and written by whoever declares it.
#ifndef KORVA_DSI_IPARAMETERMETADATA_H
#define KORVA_DSI_IPARAMETERMETADATA_H

#include "dsi/Data/DSITypes.h"
#include "support/EncodingType.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
class IParameterMetadata
{
public:
    virtual ~IParameterMetadata() {}

    virtual korva_int32 GetIntervalPrecision() = 0;
    virtual korva_uint32 GetLength() = 0;
    virtual Support::korva_wstring GetName() = 0;
    virtual korva_int32 GetNumPrecRadix() = 0;
    virtual DSIParameterType GetParameterType() = 0;
    virtual korva_int16 GetPrecision() = 0;
    virtual korva_int16 GetScale() = 0;
    virtual Support::EncodingType GetEncoding() = 0;
    virtual korva_int16 GetSqlType() = 0;
    virtual DSINullable IsNullable() = 0;
    virtual bool IsUnsigned() = 0;

    // Counted from 1.
    virtual korva_uint16 GetParameterNumber() = 0;

    virtual bool IsCaseSensitive() = 0;
    virtual bool IsUnnamed() = 0;
    virtual void SetCaseSensitive(bool in_isCaseSensitive) = 0;
    virtual void SetIntervalPrecision(korva_int32 in_precision) = 0;
    virtual void SetLength(korva_uint32 in_length) = 0;
    virtual void SetName(const Support::korva_wstring& in_name) = 0;
    virtual void SetParameterType(DSIParameterType in_type) = 0;
    virtual void SetPrecision(korva_int16 in_precision) = 0;
    virtual void SetScale(korva_int16 in_scale) = 0;
    virtual void SetEncoding(Support::EncodingType in_encoding) = 0;
    virtual void SetNullable(DSINullable in_nullable) = 0;
    virtual void SetSQLType(korva_int16 in_sqlType) = 0;
    virtual void SetUnnamed(bool in_isUnnamed) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
