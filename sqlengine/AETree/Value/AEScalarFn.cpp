/*
 * Represents a scalar function call: its name and id, its argument list, its result type and the
 * types its arguments are expected in. The constructor takes these ready made, while
 * UpdateMetadata asks the metadata factory for them again from the present arguments. The node
 * owns the expected types through raw pointers, which DeleteMetadata frees. Result column metadata
 * goes through NormalizeColumnMetadata, which reads the result type, so that type has to be set
 * first.
 */
#include "SQLEngine/AETree/Value/AEScalarFn.h"

#include "sqlengine/AETree/AEBoundTypes.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnMetadataFactory.h"
#include "support/ScopeGuard.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::SqlTypeMetadata;

namespace
{
const char* const SOURCE_PATH = "AETree/Value/AEScalarFn";
}

AEScalarFn::AEScalarFn(const korva_wstring& in_name, SEScalarFnID in_id, AutoPtr<SqlTypeMetadata> in_metadata,
                       AutoPtr<DSI::DSIColumnMetadata> in_columnMetadata, AutoPtr<AEValueList> in_arguments,
                       std::vector<SqlTypeMetadata*>& in_expectedArgMetadata)
    : m_name(in_name), m_id(in_id)
{
    // The expected types are the node's from here on, whatever happens below.
    m_expectedArgMetadata = in_expectedArgMetadata;
    // The destructor does not run for an object whose constructor throws, so the expected types
    // taken over above are freed by hand here.
    if (in_metadata.IsNull())
    {
        DeleteMetadata();
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    SetOwnDynamicParameterFlag(false);
    if (!in_arguments.IsNull())
    {
        // The flag is read first because SetArguments takes the list over and leaves in_arguments
        // empty.
        const bool hasParameter = in_arguments->HasDynamicParameterExpr();
        SetArguments(in_arguments);
        SetOwnDynamicParameterFlag(hasParameter);
    }
    SetOwnMetadata(in_metadata);
    if (!in_columnMetadata.IsNull())
    {
        GetOwnColumnMetadata() = *in_columnMetadata;
    }
    NormalizeColumnMetadata();
}

// Arguments and expected types are copied deeply. Sharing the expected type pointers would make
// both destructors delete the same objects.
AEScalarFn::AEScalarFn(const AEScalarFn& in_other)
    : AEValueExpr(in_other), m_name(in_other.m_name), m_id(in_other.m_id)
{
    if (!in_other.m_arguments.IsNull())
    {
        m_arguments = AutoPtr<AEValueList>(in_other.m_arguments->Clone());
        m_arguments->SetParent(this);
    }
    m_expectedArgMetadata.reserve(in_other.m_expectedArgMetadata.size());
    for (const SqlTypeMetadata* type : in_other.m_expectedArgMetadata)
    {
        m_expectedArgMetadata.push_back(new SqlTypeMetadata(*type));
    }
}

AEScalarFn::~AEScalarFn()
{
    DeleteMetadata();
}

void AEScalarFn::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitScalarFn(this);
}

AEScalarFn* AEScalarFn::Clone() const
{
    return new AEScalarFn(*this);
}

korva_wstring AEScalarFn::GetLogString() const
{
    return korva_wstring("AEScalarFn: ") + SEGetStringForScalarFn(m_id);
}

// The argument list is the single child, so a call with three arguments still counts 1 and a call
// without a list counts 0.
korva_uint32 AEScalarFn::GetChildCount() const
{
    return m_arguments.IsNull() ? 0 : 1;
}

AENode* AEScalarFn::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(static_cast<const AEScalarFn*>(this)->GetChild(in_index));
}

const AENode* AEScalarFn::GetChild(korva_uint32 in_index) const
{
    if (0 != in_index)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (m_arguments.IsNull())
    {
        PSThrow::InvalidOperation("GetChild", SOURCE_PATH, __LINE__);
    }
    return m_arguments.Get();
}

