// One SQL-side value: its type description, its bytes, its length and a null flag.
// Result rows, parameters, literals and every value of the SQL engine travel as SqlData;
// the concrete holders differ only in where the bytes live.
#ifndef KORVA_SUPPORT_SQLDATA_H
#define KORVA_SUPPORT_SQLDATA_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class IWarningListener;
class SqlCData;
class SqlTypeMetadata;

class SqlData
{
public:
    virtual ~SqlData();

    // The first byte of the value.
    virtual void* GetBuffer() = 0;

    // Sets the data length where the holder allows it; the base does nothing.
    virtual void SetLength(korva_uint32 in_length);

    // Makes the value point into the caller's bytes where the holder allows it; the base throws.
    virtual void AttachBuffer(void* in_buffer, korva_uint32 in_length);

    // The type of the value; not owned, and it must outlive the value.
    SqlTypeMetadata* GetMetadata() const { return m_metadata; }

    // The number of bytes of the value.
    korva_uint32 GetLength() const { return m_length; }

    // The number of bytes the last conversion wrote into this value.
    korva_uint32 GetConvertedLength() const { return m_convertedLength; }
    void SetConvertedLength(korva_uint32 in_length) { m_convertedLength = in_length; }

    bool IsNull() const { return m_isNull; }
    void SetNull(bool in_isNull) { m_isNull = in_isNull; }

    // Fills this value from an application value with the process-wide converter factory;
    // a truncation is posted on in_listener, any other problem thrown.
    void Convert(SqlCData& in_source, IWarningListener* in_listener);

    // Values are never copied into each other: always throws.
    SqlData& operator=(const SqlData& in_other);

protected:
    // Length 0, converted length 0, not null.
    explicit SqlData(SqlTypeMetadata* in_metadata);

    SqlData(const SqlData&) = delete;

    // For the holders whose length follows their bytes.
    void SetDataLength(korva_uint32 in_length) { m_length = in_length; }

    // Throws "InvalidOperation" naming the operation, the holder's source and the line.
    [[noreturn]] static void ThrowInvalidOperation(const wchar_t* in_operation, const wchar_t* in_source,
                                                   int in_line);

private:
    SqlTypeMetadata* m_metadata;
    korva_uint32 m_length;
    korva_uint32 m_convertedLength;
    bool m_isNull;
};
} // namespace Support
} // namespace Korva

#endif
