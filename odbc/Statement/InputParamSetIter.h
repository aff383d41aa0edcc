// Steps through the used rows of the parameter array and converts each row's input values from
// the application's buffers into the input sources; values pushed earlier are only marked.
#ifndef KORVA_ODBC_INPUTPARAMSETITER_H
#define KORVA_ODBC_INPUTPARAMSETITER_H

#include "dsi/Data/IParameterSetIter.h"
#include "odbc/Statement/InputParameterSet.h"
#include "support/IWStreamConverter.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
}

namespace ODBC
{
class AppDescriptor;
class AppDescriptorRecord;
class DiagManager;

class InputParamSetIter : public DSI::IParameterSetIter
{
public:
    // The (row, parameter) pairs whose values arrived through SQLPutData.
    typedef std::set<std::pair<korva_uint32, korva_uint16>> PushedValues;

    InputParamSetIter(DiagManager* in_diagManager, Support::ILogger* in_log, AppDescriptor* in_apd,
                      ImplParamDescriptor* in_ipd, korva_uint16 in_count, const PushedValues& in_pushed);

    ~InputParamSetIter() override;

    // Moves to the next row not marked SQL_PARAM_IGNORE and converts its values.
    bool Next() override;

    DSI::IParameterSet* GetParameterSet() override;
    korva_uint32 GetParameterSetIndex() override;
    korva_uint32 GetParameterSetCount() override;

    // The application descriptor's record count.
    korva_uint16 GetBoundParameterCount() override;
    bool IsEmpty() override;

private:
    // Converts the input values of row in_row into the sources.
    void PullInput(korva_uint32 in_row);

    // Character data into a character parameter, transcoded into the parameter's encoding.
    void ConvertText(ExecuteParamSource* io_source, AppDescriptorRecord* in_record, korva_int16 in_cType,
                     korva_uint32 in_row);

    AppDescriptor* m_apd;
    InputParameterSet m_set;
    DiagManager* m_diagManager;
    [[maybe_unused]] Support::ILogger* m_log;
    std::vector<korva_uint8> m_pushedFlags;
    korva_uint32 m_arraySize;
    korva_uint32 m_setCount;
    std::vector<std::unique_ptr<Support::ICToSqlConverter>> m_converters;
    std::vector<std::unique_ptr<Support::IWStreamConverter>> m_streamConverters;
    korva_uint16 m_paramCount;
};
} // namespace ODBC
} // namespace Korva

#endif
