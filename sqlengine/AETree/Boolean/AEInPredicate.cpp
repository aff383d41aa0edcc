#include "SQLEngine/AETree/Boolean/AEInPredicate.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/Boolean/AEPredicateTypes.h"
#include "sqlengine/ICoercionHandler.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SqlTypeMetadata;

namespace
{
const char* const IN_SOURCE_PATH = "AETree/Boolean/AEInPredicate";
}

AEInPredicate::AEInPredicate(ICoercionHandler* in_coercionHandler, AutoPtr<AEValueList> in_left,
                             AutoPtr<AENode> in_right)
    : AEBinaryExprT(in_left, in_right)
{
    if (nullptr == in_coercionHandler)
    {
        PSThrow::InvalidArgument(IN_SOURCE_PATH, __LINE__);
    }
    InitializeMetadata(in_coercionHandler);
}

AEInPredicate::AEInPredicate(const AEInPredicate& in_other) : AEBinaryExprT(in_other) {}

AEInPredicate::~AEInPredicate() {}

void AEInPredicate::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitInPredicate(this);
}

AEInPredicate* AEInPredicate::Clone() const
{
    return new AEInPredicate(*this);
}

korva_wstring AEInPredicate::GetLogString() const
{
    return korva_wstring("AEInPredicate");
}

void AEInPredicate::InitializeMetadata(ICoercionHandler* in_coercionHandler)
{
    AEValueExpr* leftValue = GetLeftOperand()->GetChild(0)->GetAsValueExpr();
    AENode* right = GetRightOperand();

    std::vector<AEPredicateTypes::RightEntry> entries;
    if (AE_NT_SUB_QUERY == right->GetNodeType())
    {
        AERelationalExpr* query = right->GetChild(0)->GetAsRelationalExpr();
        for (korva_uint16 i = 0; i < query->GetColumnCount(); ++i)
        {
            entries.push_back(AEPredicateTypes::EntryOf(*query->GetColumn(i)));
        }
    }
    else if (AE_NT_VALUE_LIST == right->GetNodeType())
    {
        for (korva_uint32 i = 0; i < right->GetChildCount(); ++i)
        {
            entries.push_back(AEPredicateTypes::EntryOf(*right->GetChild(i)->GetAsValueExpr()));
        }
    }
    else
    {
        AEInvalidAetException::Raise(IN_SOURCE_PATH, __LINE__);
    }
    if (entries.empty())
    {
        AEInvalidAetException::Raise(IN_SOURCE_PATH, __LINE__);
    }

    std::vector<SqlTypeMetadata*> rightTypes;
    std::vector<korva_uint32> rightSizes;
    for (const AEPredicateTypes::RightEntry& entry : entries)
    {
        rightTypes.push_back(entry.m_metadata);
        rightSizes.push_back(entry.m_columnSize);
    }
    DSI::DSIColumnMetadata* rightDescription = entries.front().m_columnMetadata;
    AutoPtr<SqlTypeMetadata> type(in_coercionHandler->CoerceInType(*leftValue->GetMetadata(), rightTypes,
                                                                   leftValue->GetColumnSize(), rightSizes));
    if (type.IsNull())
    {
        type = AEPredicateTypes::CoerceAgainstEntries(*leftValue->GetMetadata(), entries, rightDescription);
    }
    AEPredicateTypes::SetCoercedMetadata(*this, *in_coercionHandler, type, *leftValue->GetColumnMetadata(),
                                         *rightDescription);
}

} // namespace SQLEngine
} // namespace Korva
