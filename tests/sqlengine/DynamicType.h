// The class an object really is. typeid of a dereferenced call also runs the call, which compilers
// flag as a side effect inside typeid; through a reference the object is read once, the same way.
#ifndef KORVA_TESTS_SQLENGINE_DYNAMICTYPE_H
#define KORVA_TESTS_SQLENGINE_DYNAMICTYPE_H

#include <typeindex>
#include <typeinfo>

template <class T> std::type_index DynamicType(const T& in_object)
{
    return std::type_index(typeid(in_object));
}

#endif
