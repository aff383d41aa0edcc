#include "SQLEngine/AETree/Relational/AERenamedColumn.h"

namespace Korva
{
namespace SQLEngine
{
AERenamedColumn::AERenamedColumn(DSI::IColumn* in_column, const Support::korva_wstring& in_name)
    : m_column(in_column), m_name(in_name)
{
    DSI::DSIColumnMetadata* source = m_column->GetColumnMetadata();
    if (nullptr != source)
    {
        m_columnMetadata = *source;
    }
    m_columnMetadata.m_label = in_name;
    m_columnMetadata.m_name = in_name;
    m_columnMetadata.m_unnamed = false;
}

} // namespace SQLEngine
} // namespace Korva
