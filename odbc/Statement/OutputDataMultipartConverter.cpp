#include "odbc/Statement/OutputDataMultipartConverter.h"

#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/Statement/OutputDataAnsiBinaryStrategy.h"
#include "odbc/Statement/OutputDataCopyStrategy.h"
#include "odbc/Statement/OutputDataWStreamStrategy.h"
#include "odbc/Statement/OutputParamAdaptor.h"
#include "odbc/Statement/ResultSetVariableWidthAdaptor.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace ODBC
{
using Support::AutoPtr;

OutputDataMultipartConverter::OutputDataMultipartConverter(OutputDataSourceAdaptor* in_adaptor,
                                                           DiagManager* in_diagManager,
                                                           korva_uint16 in_column, bool in_computeTotals)
    : OutputDataConverter(in_adaptor, in_diagManager, in_column), m_computeTotals(in_computeTotals)
{
}

OutputDataMultipartConverter::~OutputDataMultipartConverter() {}

AutoPtr<OutputDataMultipartConverter> OutputDataMultipartConverter::MakeNewResultSetMultipartConverter(
    DiagManager* in_diagManager, korva_uint16 in_column, DSI::IResult* in_result, bool in_computeTotals)
{
    AutoPtr<OutputDataSourceAdaptor> adaptor(new ResultSetVariableWidthAdaptor(in_result, in_column));
    OutputDataMultipartConverter* made =
        new OutputDataMultipartConverter(adaptor.Get(), in_diagManager, in_column, in_computeTotals);
    adaptor.Detach();
    return AutoPtr<OutputDataMultipartConverter>(made);
}

AutoPtr<OutputDataMultipartConverter> OutputDataMultipartConverter::MakeNewOutputParameterMultipartConverter(
    DiagManager* in_diagManager, korva_uint16 in_parameter, Support::SqlData* in_value)
{
    AutoPtr<OutputDataSourceAdaptor> adaptor(new OutputParamAdaptor(in_value, in_parameter));
    OutputDataMultipartConverter* made =
        new OutputDataMultipartConverter(adaptor.Get(), in_diagManager, in_parameter, true);
    adaptor.Detach();
    return AutoPtr<OutputDataMultipartConverter>(made);
}

bool OutputDataMultipartConverter::RequiresMultipartConverter(korva_int16 in_sqlType, korva_int16 in_cType)
{
    return Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->IsCharacterOrBinaryType(
               in_sqlType) &&
           Support::SingletonWrapperT<Support::SqlCDataTypeUtilities>::s_instance->IsCharacterOrBinaryType(
               in_cType);
}

void OutputDataMultipartConverter::InitializeStrategy(korva_int16 in_cType)
{
    m_strategy.Attach(nullptr);
    if ((SQL_C_BINARY == in_cType) || m_adaptor->GetMetadata()->IsBinaryType())
    {
        m_strategy.Attach(new OutputDataAnsiBinaryStrategy(this, in_cType, m_computeTotals));
    }
    else if (OutputDataCopyStrategy::CanCopy(m_adaptor.Get(), in_cType))
    {
        // A copied part tells the length of the rest, read from the value the result holds
        // (not counted by converting it, as a re-encoded part would need).
        m_strategy.Attach(new OutputDataCopyStrategy(this, in_cType, true));
    }
    else
    {
        m_strategy.Attach(new OutputDataWStreamStrategy(this, in_cType, m_computeTotals));
    }
}

void OutputDataMultipartConverter::Clear()
{
    m_strategy.Attach(nullptr);
}

void OutputDataMultipartConverter::ResetForNewValue()
{
    m_adaptor->SetDataAvailable(true);
    if (!m_strategy.IsNull())
    {
        m_strategy->ReInitialize();
    }
}

DataWarningOrError OutputDataMultipartConverter::MakeTruncationWarning() const
{
    return DataWarningOrError(false, Support::DIAG_01004, Support::korva_wstring(L"StrRightTruncWarn"), m_row,
                              m_column);
}

void OutputDataMultipartConverter::ConvertVarLengthType(SQLLEN* out_length, SQLLEN* out_indicator,
                                                        korva_int32 in_row)
{
    m_row = in_row;
    if (m_strategy->Convert(out_length, out_indicator))
    {
        DataWarningOrError warning = MakeTruncationWarning();
        m_diagManager->PostDataWarningOrError(warning);
    }
}
} // namespace ODBC
} // namespace Korva
