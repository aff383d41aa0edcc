// A parameter whose value the application sent at execution time (SQLPutData), in one or more
// pieces: the description is the parameter's own, the value the pieces joined. The ODBC layer's
// source holds no value for such a parameter, and a ZevoQL text needs the whole value written in.
#ifndef KORVA_DRAVO_DRAVOPUSHEDPARAMSOURCE_H
#define KORVA_DRAVO_DRAVOPUSHEDPARAMSOURCE_H

#include "dsi/Data/IParameterSource.h"

#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoPushedParamSource : public DSI::IParameterSource
{
public:
    // The description is read from in_source (not owned), which outlives this object; a null
    // value when in_isNull.
    DravoPushedParamSource(DSI::IParameterSource& in_source, const std::vector<unsigned char>& in_bytes,
                           bool in_isNull);

    korva_int32 GetIntervalPrecision() override { return m_source.GetIntervalPrecision(); }
    korva_uint32 GetLength() override { return m_source.GetLength(); }
    Support::korva_wstring GetName() override { return m_source.GetName(); }
    korva_int32 GetNumPrecRadix() override { return m_source.GetNumPrecRadix(); }
    DSI::DSIParameterType GetParameterType() override { return m_source.GetParameterType(); }
    korva_int16 GetPrecision() override { return m_source.GetPrecision(); }
    korva_int16 GetScale() override { return m_source.GetScale(); }
    Support::EncodingType GetEncoding() override { return m_source.GetEncoding(); }
    korva_int16 GetSqlType() override { return m_source.GetSqlType(); }
    DSI::DSINullable IsNullable() override { return m_source.IsNullable(); }
    bool IsUnsigned() override { return m_source.IsUnsigned(); }
    korva_uint16 GetParameterNumber() override { return m_source.GetParameterNumber(); }
    bool IsCaseSensitive() override { return m_source.IsCaseSensitive(); }
    bool IsUnnamed() override { return m_source.IsUnnamed(); }
    void SetCaseSensitive(bool in_isCaseSensitive) override { m_source.SetCaseSensitive(in_isCaseSensitive); }
    void SetIntervalPrecision(korva_int32 in_precision) override
    {
        m_source.SetIntervalPrecision(in_precision);
    }
    void SetLength(korva_uint32 in_length) override { m_source.SetLength(in_length); }
    void SetName(const Support::korva_wstring& in_name) override { m_source.SetName(in_name); }
    void SetParameterType(DSI::DSIParameterType in_type) override { m_source.SetParameterType(in_type); }
    void SetPrecision(korva_int16 in_precision) override { m_source.SetPrecision(in_precision); }
    void SetScale(korva_int16 in_scale) override { m_source.SetScale(in_scale); }
    void SetEncoding(Support::EncodingType in_encoding) override { m_source.SetEncoding(in_encoding); }
    void SetNullable(DSI::DSINullable in_nullable) override { m_source.SetNullable(in_nullable); }
    void SetSQLType(korva_int16 in_sqlType) override { m_source.SetSQLType(in_sqlType); }
    void SetUnnamed(bool in_isUnnamed) override { m_source.SetUnnamed(in_isUnnamed); }
    void SetUnsigned(bool in_isUnsigned) override { m_source.SetUnsigned(in_isUnsigned); }
    bool HasBindingChanged() override { return m_source.HasBindingChanged(); }
    korva_int16 GetCType() override { return m_source.GetCType(); }

    // The joined value's length.
    korva_uint32 GetOctetLength() override;

    // An input value: nothing to write into.
    Support::SqlData* GetSqlDataForOutput() override { return nullptr; }

    bool IsPushedValue() override { return false; }
    bool IsNull() override { return m_isNull; }
    bool IsInputDefaultValue() override { return false; }

    // The joined bytes; null for a null value.
    const void* GetInputData(korva_uint32& out_length) override;

    // The value is held as bytes only.
    Support::SqlData* GetInputSqlData() override { return nullptr; }

private:
    DSI::IParameterSource& m_source;
    const std::vector<unsigned char>& m_bytes;
    bool m_isNull;
};
} // namespace Dravo
} // namespace Korva

#endif
