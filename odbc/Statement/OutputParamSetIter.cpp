#include "odbc/Statement/OutputParamSetIter.h"

#include "dsi/Data/IParameterSetStatusSet.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/AppLength.h"
#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/OutputDataFixedWidthConverter.h"
#include "odbc/Statement/OutputDataMultipartConverter.h"
#include "odbc/Statement/ParamValueConverter.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

OutputParamSetIter::OutputParamSetIter(DiagManager* in_diagManager, Support::ILogger* in_log,
                                       AppDescriptor* in_apd, ImplParamDescriptor* in_ipd,
                                       DSI::IParameterSetStatusSet* in_statusSet, korva_uint16 in_count)
    : m_apd(in_apd), m_set(in_ipd, in_count), m_diagManager(in_diagManager), m_log(in_log),
      m_arraySize(ParamValueConverter::GetArraySize(in_apd)),
      m_setCount(ParamValueConverter::CountUsedRows(in_apd, m_arraySize)), m_statusSet(in_statusSet)
{
    m_converters.resize(static_cast<std::size_t>(in_count) + 1);
    m_isMultipart.assign(static_cast<std::size_t>(in_count) + 1, 0);
}

OutputParamSetIter::~OutputParamSetIter() {}

bool OutputParamSetIter::Next()
{
    const korva_uint32 current = m_set.GetParameterSetIndex();
    if ((current > 0) && (current <= m_arraySize))
    {
        try
        {
            PushOutput();
        }
        catch (Support::ErrorException&)
        {
            if (nullptr != m_statusSet)
            {
                m_statusSet->SetStatus(current, DSI::DSI_PARAM_SET_ERROR);
            }
            throw;
        }
    }
    const SQLUSMALLINT* operations = ParamValueConverter::GetOperationArray(m_apd);
    while (m_set.GetParameterSetIndex() < m_arraySize)
    {
        m_set.Next();
        if ((nullptr != operations) && (SQL_PARAM_IGNORE == operations[m_set.GetParameterSetIndex() - 1]))
        {
            continue;
        }
        return true;
    }
    return false;
}

void OutputParamSetIter::PushOutput()
{
    for (const std::unique_ptr<ExecuteParamSource>& source : m_set.GetParamSourcesAsExecuteParamSources())
    {
        m_apd->SetRowOffsets(m_apd->GetRecordOrDefault(source->GetParameterNumber()),
                             m_set.GetParameterSetIndex());
    }
    for (const std::unique_ptr<ExecuteParamSource>& source : m_set.GetParamSourcesAsExecuteParamSources())
    {
        PushOutputValue(source.get());
    }
}

void OutputParamSetIter::PushOutputValue(ExecuteParamSource* in_source)
{
    const korva_uint16 parameter = in_source->GetParameterNumber();
    const korva_int32 row = static_cast<korva_int32>(m_set.GetParameterSetIndex());
    AppDescriptorRecord* record = m_apd->GetRecordOrDefault(parameter);
    Support::SqlCData* target = record->GetSqlCData();
    SQLLEN* length = ParamValueConverter::GetLengthAddress(record);
    SQLLEN* indicator = ParamValueConverter::GetIndicatorAddress(record);
    if (nullptr == target->GetBuffer())
    {
        if ((nullptr != indicator) && (SQL_NULL_DATA == ReadAppLength(indicator)))
        {
            return;
        }
        throw Support::ErrorException(Support::DIAG_HY090, ODBC_COMPONENT_ID,
                                      korva_wstring(L"InvalidStrOrBuffLen"), row, parameter);
    }
    Support::SqlData* value = in_source->GetSqlData();
    korva_int16 cType = target->GetMetadata()->GetSqlCType();
    std::unique_ptr<OutputDataConverter>& converter = m_converters[parameter];
    if (!converter)
    {
        if (OutputDataMultipartConverter::RequiresMultipartConverter(value->GetMetadata()->GetSqlType(),
                                                                     cType))
        {
            converter.reset(OutputDataMultipartConverter::MakeNewOutputParameterMultipartConverter(
                                m_diagManager, parameter, value)
                                .Detach());
            m_isMultipart[parameter] = 1;
        }
        else
        {
            converter.reset(OutputDataFixedWidthConverter::MakeNewOutputParameterFixedWidthConverter(
                                m_diagManager, parameter, value)
                                .Detach());
        }
    }
    else
    {
        converter->ResetSqlData(value);
    }
    if (0 != m_isMultipart[parameter])
    {
        OutputDataMultipartConverter* multipart = static_cast<OutputDataMultipartConverter*>(converter.get());
        multipart->ResetForNewValue();
        if (SQL_C_DEFAULT == cType)
        {
            cType = DescriptorHelper::GetDefaultCType(value->GetMetadata());
        }
        if ((nullptr == multipart->GetStrategy()) || (multipart->GetStrategy()->GetCType() != cType))
        {
            multipart->InitializeStrategy(cType);
        }
        multipart->GetStrategy()->SetTarget(target);
        multipart->ConvertVarLengthType(length, indicator, row);
        return;
    }
    OutputDataFixedWidthConverter* fixed = static_cast<OutputDataFixedWidthConverter*>(converter.get());
    fixed->SetTarget(target);
    fixed->ConvertFixedWidthType(length, indicator, row);
}

DSI::IParameterSet* OutputParamSetIter::GetParameterSet()
{
    return &m_set;
}

korva_uint32 OutputParamSetIter::GetParameterSetIndex()
{
    return m_set.GetParameterSetIndex();
}

korva_uint32 OutputParamSetIter::GetParameterSetCount()
{
    return m_setCount;
}

bool OutputParamSetIter::IsEmpty()
{
    return m_set.IsEmpty();
}
} // namespace ODBC
} // namespace Korva
