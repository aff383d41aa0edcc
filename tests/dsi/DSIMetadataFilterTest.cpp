/*
 * Checks how catalog filters decide whether a source row is kept, which filters the factory builds
 * for a metadata table id, and which arguments the restriction generator hands on to the data
 * source. A filter owns a cell: a test writes a value into that cell and then calls Filter(), so
 * the cell must be filled before each question. The factory tests run Make, which fills the
 * fixture's m_filters, and then describe the list as a short string. The restriction tests pass
 * the same id and arguments to Make and then to Restrictions, because the generator reads the
 * filters together with the arguments. Filters made by the factory belong to the fixture and are
 * deleted with it.
 */
#include "dsi/Catalog/DSIMetadataFilterFactory.h"
#include "dsi/Catalog/DSIMetadataRestrictionGenerator.h"
#include "dsi/Catalog/IDMetadataFilter.h"
#include "dsi/Catalog/OAMetadataFilter.h"
#include "dsi/Catalog/PVMetadataFilter.h"
#include "dsi/Catalog/SmallIntMetadataFilter.h"
#include "dsi/Catalog/VLMetadataFilter.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/WideStringConverter.h"

#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Korva;
using namespace Korva::DSI;
using Korva::Support::korva_wstring;
using Korva::Support::Variant;

namespace
{
// As a filter value this means no restriction: the tests below expect such a filter to let any
// text through.
const korva_wstring NUL; // the null string

// Owns the filters that Make produces. Filters that a test declares as locals are not in m_filters
// and end with their scope.
class FilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before each test, while the factory instance is static and can already be there
        // from an earlier one. It is therefore created only when the pointer is still null.
        InstallTypeSingletons();
        if (nullptr == Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance)
        {
            Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
        }
    }

    ~FilterTest() override
    {
        // Frees whatever is still listed. A test that deletes filters itself has to clear the
        // vector as well, or they would be deleted a second time here.
        for (DSIMetadataFilter* filter : m_filters)
        {
            delete filter;
        }
    }

    // Writes the text into the filter's cell as the source would, then asks the filter.
    static bool Passes(const DSIMetadataFilter& in_filter, const char* in_cell)
    {
        // The cell belongs to the filter, so writing through this pointer changes what Filter()
        // sees even though the filter is passed as const.
        Support::SqlData* cell = in_filter.GetSqlData();
        Support::WideStringConverter converter;
        korva_wstring text(in_cell);
        // The text is converted to the encoding the cell's own metadata names, so the length has
        // to be measured in that encoding and not in characters of the source literal. In UTF-8,
        // for example, an e-acute takes two bytes.
        Support::EncodingType encoding = cell->GetMetadata()->GetEncoding();
        korva_int32 length = converter.GetLengthAsEncoding(text, encoding);
        // The length is set before the buffer is fetched, so the pointer written through is the
        // one the cell gives out for this length.
        cell->SetLength(static_cast<korva_uint32>(length));
        // With length zero there is nothing to convert and the buffer is left alone. The cell then
        // holds a text of no characters, not NULL, because the null flag is cleared below.
        if (length > 0)
        {
            bool truncated = false;
            converter.ConvertFromWString(text, cell->GetBuffer(), length, encoding, truncated);
        }
        cell->SetNull(false);
        return in_filter.Filter();
    }

    // The value is copied into the buffer even when in_isNull is set, so the null flag alone makes
    // the difference. The cell must belong to a filter over a 16-bit column, since exactly two
    // bytes are written.
    static bool PassesInt(const DSIMetadataFilter& in_filter, korva_int16 in_value, bool in_isNull = false)
    {
        Support::SqlData* cell = in_filter.GetSqlData();
        std::memcpy(cell->GetBuffer(), &in_value, sizeof(in_value));
        cell->SetNull(in_isNull);
        return in_filter.Filter();
    }

    // Takes a plain integer so that ids without an enumerator, such as 15, can be tried too. The
    // escape is a backslash and the quote a double quote for each test that goes through here. The
    // filters land in m_filters, so a test that wants a fresh list has to delete and clear the old
    // one first.
    void Make(korva_int32 in_id, std::vector<Variant> in_arguments, bool in_isMetadataId,
              bool in_isODBCV3 = true)
    {
        DSIMetadataFilterFactory::PopulateDSIMetadataFilterList(
            in_arguments, static_cast<DSIMetadataTableID>(in_id), korva_wstring("\\"), korva_wstring("\""),
            in_isMetadataId, in_isODBCV3, m_filters);
    }

    // One letter per filter (I, P, O, V, S) followed by its tag.
    std::string Kinds() const
    {
        std::string kinds;
        for (DSIMetadataFilter* filter : m_filters)
        {
            // The letter comes from the dynamic type of the filter. A filter of a class not listed
            // gives '?', which appears in no expected string and so fails the comparison.
            char kind = dynamic_cast<IDMetadataFilter*>(filter)         ? 'I'
                        : dynamic_cast<PVMetadataFilter*>(filter)       ? 'P'
                        : dynamic_cast<OAMetadataFilter*>(filter)       ? 'O'
                        : dynamic_cast<VLMetadataFilter*>(filter)       ? 'V'
                        : dynamic_cast<SmallIntMetadataFilter*>(filter) ? 'S'
                                                                        : '?';
            // The blank goes in front of each entry except the first. Two pattern filters with
            // tags 0 and 1 give "P0 P1", so both the order and the number of filters are compared.
            kinds += (kinds.empty() ? "" : " ") + std::string(1, kind) + std::to_string(filter->GetTag());
        }
        return kinds;
    }

    // Uses whatever Make left in m_filters, so Make has to run first with the same id and
    // arguments if the id has filters. With in_frameworkFilters true, a filter that needs pattern
    // or list matching is not passed on as a restriction; with false it is, in its original text.
    DSIMetadataRestrictions Restrictions(korva_int32 in_id, const std::vector<Variant>& in_arguments,
                                         bool in_frameworkFilters)
    {
        DSIMetadataRestrictions restrictions;
        DSIMetadataRestrictionGenerator generator(restrictions, in_frameworkFilters);
        generator.PopulateDSIInputFilterMap(static_cast<DSIMetadataTableID>(in_id), in_arguments, m_filters);
        return restrictions;
    }

    // Raw owning pointers: clearing the vector alone would leak the filters.
    std::vector<DSIMetadataFilter*> m_filters;
};

