#include "SQLEngine/AETree/AEQueryOperation.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/AETree/AEColumnHolder.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/AEQueryOperation";
}

AESort* AEQueryOperation::GetAsSort()
{
    PSThrow::InvalidOperation("GetAsSort", SOURCE_PATH, __LINE__);
}

const AESort* AEQueryOperation::GetAsSort() const
{
    PSThrow::InvalidOperation("GetAsSort", SOURCE_PATH, __LINE__);
}

AETopNSort* AEQueryOperation::GetAsTopNSort()
{
    PSThrow::InvalidOperation("GetAsTopNSort", SOURCE_PATH, __LINE__);
}

const AETopNSort* AEQueryOperation::GetAsTopNSort() const
{
    PSThrow::InvalidOperation("GetAsTopNSort", SOURCE_PATH, __LINE__);
}

DSI::DSIResultSetColumns* AEQueryOperation::CreateResultSetColumns()
{
    Support::AutoPtr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
    korva_uint16 count = GetColumnCount();
    for (korva_uint16 i = 0; i < count; ++i)
    {
        columns->AddColumn(new AEColumnHolder(GetColumn(i)));
    }
    return columns.Detach();
}

DSI::DSIResultSetColumns*
AEQueryOperation::CreateResultSetColumns(const std::vector<korva_uint16>& in_columns)
{
    Support::AutoPtr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
    for (korva_uint16 column : in_columns)
    {
        columns->AddColumn(new AEColumnHolder(GetColumn(column)));
    }
    return columns.Detach();
}

void AEQueryOperation::UpdateResultSetColumns(DSI::IColumns* io_columns)
{
    if ((nullptr == io_columns) || (io_columns->GetColumnCount() > GetColumnCount()))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    korva_uint16 count = io_columns->GetColumnCount();
    // Every holder is checked before any moves, so a refused list is left as it was.
    std::vector<AEColumnHolder*> holders;
    holders.reserve(count);
    for (korva_uint16 i = 0; i < count; ++i)
    {
        AEColumnHolder* holder = dynamic_cast<AEColumnHolder*>(io_columns->GetColumn(i));
        if (nullptr == holder)
        {
            PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
        }
        holders.push_back(holder);
    }
    for (korva_uint16 i = 0; i < count; ++i)
    {
        holders[i]->SetColumn(GetColumn(i));
    }
}

bool AEQueryOperation::FindColumn(const Support::korva_wstring& in_name, korva_uint16& out_column,
                                  bool in_isCaseSensitive)
{
    if (0 == in_name.GetLength())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    korva_uint16 count = GetColumnCount();
    for (korva_uint16 i = 0; i < count; ++i)
    {
        Support::korva_wstring name;
        GetColumn(i)->GetName(name);
        if (name.IsEqual(in_name, in_isCaseSensitive))
        {
            out_column = i;
            return true;
        }
    }
    return false;
}

} // namespace SQLEngine
} // namespace Korva
