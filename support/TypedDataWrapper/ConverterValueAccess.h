// Where the generic converters find a value: a SQL value holds it at its buffer, an application
// value at its bound buffer plus the bind offset. Values are moved with memcpy because an
// application buffer plus an offset need not be aligned for the type.
#ifndef KORVA_SUPPORT_CONVERTERVALUEACCESS_H
#define KORVA_SUPPORT_CONVERTERVALUEACCESS_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>

namespace Korva
{
namespace Support
{
// The storage of a converter's template argument. The application's SQLINTEGER and SQLUINTEGER
// are named long and unsigned long, but stay 32-bit where the platform's long is wider.
template <typename T> struct ConverterStorage
{
    typedef T type;
};
template <> struct ConverterStorage<long>
{
    typedef korva_int32 type;
};
template <> struct ConverterStorage<unsigned long>
{
    typedef korva_uint32 type;
};

// The first byte of the value.
inline void* ValueAddress(SqlData& in_value)
{
    return in_value.GetBuffer();
}
inline void* ValueAddress(SqlCData& in_value)
{
    return static_cast<char*>(in_value.GetBuffer()) + in_value.GetOffset();
}

// The prelude of a conversion: the target takes the source's null flag; true when the source is
// null and nothing is left to convert.
template <typename Source, typename Target> bool PassNull(Source& in_source, Target& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return true;
    }
    io_target.SetNull(false);
    return false;
}

// Reads the value as the storage of T.
template <typename T, typename Holder> typename ConverterStorage<T>::type ReadValue(Holder& in_value)
{
    typename ConverterStorage<T>::type value;
    std::memcpy(&value, ValueAddress(in_value), sizeof(value));
    return value;
}

// Writes exactly the bytes of the storage of T.
template <typename T, typename Holder>
void WriteValue(Holder& io_value, typename ConverterStorage<T>::type in_value)
{
    std::memcpy(ValueAddress(io_value), &in_value, sizeof(in_value));
}

// Bytes of T as a converter writes it: the converted length of a fixed-size target.
template <typename T> constexpr korva_uint32 ValueSize()
{
    return static_cast<korva_uint32>(sizeof(typename ConverterStorage<T>::type));
}

// The room of an application buffer: the C type's own size when it has one, else what the
// application bound.
inline korva_uint32 UsableLength(const SqlCData& in_target)
{
    const SqlCTypeMetadata* metadata = in_target.GetMetadata();
    return metadata->IsFixedLength() ? metadata->GetOctetLength() : metadata->GetBufferLength();
}
} // namespace Support
} // namespace Korva

#endif
