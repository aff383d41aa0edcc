// Renders parse trees as Transact-SQL: the SQL-92 text, with functions Transact-SQL lacks in the
// ODBC function escape, CONVERT in Transact-SQL's argument order and type names, and "+" for
// concatenation.
#ifndef KORVA_SQLENGINE_PSTRANSACTSQLGENERATOR_H
#define KORVA_SQLENGINE_PSTRANSACTSQLGENERATOR_H

#include "sqlengine/Parser/PSSql92Generator.h"

namespace Korva
{
namespace SQLEngine
{
class PSTransactSqlGenerator : public PSSql92Generator
{
public:
    PSTransactSqlGenerator();

    ~PSTransactSqlGenerator() override;

    // The call as written, or between "{FN" and "}" for a function Transact-SQL does not know.
    Support::korva_wstring GenerateScalarFn(PSNonTerminalParseNode* in_node) override;

    // "CONVERT (type, value)" with the ODBC type name mapped.
    Support::korva_wstring GenerateConvertScalarFn(PSNonTerminalParseNode* in_node) override;

    // Transact-SQL concatenates with "+".
    Support::korva_wstring GenerateConcat(PSNonTerminalParseNode* in_node) override;
};

// True when the function must be written in the ODBC escape form; the case does not matter.
bool IsUnRecognizedTransactFn(const Support::korva_wstring& in_name);

// The Transact-SQL type for an ODBC SQL type name in any case; "InvalidSqlDataTypeSpecified"
// for a name without one.
const Support::korva_wstring& GetMappedTransactType(const Support::korva_wstring& in_name);

} // namespace SQLEngine
} // namespace Korva

#endif
