#include "sqlengine/AETree/AEValueListColumns.h"

#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"

namespace Korva
{
namespace SQLEngine
{
namespace AEValueListColumns
{
korva_uint16 GetColumnCount(const AEValueList* in_list, const char* in_path)
{
    if (nullptr == in_list)
    {
        AEInvalidAetException::Raise(in_path, __LINE__);
    }
    return static_cast<korva_uint16>(in_list->GetChildCount());
}

DSI::IColumn* GetColumn(AEValueList* in_list, korva_uint16 in_column, const char* in_path)
{
    if (in_column >= GetColumnCount(in_list, in_path))
    {
        PSThrow::InvalidArgument(in_path, __LINE__);
    }
    AENode* element = in_list->GetChild(in_column);
    return (nullptr == element) ? nullptr : element->GetAsValueExpr();
}
} // namespace AEValueListColumns
} // namespace SQLEngine
} // namespace Korva
