// Helpers over the maps that the property tables keep (a number to a key) and the handles keep
// (a key to the value it owns).
#ifndef KORVA_DSI_DSIPROPERTYMAPS_H
#define KORVA_DSI_DSIPROPERTYMAPS_H

#include "dsi/Diagnostics/DSIException.h"
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/NumberConverter.h"

#include <vector>

namespace Korva
{
namespace DSI
{
// Copies what in_key maps to into out_value; false, leaving out_value alone, when it maps to nothing.
template <typename Map>
bool FindMapped(const Map& in_map, const typename Map::key_type& in_key, typename Map::mapped_type& out_value)
{
    auto it = in_map.find(in_key);
    if (in_map.end() == it)
    {
        return false;
    }
    out_value = it->second;
    return true;
}

// A DSIException (HY000) with the message key and the key's number.
[[noreturn]] inline void ThrowPropertyNotFound(const char* in_msgKey, korva_int32 in_key)
{
    std::vector<Support::korva_wstring> params;
    params.push_back(Support::NumberConverter::ConvertInt32ToWString(in_key));
    throw DSIException(Support::korva_wstring(in_msgKey), params, -1, -1);
}

// The value under in_key; ThrowPropertyNotFound with in_notFoundKey when there is none.
template <typename Map>
Support::AttributeData* GetOwnedValue(const Map& in_map, typename Map::key_type in_key,
                                      const char* in_notFoundKey)
{
    auto it = in_map.find(in_key);
    if (in_map.end() == it)
    {
        ThrowPropertyNotFound(in_notFoundKey, in_key);
    }
    return it->second;
}

// Stores in_value under in_key and frees the value it replaces; the map owns in_value from here on,
// and frees it if it cannot be stored.
template <typename Map>
void SetOwnedValue(Map& io_map, typename Map::key_type in_key, Support::AttributeData* in_value)
{
    Support::AutoPtr<Support::AttributeData> value(in_value);
    auto it = io_map.find(in_key);
    if (io_map.end() != it)
    {
        delete it->second;
        it->second = value.Detach();
        return;
    }
    io_map[in_key] = value.Get();
    value.Detach();
}

// Frees every value and empties the map.
template <typename Map> void ClearOwnedValues(Map& io_map)
{
    for (auto& entry : io_map)
    {
        delete entry.second;
    }
    io_map.clear();
}

// Frees io_clones' values, then fills it with copies of in_map's.
template <typename Map> void CloneOwnedValues(const Map& in_map, Map& io_clones)
{
    ClearOwnedValues(io_clones);
    for (const auto& entry : in_map)
    {
        Support::AutoPtr<Support::AttributeData> clone(entry.second->Clone());
        io_clones[entry.first] = clone.Get();
        clone.Detach();
    }
}
} // namespace DSI
} // namespace Korva

#endif
