// The typed cell buffer of the execution tree. A consumer hands a request to a producer, which
// writes the value, or the piece of it that starts at the offset and holds at most the size limit's
// bytes (-1: the rest), into the request's value and answers true while more remains. A request
// either owns its value (and then maybe its metadata too) or wraps a caller's value; DEFAULT is
// answered with the default marker instead of a value. Copies of an owning request get a new,
// empty value of the same type.
#ifndef KORVA_SQLENGINE_ETDATAREQUEST_H
#define KORVA_SQLENGINE_ETDATAREQUEST_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class SqlData;
class SqlTypeMetadata;
} // namespace Support
namespace SQLEngine
{
class ETDataRequest
{
public:
    // Empty: nothing owned, offset and size limit 0.
    ETDataRequest();

    // Wraps the caller's value, which stays the caller's; null raises "InvalidArgument".
    explicit ETDataRequest(Support::SqlData* in_data);

    // The same wrapper with an offset and a size limit.
    ETDataRequest(Support::SqlData* in_data, korva_int32 in_offset, korva_int32 in_maxSize);

    // A new value of the type's standard description; owns both.
    ETDataRequest(korva_int16 in_sqlType, bool in_isUnsigned);

    // A new value of in_metadata's type; with in_copyMetadata the request keeps a private copy of
    // the description, else it borrows it. Null raises "InvalidArgument".
    ETDataRequest(Support::SqlTypeMetadata* in_metadata, bool in_copyMetadata);

    // An owning source gives a new empty value of its type; a wrapping one the same value.
    ETDataRequest(const ETDataRequest& in_other);

    ETDataRequest& operator=(const ETDataRequest& in_other);

    ~ETDataRequest();

    // Exchanges everything, ownership included.
    void Swap(ETDataRequest& io_other);

    // Replace the contents as the matching constructor would; the old ones are released only
    // once the new ones are complete. Offset and size limit become 0.
    void CreateSqlData(korva_int16 in_sqlType, bool in_isUnsigned);
    void CreateSqlData(Support::SqlTypeMetadata* in_metadata, bool in_copyMetadata);
    void SetSqlData(Support::SqlData* in_data);

    // Null in a request that wraps a caller's value.
    Support::SqlTypeMetadata* GetMetadata() const { return m_metadata; }
    Support::SqlData* GetSqlData() const { return m_data; }

    korva_int32 GetOffset() const { return m_offset; }
    void SetOffset(korva_int32 in_offset) { m_offset = in_offset; }

    korva_int32 GetMaxSize() const { return m_maxSize; }
    void SetMaxSize(korva_int32 in_maxSize) { m_maxSize = in_maxSize; }

    // Writes the part of a whole value of in_length bytes that the request asks for into its value:
    // for text and binary values the piece from the offset, at most the size limit's bytes (a limit
    // of 0 or below: the rest); a value of any other type whole. True while more remains.
    bool WritePiece(const void* in_bytes, korva_uint32 in_length);

    bool OwnsSqlData() const { return m_ownsData; }
    bool OwnsMetadata() const { return m_ownsMetadata; }

    // Set by a producer that stands for DEFAULT; no node clears it.
    bool IsDefault() const { return m_isDefault; }
    void SetDefault(bool in_isDefault) { m_isDefault = in_isDefault; }

private:
    // Makes the value for in_metadata (and the private description when the request owns it).
    void Initialize(Support::SqlTypeMetadata* in_metadata);

    Support::SqlTypeMetadata* m_metadata;
    Support::SqlData* m_data;
    korva_int32 m_offset;
    korva_int32 m_maxSize;
    bool m_ownsData;
    bool m_ownsMetadata;
    bool m_isDefault;
};
} // namespace SQLEngine
} // namespace Korva

#endif
