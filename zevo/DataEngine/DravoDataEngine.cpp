#include "zevo/DataEngine/DravoDataEngine.h"

#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/AETree/Statement/AEStatements.h"
#include "SQLEngine/DSIExtDataEnginePropertyKey.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSParserTokens.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "SQLEngine/Parser/PSTokenScanner.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Catalog/DSIEmptyMetadataSource.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/DataEngine/DravoCatalogsMetadataSource.h"
#include "zevo/DataEngine/DravoCustomBehaviorProvider.h"
#include "zevo/DataEngine/DravoEmptyProcedure.h"
#include "zevo/DataEngine/DravoEngineQueryExecutor.h"
#include "zevo/DataEngine/DravoMetadataHelper.h"
#include "zevo/DataEngine/DravoNarrowedMetadataSource.h"
#include "zevo/DataEngine/DravoQueryExecutor.h"
#include "zevo/DataEngine/DravoSchemasMetadataSource.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/DataEngine/DravoSysEnvTable.h"
#include "zevo/DataEngine/DravoTable.h"
#include "zevo/DataEngine/DravoTypeInfoMetadataSource.h"
#include "zevo/DataEngine/TemporaryTable/DravoTempTableMetadataCache.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTable.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/SQLizer/DravoAETreeXmlGenerator.h"
#include "zevo/SQLizer/DravoEscapeRewriter.h"
#include "zevo/SQLizer/DravoFallbackText.h"
#include "zevo/SQLizer/DravoSQLizer.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <strings.h>
#include <vector>

