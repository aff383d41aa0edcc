// What the ODBC layer hands a query executor, reduced to what a test scripts: parameter sources
// with a value or NULL or the default marker, parameter sets and their iterator, a status set, and
// a parameter manager that keeps the descriptions it is given.
#ifndef KORVA_TESTS_SQLENGINE_PARAMETERDOUBLES_H
#define KORVA_TESTS_SQLENGINE_PARAMETERDOUBLES_H

#include "dsi/Data/IParameterManager.h"
#include "dsi/Data/IParameterSet.h"
#include "dsi/Data/IParameterSetIter.h"
#include "dsi/Data/IParameterSetStatusSet.h"
#include "dsi/Data/IParameterSource.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korva
{
namespace ParameterTest
{
class FakeSource : public DSI::IParameterSource
{
public:
    FakeSource(korva_uint16 in_number, korva_int16 in_sqlType, std::optional<std::string> in_bytes,
               DSI::DSIParameterType in_type = DSI::DSI_PARAM_INPUT)
        : m_number(in_number), m_sqlType(in_sqlType), m_bytes(std::move(in_bytes)), m_type(in_type)
    {
    }

    korva_int32 GetIntervalPrecision() override { return m_intervalPrecision; }
    korva_uint32 GetLength() override { return m_length; }
    Support::korva_wstring GetName() override { return m_name; }
    korva_int32 GetNumPrecRadix() override { return 0; }
    DSI::DSIParameterType GetParameterType() override { return m_type; }
    korva_int16 GetPrecision() override { return m_precision; }
    korva_int16 GetScale() override { return m_scale; }
    Support::EncodingType GetEncoding() override { return Support::ENC_UTF8; }
    korva_int16 GetSqlType() override { return m_sqlType; }
    DSI::DSINullable IsNullable() override { return DSI::DSI_NULLABLE; }
    bool IsUnsigned() override { return m_isUnsigned; }
    korva_uint16 GetParameterNumber() override { return m_number; }
    bool IsCaseSensitive() override { return false; }
    bool IsUnnamed() override { return m_isUnnamed; }
    void SetCaseSensitive(bool) override {}
    void SetIntervalPrecision(korva_int32 in_precision) override { m_intervalPrecision = in_precision; }
    void SetLength(korva_uint32 in_length) override { m_length = in_length; }
    void SetName(const Support::korva_wstring& in_name) override { m_name = in_name; }
    void SetParameterType(DSI::DSIParameterType in_type) override { m_type = in_type; }
    void SetPrecision(korva_int16 in_precision) override { m_precision = in_precision; }
    void SetScale(korva_int16 in_scale) override { m_scale = in_scale; }
    void SetEncoding(Support::EncodingType) override {}
    void SetNullable(DSI::DSINullable) override {}
    void SetSQLType(korva_int16 in_sqlType) override { m_sqlType = in_sqlType; }
    void SetUnnamed(bool in_isUnnamed) override { m_isUnnamed = in_isUnnamed; }
    korva_uint32 GetOctetLength() override
    {
        return m_bytes ? static_cast<korva_uint32>(m_bytes->size()) : 0;
    }
    bool HasBindingChanged() override { return m_bindingChanged; }
    void SetUnsigned(bool in_isUnsigned) override { m_isUnsigned = in_isUnsigned; }
    Support::SqlData* GetSqlDataForOutput() override { return nullptr; }
    bool IsPushedValue() override { return false; }
    bool IsNull() override { return !m_bytes.has_value(); }
    bool IsInputDefaultValue() override { return m_isDefault; }
    const void* GetInputData(korva_uint32& out_length) override
    {
        if (!m_bytes)
        {
            return nullptr;
        }
        out_length = static_cast<korva_uint32>(m_bytes->size());
        return m_bytes->data();
    }
    Support::SqlData* GetInputSqlData() override { return nullptr; }

    korva_uint16 m_number;
    korva_int16 m_sqlType;
    std::optional<std::string> m_bytes;
    DSI::DSIParameterType m_type;
    korva_uint32 m_length = 0;
    korva_int32 m_intervalPrecision = 0;
    korva_int16 m_precision = 0;
    korva_int16 m_scale = 0;
    Support::korva_wstring m_name;
    bool m_isUnnamed = true;
    bool m_isUnsigned = false;
    bool m_isDefault = false;
    bool m_bindingChanged = false;
};

// The bytes of a fixed-size value, as a source holds them.
template <typename T> std::string ValueBytes(T in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(in_value));
}

class FakeSet : public DSI::IParameterSet
{
public:
    void GetParamSources(std::vector<DSI::IParameterSource*>& out_sources) override
    {
        out_sources.clear();
        for (const std::unique_ptr<FakeSource>& source : m_sources)
        {
            out_sources.push_back(source.get());
        }
    }
    korva_uint16 GetTotalNumParams() override { return static_cast<korva_uint16>(m_sources.size()); }

    std::vector<std::unique_ptr<FakeSource>> m_sources;
};

// Walks the sets in order; an iterator without sets still has one empty set, as the ODBC layer's
// has for a statement without parameters.
class FakeIter : public DSI::IParameterSetIter
{
public:
    explicit FakeIter(size_t in_sets = 1) : m_sets(in_sets) {}

    bool Next() override
    {
        if (m_index >= m_sets.size())
        {
            return false;
        }
        ++m_index;
        return true;
    }
    DSI::IParameterSet* GetParameterSet() override { return &m_sets.at(m_index - 1); }
    korva_uint32 GetParameterSetIndex() override { return static_cast<korva_uint32>(m_index); }
    korva_uint32 GetParameterSetCount() override { return static_cast<korva_uint32>(m_sets.size()); }
    bool IsEmpty() override { return m_sets.empty() || m_sets[0].m_sources.empty(); }

    std::vector<FakeSet> m_sets;
    size_t m_index = 0;
};

class FakeStatuses : public DSI::IParameterSetStatusSet
{
public:
    DSI::DSIParamSetStatus GetStatus(korva_uint32 in_set) override { return m_statuses.at(in_set); }
    void SetStatus(korva_uint32 in_set, DSI::DSIParamSetStatus in_status) override
    {
        m_statuses[in_set] = in_status;
    }
    korva_uint32 GetStatusSetCount() override { return static_cast<korva_uint32>(m_statuses.size()); }
    bool IsEmpty() override { return m_statuses.empty(); }

    std::map<korva_uint32, DSI::DSIParamSetStatus> m_statuses;
};

// Keeps one source per registered number, as described by the executor.
class FakeManager : public DSI::IParameterManager
{
public:
    DSI::IParameterSource* RegisterParameter(korva_uint16 in_number) override
    {
        std::unique_ptr<FakeSource>& source = m_sources[in_number];
        source.reset(new FakeSource(in_number, 0, std::nullopt));
        return source.get();
    }

    std::map<korva_uint16, std::unique_ptr<FakeSource>> m_sources;
};
} // namespace ParameterTest
} // namespace Korva

#endif
