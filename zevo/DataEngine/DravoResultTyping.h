// How the translated road types what the server computes rather than what the SQL engine would:
// ZevoQL divides numbers as doubles, types an integer literal as a signed integer, and a marker's value is
// written as a literal of the SQL type the application bound, which the server types as that literal. The
// result columns are then described by those types, so a value is never cut to fit a guess.
#ifndef KORVA_DRAVO_DRAVORESULTTYPING_H
#define KORVA_DRAVO_DRAVORESULTTYPING_H

#include "support/KorvaTypes.h"
#include "support/SharedPtr.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class DSIResultSetColumns;
class IParameterSource;
class IColumns;
} // namespace DSI

namespace SQLEngine
{
class AENode;
class AEParameter;
class AEQuery;
class DSIExtDataEngineContext;
} // namespace SQLEngine

namespace Dravo
{
class DravoResultTyping
{
public:
    // Types every integer literal that is an operand of +, -, * or / under in_root as ZevoQL does
    // (a signed INTEGER, or BIGINT beyond one), and the values above them again: integer
    // arithmetic with a literal stays integer, where the engine would make it a decimal.
    static void TypeIntegerLiteralsAsSigned(SQLEngine::AENode* in_root,
                                            SQLEngine::DSIExtDataEngineContext* in_context);

    // Types every quotient of two numbers under in_root as DOUBLE, and the values above them again.
    static void TypeDivisionsAsDouble(SQLEngine::AENode* in_root,
                                      SQLEngine::DSIExtDataEngineContext* in_context);

    // Gives markers the type of the application's binding: each that nothing beside it types,
    // and each operand of arithmetic bound to a wider number than the value beside it (a fraction
    // beside an integer); the values and set operations above them are typed again. in_sources
    // are the first set's, in parameter number order. True when a marker was retyped.
    static bool
    TypeMarkersByBinding(const std::vector<Support::SharedPtr<SQLEngine::AEParameter>>& in_parameters,
                         const std::vector<DSI::IParameterSource*>& in_sources,
                         SQLEngine::DSIExtDataEngineContext* in_context);

    // A result column that is a marker of an exact numeric binding keeps the binding's precision
    // and scale (the others take the driver's decimal description).
    static void KeepMarkerPrecision(SQLEngine::AEQuery* in_query, DSI::DSIResultSetColumns* io_columns);

    // For each result column of in_query, whether a marker's value may reach it: a marker in the
    // column's value, in a derived table or a scalar subquery the value reads, or in a set
    // operation's branch. A marker that is only compared (a condition) or counts rows reaches none.
    static std::vector<bool> FindMarkerFedColumns(SQLEngine::AEQuery* in_query);

    // Describes each column that in_fed marks as the server describes the executed text, where the
    // description made before the values were known would not hold the server's values (a number
    // of a wider kind, text for a number, a decimal of more digits): the prepared description has
    // only the marker's place to go by, the server the value's literal. A text column is at least
    // in_boundTextLength long. in_defaultScale is the scale the server's decimals without their own
    // precision and scale are described with; such a decimal tells nothing.
    static void DescribeAsExecuted(const std::vector<bool>& in_fed, DSI::IColumns& in_server,
                                   korva_uint32 in_boundTextLength, korva_int16 in_defaultScale,
                                   DSI::DSIResultSetColumns* io_columns);

    // For each result column, whether it is a decimal the statement computes (an expression, an
    // aggregate), which is described with the driver's own precision and scale before execution;
    // empty where no column is.
    static std::vector<bool> FindComputedDecimalColumns(DSI::DSIResultSetColumns& in_columns);

    // Gives each column that in_computed marks the server's precision and scale where the server
    // describes the executed text as a decimal of more fraction or whole digits than the
    // description made before execution (a decimal(30,15) column plus 1 has 15 places): its values
    // would be cut otherwise. A server's decimal without its own precision and scale (described
    // with in_defaultScale) tells nothing.
    static void WidenComputedDecimals(const std::vector<bool>& in_computed, DSI::IColumns& in_server,
                                      korva_int16 in_defaultScale, DSI::DSIResultSetColumns* io_columns);

private:
    // Asks the nodes above in_node to type themselves again, while types keep changing: values,
    // aggregates and set operations.
    static void RetypeAbove(SQLEngine::AENode* in_node, SQLEngine::DSIExtDataEngineContext* in_context);
};
} // namespace Dravo
} // namespace Korva

#endif
