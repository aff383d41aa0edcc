/*
 * Answers questions about SQLSTATEs from tables filled during static initialization. A DiagState
 * is used directly as an index into s_stateLookupTable and into the flags of s_instance, while the
 * conversion to 2.x goes by the SQLSTATE itself through the map in s_instance. The two routes are
 * independent, so a new state may need a table row, a flag entry and a conversion pair. Static
 * initializers in other source files cannot rely on these tables, because the order of
 * initialization between source files is not fixed.
 */
#include "odbc/ODBCDiagnostics/StateUtilities.h"

#include <cassert>
#include <cstring>

namespace Korva
{
namespace ODBC
{
using Support::DiagState;
using Support::SQLState;

namespace
{
// Defined before the instance and the table below, which are built from them in this order.
const SQLState DEFAULT_WARNING_SQLSTATE("01000");
// The general error is kept in its 2.x spelling, not as HY000, because it serves only as a result
// of the 2.x conversion.
const SQLState DEFAULT_ERROR_SQLSTATE("S1000");
const std::string ODBC_3_ORIGIN("ODBC 3.0");
const std::string ISO_9075_ORIGIN("ISO 9075");

// Each pair is a 3.x SQLSTATE and the form reported to an ODBC 2 application.
const char* const ODBC_3X_TO_2X_PAIRS[][2] = {
    {"01000", "01000"}, {"01001", "01000"}, {"01002", "01002"}, {"01003", "01000"}, {"01004", "01004"},
    {"01006", "01006"}, {"01007", "01000"}, {"01S00", "01S00"}, {"01S01", "01S01"}, {"01S02", "01S02"},
    {"01S03", "01S03"}, {"01S04", "01S04"}, {"01S05", "01S05"}, {"01S06", "01000"}, {"01S07", "01000"},
    {"01S08", "01000"}, {"01S09", "01000"}, {"07001", "07001"}, {"07002", "S1000"}, {"07005", "24000"},
    {"07006", "07006"}, {"07009", "S1002"}, {"07S01", "S1000"}, {"08001", "08001"}, {"08002", "08002"},
    {"08003", "08003"}, {"08004", "08004"}, {"08007", "08007"}, {"08S01", "08S01"}, {"21000", "21000"},
    {"21S01", "21S01"}, {"21S02", "21S02"}, {"22001", "22001"}, {"22002", "S1000"}, {"22003", "22003"},
    {"22005", "22005"}, {"22007", "S1000"}, {"22008", "22008"}, {"22012", "22012"}, {"22015", "S1000"},
    {"22018", "S1000"}, {"22019", "S1000"}, {"22025", "S1000"}, {"22026", "22026"}, {"23000", "23000"},
    {"24000", "24000"}, {"25000", "25000"}, {"25S01", "S1000"}, {"25S02", "S1000"}, {"25S03", "S1000"},
    {"28000", "28000"}, {"34000", "34000"}, {"37000", "37000"}, {"3C000", "3C000"}, {"3D000", "S1000"},
    {"3F000", "S1000"}, {"40001", "40001"}, {"40003", "S1000"}, {"42000", "42000"}, {"42S01", "S0001"},
    {"42S02", "S0002"}, {"42S11", "S0011"}, {"42S12", "S0012"}, {"42S21", "S0021"}, {"42S22", "S0022"},
    {"44000", "S1000"}, {"70100", "70100"}, {"HY000", "S1000"}, {"HY001", "S1001"}, {"S1002", "S1002"},
    {"HY003", "S1003"}, {"HY004", "S1004"}, {"HY007", "S1000"}, {"HY008", "S1008"}, {"HY009", "S1009"},
    {"HY010", "S1010"}, {"HY011", "S1011"}, {"HY012", "S1012"}, {"HY013", "S1000"}, {"HY014", "S1000"},
    {"HY015", "S1015"}, {"HY016", "S1000"}, {"HY017", "S1000"}, {"HY018", "S1000"}, {"HY019", "S1000"},
    {"HY020", "S1000"}, {"HY021", "S1000"}, {"HY024", "S1000"}, {"HY090", "S1090"}, {"HY091", "S1091"},
    {"HY092", "S1092"}, {"HY093", "S1093"}, {"S1094", "S1094"}, {"HY095", "S1095"}, {"HY096", "S1096"},
    {"HY097", "S1097"}, {"HY098", "S1098"}, {"HY099", "S1099"}, {"HY100", "S1100"}, {"HY101", "S1101"},
    {"HY103", "S1103"}, {"HY104", "S1104"}, {"HY105", "S1105"}, {"HY106", "S1106"}, {"HY107", "S1107"},
    {"S1108", "S1108"}, {"HY109", "S1109"}, {"HY110", "S1110"}, {"HY111", "S1111"}, {"HYC00", "S1C00"},
    {"S1T00", "S1T00"}, {"HYT00", "S1000"}, {"HYT01", "S1000"}, {"IM007", "IM007"}, {"IM008", "IM008"},
    {"IM009", "IM009"},
};

// DiagStates whose SQLSTATE ODBC itself defines rather than ISO 9075.
const DiagState ODBC_SPECIFIC_STATES[] = {
    Support::DIAG_01S00, Support::DIAG_01S01, Support::DIAG_01S02, Support::DIAG_01S06, Support::DIAG_01S07,
    Support::DIAG_07S01, Support::DIAG_08S01, Support::DIAG_21S01, Support::DIAG_21S02, Support::DIAG_25S01,
    Support::DIAG_25S02, Support::DIAG_25S03, Support::DIAG_42S01, Support::DIAG_42S02, Support::DIAG_42S11,
    Support::DIAG_42S12, Support::DIAG_42S21, Support::DIAG_42S22, Support::DIAG_HY095, Support::DIAG_HY097,
    Support::DIAG_HY098, Support::DIAG_HY099, Support::DIAG_HY100, Support::DIAG_HY101, Support::DIAG_HY105,
    Support::DIAG_HY107, Support::DIAG_HY109, Support::DIAG_HY110, Support::DIAG_HY111, Support::DIAG_HYT00,
    Support::DIAG_HYT01, Support::DIAG_IM007, Support::DIAG_IM008,
};

// Compares the two class characters and ignores the subclass, so 01004 and 01S02 both match "01".
// in_class must hold at least two characters.
bool StartsWith(const SQLState& in_state, const char* in_class)
{
    return 0 == std::strncmp(in_state.c_str(), in_class, 2);
}
} // namespace

// The constructor reads the two plain arrays above but not s_stateLookupTable, which is defined
// after this object. Dynamic initialization within a source file follows the order of definition,
// so a constructor that used the lookup table could read rows that are not built yet.
const StateUtilities StateUtilities::s_instance;

// A row's position is its DiagState value, so the rows must stay in the order of the enum: class
// 01 fills 0 to 14, 07001 is 15 and HY000 is 63. A row inserted in the enum alone shifts all later
// answers. A row missing here would still compile, leaving a default-constructed SQLState at the
// end.
const SQLState StateUtilities::s_stateLookupTable[Support::DIAG_STATE_COUNT] = {
    SQLState("01000"), SQLState("01001"), SQLState("01002"), SQLState("01003"), SQLState("01004"),
    SQLState("01006"), SQLState("01007"), SQLState("01S00"), SQLState("01S01"), SQLState("01S02"),
    SQLState("01S05"), SQLState("01S06"), SQLState("01S07"), SQLState("01S08"), SQLState("01S09"),
    SQLState("07001"), SQLState("07002"), SQLState("07005"), SQLState("07006"), SQLState("07009"),
    SQLState("07S01"), SQLState("08001"), SQLState("08002"), SQLState("08003"), SQLState("08004"),
    SQLState("08007"), SQLState("08S01"), SQLState("21000"), SQLState("21S01"), SQLState("21S02"),
    SQLState("22001"), SQLState("22002"), SQLState("22003"), SQLState("22007"), SQLState("22008"),
    SQLState("22012"), SQLState("22015"), SQLState("22018"), SQLState("22019"), SQLState("22025"),
    SQLState("22026"), SQLState("23000"), SQLState("24000"), SQLState("25000"), SQLState("25S01"),
    SQLState("25S02"), SQLState("25S03"), SQLState("28000"), SQLState("34000"), SQLState("3C000"),
    SQLState("3D000"), SQLState("3F000"), SQLState("40001"), SQLState("40002"), SQLState("40003"),
    SQLState("42000"), SQLState("42S01"), SQLState("42S02"), SQLState("42S11"), SQLState("42S12"),
    SQLState("42S21"), SQLState("42S22"), SQLState("44000"), SQLState("HY000"), SQLState("HY001"),
    SQLState("HY003"), SQLState("HY004"), SQLState("HY007"), SQLState("HY008"), SQLState("HY009"),
    SQLState("HY010"), SQLState("HY011"), SQLState("HY012"), SQLState("HY013"), SQLState("HY014"),
    SQLState("HY015"), SQLState("HY016"), SQLState("HY017"), SQLState("HY018"), SQLState("HY019"),
    SQLState("HY020"), SQLState("HY021"), SQLState("HY024"), SQLState("HY090"), SQLState("HY091"),
    SQLState("HY092"), SQLState("HY095"), SQLState("HY096"), SQLState("HY097"), SQLState("HY098"),
    SQLState("HY099"), SQLState("HY100"), SQLState("HY101"), SQLState("HY103"), SQLState("HY104"),
    SQLState("HY105"), SQLState("HY106"), SQLState("HY107"), SQLState("HY109"), SQLState("HY110"),
    SQLState("HY111"), SQLState("HYC00"), SQLState("HYT00"), SQLState("HYT01"), SQLState("IM007"),
    SQLState("IM008"), SQLState("IM009"),
};

StateUtilities::StateUtilities()
{
    for (const auto& pair : ODBC_3X_TO_2X_PAIRS)
    {
        // emplace keeps the first entry of a key, so a second pair for the same 3.x state would
        // have no effect.
        m_3xTo2xMap.emplace(SQLState(pair[0]), SQLState(pair[1]));
    }
    // Clearing all flags first means that only the ODBC-defined states need listing; a state left
    // out of that list counts as ISO 9075.
    for (bool& flag : m_isODBCSpecific)
    {
        flag = false;
    }
    for (DiagState state : ODBC_SPECIFIC_STATES)
    {
        // The state is an unchecked index here, so entries of the list must lie below
        // DIAG_STATE_COUNT.
        m_isODBCSpecific[state] = true;
    }
}

SQLState StateUtilities::GetODBC3xState(DiagState in_state)
{
    assert((in_state >= 0) && (in_state < Support::DIAG_STATE_COUNT) &&
           "callers map out-of-range states first");
    // The assert vanishes when NDEBUG is defined, so the range is tested again. A value of 107
    // then yields HY000 instead of a read past the end of the table.
    if ((in_state < 0) || (in_state >= Support::DIAG_STATE_COUNT))
    {
        return s_stateLookupTable[Support::DIAG_HY000];
    }
    return s_stateLookupTable[in_state];
}

bool StateUtilities::IsStateODBCSpecific(DiagState in_state)
{
    // The cast turns a negative value into a large one, so a single comparison covers both ends of
    // the range: -1 becomes 4294967295 and the answer is false without touching the array.
    const korva_uint32 index = static_cast<korva_uint32>(in_state);
    return (index < static_cast<korva_uint32>(Support::DIAG_STATE_COUNT)) &&
           s_instance.m_isODBCSpecific[index];
}

std::string StateUtilities::GetSubclassOrigin(DiagState in_state)
{
    // Decided by the flag of the DiagState, whereas the class origin goes by the SQLSTATE text.
    // The two can differ for one record: 42S02 has the subclass origin "ODBC 3.0" but the class
    // origin "ISO 9075".
    return IsStateODBCSpecific(in_state) ? ODBC_3_ORIGIN : ISO_9075_ORIGIN;
}

std::string StateUtilities::GetClassOrigin(const SQLState& in_state)
{
    return StartsWith(in_state, "IM") ? ODBC_3_ORIGIN : ISO_9075_ORIGIN;
}

SQLState StateUtilities::ConvertODBC3xTo2xState(const SQLState& in_state)
{
    return s_instance.GetODBC2xStateFrom3xState(in_state);
}

// The input must be in 3.x form, and converting twice can lose the state: 42S02 becomes S0002, but
// S0002 is not a key of the map, so a second pass would return S1000.
SQLState StateUtilities::GetODBC2xStateFrom3xState(const SQLState& in_state) const
{
    auto found = m_3xTo2xMap.find(in_state);
    if (m_3xTo2xMap.end() != found)
    {
        return found->second;
    }
    // Reached by states without a pair. 40002 is one and becomes S1000, while an unlisted warning
    // such as 01S10 becomes 01000, so a warning never turns into an error through the fallback.
    return StartsWith(in_state, "01") ? DEFAULT_WARNING_SQLSTATE : DEFAULT_ERROR_SQLSTATE;
}
} // namespace ODBC
} // namespace Korva
