// SQL text as an application sends it on a Zevo connection, through what follows a successful parse:
// the algebraic-tree builder over a few declared tables, the ZevoQL generator, and, when the
// statement has markers, the generator again with a value for each. A refusal (the statement then
// goes native) is an answer; a crash, a leak or a hang is the fault.
#include "FuzzSupport.h"
#include "tests/zevo/TranslationBed.h"

#include <string>
#include <vector>

namespace
{
using Korva::TranslationCases::CaseColumn;
using Korva::TranslationCases::CaseTable;
using Korva::TranslationCases::CaseValue;

std::vector<CaseTable> FuzzTables()
{
    CaseTable wide{"default",
                   "t",
                   {{"a", "INTEGER"},
                    {"b", "VARCHAR"},
                    {"c", "DOUBLE"},
                    {"d", "DECIMAL"},
                    {"e", "DATE"},
                    {"f", "TIMESTAMP"},
                    {"g", "BIGINT"},
                    {"h", "WVARCHAR"},
                    {"i", "BINARY"},
                    {"j", "BIT"},
                    {"k", "SMALLINT"},
                    {"l", "REAL"}}};
    CaseTable narrow{"default", "u", {{"a", "INTEGER"}, {"b", "VARCHAR"}}};
    CaseTable other{"other", "v", {{"x", "TINYINT"}, {"y", "CHAR"}}};
    return {wide, narrow, other};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static TranslationBed::TranslationWorld* s_world = []
    {
        TranslationBed::TranslationWorld* world = new TranslationBed::TranslationWorld();
        world->SetTables(FuzzTables());
        return world;
    }();

    const std::string sql(reinterpret_cast<const char*>(in_data), in_size);
    const TranslationBed::Translation translation = s_world->Translate(sql);
    if (!translation.m_parameterTypes.empty() &&
        (Korva::TranslationCases::CASE_TRANSLATED == translation.m_road))
    {
        // One set of small values, as text where the marker is text: each marker is written into
        // the generated text once more.
        std::vector<CaseValue> set;
        for (korva_int16 type : translation.m_parameterTypes)
        {
            const bool isText = (SQL_CHAR == type) || (SQL_VARCHAR == type) || (SQL_LONGVARCHAR == type) ||
                                (SQL_WCHAR == type) || (SQL_WVARCHAR == type) || (SQL_WLONGVARCHAR == type);
            set.emplace_back(isText ? std::string("'it''s'") : std::string("1"));
        }
        s_world->Translate(sql, {set});
    }
    return 0;
}
