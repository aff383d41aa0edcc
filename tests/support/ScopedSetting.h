// A process-wide setting changed for one scope and put back when the scope ends, also when a
// failed assertion leaves it early.
#ifndef ZEVO_TESTS_SUPPORT_SCOPEDSETTING_H
#define ZEVO_TESTS_SUPPORT_SCOPEDSETTING_H

#include "support/EncodingType.h"

template <typename T> class ScopedSetting
{
public:
    ScopedSetting(T& io_setting, T in_value) : m_setting(io_setting), m_old(io_setting)
    {
        m_setting = in_value;
    }
    ~ScopedSetting() { m_setting = m_old; }

    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    T& m_setting;
    T m_old;
};

// One of korva_wstring's encodings, which type metadata copies when it is made.
typedef ScopedSetting<Korva::Support::EncodingType> ScopedEncoding;

#endif