namespace Korva
{
namespace Dravo
{
using Support::ErrorException;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoDataEngine";

// The errors of the temporary-table feature end a prepare; every other failure falls back.
const char* const TEMP_TABLE_ERROR_KEYS[] = {"DravoWebHFDSErr",
                                             "TempTableNotExistError",
                                             "TempTableAlreadyExistsError",
                                             "DravoUnknownHttpRequestType",
                                             "JSONParseError",
                                             "DravoTempTableNoLongerExistError",
                                             "InsertNotSupportedError",
                                             "UpdateNotSupportedError",
                                             "DeleteNotSupportedError",
                                             "IndexNotSupportedError",
                                             "TempTableUpdateNotSupportedError",
                                             "TempTableDeleteNotSupportedError",
                                             "LoadDataIntoTempTableError"};

// The refusal of a write to a Zevo table names the statement kind: its first word decides.
const char* WriteRefusalKey(const std::string& in_text)
{
    const std::vector<SQLEngine::PSToken> tokens = SQLEngine::PSTokenScanner::ScanAll(in_text);
    const int first = tokens.empty() ? 0 : tokens[0].m_kind;
    switch (first)
    {
    case T_UPDATE:
        return "UpdateNotSupportedError";
    case T_DELETE:
        return "DeleteNotSupportedError";
    case T_CREATE:
    case T_DROP:
        return "IndexNotSupportedError";
    default:
        return "InsertNotSupportedError";
    }
}

// The refusal of a change to a temporary table's rows, which takes only INSERT: null for others.
const char* TempTableRefusalKey(SQLEngine::DSIExtTableOpenType in_openType, const std::string& in_text)
{
    if (SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE != in_openType)
    {
        return nullptr;
    }
    const std::vector<SQLEngine::PSToken> tokens = SQLEngine::PSTokenScanner::ScanAll(in_text);
    switch (tokens.empty() ? 0 : tokens[0].m_kind)
    {
    case T_UPDATE:
        return "TempTableUpdateNotSupportedError";
    case T_DELETE:
        return "TempTableDeleteNotSupportedError";
    default:
        return nullptr;
    }
}

// The metadata cache of the data engine: a connection with temporary tables shows the session's.
DravoMetadataCache* NewDataEngineMetadataCache(DravoStatement& in_statement, const DravoSettings& in_settings)
{
    if (in_settings.m_tempTablesEnabled)
    {
        return new DravoTempTableMetadataCache(*in_statement.GetClient(),
                                               *in_statement.GetTemporaryTableManager());
    }
    return new DravoMetadataCache(*in_statement.GetClient());
}

// Whether the tokens after in_first have the codes given, each starting where the one before ends.
bool AreAdjacent(const std::vector<SQLEngine::PSToken>& in_tokens, size_t in_first,
                 std::initializer_list<int> in_codes)
{
    size_t at = in_first;
    for (const int code : in_codes)
    {
        if ((at + 1 >= in_tokens.size()) || (in_tokens[at + 1].m_kind != code) ||
            (in_tokens[at + 1].m_begin != in_tokens[at].m_end))
        {
            return false;
        }
        ++at;
    }
    return true;
}

// Whether the token can go on an unquoted name: a bare word (a keyword too), digits, or "#".
bool IsBareNamePart(const std::string& in_text, const SQLEngine::PSToken& in_token)
{
    const unsigned char first = static_cast<unsigned char>(in_text[in_token.m_begin]);
    return std::isalnum(first) || (first == '_') || (first == '#') || (first >= 0x80);
}

bool IsTrailingByte(char in_byte)
{
    return in_byte == ' ' || in_byte == '\t' || in_byte == '\r' || in_byte == '\n' || in_byte == ';';
}
} // namespace

void DravoDataEngine::ThrowIfTempTableError(const ErrorException& in_error, const DravoSettings& in_settings)
{
    const std::string key = in_error.GetMessageKeyOrText().GetAsUTF8();
    for (const char* tempTableKey : TEMP_TABLE_ERROR_KEYS)
    {
        if (strcasecmp(key.c_str(), tempTableKey) == 0)
        {
            throw ErrorException(in_error);
        }
    }
    // A missing or existing "#" table is the session's to report: Zevo never sees that name.
    std::string name;
    if (DravoTemporaryTableManager::IsTempTableExistenceError(in_error, name, in_settings.m_schema))
    {
        const bool isMissing = in_error.GetStateKey() == Support::DIAG_42S02;
        throw ErrorException(
            in_error.GetStateKey(), DRAVO_COMPONENT_ID,
            korva_wstring(isMissing ? "TempTableNotExistError" : "TempTableAlreadyExistsError"),
            {DravoUtils::FromUTF8(name)}, -1, -1);
    }
}

DravoDataEngine::DravoDataEngine(DravoStatement& in_statement, DravoSettings& in_settings)
    : DSIExtSqlDataEngine(&in_statement, true),
      m_metadataCache(NewDataEngineMetadataCache(in_statement, in_settings)), m_statement(in_statement),
      m_settings(in_settings), m_log(in_statement.GetLog())
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoDataEngine");
    // A Zevo table's rows cross the network as one query's result: a table the engine reads again
    // within one execution (a nested-loop join's inner side, a correlated subquery) replays the
    // rows it read instead of asking the server again. Each execution builds new leaves, so a new
    // execution still reads anew.
    SetProperty(SQLEngine::DSIEXT_PROP_CACHE_TABLE_LEAVES,
                Support::AttributeData::MakeNewWStringAttributeData(new korva_wstring("Y")));
}

DSI::DSIMetadataSource* DravoDataEngine::MakeNewMetadataTable(DSI::DSIMetadataTableID in_tableId,
                                                              DSI::DSIMetadataRestrictions& in_restrictions,
                                                              const korva_wstring& in_escape,
                                                              const korva_wstring&, bool)
{
    m_log->LogFunctionEntrance(NS, CLS, "MakeNewMetadataTable");
    // The engine's own sources, told the call's arguments: one server request answers the call.
    if (DSI::DSI_TABLES_METADATA == in_tableId)
    {
        return new DravoTablesMetadataSource(
            in_restrictions,
            Support::AutoPtr<DravoMetadataHelper>(new DravoMetadataHelper(m_statement, *m_metadataCache)),
            this, in_escape);
    }
    if (DSI::DSI_COLUMNS_METADATA == in_tableId)
    {
        return new DravoColumnsMetadataSource(
            in_restrictions,
            Support::AutoPtr<DravoMetadataHelper>(new DravoMetadataHelper(m_statement, *m_metadataCache)),
            this, in_escape);
    }
    if (DSI::DSI_CATALOGONLY_METADATA == in_tableId)
    {
        return new DravoCatalogsMetadataSource(in_restrictions);
    }
    if (DSI::DSI_SCHEMAONLY_METADATA == in_tableId)
    {
        // What the server lists, empty schemas included: no table walk.
        return new DravoSchemasMetadataSource(in_restrictions, *m_metadataCache);
    }
    if (in_tableId == DSI::DSI_TYPE_INFO_METADATA)
    {
        return new DravoTypeInfoMetadataSource(in_restrictions, *m_log, m_settings, IsODBCVersion3());
    }
    if ((DSI::DSI_PRIMARY_KEYS_METADATA == in_tableId) || (DSI::DSI_STATISTICS_METADATA == in_tableId))
    {
        // Zevo tables have neither keys nor indexes, and a table that does not exist has none
        // either: the answer is empty whatever the arguments, without asking the server.
        return new DSI::DSIEmptyMetadataSource(in_restrictions);
    }
    return nullptr;
}

