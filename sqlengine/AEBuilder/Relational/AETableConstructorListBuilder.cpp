#include "sqlengine/AEBuilder/Relational/AETableConstructorListBuilder.h"

#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AERowValueListBuilder.h"

#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const TABLE_CONSTRUCTOR_LIST_BUILDER_PATH = "AEBuilder/Relational/AETableConstructorListBuilder";
}

AETableConstructorListBuilder::AETableConstructorListBuilder(AEQueryScope* in_scope,
                                                             const InsertTargets* in_targets)
    : m_scope(in_scope), m_targets(in_targets)
{
    if (nullptr == in_scope)
    {
        PSThrow::InvalidArgument(TABLE_CONSTRUCTOR_LIST_BUILDER_PATH, __LINE__);
    }
}

AETableConstructorListBuilder::~AETableConstructorListBuilder() {}

void AETableConstructorListBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (0 == in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(TABLE_CONSTRUCTOR_LIST_BUILDER_PATH, __LINE__);
    }
    ICoercionHandler* handler = m_scope->GetContext()->GetCoercionHandler();
    korva_uint32 width = 0;
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        AERowValueListBuilder rowBuilder(m_scope);
        AutoPtr<AEValueList> values = rowBuilder.Build(in_node->GetChild(i));
        if (nullptr != m_targets)
        {
            FitToTargets(*values);
        }
        if (0 == i)
        {
            width = values->GetChildCount();
        }
        else if (values->GetChildCount() != width)
        {
            // Rows of unequal length have no common columns.
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_COLUMNS_SET),
                                      {Support::korva_wstring("VALUES")});
        }
        AutoPtr<AERelationalExpr> row(new AETableConstructor(values));
        if (0 == i)
        {
            m_result = row;
            continue;
        }
        // An INSERT's rows are united under the target columns' types: each row is converted to
        // them as a single row would be, so no two rows need a common type of their own.
        m_result =
            (nullptr != m_targets)
                ? AutoPtr<AERelationalExpr>(new AEUnion(handler, m_result, row, true, m_targets->m_types))
                : AutoPtr<AERelationalExpr>(new AEUnion(handler, m_result, row, true));
    }
}

void AETableConstructorListBuilder::FitToTargets(AEValueList& io_row) const
{
    const korva_uint32 count = io_row.GetChildCount();
    const korva_uint32 targetCount = static_cast<korva_uint32>(m_targets->m_types.size());
    if (count != targetCount)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_INSERT_VALUES),
                                  {Support::NumberConverter::ConvertUInt32ToWString(count),
                                   Support::NumberConverter::ConvertUInt32ToWString(targetCount)});
    }
    AEInsert::FitRow(io_row, m_targets->m_types);
    for (korva_uint32 k = 0; k < count; ++k)
    {
        AENode* value = io_row.GetChild(k);
        const AENodeType kind = value->GetNodeType();
        if (AE_NT_PARAMETER == kind)
        {
            value->GetAsValueExpr()->GetAsParameter()->TypeAsInsertTarget(*m_targets->m_types[k],
                                                                          m_targets->m_sizes[k]);
            continue;
        }
        if ((AE_NT_DEFAULT == kind) || (AE_NT_NULL == kind))
        {
            continue;
        }
        // The check the INSERT makes of its source columns, made here of each row's value: the
        // rows' union takes the targets' types and would not refuse it.
        const korva_int16 targetType = m_targets->m_types[k]->GetSqlType();
        const korva_int16 valueType = value->GetAsValueExpr()->GetMetadata()->GetSqlType();
        if (!AEUtils::IsConversionLegal(targetType, valueType))
        {
            const Support::SqlDataTypeUtilities& types =
                *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
            throw SESqlErrorException(
                SESqlError(SE_ERR_INCOMPATIBLE_INSERT_TYPE),
                {types.GetStringForSqlType(targetType), types.GetStringForSqlType(valueType)});
        }
    }
}

} // namespace SQLEngine
} // namespace Korva
