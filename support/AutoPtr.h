// Single-owner pointer: deletes its object on destruction or reassignment; ownership
// moves when an AutoPtr is copied, assigned or returned by value.
#ifndef KORVA_SUPPORT_AUTOPTR_H
#define KORVA_SUPPORT_AUTOPTR_H

#include <cassert>
#include <cstddef>

namespace Korva
{
namespace Support
{
template <typename T> class AutoPtr
{
public:
    explicit AutoPtr(T* in_object = nullptr) : m_object(in_object) {}

    // Moves ownership out of the source, which is left empty.
    AutoPtr(const AutoPtr& in_other) : m_object(const_cast<AutoPtr&>(in_other).Detach()) {}

    template <typename U>
    AutoPtr(const AutoPtr<U>& in_other) : m_object(const_cast<AutoPtr<U>&>(in_other).Detach())
    {
    }

    AutoPtr& operator=(const AutoPtr& in_other)
    {
        if (this != &in_other)
        {
            Attach(const_cast<AutoPtr&>(in_other).Detach());
        }
        return *this;
    }

    ~AutoPtr() { DeleteObject(m_object); }

    // Deletes the held object (if any) and takes ownership of in_object.
    void Attach(T* in_object)
    {
        if (in_object != m_object)
        {
            T* old = m_object;
            m_object = in_object;
            DeleteObject(old);
        }
    }

    // Gives the object up without deleting it.
    T* Detach()
    {
        T* object = m_object;
        m_object = nullptr;
        return object;
    }

    T* Get() const { return m_object; }
    bool IsNull() const { return m_object == nullptr; }

    T* operator->() const
    {
        assert(m_object && "dereferencing an empty AutoPtr");
        return m_object;
    }

    T& operator*() const
    {
        assert(m_object && "dereferencing an empty AutoPtr");
        return *m_object;
    }

    AutoPtr& operator=(T* in_object)
    {
        Attach(in_object);
        return *this;
    }

private:
    // Deleting through a pointer to an incomplete type would skip the destructor without an error.
    static void DeleteObject(T* in_object)
    {
        static_assert(sizeof(T) > 0, "AutoPtr deletes a type that is not complete here");
        delete in_object;
    }

    T* m_object;
};
} // namespace Support
} // namespace Korva

#endif