Support::AutoPtr<SQLEngine::DSIExtCustomBehaviorProvider> DravoDataEngine::CreateCustomBehaviorProvider()
{
    return Support::AutoPtr<SQLEngine::DSIExtCustomBehaviorProvider>(new DravoCustomBehaviorProvider());
}

Support::AutoPtr<SQLEngine::DSIExtMetadataHelper> DravoDataEngine::CreateMetadataHelper()
{
    m_log->LogFunctionEntrance(NS, CLS, "CreateMetadataHelper");
    return Support::AutoPtr<SQLEngine::DSIExtMetadataHelper>(
        new DravoMetadataHelper(m_statement, *m_metadataCache));
}

Support::SharedPtr<SQLEngine::DSIExtResultSet>
DravoDataEngine::OpenTable(const korva_wstring& in_catalog, const korva_wstring& in_schema,
                           const korva_wstring& in_table, SQLEngine::DSIExtTableOpenType in_openType)
{
    m_log->LogFunctionEntrance(NS, CLS, "OpenTable");
    const std::string schemaGiven = in_schema.GetAsUTF8();
    if ((SQLEngine::DSIEXT_TABLE_OPEN_READ_WRITE == in_openType) && !IsTempTable(in_table))
    {
        // Only ODBC temporary tables take rows; the refusal names the statement kind.
        const std::string catalog =
            (0 == in_catalog.GetLength()) ? DRAVO_ZEVO_CATALOG : in_catalog.GetAsUTF8();
        const std::string schema = schemaGiven.empty() ? m_settings.m_schema : schemaGiven;
        throw ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                             korva_wstring(WriteRefusalKey(m_sqlText.GetAsUTF8())),
                             {korva_wstring(catalog + "." + schema + "." + in_table.GetAsUTF8())}, -1, -1);
    }
    if (!in_catalog.IsEqual(korva_wstring(DRAVO_ZEVO_CATALOG), false))
    {
        throw SQLEngine::SEInvalidArgumentException(
            korva_wstring("InvalidArgument"),
            {korva_wstring("DataEngine/DravoDataEngine"), korva_wstring("390")});
    }
    std::string schema;
    std::string table;
    LowerNames(in_schema, in_table, schema, table);
    // The schema as the statement means it: an unqualified name is in the connection's schema, which
    // may be the environment schema itself.
    if ((0 == strcasecmp(schema.c_str(), SYS_ENV_SCHEMA)) && (0 == strcasecmp(table.c_str(), SYS_ENV_TABLE)))
    {
        // Whatever fails later in this prepare is reported: Zevo has no environment table.
        ++m_sysEnvTableOpenings;
        return Support::SharedPtr<SQLEngine::DSIExtResultSet>(new DravoSysEnvTable(
            m_statement, m_settings, *m_metadataCache, in_catalog.GetAsUTF8(), schema, table));
    }
    if (!m_metadataCache->HasTable(schema, table))
    {
        return Support::SharedPtr<SQLEngine::DSIExtResultSet>();
    }
    if (IsTempTable(table))
    {
        // Its rows live in HDFS files loaded into Zevo: they can be added, not changed in place.
        // Refused here, while the statement is prepared, before anything is sent or written.
        const char* refusal = TempTableRefusalKey(in_openType, m_sqlText.GetAsUTF8());
        if (nullptr != refusal)
        {
            throw ErrorException(Support::DIAG_HYC00, DRAVO_COMPONENT_ID, korva_wstring(refusal), {in_table},
                                 -1, -1);
        }
        return Support::SharedPtr<SQLEngine::DSIExtResultSet>(new DravoTemporaryTable(
            m_statement, m_settings, *m_metadataCache, *m_statement.GetTemporaryTableManager(),
            in_catalog.GetAsUTF8(), schema, table, in_openType));
    }
    return Support::SharedPtr<SQLEngine::DSIExtResultSet>(
        new DravoTable(m_statement, m_settings, *m_metadataCache, in_catalog.GetAsUTF8(), schema, table));
}

