// The data engine of the Zevo layer: decides for each statement whether its text goes to Zevo
// as written (the native road) or through the SQL engine.
#ifndef KORVA_DRAVO_DRAVODATAENGINE_H
#define KORVA_DRAVO_DRAVODATAENGINE_H

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "support/AutoPtr.h"
#include "support/korva_wstring.h"
#include "zevo/DataEngine/DravoQueryExecutor.h"

#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class ErrorException;
class ILogger;
} // namespace Support

namespace SQLEngine
{
class AENode;
class AEStatement;
class PSRootParseNode;
} // namespace SQLEngine

namespace Dravo
{
class DravoAETreeXmlGenerator;
class DravoMetadataCache;
class DravoSQLizer;
class DravoStatement;
struct DravoSettings;

class DravoDataEngine : public SQLEngine::DSIExtSqlDataEngine
{
public:
    // Neither is owned.
    DravoDataEngine(DravoStatement& in_statement, DravoSettings& in_settings);

    ~DravoDataEngine() override;

    // Chooses the statement's road from one parse and makes its executor. Trailing semicolons
    // become blanks; with UseNativeQuery the text is native; else the SQL engine prepares it (a
    // "#" name must be quoted, and makes the statement the engine's alone) and its tree chooses
    // between translated and engine; a text it cannot prepare falls back. The road chosen travels
    // with the executor (GetRoad of either executor).
    DSI::IQueryExecutor* Prepare(const Support::korva_wstring& in_sql,
                                 const DSI::DSIPrepareOptions& in_options) override;

    // The Zevo layer's column factory for CREATE TABLE; the other hooks are the engine's.
    Support::AutoPtr<SQLEngine::DSIExtCustomBehaviorProvider> CreateCustomBehaviorProvider() override;

    // Type information and the list of every schema are the Zevo layer's own; tables and columns
    // the engine's sources told the call's arguments (so that the server is asked once, for what
    // the call names); every other catalog function gets the engine's default source (null).
    DSI::DSIMetadataSource* MakeNewMetadataTable(DSI::DSIMetadataTableID in_tableId,
                                                 DSI::DSIMetadataRestrictions& in_restrictions,
                                                 const Support::korva_wstring& in_escape,
                                                 const Support::korva_wstring& in_quote,
                                                 bool in_isMetadataId) override;

    // The Zevo table of that name in catalog ZEVO, or null when the cache does not know it; Zevo
    // tables are read only.
    Support::SharedPtr<SQLEngine::DSIExtResultSet>
    OpenTable(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
              const Support::korva_wstring& in_table, SQLEngine::DSIExtTableOpenType in_openType) override;

    // CREATE TABLE in Zevo; a "#" name becomes a session temporary table.
    void CreateTable(Support::SharedPtr<SQLEngine::TableSpecification> in_specification) override;

    // DROP TABLE IF EXISTS in Zevo; a "#" name drops the session's temporary table.
    void DropTable(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                   const Support::korva_wstring& in_table,
                   SQLEngine::DSIExtTableDropOption in_option) override;

    // Whether the name is an ODBC temporary table's ("#...") on a connection with temporary tables.
    bool IsTempTable(const Support::korva_wstring& in_table) const;
    bool IsTempTable(const std::string& in_table) const;

    // An empty procedure for a Zevo function named without schema in catalog ZEVO, else null.
    Support::SharedPtr<SQLEngine::DSIExtProcedure>
    OpenProcedure(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                  const Support::korva_wstring& in_procedure) override;

    // The lister of Zevo tables and functions over this engine's metadata cache.
    Support::AutoPtr<SQLEngine::DSIExtMetadataHelper> CreateMetadataHelper() override;

    // At TRACE, the statement's tree as XML.
    void LogAETreeXML(SQLEngine::AEStatement* in_statement);

    // The text with every trailing semicolon (among trailing blanks) turned into a blank; the
    // first byte is never examined.
    static std::string BlankTrailingSemicolons(const std::string& in_text, bool& out_changed);

    // Each blank-led "ZEVO.default." in any letter case with both words in double quotes.
    static std::string QuoteDefaultSchema(const std::string& in_text);

    // Each blank-led upper-case catalog qualifier ZEVO. or "ZEVO". removed.
    static std::string RemoveCatalogQualifier(const std::string& in_text);

