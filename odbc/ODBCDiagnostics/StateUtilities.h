// What each DiagState means to an ODBC application: its ODBC 3.x SQLSTATE, whether ODBC itself
// defines it, its ODBC 2.x form and the class and subclass origins. Built at load, read-only after.
#ifndef KORVA_ODBC_STATEUTILITIES_H
#define KORVA_ODBC_STATEUTILITIES_H

#include "support/DiagState.h"
#include "support/SQLState.h"

#include <map>
#include <string>

namespace Korva
{
namespace ODBC
{
class StateUtilities
{
public:
    // The table row of a DiagState in 0..106; callers map other values first.
    static Support::SQLState GetODBC3xState(Support::DiagState in_state);

    // False for any value outside 0..106.
    static bool IsStateODBCSpecific(Support::DiagState in_state);

    // "ODBC 3.0" for ODBC-specific states, else "ISO 9075".
    static std::string GetSubclassOrigin(Support::DiagState in_state);

    // "ODBC 3.0" for class IM, else "ISO 9075".
    static std::string GetClassOrigin(const Support::SQLState& in_state);

    // The 2.x form of a 3.x SQLSTATE.
    static Support::SQLState ConvertODBC3xTo2xState(const Support::SQLState& in_state);

    // The mapped 2.x form; an unmapped state becomes 01000 in class 01, else S1000.
    Support::SQLState GetODBC2xStateFrom3xState(const Support::SQLState& in_state) const;

    static const StateUtilities s_instance;
    static const Support::SQLState s_stateLookupTable[Support::DIAG_STATE_COUNT];

private:
    StateUtilities();

    std::map<Support::SQLState, Support::SQLState> m_3xTo2xMap;
    bool m_isODBCSpecific[Support::DIAG_STATE_COUNT];
};
} // namespace ODBC
} // namespace Korva

#endif
