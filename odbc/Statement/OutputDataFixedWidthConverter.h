// Converts a whole value at once through a converter of the converter factory: numbers,
// datetimes and every target that is not read in parts.
#ifndef KORVA_ODBC_OUTPUTDATAFIXEDWIDTHCONVERTER_H
#define KORVA_ODBC_OUTPUTDATAFIXEDWIDTHCONVERTER_H

#include "odbc/Statement/OutputDataConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"

namespace Korva
{
namespace DSI
{
class IResult;
}

namespace Support
{
class SqlCData;
}

namespace ODBC
{
class OutputDataFixedWidthConverter : public OutputDataConverter
{
public:
    ~OutputDataFixedWidthConverter() override;

    // A converter over a result column (from 1).
    static Support::AutoPtr<OutputDataFixedWidthConverter>
    MakeNewResultSetFixedWidthConverter(DiagManager* in_diagManager, korva_uint16 in_column,
                                        DSI::IResult* in_result);

    // A converter over an output parameter's value, which stays owned by its source.
    static Support::AutoPtr<OutputDataFixedWidthConverter>
    MakeNewOutputParameterFixedWidthConverter(DiagManager* in_diagManager, korva_uint16 in_parameter,
                                              Support::SqlData* in_value);

    // Makes in_target the target; a new factory converter is made when there is none or the
    // target's C type differs from the one it was made for.
    void SetTarget(Support::SqlCData* in_target);

    Support::SqlCData* GetTarget() const { return m_target; }

    // The C type the factory converter was made for; 0 when none.
    korva_int16 GetCType() const { return m_cType; }

    bool HasConverter() const { return !m_converter.IsNull(); }

    // Forgets the factory converter.
    void Clear();

    // Converts the value of row in_row into the target; the length and indicator pointers may be
    // null or the same.
    void ConvertFixedWidthType(SQLLEN* out_length, SQLLEN* out_indicator, korva_int32 in_row);

private:
    OutputDataFixedWidthConverter(OutputDataSourceAdaptor* in_adaptor, DiagManager* in_diagManager,
                                  korva_uint16 in_column);

    Support::AutoPtr<Support::ISqlToCConverter> m_converter;
    Support::SqlCData* m_target;
    korva_int16 m_cType;
};
} // namespace ODBC
} // namespace Korva

#endif
