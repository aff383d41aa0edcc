#include "sqlengine/ETree/Value/ETColumnRef.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const ET_COLUMN_REF_SOURCE = "ETree/Value/ETColumnRef";

// Appends in_part and a dot, or nothing for an empty part.
void AppendQualifier(korva_wstring& io_text, const korva_wstring& in_part)
{
    if (0 != in_part.GetLength())
    {
        io_text += in_part;
        io_text += korva_wstring(".");
    }
}
} // namespace

ETColumnRef::ETColumnRef(ETRelationalExpr* in_operand, korva_uint16 in_column, bool in_isOuterRef)
    : m_operand(in_operand), m_column(in_column), m_isOuterRef(in_isOuterRef)
{
    if (nullptr == in_operand)
    {
        PSThrow::InvalidArgument(ET_COLUMN_REF_SOURCE, __LINE__);
    }
}

ETColumnRef::~ETColumnRef() {}

void ETColumnRef::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitColumnRef(this);
}

ETNodeType ETColumnRef::GetNodeType() const
{
    return ET_NT_COLUMN_REF;
}

korva_uint32 ETColumnRef::GetChildCount() const
{
    return 0;
}

ETNode* ETColumnRef::GetChild(korva_uint32)
{
    PSThrow::InvalidOperation("GetChild", ET_COLUMN_REF_SOURCE, __LINE__);
}

korva_wstring ETColumnRef::GetLogString() const
{
    DSI::IColumn* column = m_operand->GetColumn(m_column);
    korva_wstring text("ETColumnRef: ");
    if (column->IsUnnamed())
    {
        text += m_operand->GetLogString();
        text += korva_wstring(" - column #");
        text += Support::NumberConverter::ConvertToWString(m_column);
        return text;
    }
    korva_wstring part;
    column->GetCatalogName(part);
    AppendQualifier(text, part);
    column->GetSchemaName(part);
    AppendQualifier(text, part);
    column->GetTableName(part);
    AppendQualifier(text, part);
    column->GetName(part);
    text += part;
    return text;
}

void ETColumnRef::Open() {}

void ETColumnRef::Close() {}

bool ETColumnRef::IsOpen() const
{
    return true;
}

bool ETColumnRef::RetrieveData(ETDataRequest& io_request)
{
    return m_operand->RetrieveData(m_column, io_request);
}

ETColumnRef* ETColumnRef::GetAsColumnRef()
{
    return this;
}

const ETColumnRef* ETColumnRef::GetAsColumnRef() const
{
    return this;
}

void ETColumnRef::SetOperand(ETRelationalExpr* in_operand)
{
    if (nullptr == in_operand)
    {
        PSThrow::InvalidArgument(ET_COLUMN_REF_SOURCE, __LINE__);
    }
    m_operand = in_operand;
}

} // namespace SQLEngine
} // namespace Korva
