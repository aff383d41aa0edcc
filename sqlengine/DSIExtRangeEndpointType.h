// The kind of one end of a range condition.
#ifndef KORVA_SQLENGINE_DSIEXTRANGEENDPOINTTYPE_H
#define KORVA_SQLENGINE_DSIEXTRANGEENDPOINTTYPE_H

namespace Korva
{
namespace SQLEngine
{
enum DSIExtRangeEndpointType
{
    DSIEXT_ENDPOINT_INCLUSIVE = 0,
    DSIEXT_ENDPOINT_EXCLUSIVE = 1,
    // No bound on that side, and no key segment.
    DSIEXT_ENDPOINT_UNBOUNDED = 2
};
} // namespace SQLEngine
} // namespace Korva

#endif
