// The fallback road's marker types: the type each marker takes from the column its place in the
// statement names, looked up in the server's tables.
#include "zevo/DataEngine/DravoDataEngine.h"

#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "zevo/DataEngine/DravoQueryExecutor.h"
#include "zevo/SQLizer/DravoFallbackMarkerColumns.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

#include <string>
#include <strings.h>
#include <vector>

namespace Korva
{
namespace Dravo
{
using Support::ErrorException;
using Support::korva_wstring;

std::vector<DravoQueryExecutor::MarkerType>
DravoDataEngine::DescribeMarkersByColumns(const std::string& in_text, const std::vector<size_t>& in_markers,
                                          const std::vector<korva_uint16>& in_markerNumbers)
{
    std::vector<DravoQueryExecutor::MarkerType> types(in_markers.size());
    const DravoFallbackMarkerColumns found(in_text, in_markers);
    if (!found.HasAnyColumn())
    {
        return types;
    }
    // The columns of each source that is a table the server knows; null for any other.
    const std::vector<DravoFallbackMarkerColumns::Source>& sources = found.GetSources();
    std::vector<DSI::DSIResultSetColumns*> columns(sources.size(), nullptr);
    bool isEverySourceKnown = found.AreSourcesComplete();
    for (size_t i = 0; i < sources.size(); ++i)
    {
        std::string schema;
        std::string table;
        LowerNames(DravoUtils::FromUTF8(sources[i].m_schema), DravoUtils::FromUTF8(sources[i].m_table),
                   schema, table);
        try
        {
            if (sources[i].m_isTable && !IsTempTable(table))
            {
                columns[i] = m_metadataCache->GetTableColumns(DRAVO_ZEVO_CATALOG, schema, table);
            }
        }
        catch (const ErrorException& e)
        {
            // Only a description is at stake: the marker stays text, and the statement goes on to
            // meet the failure, if it lasts, when it runs.
            LogPrepareFailure(e);
        }
        if ((nullptr != columns[i]) && (0 == columns[i]->GetColumnCount()))
        {
            columns[i] = nullptr;
        }
        isEverySourceKnown = isEverySourceKnown && (nullptr != columns[i]);
    }
    const auto columnOf = [](DSI::DSIResultSetColumns* in_columns,
                             const std::string& in_name) -> DSI::IColumn*
    {
        const korva_wstring name = DravoUtils::FromUTF8(in_name);
        for (korva_uint16 c = 0; (nullptr != in_columns) && (c < in_columns->GetColumnCount()); ++c)
        {
            korva_wstring columnName;
            in_columns->GetColumn(c)->GetName(columnName);
            if (columnName.IsEqual(name, false))
            {
                return in_columns->GetColumn(c);
            }
        }
        return nullptr;
    };
    for (size_t marker = 0; marker < in_markers.size(); ++marker)
    {
        const DravoFallbackMarkerColumns::Column& beside = found.GetColumns()[marker];
        if (!beside.IsFound())
        {
            continue;
        }
        // The one column the name can mean: in the INSERT's target, in the source the qualifier
        // names, or, unqualified, in the only source that has it when every source is known.
        DSI::IColumn* column = nullptr;
        size_t matches = 0;
        for (size_t i = 0; i < sources.size(); ++i)
        {
            const DravoFallbackMarkerColumns::Source& source = sources[i];
            bool isCandidate = false;
            if (0 <= beside.m_insertTarget)
            {
                isCandidate = static_cast<size_t>(beside.m_insertTarget) == i;
            }
            else if (!beside.m_qualifier.empty())
            {
                const std::string& name = source.m_alias.empty() ? source.m_table : source.m_alias;
                isCandidate = 0 == strcasecmp(name.c_str(), beside.m_qualifier.c_str());
            }
            else
            {
                isCandidate = isEverySourceKnown;
            }
            if (!isCandidate)
            {
                continue;
            }
            DSI::IColumn* candidate = nullptr;
            if (!beside.m_name.empty())
            {
                candidate = columnOf(columns[i], beside.m_name);
            }
            else if ((nullptr != columns[i]) && (columns[i]->GetColumnCount() == beside.m_insertWidth))
            {
                // VALUES without a column list: the target's columns in order.
                candidate = columns[i]->GetColumn(static_cast<korva_uint16>(beside.m_insertPosition));
            }
            // A qualifier or a target names one source, which must know the column.
            if ((nullptr != candidate) || (0 <= beside.m_insertTarget) || !beside.m_qualifier.empty())
            {
                ++matches;
                column = candidate;
            }
        }
        if ((1 != matches) || (nullptr == column))
        {
            continue;
        }
        const Support::SqlTypeMetadata* metadata = column->GetMetadata();
        const size_t number = in_markerNumbers.empty() ? marker + 1 : in_markerNumbers[marker];
        if ((number < 1) || (number > types.size()))
        {
            continue;
        }
        DravoQueryExecutor::MarkerType& type = types[number - 1];
        type.m_sqlType = metadata->GetSqlType();
        type.m_length = metadata->GetLengthOrIntervalPrecision();
        type.m_precision = metadata->GetPrecision();
        type.m_scale = metadata->GetScale();
        type.m_isUnsigned = metadata->IsUnsigned();
    }
    return types;
}
} // namespace Dravo
} // namespace Korva
