// A SQL value of a fixed-size type held inline: a number, an exact decimal, a date, time,
// timestamp, GUID or interval. Its data length is the byte size of the value and never changes.
#ifndef KORVA_SUPPORT_SQLFIXEDLENGTHTYPE_H
#define KORVA_SUPPORT_SQLFIXEDLENGTHTYPE_H

#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace Support
{
template <typename T> class SqlFixedLengthType : public SqlData
{
public:
    // The value starts at its class's default; a number starts at zero.
    explicit SqlFixedLengthType(SqlTypeMetadata* in_metadata) : SqlData(in_metadata), m_value()
    {
        SetDataLength(sizeof(T));
    }

    ~SqlFixedLengthType() override {}

    void* GetBuffer() override { return &m_value; }

private:
    T m_value;
};
} // namespace Support
} // namespace Korva

#endif