// Compares the function, not the arguments. A known id decides alone; names count only when both
// ids are SE_FN_UNKNOWN.
bool AEScalarFn::IsEqual(const AENode* in_other) const
{
    if ((nullptr == in_other) || (AE_NT_SCALAR_FN != in_other->GetNodeType()))
    {
        return false;
    }
    const AEScalarFn* other = static_cast<const AEScalarFn*>(in_other);
    if (SE_FN_UNKNOWN != m_id)
    {
        return m_id == other->m_id;
    }
    return (SE_FN_UNKNOWN == other->m_id) && m_name.IsEqual(other->m_name, false);
}

// Validation comes after the types are made, so a refused call can throw with
// out_expectedArgMetadata already filled. The caller has to free those entries.
void AEScalarFn::DescribeCall(DSIExtDataEngineContext* in_context, AutoPtr<SqlTypeMetadata>& out_metadata,
                              AutoPtr<DSI::DSIColumnMetadata>& out_columnMetadata,
                              std::vector<SqlTypeMetadata*>& out_expectedArgMetadata)
{
    AEScalarFnMetadataFactory::MakeNewMetadata(in_context, m_name, m_id, m_arguments.Get(), out_metadata,
                                               out_columnMetadata, out_expectedArgMetadata);
    AEScalarFnMetadataFactory::ValidateMetadata(in_context, m_name, m_id, m_arguments.Get());
}

// Returns true only when the result type was replaced. False still means that the expected
// argument types were renewed.
bool AEScalarFn::UpdateMetadata(DSIExtDataEngineContext* in_context)
{
    AutoPtr<SqlTypeMetadata> type;
    AutoPtr<DSI::DSIColumnMetadata> column;
    std::vector<SqlTypeMetadata*> madeTypes;
    {
        // The vector holds raw pointers that nobody else frees if DescribeCall throws. The node's
        // own types are untouched until the call has succeeded.
        ScopeGuard undo(
            [&madeTypes]()
            {
                for (SqlTypeMetadata* made : madeTypes)
                {
                    delete made;
                }
            });
        DescribeCall(in_context, type, column, madeTypes);
        undo.Dismiss();
    }
    std::vector<std::unique_ptr<SqlTypeMetadata>> expected(madeTypes.begin(), madeTypes.end());

    // The types the arguments are read in follow the arguments even where the result's type stays
    // (LENGTH is an INTEGER of narrow and of wide text alike).
    DeleteMetadata();
    for (std::unique_ptr<SqlTypeMetadata>& made : expected)
    {
        m_expectedArgMetadata.push_back(made.release());
    }
    if (type.IsNull() || AEBoundTypes::IsBoundTypeKept(*GetMetadata(), *type))
    {
        return false;
    }
    SetOwnMetadata(type);
    // The new column metadata is copied in before normalizing, otherwise the copy would overwrite
    // the cleared name and the computed length.
    if (!column.IsNull())
    {
        GetOwnColumnMetadata() = *column;
    }
    NormalizeColumnMetadata();
    return true;
}

// A list can be set only while none is held; to replace one, call TakeArguments first.
void AEScalarFn::SetArguments(AutoPtr<AEValueList> in_arguments)
{
    if (in_arguments.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (!m_arguments.IsNull())
    {
        PSThrow::InvalidOperation("SetArguments", SOURCE_PATH, __LINE__);
    }
    m_arguments = in_arguments;
    m_arguments->SetParent(this);
}

AutoPtr<AEValueList> AEScalarFn::TakeArguments()
{
    // Copying an AutoPtr moves ownership, so m_arguments is null afterwards and the node has no
    // children.
    AutoPtr<AEValueList> taken(m_arguments);
    return taken;
}

void AEScalarFn::DeleteMetadata()
{
    while (!m_expectedArgMetadata.empty())
    {
        delete m_expectedArgMetadata.back();
        m_expectedArgMetadata.pop_back();
    }
}

// Marks the result as unnamed, whatever the factory supplied, and takes the column length from the
// node's current type.
void AEScalarFn::NormalizeColumnMetadata()
{
    DSI::DSIColumnMetadata& column = GetOwnColumnMetadata();
    column.m_unnamed = true;
    column.m_name = korva_wstring("");
    column.m_columnLength = GetMetadata()->GetLengthOrIntervalPrecision();
}

} // namespace SQLEngine
} // namespace Korva
