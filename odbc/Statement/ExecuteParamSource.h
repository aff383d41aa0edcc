// One parameter of one parameter set during execution: the source of an input set (the value
// converted from the application's buffer, or pushed earlier) or of an output set (the holder
// the data store fills).
#ifndef KORVA_ODBC_EXECUTEPARAMSOURCE_H
#define KORVA_ODBC_EXECUTEPARAMSOURCE_H

#include "odbc/Statement/DataParamSource.h"

namespace Korva
{
namespace ODBC
{
class ExecuteParamSource : public DataParamSource
{
public:
    // Clears the record's binding-changed flag, except for the input source of an input/output
    // parameter: its output source, made later, takes the flag too.
    ExecuteParamSource(ImplParamDescriptorRecord* in_record, bool in_isInput);

    ~ExecuteParamSource() override;

    bool IsPushedValue() override;

    // Input only, and not for a pushed value.
    Support::SqlData* GetInputSqlData() override;
    const void* GetInputData(korva_uint32& out_length) override;

    // Output only; an input source refuses as an input or a default value.
    Support::SqlData* GetSqlDataForOutput() override;

    bool IsInput() const { return m_isInput; }

    void SetPushed(bool in_isPushed) { m_isPushed = in_isPushed; }

private:
    // The refusals of the input reads.
    void CheckInputRead();

    bool m_isInput;
    bool m_isPushed;
};
} // namespace ODBC
} // namespace Korva

#endif
