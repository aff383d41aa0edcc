// What either Zevo client reads from a statement's text before it sends it: whether it only reads
// (and so may be written again on a new connection), whether it is a "set" or may change the
// session's schema, and the "use" that enters the connection's schema.
#ifndef KORVA_DRAVO_DRAVOSTATEMENTTEXT_H
#define KORVA_DRAVO_DRAVOSTATEMENTTEXT_H

#include <string>

namespace Korva
{
namespace Dravo
{
class DravoStatementText
{
public:
    // True for text that only reads (SELECT, WITH, SHOW, DESCRIBE, EXPLAIN, SET, USE), which may
    // safely run a second time after a lost connection; a WITH that leads a change is no read.
    static bool IsQuery(const std::string& in_statement);

    // Whether the statement is a "set" (any letter case, after blanks).
    static bool IsSetStatement(const std::string& in_statement);

    // The "set" statement that gives a server-side property its value in the session.
    static std::string SetStatement(const std::string& in_name, const std::string& in_value);

    // Whether a statement may change its session's schema: it holds the word "use" anywhere (a
    // comment before it, any letter case), which errs only towards one "use" more.
    static bool MayChangeSchema(const std::string& in_statement);

    // The environment schema (any letter case): no server has it, so no "use" enters it.
    static bool IsEnvironmentSchema(const std::string& in_schema);

    // The "use" statement that enters in_schema, its name quoted.
    static std::string UseStatement(const std::string& in_schema);
};
} // namespace Dravo
} // namespace Korva

#endif
