// Delivers one value to an output converter as SqlData, whole or in parts: a result column or
// an output parameter.
#ifndef KORVA_ODBC_OUTPUTDATASOURCEADAPTOR_H
#define KORVA_ODBC_OUTPUTDATASOURCEADAPTOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class SqlData;
class SqlTypeMetadata;
} // namespace Support

namespace ODBC
{
class OutputDataSourceAdaptor
{
public:
    virtual ~OutputDataSourceAdaptor();

    OutputDataSourceAdaptor(const OutputDataSourceAdaptor&) = delete;
    OutputDataSourceAdaptor& operator=(const OutputDataSourceAdaptor&) = delete;

    // The part of the value from in_offset bytes, at most in_maxSize bytes (-1 for all).
    virtual Support::SqlData* GetData(korva_int32 in_offset, korva_int32 in_maxSize) = 0;

    // Delivers another value from now on.
    virtual void ResetSqlData(Support::SqlData* in_data) = 0;

    // The value holder as it stands, without reading anything.
    Support::SqlData* GetSqlData() const { return m_data; }

    // The type of the delivered value.
    Support::SqlTypeMetadata* GetMetadata() const { return m_metadata; }

    // The column or parameter number.
    korva_uint16 GetNumber() const { return m_number; }

    // Whether more of the value remains after the part last delivered.
    bool IsDataAvailable() const { return m_isDataAvailable; }
    void SetDataAvailable(bool in_isAvailable) { m_isDataAvailable = in_isAvailable; }

protected:
    // The metadata is taken from in_data.
    OutputDataSourceAdaptor(Support::SqlData* in_data, korva_uint16 in_number);

    Support::SqlData* m_data;
    Support::SqlTypeMetadata* m_metadata;
    korva_uint16 m_number;
    bool m_isDataAvailable;
};
} // namespace ODBC
} // namespace Korva

#endif
