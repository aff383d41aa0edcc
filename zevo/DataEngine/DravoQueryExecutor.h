// The executor of a statement that goes to Zevo as ZevoQL text: it owns the statement's results,
// one result set per text, and executing lets each run its query. A translated statement's text
// is written again for every parameter set, with that set's values in it.
#ifndef KORVA_DRAVO_DRAVOQUERYEXECUTOR_H
#define KORVA_DRAVO_DRAVOQUERYEXECUTOR_H

#include "dsi/DataEngine/IQueryExecutor.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"
#include "zevo/DataEngine/DravoRoadText.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korva
{
namespace DSI
{
class DSIResults;
class DSIResultSetColumns;
} // namespace DSI

namespace SQLEngine
{
class AEParameter;
class AEStatements;
class DSIExtDataEngineContext;
} // namespace SQLEngine

namespace Dravo
{
class DravoSQLizer;
class DravoStatement;
class DravoTemporaryTable;
class IDravoZevoClient;
struct DravoSettings;

class DravoQueryExecutor : public DSI::IQueryExecutor
{
public:
    // How a marker of a text sent as written is described: as the column it stands beside. An
    // m_sqlType of 0 is a marker beside no known column, described as text.
    struct MarkerType
    {
        korva_int16 m_sqlType = 0;
        korva_uint32 m_length = 0;
        korva_int16 m_precision = 0;
        korva_int16 m_scale = 0;
        bool m_isUnsigned = false;
    };

    // The native road: the text goes to Zevo as given.
    DravoQueryExecutor(const std::string& in_query, DravoStatement& in_statement, DravoSettings& in_settings);

    // A text as written (the native or the fallback road) with parameter markers at the byte
    // offsets in_markers. On the fallback road (a statement the engine could not translate) each
    // marker is a parameter whose value the driver writes into the text, one text per parameter
    // set, and the text run before execution for its columns has NULL in their place. On the
    // native road (UseNativeQuery=1) the statement has no parameters, and executing it with
    // parameters bound is refused: the values would never reach the server. in_markerNumbers,
    // when given, are the parameter numbers of the markers in text order (a TOP count moved to the
    // end of its query keeps its number). Nothing is sent before execution but, when its columns
    // are asked for first, a query that describes a text with markers without returning rows (see
    // AddPrepareResultSet). in_markerTypes, by parameter number from 1, describe the markers that
    // stand beside a column; every other is described as a VARCHAR of DefaultStringColumnLength.
    DravoQueryExecutor(const DravoRoadText& in_text, const std::vector<size_t>& in_markers,
                       DravoStatement& in_statement, DravoSettings& in_settings,
                       const std::vector<korva_uint16>& in_markerNumbers = {},
                       const std::vector<MarkerType>& in_markerTypes = {});

    // The translated road: takes over the statements and the generator that wrote in_query from
    // them; the result columns come from the first statement's query.
    DravoQueryExecutor(Support::AutoPtr<SQLEngine::AEStatements> in_statements,
                       Support::AutoPtr<DravoSQLizer> in_sqlizer, const std::string& in_query,
                       DravoStatement& in_statement, SQLEngine::DSIExtDataEngineContext* in_context,
                       DravoSettings& in_settings);

    ~DravoQueryExecutor() override;

    // Ends the wait of the statement's client for the server (the call then fails with HY008);
    // a cancel that finds no wait makes the execution end with a 01000 warning.
    void CancelExecute() override;

    void ClearCancel() override;

    // Describes the translated statement's parameters, or a native text's markers whose values
    // the driver writes (each as the column it stands beside, else as VARCHAR); a native
    // statement has none.
    void PopulateParameters(DSI::IParameterManager* in_manager) override;

    void PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source) override;
    void FinalizePushedParamData() override;

    // With parameter sets, first writes one text per set, each its own result set; then runs
    // every result set's query. Without, an execution after the first runs fresh result sets,
    // so that each execution returns its rows.
    void Execute(Support::IWarningListener* in_warningListener, DSI::IParameterSetIter* in_inputParams,
                 DSI::IParameterSetIter* in_outputParams,
                 DSI::IParameterSetStatusSet* in_paramSetStatus) override;

    DSI::IResults* GetResults() override;
    korva_uint16 GetNumParams() override;

    // Numbers the parameters from 1 in the order of their markers and describes each to the
    // manager with its type; a marker that only its binding types is described as a VARCHAR of
    // in_textLength, which every value converts into.
    static void
    RegisterParameters(const std::vector<Support::SharedPtr<SQLEngine::AEParameter>>& in_parameters,
                       DSI::IParameterManager* in_manager, korva_uint32 in_textLength);

    // The texts of the result sets, in order: what Execute sends, or sent.
    std::vector<std::string> GetQueries() const;

    // The road the data engine chose: native, translated or fallback.
    DravoRoad GetRoad() const { return m_text.GetRoad(); }

    // Replaces the result sets by one per parameter set, each over the text written with that
    // set's values; nothing is sent. Execute does this first.
    void GenerateParameterSetQueries(DSI::IParameterSetIter* in_inputParams);

    // Once the first text of an execution with values ran (in_client ran it): where a marker feeds
    // a column, the column is described as the server describes that text when the prepared
    // description would not hold its values. Asks the server at most once per execution, and only
    // then.
    void DescribeAsExecuted(IDravoZevoClient& in_client);

private:
    void AddResultSet(const DravoRoadText& in_text);

    // The result set of a native text before execution: the text itself when it has no markers
    // (run at most once, for its columns or at execution); for a text whose values the driver
    // writes, a query that describes it and returns no rows; else the text, run at execution only.
    void AddPrepareResultSet();

    // The only result set describes the columns of a text with markers: it is no execution.
    bool IsDescribeOnly() const;

    // The text as written with the values of one parameter set (or NULL, without one) written
    // over its markers.
    std::string WriteMarkerValues(const std::vector<DSI::IParameterSource*>* in_sources) const;

    // As GenerateParameterSetQueries, for a native text with markers.
    void GenerateNativeParameterSetQueries(DSI::IParameterSetIter* in_inputParams);
    // Every temporary table the translated statement reads: each execution first has the rows
    // inserted since loaded into its Zevo table.
    void FindTemporaryTables();

    // Gives each marker that nothing but its value types, and each arithmetic operand bound wider
    // than its neighbour, the SQL type the application bound, and describes the result columns
    // anew when one changed: the column a marker feeds is read as the type of the value written
    // for it.
    void TypeMarkersByBinding(const std::vector<DSI::IParameterSource*>& in_sources);

    // The result columns from the statement's tree, as Zevo types describe them.
    void DescribeColumns();

    // in_set's sources of in_inputParams' current set, those whose value was sent at execution
    // time replaced by the pieces gathered for them (kept in io_pushed).
    void GetSetSources(DSI::IParameterSetIter* in_inputParams,
                       std::vector<DSI::IParameterSource*>& out_sources,
                       std::vector<std::unique_ptr<DSI::IParameterSource>>& io_pushed);

    // A value sent at execution time: its pieces joined.
    struct PushedValue
    {
        std::vector<unsigned char> m_bytes;
        bool m_isNull = false;
    };

    DravoStatement& m_statement;
    Support::AutoPtr<DSI::DSIResults> m_results;
    Support::SharedPtr<SQLEngine::DSIExtDataEngineContext> m_context;
    IDravoZevoClient* m_client;
    DravoSettings& m_settings;
    Support::AutoPtr<DSI::DSIResultSetColumns> m_columns;
    Support::AutoPtr<DravoSQLizer> m_sqlizer;
    Support::AutoPtr<SQLEngine::AEStatements> m_statements;
    // The prepared text and its road.
    DravoRoadText m_text;
    // The texts of the result sets, in order.
    std::vector<DravoRoadText> m_texts;
    // The parameter set each result of the execution runs for, in result order; empty when the
    // results are not one per set.
    std::vector<korva_uint32> m_resultParameterSets;
    // The temporary tables the generated text reads; the statements' tree owns them.
    std::vector<DravoTemporaryTable*> m_temporaryTables;
    // The byte offsets of a native text's parameter markers.
    std::vector<size_t> m_markers;
    // The parameter number of each marker, in text order; empty when they are numbered in order.
    std::vector<korva_uint16> m_markerNumbers;
    // The description of each parameter of a text whose values the driver writes, by number from 1.
    std::vector<MarkerType> m_markerTypes;
    // The values sent at execution time for the coming execution, by parameter set and number.
    std::map<std::pair<korva_uint32, korva_uint16>, PushedValue> m_pushedValues;
    korva_uint32 m_numParams;
    bool m_hasExecuted;

    // For each result column of the translated statement, whether a marker's value may reach it.
    std::vector<bool> m_markerFedColumns;
    // For each result column, whether it is a decimal the statement computes: described as the
    // server's where the server's has more digits.
    std::vector<bool> m_computedDecimalColumns;
    // The longest text bound to a marker in this execution, in characters at most.
    korva_uint32 m_boundTextLength = 0;
    // This execution's columns are to be described as the server describes its first text.
    bool m_describesAsExecuted = false;

    // A cancel came while the call could not be stopped: the execution ends as usual and says so
    // with a warning. Set from the cancelling thread.
    std::atomic<bool> m_isCancelDeclined;
};
} // namespace Dravo
} // namespace Korva

#endif