void DravoDataEngine::CreateTable(Support::SharedPtr<SQLEngine::TableSpecification> in_specification)
{
    m_log->LogFunctionEntrance(NS, CLS, "CreateTable");
    std::string schema;
    std::string table;
    LowerNames(in_specification->GetSchema(), in_specification->GetName(), schema, table);
    if (IsTempTable(table))
    {
        m_statement.GetTemporaryTableManager()->CreateTable(schema, table, in_specification->GetColumns(),
                                                            *m_metadataCache, *m_statement.GetClient());
        return;
    }
    DravoTable::CreateTable(schema, table, in_specification->GetColumns(), m_settings,
                            *m_statement.GetClient(), *m_metadataCache);
}

void DravoDataEngine::DropTable(const korva_wstring&, const korva_wstring& in_schema,
                                const korva_wstring& in_table, SQLEngine::DSIExtTableDropOption)
{
    m_log->LogFunctionEntrance(NS, CLS, "DropTable");
    std::string schema;
    std::string table;
    LowerNames(in_schema, in_table, schema, table);
    if (IsTempTable(table))
    {
        m_statement.GetTemporaryTableManager()->DropTable(schema, table, *m_statement.GetClient());
        return;
    }
    DravoTable::DropTable(schema, table, *m_statement.GetClient());
}

bool DravoDataEngine::IsTempTable(const korva_wstring& in_table) const
{
    return m_settings.m_tempTablesEnabled && DravoTemporaryTableManager::IsOdbcTempTableName(in_table);
}

bool DravoDataEngine::IsTempTable(const std::string& in_table) const
{
    return m_settings.m_tempTablesEnabled && DravoTemporaryTableManager::IsOdbcTempTableName(in_table);
}

void DravoDataEngine::LowerNames(const korva_wstring& in_schema, const korva_wstring& in_table,
                                 std::string& out_schema, std::string& out_table) const
{
    korva_wstring lowerSchema(in_schema);
    lowerSchema.ToLower();
    korva_wstring lowerTable(in_table);
    lowerTable.ToLower();
    out_schema = (0 == in_schema.GetLength()) ? m_settings.m_schema : lowerSchema.GetAsUTF8();
    out_table = lowerTable.GetAsUTF8();
}

Support::SharedPtr<SQLEngine::DSIExtProcedure>
DravoDataEngine::OpenProcedure(const korva_wstring& in_catalog, const korva_wstring& in_schema,
                               const korva_wstring& in_procedure)
{
    m_log->LogFunctionEntrance(NS, CLS, "OpenProcedure");
    if (!in_catalog.IsEqual(korva_wstring(DRAVO_ZEVO_CATALOG), false) || (0 != in_schema.GetLength()))
    {
        return Support::SharedPtr<SQLEngine::DSIExtProcedure>();
    }
    if (!m_metadataCache->HasProcedure(in_procedure.GetAsUTF8()))
    {
        return Support::SharedPtr<SQLEngine::DSIExtProcedure>();
    }
    return Support::SharedPtr<SQLEngine::DSIExtProcedure>(
        new DravoEmptyProcedure(in_catalog, in_schema, in_procedure));
}

DravoDataEngine::~DravoDataEngine()
{
    m_log->LogFunctionEntrance(NS, CLS, "~DravoDataEngine");
}

std::string DravoDataEngine::BlankTrailingSemicolons(const std::string& in_text, bool& out_changed)
{
    std::string text = in_text;
    out_changed = false;
    for (size_t i = text.size(); i > 1 && IsTrailingByte(text[i - 1]); --i)
    {
        if (text[i - 1] == ';')
        {
            text[i - 1] = ' ';
            out_changed = true;
        }
    }
    return text;
}

