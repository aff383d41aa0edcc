#include "SQLEngine/DSIExtCollatorFactory.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
using namespace Support;

namespace
{
class ByteCollator : public ICollator
{
public:
    korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                        korva_uint32 in_rhsLength) override
    {
        const int rc = std::memcmp(in_lhs, in_rhs, std::min(in_lhsLength, in_rhsLength));
        if (0 != rc)
        {
            return rc;
        }
        return (in_lhsLength < in_rhsLength) ? -1 : ((in_lhsLength > in_rhsLength) ? 1 : 0);
    }

    void Retain() override { ++m_refCount; }

    void Release() override
    {
        if (0 == --m_refCount)
        {
            delete this;
        }
    }

private:
    long m_refCount = 0;
};
} // namespace

SharedPtr<ICollator> DSIExtCollatorFactory::CreateCollator(const DSI::DSICollatingSequence& in_sequence,
                                                           EncodingType in_encoding)
{
    ICollator* custom = CreateCustomCollator(in_sequence, in_encoding);
    if (nullptr != custom)
    {
        return SharedPtr<ICollator>(custom);
    }
    return SharedPtr<ICollator>(new ByteCollator());
}

ICollator* DSIExtCollatorFactory::CreateCustomCollator(const DSI::DSICollatingSequence&, EncodingType)
{
    return nullptr;
}
} // namespace SQLEngine
} // namespace Korva
