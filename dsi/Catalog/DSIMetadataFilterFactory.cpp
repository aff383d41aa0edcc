/*
 * Builds the row filters of one catalog call from its positional arguments.
 * PopulateDSIMetadataFilterList() picks a maker by table id; most makers hold a small table of
 * argument position, kind and output column tag, which MakeTextFilters() walks to create one
 * filter per entry. Append() is the way into the list for every filter made here. The positions
 * are a contract with the caller: the argument vector must hold each one a maker reads, since at()
 * throws std::out_of_range otherwise. Filters appended before a throw stay in the list for its
 * holder to delete.
 */
#include "dsi/Catalog/DSIMetadataFilterFactory.h"

#include "dsi/Catalog/IDMetadataFilter.h"
#include "dsi/Catalog/OAMetadataFilter.h"
#include "dsi/Catalog/PVMetadataFilter.h"
#include "dsi/Catalog/SmallIntMetadataFilter.h"
#include "dsi/Catalog/VLMetadataFilter.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::Variant;

namespace
{
// How one text argument is filtered when the metadata id is off; with it on every text
// argument is an identifier.
enum Kind
{
    // Built from the value alone, without the escape or the quote string.
    OA,
    // The one kind that is given the escape string.
    PV
};

// One row of a maker's table: which argument to read, how to filter it and which output column it
// restricts. A wrong tag would still compile but test the argument against another column's cells.
struct TextArgument
{
    // Zero-based index into the call's argument vector, not the row's place in the table; the
    // special columns table starts at 1.
    size_t m_position;
    // Has no effect while the metadata id is on.
    Kind m_kind;
    DSIOutputMetadataColumnTag m_tag;
};

// Every text cell is wide.
constexpr bool WIDE = true;

// Takes ownership of in_filter at once and passes it to the list. push_back may throw while
// growing the vector, and until it has succeeded nothing else would delete the filter.
void Append(DSIMetadataFilter* in_filter, std::vector<DSIMetadataFilter*>& io_filters)
{
    ScopeGuard undo([in_filter]() { delete in_filter; });
    io_filters.push_back(in_filter);
    // Must come after push_back: dismissed earlier, a failed push_back would leak the filter; not
    // dismissed at all, the list would keep a pointer to a deleted one.
    undo.Dismiss();
}

// Makes one filter per table row, in table order, and appends it before the next is made. If row 2
// throws, the filters of rows 0 and 1 are already in io_filters and none is left without an owner.
void MakeTextFilters(const std::vector<Variant>& in_arguments, const TextArgument* in_specs, size_t in_count,
                     const korva_wstring& in_escape, const korva_wstring& in_quote, bool in_isMetadataId,
                     std::vector<DSIMetadataFilter*>& io_filters)
{
    for (size_t i = 0; i < in_count; ++i)
    {
        const TextArgument& spec = in_specs[i];
        const korva_wstring& value = in_arguments.at(spec.m_position).GetWStringValue();
        DSIMetadataFilter* filter = nullptr;
        // Tested before the kind, so it overrides the table. A PV row and an OA row both give an
        // IDMetadataFilter when the flag is set; otherwise they give a PVMetadataFilter and an
        // OAMetadataFilter.
        if (in_isMetadataId)
        {
            filter = new IDMetadataFilter(value, in_quote, spec.m_tag, WIDE);
        }
        else if (PV == spec.m_kind)
        {
            filter = new PVMetadataFilter(value, in_escape, spec.m_tag, WIDE);
        }
        else
        {
            filter = new OAMetadataFilter(value, spec.m_tag, WIDE);
        }
        Append(filter, io_filters);
    }
}

// Takes the row count from the array's type, so adding a row to a maker's table needs no second
// edit. The call inside passes N as an extra argument and therefore selects the overload above
// instead of recursing.
template <size_t N>
void MakeTextFilters(const std::vector<Variant>& in_arguments, const TextArgument (&in_specs)[N],
                     const korva_wstring& in_escape, const korva_wstring& in_quote, bool in_isMetadataId,
                     std::vector<DSIMetadataFilter*>& io_filters)
{
    MakeTextFilters(in_arguments, in_specs, N, in_escape, in_quote, in_isMetadataId, io_filters);
}
} // namespace