std::string DravoDataEngine::QuoteDefaultSchema(const std::string& in_text)
{
    // The words zevo and default (any letter case, bare) after a blank and each followed by a dot,
    // all adjacent, become "zevo"."default". keeping the letters. Only tokens are matched: a string
    // literal, a quoted identifier or a comment holding that text is left as written.
    const std::vector<SQLEngine::PSToken> tokens = SQLEngine::PSTokenScanner::ScanClosed(in_text);
    std::string text;
    size_t copied = 0;
    for (size_t i = 0; i + 3 < tokens.size(); ++i)
    {
        const SQLEngine::PSToken& zevo = tokens[i];
        if ((T_IDENTIFIER != zevo.m_kind) || (4 != zevo.m_end - zevo.m_begin) || (0 == zevo.m_begin) ||
            (' ' != in_text[zevo.m_begin - 1]) ||
            (0 != strncasecmp(in_text.c_str() + zevo.m_begin, "zevo", 4)) ||
            !AreAdjacent(tokens, i, {'.', T_DEFAULT, '.'}))
        {
            continue;
        }
        text.append(in_text, copied, zevo.m_begin - copied);
        text += "\"" + in_text.substr(zevo.m_begin, 4) + "\".\"" + in_text.substr(tokens[i + 2].m_begin, 7) +
                "\".";
        copied = tokens[i + 3].m_begin + 1;
        i += 3;
    }
    text.append(in_text, copied, std::string::npos);
    return text;
}

std::string DravoDataEngine::RemoveCatalogQualifier(const std::string& in_text)
{
    // The name ZEVO (this letter case only, bare or in double quotation marks) after a blank and
    // followed at once by a dot is the catalog: it goes with its dot. Only tokens are matched, so a
    // string literal, another quoted identifier or a comment holding that text is left as written.
    const std::vector<SQLEngine::PSToken> tokens = SQLEngine::PSTokenScanner::ScanClosed(in_text);
    std::string text;
    size_t copied = 0;
    for (size_t i = 0; i + 1 < tokens.size(); ++i)
    {
        const SQLEngine::PSToken& zevo = tokens[i];
        const std::string word = in_text.substr(zevo.m_begin, zevo.m_end - zevo.m_begin);
        if ((T_IDENTIFIER != zevo.m_kind) || ((word != "ZEVO") && (word != "\"ZEVO\"")) ||
            (0 == zevo.m_begin) || (' ' != in_text[zevo.m_begin - 1]) || !AreAdjacent(tokens, i, {'.'}))
        {
            continue;
        }
        text.append(in_text, copied, zevo.m_begin - copied);
        copied = tokens[i + 1].m_begin + 1;
        ++i;
    }
    text.append(in_text, copied, std::string::npos);
    return text;
}

void DravoDataEngine::LogAETreeXML(SQLEngine::AEStatement* in_statement)
{
    if (m_log->GetLogLevel() < Support::LOG_TRACE)
    {
        return;
    }
    if (m_xmlGenerator.IsNull())
    {
        m_xmlGenerator = new DravoAETreeXmlGenerator();
    }
    std::string xml;
    m_xmlGenerator->Generate(in_statement, &xml);
    DravoUtils::LogLongString(m_log, NS, CLS, "LogAETreeXML", xml, Support::LOG_TRACE, '<', true);
}

