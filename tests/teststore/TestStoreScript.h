// What the scripted test data store does, set by each test before the driver starts.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTORESCRIPT_H
#define ZEVO_TESTS_TESTSTORE_TESTSTORESCRIPT_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class ITransactionStateListener;
}
namespace Support
{
class IWarningListener;
}

namespace TestStore
{
// One setting the connection asks about: while the request lacks the keyword it is reported as
// required (status 1) or optional (0); a processed one (2) is reported while the request holds
// the keyword, with its first value as the value the store takes over.
struct ScriptedSetting
{
    std::string m_keyword;
    int m_status;
    std::string m_label;
    std::vector<std::string> m_values;
};

// One event the driver reported to the store's event hook.
struct RecordedEvent
{
    int m_code;
    std::uintptr_t m_value;
};

// One typed column of a query's result: its name, its SQL type code (SQL_VARCHAR, SQL_VARBINARY,
// SQL_INTEGER, SQL_DOUBLE or an interval type) and, for SQL_VARCHAR and SQL_VARBINARY, its length in
// characters or bytes, for an interval its leading precision (0: the type's default). A VARBINARY
// cell serves the bytes of its scripted text, an interval cell the value of its interval text.
struct ScriptedColumn
{
    std::string m_name;
    int m_sqlType;
    int m_length = 0;
};

// The values of generated row r (counted from 1): r in INTEGER columns, r / 4 in DOUBLE columns,
// and in a VARCHAR(n) column "r" and the row number padded with 'x' to 10 + r % 41 characters,
// cut at n. A benchmark makes the same values to compare against.
inline std::int32_t GeneratedInteger(std::uint64_t in_row)
{
    return static_cast<std::int32_t>(in_row);
}

inline double GeneratedDouble(std::uint64_t in_row)
{
    return static_cast<double>(in_row) / 4;
}

// Writes the text into out_text (room for at least in_length characters) and returns its length.
inline std::size_t GeneratedText(std::uint64_t in_row, std::size_t in_length, char* out_text)
{
    char digits[24];
    std::size_t count = 0;
    for (std::uint64_t rest = in_row; (0 == count) || (0 != rest); rest /= 10)
    {
        digits[count++] = static_cast<char>('0' + rest % 10);
    }
    const std::size_t length = std::min<std::size_t>(10 + in_row % 41, in_length);
    std::size_t written = 0;
    if (written < length)
    {
        out_text[written++] = 'r';
    }
    while ((count > 0) && (written < length))
    {
        out_text[written++] = digits[--count];
    }
    while (written < length)
    {
        out_text[written++] = 'x';
    }
    return length;
}

// One column of a table the SQL engine reads and writes: its name, SQL type code and, where the
// type takes them, its length (characters or bytes, or an interval's leading precision), precision
// and scale (0: the type's default), and whether an integer type is unsigned.
struct EngineColumn
{
    std::string m_name;
    int m_sqlType;
    int m_length = 0;
    int m_precision = 0;
    int m_scale = 0;
    bool m_isUnsigned = false;
};

// A table of the engine road: its columns and its rows, each cell as the text of its value
// (std::nullopt: NULL) in the form a SQL CAST from text reads (dates as 2020-01-31 and so on).
// INSERT, UPDATE and DELETE through the engine write back here, in the same text form.
struct EngineTable
{
    std::vector<EngineColumn> m_columns;
    std::vector<std::vector<std::optional<std::string>>> m_rows;
};

// Plain knobs and counters; the store reads them when the driver asks it for something.
struct TestStoreScript
{
    // The factory throws this many times before it makes a driver.
    int m_factoryFailures = 0;

    // The driver's utility factory throws this many times (the driver exists by then).
    int m_utilityFactoryFailures = 0;

    // Driver property 20 (integrated security) is 1 instead of 0.
    bool m_integratedSecurity = false;

    // Driver property 12 (the SQLGetData extensions switch) is 1 instead of 0.
    bool m_getDataExtensions = false;

    // The driver hands the ODBC layer an event hook that records every event.
    bool m_recordEvents = false;
    std::vector<RecordedEvent> m_events;

    // The environment property key whose SetProperty refuses with "DSIEnvPropNotFound" (HY092);
    // -1 for none.
    int m_refusedEnvironmentProperty = -1;

    // What connections ask about, in this order.
    std::vector<ScriptedSetting> m_settings;

    // Keywords the connection refuses with the warning 01S00 "InvalidConnStrAttr" while the request
    // holds them.
    std::vector<std::string> m_rejectedKeywords;

    // Connect refuses with 28000 unless the request's PWD is this (empty: any password).
    std::string m_password;

    // Connect posts an error through the warning listener instead of throwing.
    bool m_connectPostsError = false;

    // Called by Connect with the connection's warning listener before it connects; lets a test act
    // while a connect call is running.
    std::function<void(Support::IWarningListener*)> m_duringConnect;

    // Connection properties set when a connection is made: text, unsigned 16-bit and 32-bit.
    std::map<int, std::string> m_textProperties;
    std::map<int, int> m_uint16Properties;
    std::map<int, int> m_uint32Properties;