TEST_F(FilterTest, IdentifiersIgnoreAsciiCaseAndUnquote)
{
    // The quotes are removed but the name is still compared without regard to ASCII case. Blanks
    // inside it count: one blank matches one, not two.
    IDMetadataFilter quoted(korva_wstring("\"My Table\""), korva_wstring("\""), DSI_TABLE_NAME_COLUMN_TAG,
                            true);
    EXPECT_TRUE(Passes(quoted, "my table"));
    EXPECT_FALSE(Passes(quoted, "my  table"));

    // Blanks at the end of the argument are dropped, so "mytab   " equals MYTAB, while blanks in
    // front stay part of the name.
    IDMetadataFilter trailing(korva_wstring("mytab   "), korva_wstring("\""), DSI_TABLE_NAME_COLUMN_TAG,
                              true);
    EXPECT_TRUE(Passes(trailing, "MYTAB"));
    IDMetadataFilter leading(korva_wstring("   mytab"), korva_wstring("\""), DSI_TABLE_NAME_COLUMN_TAG, true);
    EXPECT_FALSE(Passes(leading, "MYTAB"));

    // One quote only: kept.
    IDMetadataFilter single(korva_wstring("\"abc"), korva_wstring("\""), DSI_TABLE_NAME_COLUMN_TAG, true);
    korva_wstring value;
    // The filter value is the upper-cased form used for comparing, which makes it possible to see
    // that the lone quote was not stripped.
    single.GetStringFilterValue(value);
    EXPECT_EQ(korva_wstring("\"ABC"), value);

    IDMetadataFilter null(NUL, korva_wstring("\""), DSI_TABLE_NAME_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(null, "anything"));
}

