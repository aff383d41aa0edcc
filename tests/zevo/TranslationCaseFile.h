// The text format of the translation cases: ODBC SQL in, the exact ZevoQL text(s) out.
// Blocks are separated by blank lines; "#" starts a comment line outside a block.
//
//   table default.t (a INTEGER, `x y` VARCHAR)  a table the cases of the file read: ODBC type
//                                               names, names in backquotes when they need it
//
//   translate                                  a statement the SQL engine translates
//   SELECT a FROM t WHERE a = ?                (one or more lines of SQL)
//   ----
//   SELECT ... WHERE ... = ?                   the text generated at prepare time
//   with 5                                     a parameter set: one value per marker, ", "
//   SELECT ... WHERE ... = 5                   between them: numbers, 'text' (quotes doubled),
//   with NULL                                  NULL; the next line is the text generated for
//   error DravoUnknownType                     the set, or "error <key>" when it is refused;
//   with DOUBLE:0.5                            a number bound as the SQL type named before the
//                                              colon, not the type registered for its marker
//
//   native <key>                               a statement the translation refuses with that
//   SELECT a FROM t EXCEPT SELECT a FROM t     error key: it goes to Zevo as written
//   ----                                       optionally, the text sent (its escapes replaced)
//   SELECT ... EXCEPT ...                      or "error <key>" when it cannot be sent
//
//   engine                                     a statement the SQL engine executes itself
//   SELECT * FROM ZEVO_SYSTEM.ZEVO_SYSTEM      (DDL, INSERT, the environment table)
//
// Generated texts may end in blanks: an expected line ending in " |" ends there, the bar left out.
#ifndef KORVA_TESTS_ZEVO_TRANSLATIONCASEFILE_H
#define KORVA_TESTS_ZEVO_TRANSLATIONCASEFILE_H

#include <optional>
#include <string>
#include <vector>

namespace Korva
{
namespace TranslationCases
{
// One parameter value as the case writes it; none is NULL.
typedef std::optional<std::string> CaseValue;

struct CaseColumn
{
    std::string m_name;
    // The ODBC type name as written, upper case, without a size (INTEGER, VARCHAR, DECIMAL...).
    std::string m_type;
};

struct CaseTable
{
    std::string m_schema;
    std::string m_name;
    std::vector<CaseColumn> m_columns;
};

// One parameter set and what it must give: a text, or the key of the error it raises.
struct CaseParameterSet
{
    std::vector<CaseValue> m_values;
    std::string m_text;
    std::string m_errorKey;
};

enum CaseRoad
{
    CASE_TRANSLATED,
    CASE_NATIVE,
    CASE_ENGINE
};

struct TranslationCase
{
    int m_line = 0;
    CaseRoad m_road = CASE_TRANSLATED;
    std::string m_sql;
    // The prepare-time text (translated road).
    std::string m_text;
    // The key of the refusal that sends the statement native.
    std::string m_errorKey;
    // A native case that names what is sent: m_text, or the key of the error that stops it.
    // Its block has a ---- line.
    bool m_hasNativeResult = false;
    bool m_hasNativeText = false;
    std::string m_nativeErrorKey;
    std::vector<CaseParameterSet> m_parameterSets;
};

struct TranslationCaseFile
{
    std::vector<CaseTable> m_tables;
    std::vector<TranslationCase> m_cases;
};

// Parses the text of a case file; a malformed block is an error naming its line.
TranslationCaseFile ParseTranslationCases(const std::string& in_text, std::string& out_error);

// Reads and parses a file; a missing file is an error.
TranslationCaseFile ReadTranslationCases(const std::string& in_path, std::string& out_error);

// The values of a "with" line; false when a quote is not closed or a value is empty.
bool ParseCaseValues(const std::string& in_text, std::vector<CaseValue>& out_values);

// The ".cases" files of a folder, sorted by name.
std::vector<std::string> ListTranslationCaseFiles(const std::string& in_folder);
} // namespace TranslationCases
} // namespace Korva

#endif
