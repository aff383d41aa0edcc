// One piece of a data-at-execution value, handed to the data store for one push and deleted
// after it.
#ifndef KORVA_ODBC_PUSHPARAMSOURCE_H
#define KORVA_ODBC_PUSHPARAMSOURCE_H

#include "odbc/Statement/DataParamSource.h"

namespace Korva
{
namespace ODBC
{
class PushParamSource : public DataParamSource
{
public:
    // Clears the record's binding-changed flag.
    explicit PushParamSource(ImplParamDescriptorRecord* in_record);

    ~PushParamSource() override;

    // Unknown for a piece: BadStateException.
    bool IsPushedValue() override;

    // A default value has no bytes: NoDataInputParamException.
    Support::SqlData* GetInputSqlData() override;
    const void* GetInputData(korva_uint32& out_length) override;

    // A piece is never an output: BadStateException.
    Support::SqlData* GetSqlDataForOutput() override;
};
} // namespace ODBC
} // namespace Korva

#endif
