// A list of owned pointers: deleting the list deletes its elements.
#ifndef KORVA_SUPPORT_AUTOVECTOR_H
#define KORVA_SUPPORT_AUTOVECTOR_H

#include <cstddef>
#include <vector>

namespace Korva
{
namespace Support
{
template <typename T> class AutoVector
{
public:
    typedef typename std::vector<T*>::iterator iterator;
    typedef typename std::vector<T*>::const_iterator const_iterator;

    AutoVector() = default;
    AutoVector(const AutoVector&) = delete;
    AutoVector& operator=(const AutoVector&) = delete;
    ~AutoVector() { DeleteClear(); }

    // Takes ownership of in_element.
    void push_back(T* in_element) { m_elements.push_back(in_element); }

    T* operator[](std::size_t in_index) const { return m_elements[in_index]; }
    T* at(std::size_t in_index) const { return m_elements.at(in_index); }
    T* back() const { return m_elements.back(); }
    std::size_t size() const { return m_elements.size(); }
    bool empty() const { return m_elements.empty(); }
    void reserve(std::size_t in_count) { m_elements.reserve(in_count); }

    iterator begin() { return m_elements.begin(); }
    iterator end() { return m_elements.end(); }
    const_iterator begin() const { return m_elements.begin(); }
    const_iterator end() const { return m_elements.end(); }

    // Deletes every element and empties the list.
    void DeleteClear()
    {
        for (T* element : m_elements)
        {
            delete element;
        }
        m_elements.clear();
    }

    // Removes the element at in_index from the list and hands it to the caller.
    T* Release(std::size_t in_index)
    {
        T* element = m_elements.at(in_index);
        m_elements.erase(m_elements.begin() + in_index);
        return element;
    }

    void Swap(AutoVector& io_other) { m_elements.swap(io_other.m_elements); }

    const std::vector<T*>& GetVector() const { return m_elements; }

private:
    std::vector<T*> m_elements;
};
} // namespace Support
} // namespace Korva

#endif
