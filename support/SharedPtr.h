// Shared ownership through an intrusive reference count: SharedPtr retains on copy and
// releases on destruction; the object deletes itself when its count drops to zero.
#ifndef KORVA_SUPPORT_SHAREDPTR_H
#define KORVA_SUPPORT_SHAREDPTR_H

#include <cassert>
#include <cstddef>

namespace Korva
{
namespace Support
{
// Reference count starting at 0, changed without atomic operations: an object is shared
// only within one thread's call at a time. The class is only ever a base: its pure destructor
// keeps the compiler from guessing that the object being released is a bare count, a guess under
// which "delete this" from a base at a non-zero offset looks like freeing a pointer into an object.
class UnsafeSharedObject
{
public:
    UnsafeSharedObject() : m_refCount(0) {}
    UnsafeSharedObject(const UnsafeSharedObject&) : m_refCount(0) {}
    UnsafeSharedObject& operator=(const UnsafeSharedObject&) { return *this; }
    virtual ~UnsafeSharedObject() = 0;

    void Retain() const { ++m_refCount; }

    void Release() const
    {
        assert(m_refCount > 0 && "releasing an object nobody holds");
        if (--m_refCount == 0)
        {
            delete this;
        }
    }

    long GetRefCount() const { return m_refCount; }

private:
    mutable long m_refCount;
};

inline UnsafeSharedObject::~UnsafeSharedObject() = default;

// The same count mixed into an interface type.
template <typename Interface> class UnsafeSharedObjectT : public Interface
{
public:
    UnsafeSharedObjectT() : m_refCount(0) {}
    virtual ~UnsafeSharedObjectT() = default;

    void Retain() const { ++m_refCount; }

    void Release() const
    {
        assert(m_refCount > 0 && "releasing an object nobody holds");
        if (--m_refCount == 0)
        {
            delete this;
        }
    }

    long GetRefCount() const { return m_refCount; }

private:
    mutable long m_refCount;
};

template <typename T> class SharedPtr
{
public:
    SharedPtr(T* in_object = nullptr) : m_object(in_object) { RetainObject(); }
    SharedPtr(const SharedPtr& in_other) : m_object(in_other.m_object) { RetainObject(); }

    template <typename U> SharedPtr(const SharedPtr<U>& in_other) : m_object(in_other.Get())
    {
        RetainObject();
    }

    ~SharedPtr() { ReleaseObject(); }

    SharedPtr& operator=(const SharedPtr& in_other)
    {
        Reset(in_other.m_object);
        return *this;
    }

    SharedPtr& operator=(T* in_object)
    {
        Reset(in_object);
        return *this;
    }

    void Reset(T* in_object = nullptr)
    {
        if (in_object != m_object)
        {
            T* old = m_object;
            m_object = in_object;
            RetainObject();
            if (old)
            {
                old->Release();
            }
        }
    }

    T* Get() const { return m_object; }
    bool IsNull() const { return m_object == nullptr; }

    T* operator->() const
    {
        assert(m_object && "dereferencing an empty SharedPtr");
        return m_object;
    }

    T& operator*() const
    {
        assert(m_object && "dereferencing an empty SharedPtr");
        return *m_object;
    }

private:
    void RetainObject()
    {
        if (m_object)
        {
            m_object->Retain();
        }
    }

    void ReleaseObject()
    {
        if (m_object)
        {
            m_object->Release();
        }
    }

    T* m_object;
};
} // namespace Support
} // namespace Korva

#endif
