// Delivers an output parameter's value, which the data store wrote whole: one read per value.
#ifndef KORVA_ODBC_OUTPUTPARAMADAPTOR_H
#define KORVA_ODBC_OUTPUTPARAMADAPTOR_H

#include "odbc/Statement/OutputDataSourceAdaptor.h"

namespace Korva
{
namespace ODBC
{
class OutputParamAdaptor : public OutputDataSourceAdaptor
{
public:
    // in_data stays owned by its parameter source.
    OutputParamAdaptor(Support::SqlData* in_data, korva_uint16 in_parameter);

    ~OutputParamAdaptor() override;

    // The whole value, whatever the offset and size; a second read without a reset throws
    // "NoMoreDataToGet".
    Support::SqlData* GetData(korva_int32 in_offset, korva_int32 in_maxSize) override;

    // The metadata stays that of the first value.
    void ResetSqlData(Support::SqlData* in_data) override;
};
} // namespace ODBC
} // namespace Korva

#endif