    // Raises the errors of the temporary-table feature again, and a missing (42S02) or existing
    // (42S01) "#" table as "TempTableNotExistError" or "TempTableAlreadyExistsError" with its full
    // name; returns for any other error, which the caller falls back from.
    static void ThrowIfTempTableError(const Support::ErrorException& in_error,
                                      const DravoSettings& in_settings);

    // Whether the text names a table whose name begins with "#" outside string literals and
    // comments; out_name is the first such name, out_isQuoted whether it is a quoted identifier.
    static bool FindOdbcTempTableName(const std::string& in_text, std::string& out_name, bool& out_isQuoted);

private:
    // The executor the SQL engine makes of in_text on the road its tree chooses; null when it
    // cannot prepare the text and the text may go to Zevo instead. A statement that is the
    // engine's alone (in_isEngineOnly: its text names a "#" table; or its build opened the
    // environment table) never goes to Zevo: its failure is raised, as is a failed request for its
    // tables.
    DSI::IQueryExecutor* PrepareInEngine(const Support::korva_wstring& in_text, bool in_isEngineOnly);

    // The road of a statement the SQL engine built: CREATE TABLE, DROP TABLE, INSERT and queries of
    // the environment table are the engine's; every other statement is written as ZevoQL by
    // out_sqlizer (which takes the parse tree) into out_query. A text the generator refuses raises,
    // unless the statement reads a temporary table, which the engine then answers.
    DravoRoad ChooseTreeRoad(SQLEngine::AEStatement* in_statement,
                             std::unique_ptr<SQLEngine::PSRootParseNode>& io_tree,
                             Support::AutoPtr<DravoSQLizer>& out_sqlizer, std::string& out_query);

    // Whether the statement's first word is WITH.
    static bool BeginsWithWith(const std::string& in_text);

    // Whether a table of the tree is the environment table.
    static bool ReadsSysEnvTable(SQLEngine::AENode* in_root);

    // Whether a table of the tree is one of the session's temporary tables.
    bool ReadsTempTable(SQLEngine::AENode* in_root) const;

    // The schema in lower case, or the connection's schema when empty; and the table in lower case.
    void LowerNames(const Support::korva_wstring& in_schema, const Support::korva_wstring& in_table,
                    std::string& out_schema, std::string& out_table) const;

    // Logs why the engine could not prepare the text.
    void LogPrepareFailure(const Support::ErrorException& in_error);

    // The byte offsets of the text's parameter markers, found by the SQL lexer (a "?" in a string
    // literal or a comment is none), also past words it refuses and names beyond its limit.
    std::vector<size_t> FindParameterMarkers(const std::string& in_text);

    // The description of each parameter of a text sent as written, by number from 1: a marker
    // beside a column of a table the text names is described as that column (a BINARY column's
    // as VARBINARY of BinaryColumnLength), every other as text. in_markerNumbers are the markers'
    // numbers in text order, empty when they are numbered in order.
    std::vector<DravoQueryExecutor::MarkerType>
    DescribeMarkersByColumns(const std::string& in_text, const std::vector<size_t>& in_markers,
                             const std::vector<korva_uint16>& in_markerNumbers);

    // A statement's own state travels as values: its road in the executor's DravoRoadText, whether
    // its text names a "#" table as PrepareInEngine's argument, a failed request for its tables as
    // the exception itself (DravoMetadataRequestFailure). What the data engine keeps:
    Support::AutoPtr<DravoMetadataCache> m_metadataCache;
    Support::AutoPtr<DravoAETreeXmlGenerator> m_xmlGenerator;
    DravoStatement& m_statement;
    DravoSettings& m_settings;
    // The cleaned text of the last Prepare (its default schema quoted when asked), written by
    // Prepare alone: the engine prepares it, and OpenTable names a refused statement's kind by it.
    Support::korva_wstring m_sqlText;
    Support::ILogger* m_log;
    // How often OpenTable, its only writer, opened the environment table: a statement whose build
    // opened it is the engine's alone, which PrepareInEngine tells by the count having moved.
    korva_uint32 m_sysEnvTableOpenings = 0;
};
} // namespace Dravo
} // namespace Korva

#endif
