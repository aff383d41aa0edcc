// Which attribute ids are statement attributes, their value kinds and where each is kept.
// Built when the library loads; read-only afterwards.
#ifndef KORVA_ODBC_STATEMENTATTRIBUTESINFO_H
#define KORVA_ODBC_STATEMENTATTRIBUTESINFO_H

#include "support/AttributeData.h"
#include "support/KorvaTypes.h"

#include <map>
#include <vector>

namespace Korva
{
namespace ODBC
{
class StatementAttributesInfo
{
public:
    static StatementAttributesInfo s_instance;

    bool IsStatementAttribute(korva_int32 in_attribute) const;

    // "UnknownAttribute" for an id outside the table.
    Support::AttributeType GetAttributeType(korva_int32 in_attribute) const;

    // Kept by the ODBC layer.
    bool IsNonDSIAttribute(korva_int32 in_attribute) const;
    // Properties of the data-store statement.
    bool IsDSIOnlyAttribute(korva_int32 in_attribute) const;
    bool IsDescHeaderAttribute(korva_int32 in_attribute) const;
    bool IsDescHandleAttribute(korva_int32 in_attribute) const;
    bool IsReadOnlyAttribute(korva_int32 in_attribute) const;
    // A substitute value may be accepted.
    bool IsModifiableAttribute(korva_int32 in_attribute) const;

    const std::vector<korva_int32>& GetODBCOnlyAttributes() const { return m_odbcOnly; }
    const std::vector<korva_int32>& GetDSIOnlyAttributes() const { return m_dsiOnly; }

private:
    StatementAttributesInfo();

    std::map<korva_int32, Support::AttributeType> m_types;
    std::vector<korva_int32> m_odbcOnly;
    std::vector<korva_int32> m_dsiOnly;
    std::vector<korva_int32> m_descHeader;
    std::vector<korva_int32> m_descHandle;
    std::vector<korva_int32> m_readOnly;
    std::vector<korva_int32> m_modifiable;
};
} // namespace ODBC
} // namespace Korva

#endif