    // A custom connection attribute id the connections keep as unsigned 32-bit (-1: none).
    int m_customAttribute = -1;

    // Setting the custom attribute is refused (the value is not taken) while set.
    bool m_customAttributeRefused = false;

    // A custom statement attribute id the statements keep as text (-1: none).
    int m_customStatementTextAttribute = -1;

    // Commit and rollback fail with a data-store error while set.
    bool m_commitFails = false;

    // Beginning a transaction fails with a data-store error while set.
    bool m_beginFails = false;

    // Counters of the data store's transaction calls and of connects and disconnects.
    int m_begins = 0;
    int m_commits = 0;
    int m_rollbacks = 0;
    int m_connects = 0;
    int m_disconnects = 0;

    // The settings of the last connect, keyword to value.
    std::map<std::string, std::string> m_lastConnectSettings;

    // The transaction listener each connection was given, in connection order; a test calls it
    // the way a data store reports transactions it began itself.
    std::vector<DSI::ITransactionStateListener*> m_transactionListeners;

    // Counters of the objects the store made and deleted.
    int m_driversMade = 0;
    int m_driversDeleted = 0;
    int m_environmentsMade = 0;
    int m_environmentsDeleted = 0;
    int m_connectionsMade = 0;
    int m_connectionsDeleted = 0;
    int m_factoryCalls = 0;

    // Statements prepare through the SQL engine (parse, tree, optimizer, execution tree) over
    // m_engineTables, whose names compare without case; CREATE TABLE and DROP TABLE change them.
    bool m_sqlEngine = false;
    std::map<std::string, EngineTable> m_engineTables;
    // The engine's optimizer property ("Y": join reordering and filter optimization run) for the
    // statements prepared from now on.
    std::string m_engineOptimizer = "Y";
    // The engine's text collates without case for the statements prepared from now on: the data
    // engine supplies a collator factory of its own (what a store with its own collation does).
    bool m_engineCaseBlindText = false;
    // The writes the engine made to m_engineTables, one line per call, in call order: "append",
    // "update" (a row update starts), "write <column> <value as text | NULL | DEFAULT>" (with
    // "+<offset> " before the value for a later piece), "finish", "cancel" and "delete".
    std::vector<std::string> m_engineCalls;

    // Statements hand out a new data engine each time they are asked (none otherwise), and count
    // the engines made and deleted.
    bool m_makeDataEngines = false;
    int m_dataEnginesMade = 0;
    int m_dataEnginesDeleted = 0;

    // Catalog calls answer with one VARCHAR column per name and these rows; each call's table id
    // and arguments (UTF-8, "<null>" for the null string) are recorded.
    std::vector<std::string> m_metadataColumns = {"NAME"};
    std::vector<std::vector<std::string>> m_metadataRows;
    std::vector<int> m_metadataTableIds;
    std::vector<std::vector<std::string>> m_metadataArguments;
    bool m_lastMetadataIdFlag = false;
    int m_metadataResultsDeleted = 0;

    // Prepared text: a text starting with "SELECT" gives a result set of m_queryColumns over
    // m_queryRows, anything else a row count of m_queryRowCount. Each '?' is a parameter. The
    // texts, the executions' parameter values ("row:value value ..." with "NULL" and "DEFAULT";
    // data pushed piece by piece as "pushed") and the pushed pieces ("row:bytes") are recorded.
    std::vector<std::string> m_queryColumns = {"C1"};
    std::vector<std::vector<std::string>> m_queryRows;

    // When not empty, query results have these typed columns in place of m_queryColumns (which
    // are VARCHAR(128)): the cells of m_queryRows are their values as text, served in the column's
    // SQL type. In query results a cell equal to m_nullCell is NULL.
    std::vector<ScriptedColumn> m_typedQueryColumns;
    std::optional<std::string> m_nullCell;

    // Query results of scripted rows write a value straight into an application buffer
    // (IResult::RetrieveDirect) as the Zevo driver's compact rows do: an INTEGER cell as its
    // integer, a VARCHAR cell's text when it and its NUL fit, a NULL as NULL; every other value is
    // left to the converters. Every value it answers so (NULLs among them) is counted.
    bool m_serveDirect = false;
    int m_directValues = 0;

    // When above 0, query results hold this many generated rows (see GeneratedInteger) in place
    // of m_queryRows.
    std::uint64_t m_generatedRowCount = 0;
    int m_queryRowCount = 1;
    std::vector<std::string> m_preparedTexts;
    std::vector<std::string> m_executedRows;
    std::vector<std::string> m_pushedPieces;
    int m_executions = 0;
    int m_executorCancels = 0;

    // Called while the executor runs a statement; lets a test act from another thread meanwhile.
    std::function<void()> m_duringExecute;

    // Called while a query result moves to its next row (SQLFetch), as m_duringExecute.
    std::function<void()> m_duringMove;

    // Everything back to its initial value.
    void Reset() { *this = TestStoreScript(); }
};

// The process-wide script.
TestStoreScript& GetScript();
} // namespace TestStore
} // namespace Korva

// The same script, for a test that loads the test driver library with dlopen.
extern "C" Korva::TestStore::TestStoreScript* KorvaTestStoreScript();

#endif
