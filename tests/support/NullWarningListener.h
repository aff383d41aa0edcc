// A warning listener that drops every post: for harnesses that look for crashes, not warnings, and
// doubles that take a listener they never post on. Needs no test framework.
#ifndef ZEVO_TESTS_SUPPORT_NULLWARNINGLISTENER_H
#define ZEVO_TESTS_SUPPORT_NULLWARNINGLISTENER_H

#include "support/IWarningListener.h"

#include <string>
#include <vector>

// Keeps no state, so no call affects a later one and whatever is posted is lost; a test that must
// see its warnings needs another listener. Every method is marked override, so a signature that
// stops matching the interface fails to compile instead of quietly becoming an unrelated method.
class NullWarningListener : public Korva::Support::IWarningListener
{
public:
    using DiagState = Korva::Support::DiagState;
    using SQLState = Korva::Support::SQLState;
    using korva_wstring = Korva::Support::korva_wstring;

    // A fixed answer: SetLocale below discards its argument, so this stays "en-US" whatever a
    // caller sets.
    std::string GetLocale() const override { return "en-US"; }
    // Errors are dropped just like warnings, so a caller that reports failure only through the
    // listener appears to succeed.
    void PostPreformattedError(DiagState, korva_int32, const korva_wstring&, korva_int32,
                               korva_int32) override
    {
    }
    void PostPreformattedError(SQLState, korva_int32, const korva_wstring&, korva_int32, korva_int32) override
    {
    }
    void PostPreformattedWarning(DiagState, korva_int32, const korva_wstring&, korva_int32,
                                 korva_int32) override
    {
    }
    void PostPreformattedWarning(SQLState, korva_int32, const korva_wstring&, korva_int32,
                                 korva_int32) override
    {
    }
    void PostWarning(DiagState, korva_int32, const korva_wstring&, korva_int32, korva_int32) override {}
    void PostWarning(SQLState, korva_int32, const korva_wstring&, korva_int32, korva_int32) override {}
    void PostWarning(DiagState, korva_int32, const korva_wstring&, const std::vector<korva_wstring>&,
                     korva_int32, korva_int32) override
    {
    }
    void PostWarning(SQLState, korva_int32, const korva_wstring&, const std::vector<korva_wstring>&,
                     korva_int32, korva_int32) override
    {
    }
    // The exception arrives by non-const reference but is left untouched, and it is not rethrown.
    void PostWarning(Korva::Support::ErrorException&, DiagState) override {}
    void PostWarning(Korva::Support::ErrorException&, SQLState) override {}
    void SetLocale(const std::string&) override {}
};

#endif
