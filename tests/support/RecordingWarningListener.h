// A warning listener that records the key warnings posted on it; every other kind of post
// fails the test, since conversions post only those.
#ifndef ZEVO_TESTS_SUPPORT_RECORDINGWARNINGLISTENER_H
#define ZEVO_TESTS_SUPPORT_RECORDINGWARNINGLISTENER_H

#include "support/IWarningListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class RecordingWarningListener : public Korva::Support::IWarningListener
{
public:
    struct Warning
    {
        Korva::Support::DiagState m_state;
        korva_int32 m_componentId;
        std::string m_key;
        korva_int32 m_row;
        korva_int32 m_column;
        std::vector<std::string> m_params;
    };

    std::vector<Warning> m_warnings;

    std::string GetLocale() const override { return "en-US"; }
    void SetLocale(const std::string&) override {}

    void PostWarning(Korva::Support::DiagState in_state, korva_int32 in_componentId,
                     const Korva::Support::korva_wstring& in_key, korva_int32 in_row,
                     korva_int32 in_column) override
    {
        m_warnings.push_back({in_state, in_componentId, in_key.GetAsUTF8(), in_row, in_column, {}});
    }

    void PostPreformattedError(Korva::Support::DiagState, korva_int32, const Korva::Support::korva_wstring&,
                               korva_int32, korva_int32) override
    {
        ADD_FAILURE() << "unexpected post";
    }
    void PostPreformattedError(Korva::Support::SQLState, korva_int32, const Korva::Support::korva_wstring&,
                               korva_int32, korva_int32) override
    {
        ADD_FAILURE() << "unexpected post";
    }
    void PostPreformattedWarning(Korva::Support::DiagState, korva_int32, const Korva::Support::korva_wstring&,
                                 korva_int32, korva_int32) override
    {
        ADD_FAILURE() << "unexpected post";
    }
    void PostPreformattedWarning(Korva::Support::SQLState, korva_int32, const Korva::Support::korva_wstring&,
                                 korva_int32, korva_int32) override
    {
        ADD_FAILURE() << "unexpected post";
    }
    void PostWarning(Korva::Support::SQLState, korva_int32, const Korva::Support::korva_wstring&, korva_int32,
                     korva_int32) override
    {
        ADD_FAILURE() << "unexpected post";
    }
    void PostWarning(Korva::Support::DiagState in_state, korva_int32 in_componentId,
                     const Korva::Support::korva_wstring& in_key,
                     const std::vector<Korva::Support::korva_wstring>& in_params, korva_int32 in_row,
                     korva_int32 in_column) override
    {
        Warning warning{in_state, in_componentId, in_key.GetAsUTF8(), in_row, in_column, {}};
        for (const Korva::Support::korva_wstring& param : in_params)
        {
            warning.m_params.push_back(param.GetAsUTF8());
        }
        m_warnings.push_back(warning);
    }
    void PostWarning(Korva::Support::SQLState, korva_int32, const Korva::Support::korva_wstring&,
                     const std::vector<Korva::Support::korva_wstring>&, korva_int32, korva_int32) override
    {
        ADD_FAILURE() << "unexpected post";
    }
    void PostWarning(Korva::Support::ErrorException&, Korva::Support::DiagState) override
    {
        ADD_FAILURE() << "unexpected post";
    }
    void PostWarning(Korva::Support::ErrorException&, Korva::Support::SQLState) override
    {
        ADD_FAILURE() << "unexpected post";
    }
};

#endif
