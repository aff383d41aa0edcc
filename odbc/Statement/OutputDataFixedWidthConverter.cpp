/*
 * Converts one complete value per call, from a result column or an output parameter, through a
 * converter made by the factory. SetTarget must come before ConvertFixedWidthType, which uses the
 * target and the factory converter without testing them. The converter is kept from row to row and
 * replaced when the target's C type changes or after Clear.
 */
#include "odbc/Statement/OutputDataFixedWidthConverter.h"

#include "odbc/Descriptors/AppLength.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/Statement/OutputParamAdaptor.h"
#include "odbc/Statement/ResultSetFixedWidthAdaptor.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace ODBC
{
using Support::AutoPtr;

OutputDataFixedWidthConverter::OutputDataFixedWidthConverter(OutputDataSourceAdaptor* in_adaptor,
                                                             DiagManager* in_diagManager,
                                                             korva_uint16 in_column)
    : OutputDataConverter(in_adaptor, in_diagManager, in_column), m_target(nullptr), m_cType(0)
{
}

OutputDataFixedWidthConverter::~OutputDataFixedWidthConverter() {}

AutoPtr<OutputDataFixedWidthConverter> OutputDataFixedWidthConverter::MakeNewResultSetFixedWidthConverter(
    DiagManager* in_diagManager, korva_uint16 in_column, DSI::IResult* in_result)
{
    // The AutoPtr holds the adaptor while the converter is being allocated. The new converter owns
    // it afterwards, so Detach has to follow or it would be deleted twice.
    AutoPtr<OutputDataSourceAdaptor> adaptor(new ResultSetFixedWidthAdaptor(in_result, in_column));
    OutputDataFixedWidthConverter* made =
        new OutputDataFixedWidthConverter(adaptor.Get(), in_diagManager, in_column);
    adaptor.Detach();
    return AutoPtr<OutputDataFixedWidthConverter>(made);
}

AutoPtr<OutputDataFixedWidthConverter>
OutputDataFixedWidthConverter::MakeNewOutputParameterFixedWidthConverter(DiagManager* in_diagManager,
                                                                         korva_uint16 in_parameter,
                                                                         Support::SqlData* in_value)
{
    AutoPtr<OutputDataSourceAdaptor> adaptor(new OutputParamAdaptor(in_value, in_parameter));
    OutputDataFixedWidthConverter* made =
        new OutputDataFixedWidthConverter(adaptor.Get(), in_diagManager, in_parameter);
    adaptor.Detach();
    return AutoPtr<OutputDataFixedWidthConverter>(made);
}

void OutputDataFixedWidthConverter::SetTarget(Support::SqlCData* in_target)
{
    // Kept as a plain pointer and not owned, so the target must outlive the conversions that use
    // it.
    m_target = in_target;
    const korva_int16 cType = in_target->GetMetadata()->GetSqlCType();
    // Only the C type is compared. Moving from SQL_C_LONG to SQL_C_CHAR makes a new converter,
    // while another target of the same type reuses the present one; Clear forces a new one.
    if (m_converter.IsNull() || (cType != m_cType))
    {
        m_converter =
            Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewSqlToCConverter(
                *m_adaptor->GetSqlData(), *in_target, m_diagManager);
        m_cType = cType;
    }
}

void OutputDataFixedWidthConverter::Clear()
{
    m_converter.Attach(nullptr);
    m_cType = 0;
}

void OutputDataFixedWidthConverter::ConvertFixedWidthType(SQLLEN* out_length, SQLLEN* out_indicator,
                                                          korva_int32 in_row)
{
    m_row = in_row;
    // Set again for each call, since every conversion takes the whole value afresh from offset 0.
    m_adaptor->SetDataAvailable(true);
    Support::SqlData* value = m_adaptor->GetData(0, -1);
    // The target is reused between rows; without this, a NULL from an earlier row could still be
    // seen by the test at the end.
    m_target->SetNull(false);
    AutoPtr<Support::ConversionResult> result(m_converter->Convert(*value, *m_target));
    if (nullptr != out_length)
    {
        // Written before the result is checked, so the length is in place even if that check
        // throws.
        WriteAppLength(out_length, static_cast<SQLLEN>(m_target->GetConvertedLength()));
    }
    if (!result.IsNull())
    {
        Support::ConversionUtilities::CheckConversionResultUnsafe(m_diagManager, result.Get());
    }
    // Comes last because length and indicator may share one address: SQL_NULL_DATA then overwrites
    // the length and not the other way round.
    if (m_target->IsNull())
    {
        SetTargetNull(out_indicator);
    }
}
} // namespace ODBC
} // namespace Korva
