// The SQLSTATE tables: every DiagState's 3.x SQLSTATE, its 2.x form and subclass origin; the
// 2.x map's own keys and its defaults; class origins.
#include "odbc/ODBCDiagnostics/StateUtilities.h"

#include "tests/TestCaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using Korva::ODBC::StateUtilities;
using Korva::Support::DiagState;
using Korva::Support::SQLState;

namespace
{
// The state is a plain int so that it can be compared with the row's position and printed; the
// tests cast it to DiagState where they need one.
struct StateRow
{
    int m_state;
    const char* m_odbc3x;
    const char* m_odbc2x;
    bool m_isODBCSpecific;
    // Googletest finds this by argument-dependent lookup and prints the state number in failures;
    // without it the row would be shown as raw bytes.
    friend void PrintTo(const StateRow& in_row, std::ostream* out_stream) { *out_stream << in_row.m_state; }
};

// One row per DiagState: its 3.x SQLSTATE, the 2.x form an ODBC 2 application reads, and
// whether ODBC itself defines the SQLSTATE.
const StateRow STATE_ROWS[] = {
    {0, "01000", "01000", false},  {1, "01001", "01000", false},   {2, "01002", "01002", false},
    {3, "01003", "01000", false},  {4, "01004", "01004", false},   {5, "01006", "01006", false},
    {6, "01007", "01000", false},  {7, "01S00", "01S00", true},    {8, "01S01", "01S01", true},
    {9, "01S02", "01S02", true},   {10, "01S05", "01S05", false},  {11, "01S06", "01000", true},
    {12, "01S07", "01000", true},  {13, "01S08", "01000", false},  {14, "01S09", "01000", false},
    {15, "07001", "07001", false}, {16, "07002", "S1000", false},  {17, "07005", "24000", false},
    {18, "07006", "07006", false}, {19, "07009", "S1002", false},  {20, "07S01", "S1000", true},
    {21, "08001", "08001", false}, {22, "08002", "08002", false},  {23, "08003", "08003", false},
    {24, "08004", "08004", false}, {25, "08007", "08007", false},  {26, "08S01", "08S01", true},
    {27, "21000", "21000", false}, {28, "21S01", "21S01", true},   {29, "21S02", "21S02", true},
    {30, "22001", "22001", false}, {31, "22002", "S1000", false},  {32, "22003", "22003", false},
    {33, "22007", "S1000", false}, {34, "22008", "22008", false},  {35, "22012", "22012", false},
    {36, "22015", "S1000", false}, {37, "22018", "S1000", false},  {38, "22019", "S1000", false},
    {39, "22025", "S1000", false}, {40, "22026", "22026", false},  {41, "23000", "23000", false},
    {42, "24000", "24000", false}, {43, "25000", "25000", false},  {44, "25S01", "S1000", true},
    {45, "25S02", "S1000", true},  {46, "25S03", "S1000", true},   {47, "28000", "28000", false},
    {48, "34000", "34000", false}, {49, "3C000", "3C000", false},  {50, "3D000", "S1000", false},
    {51, "3F000", "S1000", false}, {52, "40001", "40001", false},  {53, "40002", "S1000", false},
    {54, "40003", "S1000", false}, {55, "42000", "42000", false},  {56, "42S01", "S0001", true},
    {57, "42S02", "S0002", true},  {58, "42S11", "S0011", true},   {59, "42S12", "S0012", true},
    {60, "42S21", "S0021", true},  {61, "42S22", "S0022", true},   {62, "44000", "S1000", false},
    {63, "HY000", "S1000", false}, {64, "HY001", "S1001", false},  {65, "HY003", "S1003", false},
    {66, "HY004", "S1004", false}, {67, "HY007", "S1000", false},  {68, "HY008", "S1008", false},
    {69, "HY009", "S1009", false}, {70, "HY010", "S1010", false},  {71, "HY011", "S1011", false},
    {72, "HY012", "S1012", false}, {73, "HY013", "S1000", false},  {74, "HY014", "S1000", false},
    {75, "HY015", "S1015", false}, {76, "HY016", "S1000", false},  {77, "HY017", "S1000", false},
    {78, "HY018", "S1000", false}, {79, "HY019", "S1000", false},  {80, "HY020", "S1000", false},
    {81, "HY021", "S1000", false}, {82, "HY024", "S1000", false},  {83, "HY090", "S1090", false},
    {84, "HY091", "S1091", false}, {85, "HY092", "S1092", false},  {86, "HY095", "S1095", true},
    {87, "HY096", "S1096", false}, {88, "HY097", "S1097", true},   {89, "HY098", "S1098", true},
    {90, "HY099", "S1099", true},  {91, "HY100", "S1100", true},   {92, "HY101", "S1101", true},
    {93, "HY103", "S1103", false}, {94, "HY104", "S1104", false},  {95, "HY105", "S1105", true},
    {96, "HY106", "S1106", false}, {97, "HY107", "S1107", true},   {98, "HY109", "S1109", true},
    {99, "HY110", "S1110", true},  {100, "HY111", "S1111", true},  {101, "HYC00", "S1C00", false},
    {102, "HYT00", "S1000", true}, {103, "HYT01", "S1000", true},  {104, "IM007", "IM007", true},
    {105, "IM008", "IM008", true}, {106, "IM009", "IM009", false},
};

class StateTableTest : public ::testing::TestWithParam<StateRow>
{
};

TEST_P(StateTableTest, Row)
{
    const StateRow& row = GetParam();
    const DiagState state = static_cast<DiagState>(row.m_state);
    // The 2.x conversion below starts from this result, not from the row's text, so it follows the
    // path from DiagState to 2.x form. Row 3, for example, gives 01003, then 01000, and its false
    // flag means the subclass origin ISO 9075.
    const SQLState odbc3x = StateUtilities::GetODBC3xState(state);
    EXPECT_STREQ(row.m_odbc3x, odbc3x.c_str());
    EXPECT_STREQ(row.m_odbc2x, StateUtilities::ConvertODBC3xTo2xState(odbc3x).c_str());
    EXPECT_EQ(row.m_isODBCSpecific, StateUtilities::IsStateODBCSpecific(state));
    // One flag drives both checks, so the predicate and the origin text cannot drift apart
    // unnoticed.
    EXPECT_EQ(row.m_isODBCSpecific ? "ODBC 3.0" : "ISO 9075", StateUtilities::GetSubclassOrigin(state));
}

INSTANTIATE_TEST_SUITE_P(AllStates, StateTableTest, ::testing::ValuesIn(STATE_ROWS),
                         [](const ::testing::TestParamInfo<StateRow>& in_info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores here. Row 3 becomes State3_01003; the leading number
                             // keeps names distinct even if two rows had the same SQLSTATE.
                             return "State" + std::to_string(in_info.param.m_state) + "_" +
                                    in_info.param.m_odbc3x;
                         });

// The parameterised suite is registered under the AllStates prefix, so this plain test can use the
// same suite name without a clash.
TEST(StateTableTest, CoversEveryDiagStateOnce)
{
    // Equal size, together with each row standing at the index of its own state, proves that no
    // state is missing or repeated. A new DiagState therefore needs a row at its own position, and
    // the states after it must be renumbered.
    ASSERT_EQ(static_cast<size_t>(Korva::Support::DIAG_STATE_COUNT), std::size(STATE_ROWS));
    int odbcSpecific = 0;
    for (size_t i = 0; i < std::size(STATE_ROWS); ++i)
    {
        EXPECT_EQ(static_cast<int>(i), STATE_ROWS[i].m_state);
        odbcSpecific += STATE_ROWS[i].m_isODBCSpecific ? 1 : 0;
    }
    // A second check on the flags: an error made alike in this table and in the code under test
    // would pass row by row, but it would change this sum. Adding an ODBC-specific state means
    // raising the number.
    EXPECT_EQ(33, odbcSpecific);
}

// A conversion given as text alone, for SQLSTATEs that are tested without going through a
// DiagState.
struct MapCase
{
    const char* m_odbc3x;
    const char* m_odbc2x;
    friend void PrintTo(const MapCase& in_case, std::ostream* out_stream) { *out_stream << in_case.m_odbc3x; }
};

class ODBC2xMapTest : public ::testing::TestWithParam<MapCase>
{
};

TEST_P(ODBC2xMapTest, Converts)
{
    // The input text is wrapped in an SQLState directly. HY093 becomes S1093 by its own entry,
    // while 01999 falls back to the general warning 01000 because of its class 01, and ZZ123 falls
    // back to the general error S1000.
    EXPECT_STREQ(GetParam().m_odbc2x,
                 StateUtilities::ConvertODBC3xTo2xState(SQLState(GetParam().m_odbc3x)).c_str());
}

// Keys that no DiagState reports, the 2.x states that map to themselves, and the defaults of
// SQLSTATEs the map does not hold.
INSTANTIATE_TEST_SUITE_P(KeysWithoutRows, ODBC2xMapTest,
                         ::testing::Values(MapCase{"01S03", "01S03"}, MapCase{"01S04", "01S04"},
                                           MapCase{"22005", "22005"}, MapCase{"37000", "37000"},
                                           MapCase{"70100", "70100"}, MapCase{"HY093", "S1093"},
                                           MapCase{"S1002", "S1002"}, MapCase{"S1094", "S1094"},
                                           MapCase{"S1108", "S1108"}, MapCase{"S1T00", "S1T00"},
                                           MapCase{"01999", "01000"}, MapCase{"IM001", "S1000"},
                                           MapCase{"40002", "S1000"}, MapCase{"ZZ123", "S1000"}));

TEST(StateUtilitiesTest, OutOfRangeStatesAreNotODBCSpecific)
{
    // The table covers 0 to 106, so -1 and 107 are the nearest values outside it. The last one is
    // the smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int and
    // the list's elements must share one type.
    for (int state : {-1, 107, 1000, -2147483647 - 1})
    {
        EXPECT_FALSE(StateUtilities::IsStateODBCSpecific(static_cast<DiagState>(state))) << state;
        // Out-of-range states get the same answer as a state that ODBC does not define, not an
        // error. The streamed number tells which one failed.
        EXPECT_EQ("ISO 9075", StateUtilities::GetSubclassOrigin(static_cast<DiagState>(state))) << state;
    }
}

// The class origin depends on the first two characters. IM001 has no row in the table and still
// counts as ODBC, while 01S02, whose subclass is ODBC-specific in row 9, has a class that belongs
// to ISO 9075.
TEST(StateUtilitiesTest, ClassOriginOnlyForIM)
{
    EXPECT_EQ("ODBC 3.0", StateUtilities::GetClassOrigin(SQLState("IM007")));
    EXPECT_EQ("ODBC 3.0", StateUtilities::GetClassOrigin(SQLState("IM001")));
    EXPECT_EQ("ISO 9075", StateUtilities::GetClassOrigin(SQLState("HY000")));
    EXPECT_EQ("ISO 9075", StateUtilities::GetClassOrigin(SQLState("01S02")));
}

TEST(SQLStateText, TakesExactlyTheFirstFiveCharacters)
{
    EXPECT_STREQ("HY000", SQLState("HY000extra").c_str());
    // Comparison sees the shortened text, so whatever follows the fifth character makes no
    // difference.
    EXPECT_TRUE(SQLState("HY000") == SQLState("HY000xyz"));
    EXPECT_FALSE(SQLState("HY000") == SQLState("HY001"));
    // Tested in both directions, since an ordering that held both ways could not serve sorted
    // containers.
    EXPECT_TRUE(SQLState("HY000") < SQLState("HY001"));
    EXPECT_FALSE(SQLState("HY001") < SQLState("HY000"));
    // A shorter text leaves the rest zero instead of reading past its end.
    EXPECT_STREQ("01", SQLState("01").c_str());
}
} // namespace