DSI::IQueryExecutor* DravoDataEngine::PrepareInEngine(const korva_wstring& in_text, bool in_isEngineOnly)
{
    const korva_uint32 sysEnvTableOpenings = m_sysEnvTableOpenings;
    try
    {
        std::unique_ptr<SQLEngine::PSRootParseNode> tree;
        Support::AutoPtr<SQLEngine::AEStatements> statements = BuildStatements(in_text, tree);
        SQLEngine::AEStatement* statement = statements->GetStatement(0);
        LogAETreeXML(statement);
        // The engine reads a WITH clause to answer one over the tables Zevo does not have; one over
        // Zevo's own tables goes to Zevo as written, which says it as it stands.
        if (BeginsWithWith(in_text.GetAsUTF8()) && !ReadsSysEnvTable(statement) && !ReadsTempTable(statement))
        {
            return nullptr;
        }
        Support::AutoPtr<DravoSQLizer> sqlizer;
        std::string query;
        const DravoRoad road = ChooseTreeRoad(statement, tree, sqlizer, query);
        // Made here, inside the fallback's reach: an executor the engine cannot make falls back too.
        DSI::IQueryExecutor* executor = nullptr;
        if (DRAVO_ROAD_TRANSLATED == road)
        {
            executor =
                new DravoQueryExecutor(statements, sqlizer, query, m_statement, GetContext(), m_settings);
        }
        else
        {
            executor = new DravoEngineQueryExecutor(DSIExtSqlDataEngine::CreateQueryExecutor(statements),
                                                    m_statement);
        }
        return executor;
    }
    catch (const ErrorException& e)
    {
        ThrowIfTempTableError(e, m_settings);
        // A statement on a "#" name, or one whose build opened the environment table, is the
        // engine's alone.
        const bool isEngineOnly = in_isEngineOnly || (sysEnvTableOpenings != m_sysEnvTableOpenings);
        // Two queries of one name in a WITH are wrong SQL on every road: the engine's refusal names
        // the duplicate, where Zevo could only name a table it does not have.
        if (isEngineOnly || e.GetMessageKeyOrText().IsEqualAscii("DuplicateWithName", true))
        {
            // Sent to Zevo it would fail there or, worse, read a table of the same name.
            throw;
        }
        // Only the engine's and the generator's refusals choose the text as written: a server
        // or network failure while the tables were looked up is the application's to hear, and
        // a statement's road never depends on a transient failure.
        if (nullptr != dynamic_cast<const DravoMetadataRequestFailure*>(&e))
        {
            throw;
        }
        LogPrepareFailure(e);
        return nullptr;
    }
}

DravoRoad DravoDataEngine::ChooseTreeRoad(SQLEngine::AEStatement* in_statement,
                                          std::unique_ptr<SQLEngine::PSRootParseNode>& io_tree,
                                          Support::AutoPtr<DravoSQLizer>& out_sqlizer, std::string& out_query)
{
    const SQLEngine::AENodeType type = in_statement->GetNodeType();
    if ((SQLEngine::AE_NT_CREATE_TABLE == type) || (SQLEngine::AE_NT_INSERT == type) ||
        (SQLEngine::AE_NT_DROP_TABLE == type))
    {
        return DRAVO_ROAD_ENGINE;
    }
    // A statement that reads the environment table is the engine's whatever the generator could
    // make of it: Zevo has no such table. The tree is looked at before any text is generated.
    // (Its build opened the table: PrepareInEngine knows it for the engine's alone already.)
    if (ReadsSysEnvTable(in_statement))
    {
        return DRAVO_ROAD_ENGINE;
    }
    // The generator reads the parse tree to tell whether a select list may stay "*".
    out_sqlizer =
        new DravoSQLizer(in_statement, Support::AutoPtr<SQLEngine::PSRootParseNode>(io_tree.release()), m_log,
                         *m_metadataCache);
    try
    {
        out_sqlizer->Generate(out_query);
    }
    catch (const ErrorException& e)
    {
        if (!ReadsTempTable(in_statement))
        {
            throw;
        }
        ThrowIfTempTableError(e, m_settings);
        // Zevo knows no "#" name, so the text as written could not go there either; the engine
        // reads temporary tables itself and answers what the generator cannot write. (The text
        // names the table, quoted: Prepare told PrepareInEngine the statement is the engine's alone.)
        LogPrepareFailure(e);
        out_sqlizer = nullptr;
        return DRAVO_ROAD_ENGINE;
    }
    if (out_sqlizer->IsSysEnvTableQuery())
    {
        // The environment table lives in the driver: never sent to Zevo.
        out_sqlizer = nullptr;
        return DRAVO_ROAD_ENGINE;
    }
    return DRAVO_ROAD_TRANSLATED;
}

