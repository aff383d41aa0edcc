// Told about every change of an attribute in a store it registered with.
#ifndef KORVA_ODBC_IATTRIBUTECHANGEDLISTENER_H
#define KORVA_ODBC_IATTRIBUTECHANGEDLISTENER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace ODBC
{
class IAttributeChangedListener
{
public:
    virtual ~IAttributeChangedListener() {}

    // The attribute, the application's value and its length, as they were set.
    virtual void AttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length) = 0;
};
} // namespace ODBC
} // namespace Korva

#endif
