// Holder of one process-wide instance per class: start-up stores the instance,
// everyone else reads s_instance without a null test.
#ifndef KORVA_SUPPORT_SINGLETONWRAPPERT_H
#define KORVA_SUPPORT_SINGLETONWRAPPERT_H

namespace Korva
{
namespace Support
{
template <typename T> class SingletonWrapperT
{
public:
    // The instance, owned by the holder; null until start-up stores one.
    static inline T* s_instance = nullptr;

    // Takes ownership of in_instance and deletes the previous instance, if any.
    static void SetInstance(T* in_instance)
    {
        static Reaper s_reaper;
        T* old = s_instance;
        s_instance = in_instance;
        if (old != in_instance)
        {
            delete old;
        }
    }

    // Deletes the instance and leaves the holder empty.
    static void Destroy() { SetInstance(nullptr); }

private:
    // Deletes whatever instance is left when the library is unloaded.
    struct Reaper
    {
        ~Reaper()
        {
            delete s_instance;
            s_instance = nullptr;
        }
    };
};
} // namespace Support
} // namespace Korva

#endif