bool DravoDataEngine::FindOdbcTempTableName(const std::string& in_text, std::string& out_name,
                                            bool& out_isQuoted)
{
    // Over the lexer's tokens, so that string literals and comments hold no names and a quoted name
    // is whole; nothing after a quotation mark that never closes is read. A quoted identifier whose
    // name begins with "#" is a temporary table's; an unquoted "#" is a byte the lexer refuses, the
    // name running on through the tokens that touch it.
    const std::vector<SQLEngine::PSToken> tokens = SQLEngine::PSTokenScanner::ScanClosed(in_text);
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        const SQLEngine::PSToken& token = tokens[i];
        const char first = in_text[token.m_begin];
        if ((T_IDENTIFIER == token.m_kind) && ((first == '"') || (first == '`') || (first == '[')) &&
            (token.m_end - token.m_begin > 2) && (in_text[token.m_begin + 1] == '#'))
        {
            out_name = in_text.substr(token.m_begin + 1, token.m_end - token.m_begin - 2);
            out_isQuoted = true;
            return true;
        }
        if ((T_INVALID_CHAR == token.m_kind) && (first == '#'))
        {
            size_t end = token.m_end;
            for (size_t next = i + 1; (next < tokens.size()) && (tokens[next].m_begin == end) &&
                                      IsBareNamePart(in_text, tokens[next]);
                 ++next)
            {
                end = tokens[next].m_end;
            }
            out_name = in_text.substr(token.m_begin, end - token.m_begin);
            out_isQuoted = false;
            return true;
        }
    }
    return false;
}

bool DravoDataEngine::BeginsWithWith(const std::string& in_text)
{
    const std::vector<SQLEngine::PSToken> tokens = SQLEngine::PSTokenScanner::ScanClosed(in_text);
    return !tokens.empty() && (T_WITH == tokens.front().m_kind);
}

bool DravoDataEngine::ReadsSysEnvTable(SQLEngine::AENode* in_root)
{
    SQLEngine::AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        SQLEngine::AENode* node = walker.GetNext();
        if (SQLEngine::AE_NT_TABLE != node->GetNodeType())
        {
            continue;
        }
        korva_wstring schema;
        korva_wstring table;
        static_cast<SQLEngine::AETable*>(node)->GetTable()->GetSchemaName(schema);
        static_cast<SQLEngine::AETable*>(node)->GetTable()->GetTableName(table);
        if (schema.IsEqual(korva_wstring(SYS_ENV_SCHEMA), false) &&
            table.IsEqual(korva_wstring(SYS_ENV_TABLE), false))
        {
            return true;
        }
    }
    return false;
}

bool DravoDataEngine::ReadsTempTable(SQLEngine::AENode* in_root) const
{
    SQLEngine::AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        SQLEngine::AENode* node = walker.GetNext();
        if (SQLEngine::AE_NT_TABLE != node->GetNodeType())
        {
            continue;
        }
        korva_wstring table;
        static_cast<SQLEngine::AETable*>(node)->GetTable()->GetTableName(table);
        if (IsTempTable(table))
        {
            return true;
        }
    }
    return false;
}

void DravoDataEngine::LogPrepareFailure(const ErrorException& in_error)
{
    const std::string text = in_error.GetMessageText(m_statement.GetMessageSource(), "en-US").GetAsUTF8();
    m_log->LogInfo(NS, CLS, "Prepare", "%s", text.c_str());
}

