// The ZevoQL dialect of the SQL generator: backquoted identifiers, JOIN for inner and cross joins,
// COUNT(1), % for MOD, CONCAT for the concatenation of texts, CAST for CONVERT and CAST, date and
// time literals as UTC timestamps, LIMIT after the query, SELECT * kept for a plain one-table
// query, the values of dynamic parameters written into the text, and the detection of queries on
// the driver's environment table.
#ifndef KORVA_DRAVO_DRAVOSQLIZER_H
#define KORVA_DRAVO_DRAVOSQLIZER_H

#include "SQLEngine/Parser/PSLiteralType.h"
#include "support/AutoPtr.h"
#include "zevo/SQLizer/SQLizerBase.h"

#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class IParameterSource;
}

namespace SQLEngine
{
class PSRootParseNode;
}

namespace Dravo
{
class DravoMetadataCache;

extern const char* const DRAVO_JOIN_STR;
extern const char* const DRAVO_COUNT_STAR_AGGR_FUNCTION;
extern const char* const DRAVO_LIMIT_STR;
extern const char* const HQL_KEYWORD_CAST;

class DravoSQLizer : public SQLizer::SQLizerBase
{
public:
    // Takes over the parse tree (read only to decide on SELECT *); the tree, the log and the
    // metadata cache stay the caller's and must outlive the generator.
    DravoSQLizer(SQLEngine::AENode* in_root, Support::AutoPtr<SQLEngine::PSRootParseNode> in_parseTree,
                 Support::ILogger* in_log, DravoMetadataCache& in_metadataCache);
    ~DravoSQLizer() override;

    // Generates and logs the text ("?" for parameters at INFO; with the values only at TRACE).
    void Generate(std::string& out_text) override;

    // The sources of one parameter set, in parameter order; from now on their values are written
    // into the text. The vector must stay alive until the next Generate returns.
    void SetParamSources(std::vector<DSI::IParameterSource*>* in_sources);

    // Replaces the root that Generate visits and writes parameters as markers again.
    void SetRootNode(SQLEngine::AENode* in_root);

    // Writes the value of one parameter as ZevoQL writes a literal of its SQL type (NULL as the
    // keyword); in_number names the parameter in errors. The native road's statements with
    // markers take their values from here too.
    static void WriteParameterText(DSI::IParameterSource& in_source, korva_uint16 in_number,
                                   std::string& io_text);

    // from_utc_timestamp('<value>', 'UTC+00:00'): how ZevoQL writes a date, time or timestamp.
    static void AppendTimestampLiteral(const std::string& in_value, std::string& io_text);

    // The timestamp text a date, time or timestamp literal's value is written with; a value that
    // is not of the literal's type raises the strict parser's error.
    static std::string GetTimestampLiteralValue(SQLEngine::PSLiteralType in_type,
                                                const std::string& in_value);

    // The ZevoQL type a CAST to in_sqlType is written with; null for one it is not written for.
    static const char* GetCastTypeName(korva_int16 in_sqlType);

    // The statement reads the driver's environment table ZEVO_SYSTEM.ZEVO_SYSTEM; once set, it stays.
    bool IsSysEnvTableQuery() const { return m_isSysEnvTableQuery; }

    void HandleAdd(SQLEngine::AEAdd* in_node, std::string& io_text) override;
    void HandleCrossJoin(SQLEngine::AECrossJoin* in_node, std::string& io_text) override;
    void HandleTable(SQLEngine::AETable* in_node, std::string& io_text) override;
    void HandleCountStarAggrFunction(SQLEngine::AECountStarAggrFunction* in_node,
                                     std::string& io_text) override;
    void HandleLiteral(SQLEngine::AELiteral* in_node, std::string& io_text) override;
    void HandleParameter(SQLEngine::AEParameter* in_node, std::string& io_text) override;
    void HandleScalarFn(SQLEngine::AEScalarFn* in_node, std::string& io_text) override;
    void HandleExcept(SQLEngine::AEExcept* in_node, std::string& io_text) override;
    void HandleIntersect(SQLEngine::AEIntersect* in_node, std::string& io_text) override;

protected:
    void GenerateJoinOperator(SQLEngine::AEJoinType in_type, std::string& io_text) override;
    void GenerateSetQuantifier(SQLEngine::SESetQuantifier in_quantifier, std::string& io_text) override;
    void GenerateTopInternal2(SQLEngine::AEValueExpr* in_limit, SQLEngine::AEQueryOperation* in_operation,
                              bool in_isPercent, std::string& io_text) override;
    void GenerateTopLevelSelectList(SQLEngine::AEProject* in_node, std::string& io_text) override;
    bool IsExpandSyntheticQueryScopeSelectList(SQLEngine::AENode* in_node) override;
    void QuoteIdentifier(std::string& io_text) override;
    void RectifyBaseTableName(const std::string& in_schema, std::string& io_table) override;

    // Appends from_utc_timestamp('<value>', 'UTC+00:00').
    virtual void GenerateTimestampLiteral(const std::string& in_value, std::string& io_text);

private:
    bool CanTurnTopLevelSelectListToStar();
    void FindSysEnvTable();
    void WriteParameterValue(SQLEngine::AEParameter* in_node, std::string& io_text);

    Support::AutoPtr<SQLEngine::PSRootParseNode> m_parseTree;
    std::vector<DSI::IParameterSource*>* m_paramSources = nullptr;
    DravoMetadataCache* m_metadataCache;
    bool m_isParameterMode = false;
    bool m_isSysEnvTableQuery = false;
};
} // namespace Dravo
} // namespace Korva

#endif
