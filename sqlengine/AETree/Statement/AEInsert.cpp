#include "SQLEngine/AETree/Statement/AEInsert.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;
using Support::SqlTypeMetadata;

namespace
{
// Column positions are 16-bit: no table has more columns, so a longer column list is refused
// before its count is cut to 16 bits.
korva_uint32 CheckedListedCount(korva_uint32 in_listed)
{
    const korva_uint32 limit = std::numeric_limits<korva_uint16>::max();
    if (in_listed > limit)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_MAX_COLUMNS_IN_TABLE_EXCEEDED),
                                  {NumberConverter::ConvertUInt32ToWString(limit)});
    }
    return in_listed;
}

[[noreturn]] void RaiseInsertCountMismatch(korva_uint32 in_sourceCount, korva_uint32 in_targetCount)
{
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_INSERT_VALUES),
                              {NumberConverter::ConvertUInt32ToWString(in_sourceCount),
                               NumberConverter::ConvertUInt32ToWString(in_targetCount)});
}

// The statement's own VALUES rows: the source itself when it is one row, else the rows under
// the UNION ALL chain that a list of several rows becomes.
void CollectOwnRows(AENode* in_node, std::set<const AENode*>& io_rows)
{
    if (AE_NT_TABLE_CONSTRUCTOR == in_node->GetNodeType())
    {
        io_rows.insert(in_node);
    }
    else if (AE_NT_UNION == in_node->GetNodeType())
    {
        for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
        {
            CollectOwnRows(in_node->GetChild(i), io_rows);
        }
    }
}
} // namespace

AEInsert::AEInsert(Support::AutoPtr<AETable> in_table, Support::AutoPtr<AEValueList> in_insertColumns,
                   Support::AutoPtr<AERelationalExpr> in_source, DSIExtDataEngineContext* in_context)
    : AEBinaryExprT(in_table, in_source), m_insertColumns(in_insertColumns), m_context(in_context),
      m_isRecursionTested(false), m_isRecursive(false), m_isValidated(false)
{
    if (m_insertColumns.IsNull())
    {
        m_insertColumns = Support::AutoPtr<AEValueList>(new AEValueList());
    }
    // In place before any check: a parameter of a VALUES row finds its target through the
    // statement while the checks ask for its type.
    m_insertColumns->SetParent(this);
    UpdateDefaultAndLiteralMetadata();
    Validate();
}

AEInsert::AEInsert(const AEInsert& in_other)
    : AEBinaryExprT(in_other), m_context(in_other.m_context), m_isRecursionTested(false),
      m_isRecursive(false), m_isValidated(false)
{
    if (!in_other.m_insertColumns.IsNull())
    {
        m_insertColumns = Support::AutoPtr<AEValueList>(in_other.m_insertColumns->Clone());
        m_insertColumns->SetParent(this);
        // The copied DEFAULT markers still hold the source statement's target types.
        UpdateDefaultAndLiteralMetadata();
    }
}

AEInsert::~AEInsert() {}

void AEInsert::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitInsert(this);
}

AEInsert* AEInsert::Clone() const
{
    return new AEInsert(*this);
}

korva_wstring AEInsert::GetLogString() const
{
    return korva_wstring("AEInsert");
}

korva_uint32 AEInsert::GetChildCount() const
{
    return (!m_insertColumns.IsNull() && (0 < m_insertColumns->GetChildCount())) ? 3 : 2;
}

AENode* AEInsert::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(static_cast<const AEInsert*>(this)->AEInsert::GetChild(in_index));
}

