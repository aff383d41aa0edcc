// One catalog object's name as a data store lists it; a null string stands for "none".
#ifndef KORVA_SQLENGINE__IDENTIFIER_H
#define KORVA_SQLENGINE__IDENTIFIER_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
struct _Identifier
{
    Support::korva_wstring m_catalog;
    Support::korva_wstring m_schema;
    Support::korva_wstring m_name;
};
} // namespace SQLEngine
} // namespace Korva

#endif
