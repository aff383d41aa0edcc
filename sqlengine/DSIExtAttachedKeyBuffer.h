// A key buffer that only points at bytes owned elsewhere; the caller keeps them alive.
#ifndef KORVA_SQLENGINE_DSIEXTATTACHEDKEYBUFFER_H
#define KORVA_SQLENGINE_DSIEXTATTACHEDKEYBUFFER_H

#include "sqlengine/DSIExtKeyBuffer.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtAttachedKeyBuffer : public DSIExtKeyBuffer
{
public:
    DSIExtAttachedKeyBuffer() : DSIExtKeyBuffer(false) {}

    // An owning variable-length buffer with a copy of the current value.
    Support::AutoPtr<DSIExtKeyBuffer> Clone() const override;

    void SetValue(const DSIExtKeySegment& in_segment) override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