// Appends to io_filters without clearing it, so the caller decides whether the list starts empty.
// The escape string goes only to makers whose tables have PV rows, and the ODBC version only to
// the SQLTables maker, the one whose table depends on it.
void DSIMetadataFilterFactory::PopulateDSIMetadataFilterList(const std::vector<Variant>& in_arguments,
                                                             DSIMetadataTableID in_tableId,
                                                             const korva_wstring& in_escape,
                                                             const korva_wstring& in_quote,
                                                             bool in_isMetadataId, bool in_isODBCV3,
                                                             std::vector<DSIMetadataFilter*>& io_filters)
{
    switch (static_cast<korva_uint32>(in_tableId))
    {
    case DSI_TABLES_METADATA:
        MakeFiltersForTablesMetadata(in_arguments, in_escape, in_quote, in_isMetadataId, in_isODBCV3,
                                     io_filters);
        break;
    // These need no row filters. The catalog argument of DSI_SCHEMAONLY_METADATA still reaches the
    // row source, because DSIMetadataRestrictionGenerator writes it into the restriction map
    // itself.
    case DSI_CATALOGONLY_METADATA:
    case DSI_SCHEMAONLY_METADATA:
    case DSI_TABLETYPEONLY_METADATA:
        break;
    case DSI_TABLE_PRIVILEGES_METADATA:
        MakeFiltersForTablePrivilegesMetadata(in_arguments, in_escape, in_quote, in_isMetadataId, io_filters);
        break;
    case DSI_COLUMNS_METADATA:
        MakeFiltersForColumnsMetadata(in_arguments, in_escape, in_quote, in_isMetadataId, io_filters);
        break;
    case DSI_COLUMN_PRIVILEGES_METADATA:
        MakeFiltersForColumnPrivilegesMetadata(in_arguments, in_escape, in_quote, in_isMetadataId,
                                               io_filters);
        break;
    case DSI_FOREIGN_KEYS_METADATA:
        MakeFiltersForForeignKeysMetadata(in_arguments, in_quote, in_isMetadataId, io_filters);
        break;
    case DSI_PRIMARY_KEYS_METADATA:
        MakeFiltersForPrimaryKeysMetadata(in_arguments, in_quote, in_isMetadataId, io_filters);
        break;
    case DSI_SPECIAL_COLUMNS_METADATA:
        MakeFiltersForSpecialColumnsMetadata(in_arguments, in_quote, in_isMetadataId, io_filters);
        break;
    case DSI_STATISTICS_METADATA:
        MakeFiltersForStatisticsMetadata(in_arguments, in_quote, in_isMetadataId, io_filters);
        break;
    case DSI_PROCEDURES_METADATA:
        MakeFiltersForProceduresMetadata(in_arguments, in_escape, in_quote, in_isMetadataId, io_filters);
        break;
    case DSI_PROCEDURE_COLUMNS_METADATA:
        MakeFiltersForProcedureColumnsMetadata(in_arguments, in_escape, in_quote, in_isMetadataId,
                                               io_filters);
        break;
    case DSI_TYPE_INFO_METADATA:
        MakeFiltersForTypeInfoMetadata(in_arguments, io_filters);
        break;
    case DSI_CATALOGSCHEMAONLY_METADATA:
        MakeFiltersForCatalogSchemaOnlyMetadata(in_arguments, in_escape, in_quote, in_isMetadataId,
                                                io_filters);
        break;
    // Reached by a number that matches no case above. It throws before anything is appended, with
    // the id as the message parameter, so id 15 is reported as 15.
    default:
    {
        std::vector<korva_wstring> params;
        params.push_back(
            Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_tableId)));
        throw DSIException(korva_wstring("InvalidMetadataTableID"), params, -1, -1);
    }
    }
}