TEST_F(FilterTest, UpperCasingTouchesOnlyAsciiLetters)
{
    // UTF-8 bytes of e-acute must survive: a locale toupper could rewrite them.
    IDMetadataFilter filter(korva_wstring(L"caf\u00e9"), korva_wstring("\""), DSI_TABLE_NAME_COLUMN_TAG,
                            true);
    korva_wstring value;
    filter.GetStringFilterValue(value);
    EXPECT_EQ(korva_wstring(L"CAF\u00e9"), value);
    // The bytes c3 a9 are the small e-acute and c3 89 the capital one. The letters C, A and F
    // fold, the accented letter does not, so the second cell is a different name.
    EXPECT_TRUE(Passes(filter, "Caf\xc3\xa9"));
    EXPECT_FALSE(Passes(filter, "CAF\xc3\x89"));
}

TEST_F(FilterTest, OrdinaryArgumentsCompareExactly)
{
    // No folding and no trimming here, unlike the identifier filter: case and a trailing blank
    // both make the texts differ.
    OAMetadataFilter sales(korva_wstring("Sales"), DSI_CATALOG_NAME_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(sales, "Sales"));
    EXPECT_FALSE(Passes(sales, "SALES"));
    EXPECT_FALSE(Passes(sales, "Sales "));
    OAMetadataFilter empty(korva_wstring(""), DSI_CATALOG_NAME_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(empty, ""));
    EXPECT_FALSE(Passes(empty, "x"));
    OAMetadataFilter null(NUL, DSI_CATALOG_NAME_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(null, "anything"));
}

TEST_F(FilterTest, PatternsMatchWithLikeAndEscape)
{
    // Wildcards are honoured but case still counts, so ORD% takes ORDERS and refuses orders.
    PVMetadataFilter pattern(korva_wstring("ORD%"), korva_wstring("\\"), DSI_TABLE_NAME_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(pattern, "ORDERS"));
    EXPECT_FALSE(Passes(pattern, "orders"));
    PVMetadataFilter underscore(korva_wstring("A_C"), korva_wstring("\\"), DSI_TABLE_NAME_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(underscore, "ABC"));
    EXPECT_FALSE(Passes(underscore, "ABBC"));
    // The C++ literal stands for the five characters A\_C. The escaped underscore matches only an
    // underscore, so ABC no longer passes as it did for A_C.
    PVMetadataFilter escaped(korva_wstring("A\\_C"), korva_wstring("\\"), DSI_TABLE_NAME_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(escaped, "A_C"));
    EXPECT_FALSE(Passes(escaped, "ABC"));
}

TEST_F(FilterTest, SearchPatternDetection)
{
    const korva_wstring backslash("\\");
    EXPECT_FALSE(PVMetadataFilter(korva_wstring("ORDERS"), backslash, DSI_TABLE_NAME_COLUMN_TAG, true)
                     .HasSearchPattern());
    // An escape character alone is enough to count as a pattern, even before an ordinary letter.
    // The text then is not known to be its own exact value.
    EXPECT_TRUE(PVMetadataFilter(korva_wstring("ORD\\ERS"), backslash, DSI_TABLE_NAME_COLUMN_TAG, true)
                    .HasSearchPattern());
    EXPECT_TRUE(PVMetadataFilter(korva_wstring("OR_"), backslash, DSI_TABLE_NAME_COLUMN_TAG, true)
                    .HasSearchPattern());
    EXPECT_TRUE(PVMetadataFilter(korva_wstring("ORDERS"), korva_wstring(""), DSI_TABLE_NAME_COLUMN_TAG, true)
                    .HasSearchPattern());
    // A null argument holds no text to search, so it is not a pattern.
    EXPECT_FALSE(PVMetadataFilter(NUL, backslash, DSI_TABLE_NAME_COLUMN_TAG, true).HasSearchPattern());
}

