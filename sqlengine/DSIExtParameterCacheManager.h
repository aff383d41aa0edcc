// Keeps the data an application sends in pieces at execution time until the execution that
// consumes it ends, and keeps it from being freed by a cancel on another thread while it is read.
#ifndef KORVA_SQLENGINE_DSIEXTPARAMETERCACHEMANAGER_H
#define KORVA_SQLENGINE_DSIEXTPARAMETERCACHEMANAGER_H

#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"

#include <list>
#include <map>
#include <memory>

namespace Korva
{
namespace SQLEngine
{
// One pushed piece: the parameter's SQL type, the piece's byte count and its bytes (none for a
// piece without data), and whether the application bound the parameter anew since the last
// execution (the piece's source is the first of the execution to see the binding).
struct PushedParamData
{
    korva_int16 m_sqlType = 0;
    korva_uint32 m_length = 0;
    std::unique_ptr<unsigned char[]> m_data;
    bool m_isBindingChanged = false;
};

class DSIExtParameterCacheManager
{
public:
    // Parameter number to its pieces in arrival order.
    typedef std::map<korva_uint16, std::list<PushedParamData>> ParameterPieces;
    // Parameter-set number (the first set is 1) to its parameters' pieces.
    typedef std::map<korva_uint32, ParameterPieces> ParameterCache;

    // While a reference exists the cache's content is not freed.
    class ParameterCacheReference
    {
    public:
        explicit ParameterCacheReference(DSIExtParameterCacheManager* in_manager);
        ParameterCacheReference(const ParameterCacheReference& in_other);
        ParameterCacheReference& operator=(const ParameterCacheReference&) = delete;
        ~ParameterCacheReference();

        ParameterCache& GetParameterCache() { return m_manager->m_cache; }

    private:
        DSIExtParameterCacheManager* m_manager;
    };

    DSIExtParameterCacheManager() {}
    ~DSIExtParameterCacheManager();

    DSIExtParameterCacheManager(const DSIExtParameterCacheManager&) = delete;
    DSIExtParameterCacheManager& operator=(const DSIExtParameterCacheManager&) = delete;

    ParameterCacheReference GetParameterCacheReference() { return ParameterCacheReference(this); }

    // Frees the pieces now, or when the last reference goes if any is alive.
    void ClearCache();

    bool IsClearPending();

private:
    void AddReference();
    void ReleaseReference();
    void ClearNow();

    Support::CriticalSection m_lock;
    korva_int32 m_referenceCount = 0;
    bool m_clearPending = false;
    ParameterCache m_cache;
};
} // namespace SQLEngine
} // namespace Korva

#endif
