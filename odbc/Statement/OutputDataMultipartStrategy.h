// How a multipart converter writes one part of a value into the target buffer: copy, transcode
// or binary. Keeps where the value stands between the parts.
#ifndef KORVA_ODBC_OUTPUTDATAMULTIPARTSTRATEGY_H
#define KORVA_ODBC_OUTPUTDATAMULTIPARTSTRATEGY_H

#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace Support
{
class SqlCData;
class SqlData;
} // namespace Support

namespace ODBC
{
class OutputDataMultipartConverter;
class OutputDataSourceAdaptor;

class OutputDataMultipartStrategy
{
public:
    virtual ~OutputDataMultipartStrategy();

    OutputDataMultipartStrategy(const OutputDataMultipartStrategy&) = delete;
    OutputDataMultipartStrategy& operator=(const OutputDataMultipartStrategy&) = delete;

    // Writes the next part; true when it was cut and more remains.
    virtual bool Convert(SQLLEN* out_length, SQLLEN* out_indicator) = 0;

    // Starts a new value: offset 0, more data to come, own state reset.
    void ReInitialize();

    // The owner sets the target before each call.
    void SetTarget(Support::SqlCData* in_target) { m_target = in_target; }
    Support::SqlCData* GetTarget() const { return m_target; }

    korva_int16 GetCType() const { return m_cType; }
    bool HasMoreData() const { return m_hasMoreData; }
    korva_int32 GetOffset() const { return m_offset; }

protected:
    OutputDataMultipartStrategy(OutputDataMultipartConverter* in_converter, korva_int16 in_cType,
                                bool in_needsReInitialize, bool in_computeTotals);

    // The strategy's own part of a new start.
    virtual void ChildReInitialize();

    // The value is NULL: only its first part may say so.
    bool HandleNull(SQLLEN* out_indicator);

    // The first byte of the target buffer.
    unsigned char* TargetAddress() const;

    // The application's buffer length.
    korva_int32 TargetLength() const;

    OutputDataMultipartConverter* m_converter;
    OutputDataSourceAdaptor* m_adaptor;
    Support::SqlCData* m_target;
    korva_int16 m_cType;
    korva_int32 m_offset;
    bool m_hasMoreData;
    bool m_needsReInitialize;
    bool m_computeTotals;
};
} // namespace ODBC
} // namespace Korva

#endif