TEST_F(FilterTest, TableTypeLists)
{
    const korva_wstring quote("\"");
    // A lone percent sign and a null argument both mean all table types.
    for (const korva_wstring& all : {korva_wstring("%"), NUL})
    {
        VLMetadataFilter filter(all, quote, DSI_TABLE_TYPE_COLUMN_TAG, true);
        EXPECT_TRUE(Passes(filter, "ANYTHING"));
    }
    // The all-types test looks at the argument before blanks are removed. " % " fails it and
    // becomes a list with one literal entry, so only a cell holding exactly % passes.
    VLMetadataFilter blanks(korva_wstring(" % "), quote, DSI_TABLE_TYPE_COLUMN_TAG, true);
    EXPECT_FALSE(Passes(blanks, "TABLE"));
    EXPECT_TRUE(Passes(blanks, "%"));

    // Entries may be wrapped in single quotes although the quote given to the filter is a double
    // quote. The blank after the comma is ignored and case does not count, but the whole type name
    // has to match: TABLE does not take SYSTEM TABLE.
    VLMetadataFilter quoted(korva_wstring("'TABLE', 'VIEW'"), quote, DSI_TABLE_TYPE_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(quoted, "table"));
    EXPECT_TRUE(Passes(quoted, "VIEW"));
    EXPECT_FALSE(Passes(quoted, "SYSTEM TABLE"));

    // Two commas in a row leave an entry of no characters between them, and that entry is kept and
    // matched.
    VLMetadataFilter gaps(korva_wstring("table,,view"), quote, DSI_TABLE_TYPE_COLUMN_TAG, true);
    EXPECT_TRUE(Passes(gaps, ""));
    EXPECT_TRUE(Passes(gaps, "VIEW"));

    std::vector<korva_wstring> pieces;
    // Blanks are trimmed from the ends of the whole list before splitting, not from each piece. "
    // a, b," becomes "a, b,", which splits into "a", " b" with its blank, and a last piece of no
    // characters after the final comma.
    VLMetadataFilter::TrimBlanksAndParseCommaSeperatedStringForTableType(korva_wstring(" a, b,"), pieces);
    ASSERT_EQ(3u, pieces.size());
    EXPECT_EQ(korva_wstring("a"), pieces[0]);
    EXPECT_EQ(korva_wstring(" b"), pieces[1]);
    EXPECT_EQ(korva_wstring(""), pieces[2]);
}

TEST_F(FilterTest, SmallIntegersAndScope)
{
    // For the scope tag the argument is a minimum: with 1, the cells 1 and 2 pass and 0 does not.
    // A NULL scope passes too, even with 0 in the buffer.
    SmallIntMetadataFilter scope(DSI_SCOPE_COLUMN_TAG, 1);
    EXPECT_TRUE(PassesInt(scope, 1));
    EXPECT_TRUE(PassesInt(scope, 2));
    EXPECT_TRUE(PassesInt(scope, 0, true));
    EXPECT_FALSE(PassesInt(scope, 0));
    // For the data type tag the comparison is plain equality.
    SmallIntMetadataFilter type(DSI_DATA_TYPE_COLUMN_TAG, 4);
    EXPECT_TRUE(PassesInt(type, 4));
    EXPECT_FALSE(PassesInt(type, 5));
}

// One call of the factory and the filter list it has to give, written in the notation of Kinds().
struct FactoryCase
{
    korva_int32 id;
    bool metadataId;
    bool odbc3;
    const char* kinds;
};

const FactoryCase FACTORY_CASES[] = {
    {0, false, true, "P0 P1 P2 V3"},
    {0, false, false, "O0 P1 P2 V3"},
    {0, true, true, "I0 I1 I2 V3"},
    {1, false, true, ""},
    {2, true, true, ""},
    {3, false, true, ""},
    {4, false, true, "O0 P1 P2"},
    {4, true, true, "I0 I1 I2"},
    {5, false, true, "O0 P1 P2 P10"},
    {5, true, true, "I0 I1 I2 I10"},
    {6, false, true, "O0 O1 O2 P10"},
    {7, false, true, "O29 O30 O31 O34 O35 O36"},
    {7, true, true, "I29 I30 I31 I34 I35 I36"},
    {8, false, true, "O29 O30 O31"},
    {9, false, true, "O0 O1 O2 S65"},
    {9, true, true, "I0 I1 I2 S65"},
    {10, false, true, "O0 O1 O2"},
    {11, false, true, "O0 P1 P5"},
    {12, false, true, "O0 P1 P5 P10"},
    {12, true, false, "I0 I1 I5 I10"},
    {13, false, true, "S15"},
    {14, false, true, "P0 P1"},
    {14, true, true, "I0 I1"},
};

class FilterFactory : public FilterTest, public ::testing::WithParamInterface<FactoryCase>
{
};

