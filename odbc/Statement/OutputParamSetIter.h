// Steps through the used rows of the parameter array alongside the data store and, after each
// row ran, writes the row's output values into the application's buffers.
#ifndef KORVA_ODBC_OUTPUTPARAMSETITER_H
#define KORVA_ODBC_OUTPUTPARAMSETITER_H

#include "dsi/Data/IParameterSetIter.h"
#include "odbc/Statement/OutputDataConverter.h"
#include "odbc/Statement/OutputParameterSet.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class IParameterSetStatusSet;
}

namespace Support
{
class ILogger;
}

namespace ODBC
{
class AppDescriptor;
class DiagManager;

class OutputParamSetIter : public DSI::IParameterSetIter
{
public:
    OutputParamSetIter(DiagManager* in_diagManager, Support::ILogger* in_log, AppDescriptor* in_apd,
                       ImplParamDescriptor* in_ipd, DSI::IParameterSetStatusSet* in_statusSet,
                       korva_uint16 in_count);

    ~OutputParamSetIter() override;

    // Writes the outputs of the current row (an error marks the row's status as an error), then
    // moves to the next used row.
    bool Next() override;

    DSI::IParameterSet* GetParameterSet() override;
    korva_uint32 GetParameterSetIndex() override;
    korva_uint32 GetParameterSetCount() override;
    bool IsEmpty() override;

private:
    // Converts every output value of the current row into its buffer.
    void PushOutput();

    // Converts one output value.
    void PushOutputValue(ExecuteParamSource* in_source);

    AppDescriptor* m_apd;
    OutputParameterSet m_set;
    DiagManager* m_diagManager;
    [[maybe_unused]] Support::ILogger* m_log;
    korva_uint32 m_arraySize;
    korva_uint32 m_setCount;
    DSI::IParameterSetStatusSet* m_statusSet;
    std::vector<std::unique_ptr<OutputDataConverter>> m_converters;
    std::vector<korva_uint8> m_isMultipart;
};
} // namespace ODBC
} // namespace Korva

#endif
