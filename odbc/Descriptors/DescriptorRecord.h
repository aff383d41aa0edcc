// What the records of application descriptors and of the IPD share: the verbose type and the
// datetime or interval subcode, the rules that tie them to the concise type, and the check
// that binding a buffer (SQL_DESC_DATA_PTR) runs.
#ifndef KORVA_ODBC_DESCRIPTORRECORD_H
#define KORVA_ODBC_DESCRIPTORRECORD_H

#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace Support
{
class TypeMetadata;
}

namespace ODBC
{
class DescriptorRecord
{
public:
    // Type SQL_C_DEFAULT (99), subcode 0.
    DescriptorRecord();

    virtual ~DescriptorRecord();

    DescriptorRecord(const DescriptorRecord&) = delete;
    DescriptorRecord& operator=(const DescriptorRecord&) = delete;

    // The types this kind of record accepts besides the datetime and interval ones.
    virtual bool IsLegalGeneralType(SQLSMALLINT in_type) const = 0;

    // Resets the record to the defaults of a concise type.
    virtual void SetConciseType(SQLSMALLINT in_conciseType) = 0;

    // The rule of SQL_DESC_TYPE: a datetime or interval type takes its concise type from the
    // subcode set before; HY021 when the subcode or the type is not acceptable.
    void SetType(SQLSMALLINT in_type);

    // Verbose type and subcode of a concise type.
    void SetTypeAndIntervalCode(SQLSMALLINT in_conciseType);

    bool IsLegalConciseType(SQLSMALLINT in_conciseType) const;

    bool IsLegalType(SQLSMALLINT in_type, SQLSMALLINT in_conciseType) const;

    // HY021 for an inconsistent type, concise type or subcode; HY104 for a bad precision or
    // scale, HY021 for other invalid metadata.
    void CheckConsistency(SQLSMALLINT in_conciseType, const Support::TypeMetadata* in_metadata) const;

    SQLSMALLINT GetType() const { return m_type; }

    SQLSMALLINT GetIntervalCode() const { return m_intervalCode; }
    void SetIntervalCode(SQLSMALLINT in_code) { m_intervalCode = in_code; }

protected:
    SQLSMALLINT m_type;
    SQLSMALLINT m_intervalCode;
};
} // namespace ODBC
} // namespace Korva

#endif