TEST_P(FilterFactory, KindsAndTags)
{
    const FactoryCase& c = GetParam();
    // Six text arguments where texts are read, small integers where integers are.
    std::vector<Variant> arguments(6, Variant(korva_wstring("X")));
    if (9 == c.id)
    {
        // Id 9 has small integers at positions 0, 4 and 5. Only position 4, the scope, gets a
        // filter (S65).
        arguments[0] = Variant(static_cast<short>(1));
        arguments[4] = Variant(static_cast<short>(0));
        arguments[5] = Variant(static_cast<short>(1));
    }
    if (13 == c.id)
    {
        // The type must not be 0 here, since 0 asks for all types and makes no filter.
        arguments[0] = Variant(static_cast<short>(4));
    }
    Make(c.id, arguments, c.metadataId, c.odbc3);
    EXPECT_EQ(c.kinds, Kinds());
}

INSTANTIATE_TEST_SUITE_P(EveryFunction, FilterFactory, ::testing::ValuesIn(FACTORY_CASES));

TEST_F(FilterTest, AllTypesMakesNoTypeFilterAndBadIdsAreRejected)
{
    Make(13, {Variant(static_cast<short>(0))}, false);
    EXPECT_TRUE(m_filters.empty());
    try
    {
        // 14 is the highest id in use, so 15 is the first one to be refused.
        Make(15, {}, false);
        FAIL() << "no exception";
    }
    catch (const DSIException& e)
    {
        EXPECT_EQ(korva_wstring("InvalidMetadataTableID"), e.GetMessageKeyOrText());
        // Asserted, not merely expected, because the next line indexes the list.
        ASSERT_EQ(1u, e.GetMessageParams().size());
        EXPECT_EQ(korva_wstring("15"), e.GetMessageParams()[0]);
    }
}

// Wraps each text in a Variant in the order given; the position decides which argument it is. NUL
// stays a null text inside its Variant.
std::vector<Variant> Texts(std::initializer_list<korva_wstring> in_texts)
{
    std::vector<Variant> arguments;
    for (const korva_wstring& text : in_texts)
    {
        arguments.push_back(Variant(text));
    }
    return arguments;
}

TEST_F(FilterTest, RestrictionsOfSQLTables)
{
    std::vector<Variant> arguments =
        Texts({korva_wstring("CAT"), korva_wstring("SALES%"), NUL, korva_wstring("'TABLE', 'VIEW'")});
    Make(0, arguments, false);
    // The framework does the matching, so only the exact catalog is handed on. SALES% holds a
    // wildcard, the type list is not a single value, and the null table name restricts nothing.
    DSIMetadataRestrictions filtering = Restrictions(0, arguments, true);
    EXPECT_EQ(1u, filtering.size());
    EXPECT_EQ(korva_wstring("CAT"), filtering[DSI_CATALOG_NAME_COLUMN_TAG]);

    // Without framework filtering the source has to apply everything itself, so the pattern and
    // the type list are added in their original text. The null table name is still left out, which
    // makes three.
    DSIMetadataRestrictions trusting = Restrictions(0, arguments, false);
    EXPECT_EQ(3u, trusting.size());
    EXPECT_EQ(korva_wstring("SALES%"), trusting[DSI_SCHEMA_NAME_COLUMN_TAG]);
    EXPECT_EQ(korva_wstring("'TABLE', 'VIEW'"), trusting[DSI_TABLE_TYPE_COLUMN_TAG]);
}

TEST_F(FilterTest, RestrictionsOfExactPatternsAndIdentifiers)
{
    // With ODBC 3 these are pattern arguments, but SALES holds neither wildcard nor escape. It
    // therefore has one exact meaning and can be handed on although the framework filters.
    std::vector<Variant> arguments = Texts({NUL, korva_wstring("SALES"), korva_wstring(""), NUL});
    Make(0, arguments, false);
    DSIMetadataRestrictions restrictions = Restrictions(0, arguments, true);
    EXPECT_EQ(2u, restrictions.size());
    EXPECT_EQ(korva_wstring("SALES"), restrictions[DSI_SCHEMA_NAME_COLUMN_TAG]);
    EXPECT_EQ(korva_wstring(""), restrictions[DSI_TABLE_NAME_COLUMN_TAG]);

    // The second Make needs an empty list. Deleting has to be followed by clear(), because the
    // destructor walks the same vector.
    for (DSIMetadataFilter* filter : m_filters)
    {
        delete filter;
    }
    m_filters.clear();
    arguments = Texts({NUL, NUL, korva_wstring("\"orders\""), NUL});
    Make(0, arguments, true);
    restrictions = Restrictions(0, arguments, true);
    EXPECT_EQ(1u, restrictions.size());
    // The restriction is the identifier as the filter normalised it, unquoted and upper-cased, not
    // the argument "orders" with its quotes.
    EXPECT_EQ(korva_wstring("ORDERS"), restrictions[DSI_TABLE_NAME_COLUMN_TAG]);
}

