// One statement parameter as the data store meets it: its description and, during execution,
// its value. The ODBC layer implements it over its parameter descriptor.
#ifndef KORVA_DSI_IPARAMETERSOURCE_H
#define KORVA_DSI_IPARAMETERSOURCE_H

#include "dsi/Data/IParameterMetadata.h"

namespace Korva
{
namespace Support
{
class SqlData;
}

namespace DSI
{
class IParameterSource : public IParameterMetadata
{
public:
    ~IParameterSource() override {}

    virtual korva_uint32 GetOctetLength() = 0;

    // Whether the application changed the parameter's binding since the last execution.
    virtual bool HasBindingChanged() = 0;

    virtual void SetUnsigned(bool in_isUnsigned) = 0;

    // The holder the data store fills with an output value; owned by the source.
    virtual Support::SqlData* GetSqlDataForOutput() = 0;

    // The value of this set arrived earlier through pushed pieces.
    virtual bool IsPushedValue() = 0;

    virtual bool IsNull() = 0;

    // The application sent the default-value marker instead of a value.
    virtual bool IsInputDefaultValue() = 0;

    // The input value's bytes (owned by the source) and their length; null, with the length
    // untouched, for NULL.
    virtual const void* GetInputData(korva_uint32& out_length) = 0;

    // The input value, owned by the source.
    virtual Support::SqlData* GetInputSqlData() = 0;

    // The C type the application bound the value with (for messages naming it); 0 when the
    // layer above does not say.
    virtual korva_int16 GetCType() { return 0; }
};
} // namespace DSI
} // namespace Korva

#endif
