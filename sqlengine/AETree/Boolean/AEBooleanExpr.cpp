#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "support/ScopeGuard.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Boolean/AEBooleanExpr";
const char* const HEADER_PATH = "../../../Include/SQLEngine/AETree/AEBooleanExpr";

// The refused casts report fixed line numbers, one pair per cast, that do not move with edits of
// this file.
[[noreturn]] void RefuseCast(const char* in_cast, int in_line)
{
    PSThrow::InvalidOperation(in_cast, SOURCE_PATH, in_line);
}
} // namespace

AEBooleanExpr::AEBooleanExpr()
    : m_metadata(nullptr), m_columnMetadata(nullptr), m_hasBeenOptimized(false), m_materializedExpr(nullptr)
{
}

AEBooleanExpr::AEBooleanExpr(const AEBooleanExpr& in_other)
    : AENode(in_other), m_metadata(nullptr), m_columnMetadata(nullptr),
      m_hasBeenOptimized(in_other.m_hasBeenOptimized), m_materializedExpr(in_other.m_materializedExpr)
{
    if (nullptr != in_other.m_metadata)
    {
        m_metadata = new Support::SqlTypeMetadata(*in_other.m_metadata);
    }
    if (nullptr != in_other.m_columnMetadata)
    {
        Support::ScopeGuard undo([this]() { delete m_metadata; });
        m_columnMetadata = new DSI::DSIColumnMetadata(*in_other.m_columnMetadata);
        undo.Dismiss();
    }
}

AEBooleanExpr::~AEBooleanExpr()
{
    delete m_columnMetadata;
    delete m_metadata;
}

bool AEBooleanExpr::IsBinaryBooleanExpr() const
{
    return false;
}

AEBinaryBooleanExpr* AEBooleanExpr::GetAsBinaryBooleanExpr()
{
    RefuseCast("GetAsBinaryBooleanExpr", 51);
}

const AEBinaryBooleanExpr* AEBooleanExpr::GetAsBinaryBooleanExpr() const
{
    RefuseCast("GetAsBinaryBooleanExpr", 57);
}

bool AEBooleanExpr::IsPredicate() const
{
    return false;
}

void AEBooleanExpr::SetMetadata(Support::SqlTypeMetadata* in_metadata)
{
    if (in_metadata != m_metadata)
    {
        delete m_metadata;
        m_metadata = in_metadata;
    }
}

Support::SqlTypeMetadata* AEBooleanExpr::GetMetadata()
{
    return m_metadata;
}

void AEBooleanExpr::SetColumnMetadata(DSI::DSIColumnMetadata* in_columnMetadata)
{
    if (in_columnMetadata != m_columnMetadata)
    {
        delete m_columnMetadata;
        m_columnMetadata = in_columnMetadata;
    }
}

DSI::DSIColumnMetadata* AEBooleanExpr::GetColumnMetadata()
{
    return m_columnMetadata;
}

const DSI::DSIColumnMetadata* AEBooleanExpr::GetColumnMetadata() const
{
    return m_columnMetadata;
}

void AEBooleanExpr::SetHasBeenOptimized(bool in_hasBeenOptimized)
{
    m_hasBeenOptimized = in_hasBeenOptimized;
}

bool AEBooleanExpr::HasBeenOptimized() const
{
    return m_hasBeenOptimized;
}

AEAnd* AEBooleanExpr::GetAsAnd()
{
    RefuseCast("GetAsAnd", 111);
}

const AEAnd* AEBooleanExpr::GetAsAnd() const
{
    RefuseCast("GetAsAnd", 117);
}

AEBooleanTrue* AEBooleanExpr::GetAsBooleanTrue()
{
    RefuseCast("GetAsBooleanTrue", 123);
}

const AEBooleanTrue* AEBooleanExpr::GetAsBooleanTrue() const
{
    RefuseCast("GetAsBooleanTrue", 129);
}

AEComparison* AEBooleanExpr::GetAsComparison()
{
    RefuseCast("GetAsComparison", 135);
}

const AEComparison* AEBooleanExpr::GetAsComparison() const
{
    RefuseCast("GetAsComparison", 141);
}

AEExistsPredicate* AEBooleanExpr::GetAsExistsPredicate()
{
    RefuseCast("GetAsExistsPredicate", 147);
}

const AEExistsPredicate* AEBooleanExpr::GetAsExistsPredicate() const
{
    RefuseCast("GetAsExistsPredicate", 153);
}

AEInPredicate* AEBooleanExpr::GetAsInPredicate()
{
    RefuseCast("GetAsInPredicate", 159);
}

const AEInPredicate* AEBooleanExpr::GetAsInPredicate() const
{
    RefuseCast("GetAsInPredicate", 165);
}

AELikePredicate* AEBooleanExpr::GetAsLikePredicate()
{
    RefuseCast("GetAsLikePredicate", 171);
}

const AELikePredicate* AEBooleanExpr::GetAsLikePredicate() const
{
    RefuseCast("GetAsLikePredicate", 177);
}

AENot* AEBooleanExpr::GetAsNot()
{
    RefuseCast("GetAsNot", 183);
}

const AENot* AEBooleanExpr::GetAsNot() const
{
    RefuseCast("GetAsNot", 189);
}

AENullPredicate* AEBooleanExpr::GetAsNullPredicate()
{
    RefuseCast("GetAsNullPredicate", 195);
}

const AENullPredicate* AEBooleanExpr::GetAsNullPredicate() const
{
    RefuseCast("GetAsNullPredicate", 201);
}

AEOr* AEBooleanExpr::GetAsOr()
{
    RefuseCast("GetAsOr", 207);
}

const AEOr* AEBooleanExpr::GetAsOr() const
{
    RefuseCast("GetAsOr", 213);
}

AEQuantifiedComparison* AEBooleanExpr::GetAsQuantifiedComparison()
{
    RefuseCast("GetAsQuantifiedComparison", 219);
}

const AEQuantifiedComparison* AEBooleanExpr::GetAsQuantifiedComparison() const
{
    RefuseCast("GetAsQuantifiedComparison", 225);
}

void AEBooleanExpr::SetMaterializedExpr(ETBooleanExpr* in_materializedExpr)
{
    if (nullptr == in_materializedExpr)
    {
        PSThrow::InvalidArgument(HEADER_PATH, __LINE__);
    }
    m_materializedExpr = in_materializedExpr;
}

} // namespace SQLEngine
} // namespace Korva
