// A ready-made parameter description with which a data store describes a procedure's parameters.
#ifndef KORVA_SQLENGINE_DSIEXTPARAMETERMETADATA_H
#define KORVA_SQLENGINE_DSIEXTPARAMETERMETADATA_H

#include "dsi/Data/IParameterMetadata.h"

#include <memory>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}

namespace SQLEngine
{
// State is split in two: the inline accessors answer from plain members, while the type
// description is a separate heap object that GetMetadata exposes.
class DSIExtParameterMetadata : public DSI::IParameterMetadata
{
public:
    // The type comes from the process-wide type factory; unnamed, nullable, not case-sensitive.
    DSIExtParameterMetadata(korva_uint16 in_parameterNumber, DSI::DSIParameterType in_parameterType,
                            korva_int16 in_sqlType, bool in_isUnsigned, bool in_hasDefaultValue);

    // Written by hand because the unique_ptr member would otherwise delete the implicit copy.
    // DSIExtProcedure keeps these objects by value in a vector, which needs them copyable.
    // Declaring the copy also suppresses the implicit move, so a growing vector copies its
    // elements and destroys the old ones; a pointer taken earlier from GetMetadata does not
    // survive that.
    DSIExtParameterMetadata(const DSIExtParameterMetadata& in_other);
    DSIExtParameterMetadata& operator=(const DSIExtParameterMetadata& in_other);

    // Must be defined where SqlTypeMetadata is a complete type: it is only forward-declared here,
    // and unique_ptr cannot delete an incomplete type.
    ~DSIExtParameterMetadata() override;

    korva_int32 GetIntervalPrecision() override;
    korva_uint32 GetLength() override;
    Support::korva_wstring GetName() override { return m_name; }
    korva_int32 GetNumPrecRadix() override;
    DSI::DSIParameterType GetParameterType() override { return m_parameterType; }
    korva_int16 GetPrecision() override;
    korva_int16 GetScale() override;
    Support::EncodingType GetEncoding() override;
    korva_int16 GetSqlType() override;
    DSI::DSINullable IsNullable() override { return m_nullable; }
    bool IsUnsigned() override;
    korva_uint16 GetParameterNumber() override { return m_parameterNumber; }
    bool IsCaseSensitive() override { return m_isCaseSensitive; }
    // Unnamed means that the name has no buffer, not that its length is zero: a zero-length name
    // that has a buffer counts as named.
    bool IsUnnamed() override { return nullptr == m_name.GetConstBuffer(); }
    void SetCaseSensitive(bool in_isCaseSensitive) override { m_isCaseSensitive = in_isCaseSensitive; }
    void SetIntervalPrecision(korva_int32 in_precision) override;
    void SetLength(korva_uint32 in_length) override;
    // Also decides what IsUnnamed answers, since that is worked out from the stored name.
    void SetName(const Support::korva_wstring& in_name) override { m_name = in_name; }
    void SetParameterType(DSI::DSIParameterType in_type) override { m_parameterType = in_type; }
    void SetPrecision(korva_int16 in_precision) override;
    void SetScale(korva_int16 in_scale) override;
    void SetEncoding(Support::EncodingType in_encoding) override;
    void SetNullable(DSI::DSINullable in_nullable) override { m_nullable = in_nullable; }
    void SetSQLType(korva_int16 in_sqlType) override;
    // No flag stands behind this setting; IsUnnamed looks at m_name alone.
    void SetUnnamed(bool in_isUnnamed) override;

    // The owned type description.
    Support::SqlTypeMetadata* GetMetadata() const { return m_metadata.get(); }
    korva_uint16 GetUserDataType();
    bool HasDefaultValue() const { return m_hasDefaultValue; }

private:
    korva_uint16 m_parameterNumber;
    // Sole owner of the description. GetMetadata is const yet lends a modifiable pointer, which
    // callers must not delete.
    std::unique_ptr<Support::SqlTypeMetadata> m_metadata;
    Support::korva_wstring m_name;
    DSI::DSIParameterType m_parameterType;
    // Kept outside the type description, like m_isCaseSensitive, so setting either leaves the
    // object behind GetMetadata untouched.
    DSI::DSINullable m_nullable;
    bool m_isCaseSensitive;
    // Given at construction; like the parameter number, it has no setter.
    bool m_hasDefaultValue;
};
} // namespace SQLEngine
} // namespace Korva

#endif