const AENode* AEInsert::GetChild(korva_uint32 in_index) const
{
    if (3 != GetChildCount())
    {
        return AEBinaryExprT::GetChild(in_index);
    }
    switch (in_index)
    {
    case 0:
        return GetLeftOperand();
    case 1:
        return GetRightOperand();
    case 2:
        return m_insertColumns.Get();
    default:
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}

Support::AutoPtr<AEValueList> AEInsert::TakeInsertColumns()
{
    if (m_insertColumns.IsNull())
    {
        PSThrow::InvalidOperation("TakeInsertColumns", SOURCE_PATH, __LINE__);
    }
    return Support::AutoPtr<AEValueList>(m_insertColumns.Detach());
}

void AEInsert::SetInsertColumns(Support::AutoPtr<AEValueList> in_insertColumns)
{
    if (in_insertColumns.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (!m_insertColumns.IsNull())
    {
        PSThrow::InvalidOperation("SetInsertColumns", SOURCE_PATH, __LINE__);
    }
    m_insertColumns = in_insertColumns;
    m_insertColumns->SetParent(this);
}

AEValueList& AEInsert::InsertColumns()
{
    if (m_insertColumns.IsNull())
    {
        PSThrow::InvalidOperation("GetInsertColumns", SOURCE_PATH, __LINE__);
    }
    return *m_insertColumns;
}

korva_uint16 AEInsert::GetTargetCount()
{
    const korva_uint32 listed = CheckedListedCount(InsertColumns().GetChildCount());
    return (0 < listed) ? static_cast<korva_uint16>(listed) : GetLeftOperand()->GetColumnCount();
}

void AEInsert::ValidateNumberColumns()
{
    const korva_uint16 sourceCount = GetRightOperand()->GetColumnCount();
    const korva_uint16 targetCount = GetTargetCount();
    if (sourceCount != targetCount)
    {
        RaiseInsertCountMismatch(sourceCount, targetCount);
    }
}

std::vector<SqlTypeMetadata*> AEInsert::GetTargetMetadata()
{
    std::vector<SqlTypeMetadata*> targets;
    const korva_uint32 listed = CheckedListedCount(InsertColumns().GetChildCount());
    if (0 < listed)
    {
        for (korva_uint32 k = 0; k < listed; ++k)
        {
            targets.push_back(m_insertColumns->GetChild(k)->GetAsValueExpr()->GetMetadata());
        }
        return targets;
    }
    AETable* table = GetLeftOperand();
    for (korva_uint16 k = 0; k < table->GetColumnCount(); ++k)
    {
        targets.push_back(table->GetColumn(k)->GetMetadata());
    }
    return targets;
}

void AEInsert::FitRow(AEValueList& io_row, const std::vector<SqlTypeMetadata*>& in_targets)
{
    const korva_uint32 count = std::min<korva_uint32>(io_row.GetChildCount(), in_targets.size());
    for (korva_uint32 k = 0; k < count; ++k)
    {
        AEValueExpr* value = io_row.GetChild(k)->GetAsValueExpr();
        if (AE_NT_DEFAULT == value->GetNodeType())
        {
            value->GetAsDefault()->SetMetadata(in_targets[k]);
        }
        else if (AE_NT_LITERAL == value->GetNodeType())
        {
            value->GetAsLiteral()->FitToTarget(in_targets[k]);
        }
    }
}

void AEInsert::UpdateDefaultAndLiteralMetadata()
{
    ValidateNumberColumns();
    const std::vector<SqlTypeMetadata*> targets = GetTargetMetadata();
    std::set<const AENode*> ownRows;
    CollectOwnRows(GetRightOperand(), ownRows);
    AETreeWalker walker(GetRightOperand());
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_TABLE_CONSTRUCTOR != node->GetNodeType())
        {
            continue;
        }
        AEValueList* row = node->GetChild(0)->GetAsValueList();
        if ((0 < ownRows.count(node)) && (row->GetChildCount() != targets.size()))
        {
            RaiseInsertCountMismatch(row->GetChildCount(), static_cast<korva_uint32>(targets.size()));
        }
        FitRow(*row, targets);
    }
}

void AEInsert::Validate()
{
    if (!m_isValidated)
    {
        ValidateNumberColumns();
    }
    const Support::SqlDataTypeUtilities& types =
        *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
    AERelationalExpr* source = GetRightOperand();
    const std::vector<SqlTypeMetadata*> targets = GetTargetMetadata();
    const korva_uint32 listed = m_insertColumns->GetChildCount();
    // At most 65535 targets (GetTargetMetadata refuses more), so each position fits a column index.
    for (std::size_t k = 0; k < targets.size(); ++k)
    {
        const korva_int16 targetType = targets[k]->GetSqlType();
        const korva_int16 sourceType =
            source->GetColumn(static_cast<korva_uint16>(k))->GetMetadata()->GetSqlType();
        if (!AEUtils::IsConversionLegal(targetType, sourceType))
        {
            throw SESqlErrorException(
                SESqlError(SE_ERR_INCOMPATIBLE_INSERT_TYPE),
                {types.GetStringForSqlType(targetType), types.GetStringForSqlType(sourceType)});
        }
        if (m_isValidated || (0 == listed))
        {
            continue;
        }
        const AENode* entry = m_insertColumns->GetChild(k);
        for (korva_uint32 j = k + 1; j < listed; ++j)
        {
            if (entry->IsEquivalent(m_insertColumns->GetChild(j)))
            {
                korva_wstring name;
                m_insertColumns->GetChild(k)->GetAsValueExpr()->GetName(name);
                throw SESqlErrorException(SESqlError(SE_ERR_DUPLICATE_INSERT_COLUMN), {name});
            }
        }
    }
    AENode::Validate();
    m_isValidated = true;
}

bool AEInsert::IsRecursive()
{
    if (m_isRecursionTested)
    {
        return m_isRecursive;
    }
    const AETable* table = GetLeftOperand();
    AETreeWalker walker(GetRightOperand());
    while (walker.HasMore() && !m_isRecursive)
    {
        m_isRecursive = table->IsEqual(walker.GetNext());
    }
    m_isRecursionTested = true;
    return m_isRecursive;
}

} // namespace SQLEngine
} // namespace Korva
