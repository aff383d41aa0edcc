/*
 * Forwards Open, Close, Reset and Update to the elements in list order, while IsOpen and
 * RetrieveData address a single element by position. An element that throws ends the loop, and the
 * elements after it are not reached.
 */
#include "sqlengine/ETree/Value/ETValueList.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETValueList::ETValueList() {}

ETValueList::~ETValueList() {}

void ETValueList::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitValueList(this);
}

ETNodeType ETValueList::GetNodeType() const
{
    return ET_NT_VALUE_LIST;
}

Support::korva_wstring ETValueList::GetLogString() const
{
    return Support::korva_wstring("ETValueList");
}

void ETValueList::Open()
{
    for (Support::SharedPtr<ETValueExpr>& item : m_items)
    {
        item->Open();
    }
}

void ETValueList::Close()
{
    for (Support::SharedPtr<ETValueExpr>& item : m_items)
    {
        item->Close();
    }
}

void ETValueList::Reset()
{
    for (Support::SharedPtr<ETValueExpr>& item : m_items)
    {
        item->Reset();
    }
}

// Meant to run once per input row, as ETDuplicatedRowListener does; a second call for the same row
// would fold it in twice.
void ETValueList::Update()
{
    for (Support::SharedPtr<ETValueExpr>& item : m_items)
    {
        item->Update();
    }
}

bool ETValueList::IsOpen(korva_int16 in_index) const
{
    // The cast turns -1 into 4294967295, so in_index must not be negative.
    return GetItem(static_cast<korva_uint32>(in_index))->IsOpen();
}

bool ETValueList::RetrieveData(korva_uint16 in_index, ETDataRequest& io_request)
{
    return GetItem(in_index)->RetrieveData(io_request);
}

} // namespace SQLEngine
} // namespace Korva
