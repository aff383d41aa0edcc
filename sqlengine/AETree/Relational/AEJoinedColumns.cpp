/*
 * Treats the two operands of a join as one run of columns, left first and then right, for the join
 * nodes that call it. Each function fetches its operands through Left and Right, which raise an
 * invalid-tree error under the caller's source path if one is missing. Index-based calls subtract
 * the left count to reach the right operand, while the name search asks both sides and accepts a
 * match from one only.
 */
#include "sqlengine/AETree/Relational/AEJoinedColumns.h"

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"
#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Returns a reference so that callers need no null test of their own; the operand remains owned by
// the join.
AERelationalExpr& Left(AEBinaryRelationalExpr& in_join, const char* in_sourcePath)
{
    AERelationalExpr* left = in_join.GetLeftOperand();
    if (nullptr == left)
    {
        AEInvalidAetException::Raise(in_sourcePath, __LINE__);
    }
    return *left;
}

AERelationalExpr& Right(AEBinaryRelationalExpr& in_join, const char* in_sourcePath)
{
    AERelationalExpr* right = in_join.GetRightOperand();
    if (nullptr == right)
    {
        AEInvalidAetException::Raise(in_sourcePath, __LINE__);
    }
    return *right;
}
} // namespace

korva_uint16 AEJoinedColumns::GetColumnCount(AEBinaryRelationalExpr& in_join, const char* in_sourcePath)
{
    // The two 16-bit counts are added as int and then narrowed, so their sum must fit in
    // korva_uint16.
    return static_cast<korva_uint16>(Left(in_join, in_sourcePath).GetColumnCount() +
                                     Right(in_join, in_sourcePath).GetColumnCount());
}

DSI::IColumn* AEJoinedColumns::GetColumn(AEBinaryRelationalExpr& in_join, korva_uint16 in_column,
                                         const char* in_sourcePath)
{
    const korva_uint16 leftCount = Left(in_join, in_sourcePath).GetColumnCount();
    if (in_column < leftCount)
    {
        return Left(in_join, in_sourcePath).GetColumn(in_column);
    }
    // With 3 left and 2 right columns, index 2 has already been answered by the left side, 3 and 4
    // become right columns 0 and 1, and 5 raises here.
    if (in_column >= GetColumnCount(in_join, in_sourcePath))
    {
        PSThrow::InvalidArgument(in_sourcePath, __LINE__);
    }
    return Right(in_join, in_sourcePath).GetColumn(static_cast<korva_uint16>(in_column - leftCount));
}

void AEJoinedColumns::SetDataNeeded(AEBinaryRelationalExpr& in_join, korva_uint16 in_column, bool in_isNeeded,
                                    const char* in_sourcePath)
{
    // Uses the same split as GetColumn, so an index marks the very column that GetColumn returns
    // for it: with 3 left columns, index 4 marks right column 1.
    const korva_uint16 leftCount = Left(in_join, in_sourcePath).GetColumnCount();
    if (in_column < leftCount)
    {
        Left(in_join, in_sourcePath).SetDataNeeded(in_column, in_isNeeded);
        return;
    }
    Right(in_join, in_sourcePath)
        .SetDataNeeded(static_cast<korva_uint16>(in_column - leftCount), in_isNeeded);
}

// Returns false when neither side knows the name and raises when both do. The caller's out_info is
// written only when exactly one side matches.
bool AEJoinedColumns::FindQColumn(AEBinaryRelationalExpr& in_join, const AEQColumnName& in_name,
                                  bool in_isCaseSensitive, AEColumnInfo& out_info, const char* in_sourcePath)
{
    if (0 == in_name.m_columnName.GetLength())
    {
        PSThrow::InvalidArgument(in_sourcePath, __LINE__);
    }
    // Each side searches into its own copy, so the right search cannot see or overwrite what the
    // left one found, and a failed search leaves no trace in out_info.
    AEColumnInfo leftInfo = out_info;
    const bool inLeft = Left(in_join, in_sourcePath).FindQColumn(in_name, in_isCaseSensitive, leftInfo);
    AEColumnInfo rightInfo = out_info;
    // Runs even after a match on the left; stopping early would hide an ambiguous name.
    const bool inRight = Right(in_join, in_sourcePath).FindQColumn(in_name, in_isCaseSensitive, rightInfo);
    if (inLeft && inRight)
    {
        // Taking either side would be a guess: ON id = id could compare a column with itself.
        throw SESqlErrorException(SESqlError(SE_ERR_NON_UNIQUE_COL_REF), {AEUtils::GetQColString(in_name)});
    }
    // Past the check above at most one side has matched, so the order of these branches does not
    // favour the left.
    if (inLeft)
    {
        out_info = leftInfo;
    }
    else if (inRight)
    {
        out_info = rightInfo;
    }
    return inLeft || inRight;
}

} // namespace SQLEngine
} // namespace Korva