TEST_F(FilterTest, RestrictionsOfArgumentsWithoutFilters)
{
    // In order: identifier type, catalog, schema, table, scope, nullable. The first and last have
    // no filter, yet they must reach the source.
    std::vector<Variant> special = {
        Variant(static_cast<short>(1)), Variant(korva_wstring("C")),    Variant(NUL),
        Variant(korva_wstring("T")),    Variant(static_cast<short>(0)), Variant(static_cast<short>(1))};
    Make(9, special, false);
    DSIMetadataRestrictions restrictions = Restrictions(9, special, true);
    // Small integers are handed on as decimal text.
    EXPECT_EQ(korva_wstring("1"), restrictions[DSI_IDENTIFIER_TYPE_ARGUMENT_TAG]);
    EXPECT_EQ(korva_wstring("1"), restrictions[DSI_NULLABLE_ARGUMENT_TAG]);
    EXPECT_EQ(korva_wstring("0"), restrictions[DSI_SCOPE_COLUMN_TAG]);
    // The null schema leaves no entry at all, as opposed to an entry holding a null text.
    EXPECT_EQ(0u, restrictions.count(DSI_SCHEMA_NAME_COLUMN_TAG));

    for (DSIMetadataFilter* filter : m_filters)
    {
        delete filter;
    }
    m_filters.clear();
    // Three texts give filters; the unique and reserved numbers do not. All five are still
    // expected as restrictions.
    std::vector<Variant> statistics = {Variant(korva_wstring("C")), Variant(korva_wstring("S")),
                                       Variant(korva_wstring("T")), Variant(static_cast<short>(0)),
                                       Variant(static_cast<short>(1))};
    Make(10, statistics, false);
    restrictions = Restrictions(10, statistics, true);
    EXPECT_EQ(5u, restrictions.size());
    EXPECT_EQ(korva_wstring("0"), restrictions[DSI_UNIQUE_ARGUMENT_TAG]);
    EXPECT_EQ(korva_wstring("1"), restrictions[DSI_RESERVED_ARGUMENT_TAG]);
    EXPECT_EQ(korva_wstring("T"), restrictions[DSI_TABLE_NAME_COLUMN_TAG]);

    // Schemas only: the catalog goes in even when null.
    for (DSIMetadataFilter* filter : m_filters)
    {
        delete filter;
    }
    m_filters.clear();
    // No Make is needed: id 2 has no filters and the list has just been emptied.
    DSIMetadataRestrictions schemas = Restrictions(2, Texts({NUL, NUL, NUL, NUL}), true);
    ASSERT_EQ(1u, schemas.count(DSI_CATALOG_NAME_COLUMN_TAG));
    EXPECT_EQ(NUL, schemas[DSI_CATALOG_NAME_COLUMN_TAG]);
}

TEST_F(FilterTest, ANullFilterIsRejected)
{
    DSIMetadataRestrictions restrictions;
    DSIMetadataRestrictionGenerator generator(restrictions, true);
    // Built by hand and kept local, since the generator is to meet a null entry without the
    // fixture's list being involved.
    std::vector<DSIMetadataFilter*> filters = {nullptr};
    try
    {
        generator.PopulateDSIInputFilterMap(DSI_TABLES_METADATA, {}, filters);
        FAIL() << "no exception";
    }
    catch (const DSIException& e)
    {
        EXPECT_EQ(korva_wstring("InvalidFilterInMetadataRestrictionGenerator"), e.GetMessageKeyOrText());
    }
}
} // namespace