DSI::IQueryExecutor* DravoDataEngine::Prepare(const korva_wstring& in_sql,
                                              const DSI::DSIPrepareOptions& in_options)
{
    m_log->LogFunctionEntrance(NS, CLS, "Prepare");
    const std::string label = m_settings.m_useNativeQuery ? "Incoming ZevoQL" : "Incoming SQL";
    DravoUtils::LogLongString(m_log, "", "", label.c_str(), in_sql.GetAsPlatformString(), Support::LOG_INFO,
                              ' ', false);

    std::string text = in_sql.GetAsUTF8();
    bool isCleaned = false;
    if (!text.empty())
    {
        text = BlankTrailingSemicolons(text, isCleaned);
    }
    // DEFAULT is a keyword: a text naming the schema bare cannot parse, so the engine's text has it
    // quoted before the one parse rather than after a failed one.
    const std::string engineText = (!m_settings.m_useNativeQuery && m_settings.m_fixUnquotedDefaultSchemaName)
                                       ? QuoteDefaultSchema(text)
                                       : text;
    m_sqlText = (isCleaned || (engineText != text)) ? DravoUtils::FromUTF8(engineText) : in_sql;

    if (m_settings.m_useNativeQuery)
    {
        // The statement keeps its markers for Zevo: a marker with values bound is refused.
        return new DravoQueryExecutor(DravoRoadText(text, DRAVO_ROAD_NATIVE), FindParameterMarkers(text),
                                      m_statement, m_settings);
    }

    // A statement on a "#" name is the engine's: sent to Zevo as written it would make, read or
    // drop a server table of that name instead of the session's temporary table.
    std::string tempName;
    bool isQuoted = false;
    const bool namesTempTable = FindOdbcTempTableName(text, tempName, isQuoted);
    if (namesTempTable && !isQuoted)
    {
        throw ErrorException(Support::DIAG_42000, DRAVO_COMPONENT_ID, korva_wstring("TempTableNameNotQuoted"),
                             {DravoUtils::FromUTF8(tempName)}, -1, -1);
    }
    if (engineText != text)
    {
        DravoUtils::LogLongString(m_log, "", "", (label + " (quoted default schema)").c_str(), engineText,
                                  Support::LOG_INFO, ' ', false);
    }
    if (DSI::IQueryExecutor* executor = PrepareInEngine(m_sqlText, namesTempTable))
    {
        return executor;
    }

    // The engine could not prepare it: the text goes to Zevo as written, cleaned up, with the
    // bound values written over its markers by the driver.
    text = RemoveCatalogQualifier(text);
    DravoUtils::LogLongString(m_log, "", "", (label + " (catalog name removed)").c_str(), text,
                              Support::LOG_INFO, ' ', false);
    // ODBC leaves escapes to the driver unless SQL_ATTR_NOSCAN is on: Zevo reads no braces.
    if (!in_options.m_isNoScan)
    {
        const std::string rewritten = DravoEscapeRewriter::Rewrite(text);
        if (rewritten != text)
        {
            text = rewritten;
            DravoUtils::LogLongString(m_log, "", "", (label + " (escapes replaced)").c_str(), text,
                                      Support::LOG_INFO, ' ', false);
        }
    }
    // ODBC's TOP is ZevoQL's LIMIT, and the name quote SQLGetInfo gives is '"' where ZevoQL's is
    // '`'. A TOP count's marker moves to the end and keeps its parameter number.
    std::vector<korva_uint16> markerNumbers;
    if (!in_options.m_isNoScan)
    {
        const std::string limited = DravoFallbackText::WriteTopAsLimit(text, markerNumbers);
        const std::string quoted = DravoFallbackText::WriteQuotedNames(limited);
        if (quoted != text)
        {
            text = quoted;
            DravoUtils::LogLongString(m_log, "", "", (label + " (TOP and quoted names as ZevoQL)").c_str(),
                                      text, Support::LOG_INFO, ' ', false);
        }
    }
    std::vector<size_t> markers = FindParameterMarkers(text);
    // Zevo reads a backslash in a literal as an escape and a doubled quote as two literals: each
    // literal is written as the translated road writes it, unless the text was to go as written.
    if (!in_options.m_isNoScan)
    {
        const std::string written = DravoEscapeRewriter::WriteStringLiterals(text, markers);
        if (written != text)
        {
            text = written;
            DravoUtils::LogLongString(m_log, "", "", (label + " (literals written as ZevoQL)").c_str(), text,
                                      Support::LOG_INFO, ' ', false);
        }
    }
    return new DravoQueryExecutor(DravoRoadText(text, DRAVO_ROAD_FALLBACK), markers, m_statement, m_settings,
                                  markerNumbers, DescribeMarkersByColumns(text, markers, markerNumbers));
}

std::vector<size_t> DravoDataEngine::FindParameterMarkers(const std::string& in_text)
{
    // Read past what the SQL lexer refuses (a vendor's own syntax, a name longer than the
    // engine's limit): the markers of a text the engine cannot take are found all the same.
    return SQLEngine::PSTokenScanner::FindMarkers(in_text);
}
} // namespace Dravo
} // namespace Korva
