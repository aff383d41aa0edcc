// Receives the parameters a query executor finds while it prepares a statement.
#ifndef KORVA_DSI_IPARAMETERMANAGER_H
#define KORVA_DSI_IPARAMETERMANAGER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IParameterSource;

class IParameterManager
{
public:
    virtual ~IParameterManager() {}

    // The source through which the caller describes parameter in_number (from 1); owned by
    // the manager.
    virtual IParameterSource* RegisterParameter(korva_uint16 in_number) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
