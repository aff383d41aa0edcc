// Runs the engine's SQL cases through unixODBC against the test build of the driver, whose test
// store answers every statement on the SQL engine's road (parse, algebraic tree, optimizer,
// execution tree) over tables the cases fill. The case runner and the differential runner share it.
#ifndef ZEVO_TESTS_INTEGRATION_ENGINECASERUNNER_H
#define ZEVO_TESTS_INTEGRATION_ENGINECASERUNNER_H

#include "TestStoreDriverManagerFixture.h"
#include "tests/sqlengine/EngineCaseFile.h"

#include <optional>
#include <string>
#include <vector>

namespace EngineCaseRunner
{
using Korva::EngineCases::CaseRow;
using Korva::EngineCases::EngineCase;

// What a statement gave back: its rows (each cell in the case format's text) and the row counts of
// its results without columns, or the first diagnostic record of a failure.
struct CaseOutcome
{
    bool m_failed = false;
    std::string m_state;
    std::string m_message;
    std::optional<long long> m_errorColumn;
    std::vector<CaseRow> m_rows;
    std::vector<long long> m_rowCounts;
    // Per parameter set, the values of the markers bound for output, in marker order.
    std::vector<CaseRow> m_outputs;
    // What SQLDescribeCol said of each column of the first result once executed, as the case
    // format writes it ("DECIMAL(13,4)", "VARCHAR(10)", "DOUBLE").
    CaseRow m_describedTypes;
};

// A described column type as the case format writes it: the type's name, with (size,digits) for
// NUMERIC and DECIMAL and (size) for the character and binary types.
std::string DescribedTypeText(SQLSMALLINT in_sqlType, SQLULEN in_size, SQLSMALLINT in_digits);

// The two values of the engine's optimizer property: on, then off.
constexpr const char* OPTIMIZER_SETTINGS[] = {"Y", "N"};

// The optimizer property for the statements prepared while it lives, "Y" again after.
class OptimizerSetting
{
public:
    OptimizerSetting(Korva::TestStore::TestStoreScript& io_script, const char* in_value) : m_script(io_script)
    {
        m_script.m_engineOptimizer = in_value;
    }
    ~OptimizerSetting() { m_script.m_engineOptimizer = "Y"; }

    OptimizerSetting(const OptimizerSetting&) = delete;
    OptimizerSetting& operator=(const OptimizerSetting&) = delete;

private:
    Korva::TestStore::TestStoreScript& m_script;
};

// The rows as the case format writes them, one indented line each, for failure messages.
std::string DescribeRows(const std::vector<CaseRow>& in_rows);

class EngineCaseFixture : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    // The driver on the engine road, connected.
    void SetUp() override;

    // Replaces the store's table of that name by the block's columns and rows.
    void LoadTable(const EngineCase& in_table);

    // Prepares and executes the statement with the block's parameter sets (bound as text; "out:"
    // and "inout:<value>" cells bind their marker for output), then reads every result's rows to
    // their end, each cell as the column letters say (I integer, R real, T text; no letters: every
    // cell as text), and last the output values.
    CaseOutcome Run(const std::string& in_sql, const std::vector<CaseRow>& in_parameterSets,
                    const std::string& in_columnTypes);

    // The same, prepared once and executed in_executions times: one outcome per execution.
    std::vector<CaseOutcome> RunRepeated(const std::string& in_sql,
                                         const std::vector<CaseRow>& in_parameterSets,
                                         const std::string& in_columnTypes, int in_executions);

    // Runs one block of a case file and reports a mismatch as a test failure naming the place.
    void RunCase(const EngineCase& in_case, const std::string& in_place);

    // The driver's message for a key matches its text in the message files (placeholders match
    // anything); a key the files lack never matches.
    static bool MessageMatchesKey(const std::string& in_message, const std::string& in_key);

private:
    // Checks a statement block's outcomes: success or the error, the row counts, the error column.
    void CheckStatement(const EngineCase& in_case, const std::vector<CaseOutcome>& in_outcomes,
                        const std::string& in_where);

    // Connects again with the block's setting for the connections made from now on.
    void Reconnect(const EngineCase& in_connection);

    std::vector<CaseRow> ReadRows(SQLHSTMT in_statement, const std::string& in_columnTypes);

    // Reads every result of an execution into the outcome: rows, row counts or the failure.
    void ReadResults(SQLHSTMT in_statement, const std::string& in_columnTypes, CaseOutcome& io_outcome);

    // The failure and the statement's first diagnostic record into the outcome.
    static void RecordFailure(SQLHSTMT in_statement, SQLRETURN in_result, CaseOutcome& io_outcome);
};
} // namespace EngineCaseRunner

#endif