// With the metadata id off, the rows give PV, PV, PV under ODBC 3 and OA, PV, PV under ODBC 2.
// With it on, they give three ID filters and the version makes no difference.
void DSIMetadataFilterFactory::MakeFiltersForTablesMetadata(const std::vector<Variant>& in_arguments,
                                                            const korva_wstring& in_escape,
                                                            const korva_wstring& in_quote,
                                                            bool in_isMetadataId, bool in_isODBCV3,
                                                            std::vector<DSIMetadataFilter*>& io_filters)
{
    // Under ODBC 2 the catalog of SQLTables is an ordinary argument.
    const TextArgument specs[] = {{0, in_isODBCV3 ? PV : OA, DSI_CATALOG_NAME_COLUMN_TAG},
                                  {1, PV, DSI_SCHEMA_NAME_COLUMN_TAG},
                                  {2, PV, DSI_TABLE_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, in_escape, in_quote, in_isMetadataId, io_filters);
    // The table type is kept out of the table above because it stays a VL filter even when the
    // metadata id is on. It is appended last, so it is the fourth filter of the call.
    Append(
        new VLMetadataFilter(in_arguments.at(3).GetWStringValue(), in_quote, DSI_TABLE_TYPE_COLUMN_TAG, WIDE),
        io_filters);
}

// Unlike SQLTables, the catalog is OA here under both ODBC versions, so no version flag is needed.
void DSIMetadataFilterFactory::MakeFiltersForTablePrivilegesMetadata(
    const std::vector<Variant>& in_arguments, const korva_wstring& in_escape, const korva_wstring& in_quote,
    bool in_isMetadataId, std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{0, OA, DSI_CATALOG_NAME_COLUMN_TAG},
                                  {1, PV, DSI_SCHEMA_NAME_COLUMN_TAG},
                                  {2, PV, DSI_TABLE_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, in_escape, in_quote, in_isMetadataId, io_filters);
}

// Same first three rows as the table privileges, plus the column name as a fourth PV row.
void DSIMetadataFilterFactory::MakeFiltersForColumnsMetadata(const std::vector<Variant>& in_arguments,
                                                             const korva_wstring& in_escape,
                                                             const korva_wstring& in_quote,
                                                             bool in_isMetadataId,
                                                             std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{0, OA, DSI_CATALOG_NAME_COLUMN_TAG},
                                  {1, PV, DSI_SCHEMA_NAME_COLUMN_TAG},
                                  {2, PV, DSI_TABLE_NAME_COLUMN_TAG},
                                  {3, PV, DSI_COLUMN_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, in_escape, in_quote, in_isMetadataId, io_filters);
}

// Differs from the columns call in rows 1 and 2: schema and table are OA here, which leaves the
// column name as the only PV row and the only use of the escape string.
void DSIMetadataFilterFactory::MakeFiltersForColumnPrivilegesMetadata(
    const std::vector<Variant>& in_arguments, const korva_wstring& in_escape, const korva_wstring& in_quote,
    bool in_isMetadataId, std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{0, OA, DSI_CATALOG_NAME_COLUMN_TAG},
                                  {1, OA, DSI_SCHEMA_NAME_COLUMN_TAG},
                                  {2, OA, DSI_TABLE_NAME_COLUMN_TAG},
                                  {3, PV, DSI_COLUMN_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, in_escape, in_quote, in_isMetadataId, io_filters);
}

// Position 2 is bound to the procedure name tag, not the table name tag, since that is the column
// this result is restricted on.
void DSIMetadataFilterFactory::MakeFiltersForProceduresMetadata(const std::vector<Variant>& in_arguments,
                                                                const korva_wstring& in_escape,
                                                                const korva_wstring& in_quote,
                                                                bool in_isMetadataId,
                                                                std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{0, OA, DSI_CATALOG_NAME_COLUMN_TAG},
                                  {1, PV, DSI_SCHEMA_NAME_COLUMN_TAG},
                                  {2, PV, DSI_PROCEDURE_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, in_escape, in_quote, in_isMetadataId, io_filters);
}

// Extends the procedures table with the column name at position 3, again as PV.
void DSIMetadataFilterFactory::MakeFiltersForProcedureColumnsMetadata(
    const std::vector<Variant>& in_arguments, const korva_wstring& in_escape, const korva_wstring& in_quote,
    bool in_isMetadataId, std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{0, OA, DSI_CATALOG_NAME_COLUMN_TAG},
                                  {1, PV, DSI_SCHEMA_NAME_COLUMN_TAG},
                                  {2, PV, DSI_PROCEDURE_NAME_COLUMN_TAG},
                                  {3, PV, DSI_COLUMN_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, in_escape, in_quote, in_isMetadataId, io_filters);
}

// The catalog is PV here whatever the ODBC version, in contrast to the SQLTables maker.
void DSIMetadataFilterFactory::MakeFiltersForCatalogSchemaOnlyMetadata(
    const std::vector<Variant>& in_arguments, const korva_wstring& in_escape, const korva_wstring& in_quote,
    bool in_isMetadataId, std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{0, PV, DSI_CATALOG_NAME_COLUMN_TAG}, {1, PV, DSI_SCHEMA_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, in_escape, in_quote, in_isMetadataId, io_filters);
}

// Both halves carry the same three parts, so the tags tell them apart: positions 0 to 2 restrict
// the PK columns and 3 to 5 the FK columns. Swapping the halves would exchange the two tables of
// the relationship.
void DSIMetadataFilterFactory::MakeFiltersForForeignKeysMetadata(const std::vector<Variant>& in_arguments,
                                                                 const korva_wstring& in_quote,
                                                                 bool in_isMetadataId,
                                                                 std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {
        {0, OA, DSI_PK_CATALOG_NAME_COLUMN_TAG}, {1, OA, DSI_PK_SCHEMA_NAME_COLUMN_TAG},
        {2, OA, DSI_PK_TABLE_NAME_COLUMN_TAG},   {3, OA, DSI_FK_CATALOG_NAME_COLUMN_TAG},
        {4, OA, DSI_FK_SCHEMA_NAME_COLUMN_TAG},  {5, OA, DSI_FK_TABLE_NAME_COLUMN_TAG}};
    // No row is PV, so the escape parameter is never read and a default-constructed string will
    // do.
    MakeTextFilters(in_arguments, specs, korva_wstring(), in_quote, in_isMetadataId, io_filters);
}

// Uses the PK tags, as the first half of the foreign keys table does, and not the plain catalog,
// schema and table tags of the other makers.
void DSIMetadataFilterFactory::MakeFiltersForPrimaryKeysMetadata(const std::vector<Variant>& in_arguments,
                                                                 const korva_wstring& in_quote,
                                                                 bool in_isMetadataId,
                                                                 std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{0, OA, DSI_PK_CATALOG_NAME_COLUMN_TAG},
                                  {1, OA, DSI_PK_SCHEMA_NAME_COLUMN_TAG},
                                  {2, OA, DSI_PK_TABLE_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, korva_wstring(), in_quote, in_isMetadataId, io_filters);
}

// The text rows start at 1 because argument 0 is the identifier type, which gets no filter.
// Arguments 0 and 5 are passed on by DSIMetadataRestrictionGenerator instead.
void DSIMetadataFilterFactory::MakeFiltersForSpecialColumnsMetadata(
    const std::vector<Variant>& in_arguments, const korva_wstring& in_quote, bool in_isMetadataId,
    std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{1, OA, DSI_CATALOG_NAME_COLUMN_TAG},
                                  {2, OA, DSI_SCHEMA_NAME_COLUMN_TAG},
                                  {3, OA, DSI_TABLE_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, korva_wstring(), in_quote, in_isMetadataId, io_filters);
    // The scope is a number, so it bypasses MakeTextFilters() and the metadata id has no influence
    // on it.
    Append(new SmallIntMetadataFilter(DSI_SCOPE_COLUMN_TAG, in_arguments.at(4).GetInt16Value()), io_filters);
}

// Covers only the three names. Arguments 3 and 4 get no filter here; the restriction generator
// writes them to the map under argument tags.
void DSIMetadataFilterFactory::MakeFiltersForStatisticsMetadata(const std::vector<Variant>& in_arguments,
                                                                const korva_wstring& in_quote,
                                                                bool in_isMetadataId,
                                                                std::vector<DSIMetadataFilter*>& io_filters)
{
    const TextArgument specs[] = {{0, OA, DSI_CATALOG_NAME_COLUMN_TAG},
                                  {1, OA, DSI_SCHEMA_NAME_COLUMN_TAG},
                                  {2, OA, DSI_TABLE_NAME_COLUMN_TAG}};
    MakeTextFilters(in_arguments, specs, korva_wstring(), in_quote, in_isMetadataId, io_filters);
}

// Appends at most one filter. A data type of 4 gives a filter on the data type column, while 0
// leaves the list as it was, so no filter holds back rows of other types.
void DSIMetadataFilterFactory::MakeFiltersForTypeInfoMetadata(const std::vector<Variant>& in_arguments,
                                                              std::vector<DSIMetadataFilter*>& io_filters)
{
    korva_int16 dataType = in_arguments.at(0).GetInt16Value();
    // 0 is SQL_ALL_TYPES.
    if (0 != dataType)
    {
        Append(new SmallIntMetadataFilter(DSI_DATA_TYPE_COLUMN_TAG, dataType), io_filters);
    }
}
} // namespace DSI
} // namespace Korva
