/*
 * Works out the type in which a value is compared with one or several others, and stores it on the
 * predicate. A caller turns its right-hand values into entries, gets a common type either from its
 * coercion handler or from CoerceAgainstEntries, and passes that type to SetCoercedMetadata with
 * the column descriptions of both sides. Entries only borrow the metadata of the columns they come
 * from, so those columns must outlive them.
 */
#include "sqlengine/AETree/Boolean/AEPredicateTypes.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/ICoercionHandler.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
namespace AEPredicateTypes
{
using Support::AutoPtr;
using Support::SqlTypeMetadata;

namespace
{
// Any kind but LIKE: the operand check then refuses binary operands only.
const PSNonTerminalType COMPARISON_PREDICATE = PS_NT_IN;
} // namespace

RightEntry EntryOf(DSI::IColumn& in_column)
{
    return RightEntry{in_column.GetMetadata(), in_column.GetColumnSize(), in_column.GetColumnMetadata()};
}

// Works in two stages: the entries are first reduced to one right-hand type, which is then coerced
// with the left type. Precision, length and scale are folded afterwards because their rules depend
// on the coerced type. The description handed out belongs to one of the entries and stays owned by
// its column.
AutoPtr<SqlTypeMetadata> CoerceAgainstEntries(const SqlTypeMetadata& in_left,
                                              const std::vector<RightEntry>& in_entries,
                                              DSI::DSIColumnMetadata*& out_rightColumnMetadata)
{
    const RightEntry& first = in_entries.front();
    korva_int16 rightType = first.m_metadata->GetSqlType();
    bool isRightUnsigned = first.m_metadata->IsUnsigned();
    out_rightColumnMetadata = first.m_columnMetadata;
    for (size_t i = 1; i < in_entries.size(); ++i)
    {
        const korva_int16 entryType = in_entries[i].m_metadata->GetSqlType();
        const korva_int16 winner = AEUtils::ComputeTypeUsingPrecedence(rightType, entryType);
        // On a tie the earlier entry keeps its description. With entry types A, B, B where B takes
        // precedence over A, the second entry's description is returned, not the third's.
        if (winner != rightType)
        {
            rightType = winner;
            out_rightColumnMetadata = in_entries[i].m_columnMetadata;
        }
        // One signed entry makes the whole right side signed: flags true, true, false end as
        // false, and a later unsigned entry cannot turn them back.
        isRightUnsigned = isRightUnsigned && in_entries[i].m_metadata->IsUnsigned();
    }

    // Done before the table lookup so that an unsupported pairing is reported as an operand error
    // and not looked up as a coercion.
    AESemantics::ValidatePredicateOperands(in_left.GetSqlType(), rightType, COMPARISON_PREDICATE);
    const korva_int16 sqlType = AESqlTypesLookupTable::GetEntry(
        AE_LUT_BOOLEAN_COERCION, in_left.GetSqlType(), in_left.IsUnsigned(), rightType, isRightUnsigned);
    AutoPtr<SqlTypeMetadata> result(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            sqlType, AEUtils::IsCoercedTypeUnsigned(sqlType, in_left.IsUnsigned(), isRightUnsigned),
            Support::TDW_BUFFER_OWNED));

    // Folding starts from the first entry and takes in the left value last. For lengths, entries
    // of 10 and 30 with a left value of 20 give 30.
    korva_int16 precision = first.m_metadata->GetPrecision();
    korva_uint32 length = first.m_metadata->GetLengthOrIntervalPrecision();
    for (size_t i = 1; i < in_entries.size(); ++i)
    {
        precision = AEMetadataUtils::CalcComparePrecision(sqlType, in_entries[i].m_metadata->GetPrecision(),
                                                          precision);
        length = std::max(length, in_entries[i].m_metadata->GetLengthOrIntervalPrecision());
    }
    precision = AEMetadataUtils::CalcComparePrecision(sqlType, in_left.GetPrecision(), precision);
    length = std::max(length, in_left.GetLengthOrIntervalPrecision());

    // Scale needs its own pass: CalcCompareScale takes the final precision, which is known only
    // once every entry and the left value have been folded in.
    korva_int16 scale = first.m_metadata->GetScale();
    for (size_t i = 1; i < in_entries.size(); ++i)
    {
        scale = AEMetadataUtils::CalcCompareScale(sqlType, precision, in_entries[i].m_metadata->GetScale(),
                                                  scale);
    }
    scale = AEMetadataUtils::CalcCompareScale(sqlType, precision, in_left.GetScale(), scale);

    result->SetPrecision(precision);
    result->SetScale(scale);
    result->SetLengthOrIntervalPrecision(length);
    return result;
}

AutoPtr<DSI::DSIColumnMetadata> CoerceColumnMetadata(ICoercionHandler& in_coercionHandler,
                                                     const SqlTypeMetadata& in_type,
                                                     const DSI::DSIColumnMetadata& in_left,
                                                     const DSI::DSIColumnMetadata& in_right)
{
    AutoPtr<DSI::DSIColumnMetadata> result(new DSI::DSIColumnMetadata());
    AEMetadataUtils::CoerceColumnMetadata(SE_OP_COMPARISON, in_type.GetSqlType(), !in_type.IsUnsigned(),
                                          in_left, in_right, *result);
    in_coercionHandler.CoerceOtherColumnMetadata(in_left, in_right, *result);
    return result;
}

// Takes over in_type and leaves both the type and the new description with the predicate.
void SetCoercedMetadata(AEBooleanExpr& io_predicate, ICoercionHandler& in_coercionHandler,
                        AutoPtr<SqlTypeMetadata> in_type, const DSI::DSIColumnMetadata& in_left,
                        const DSI::DSIColumnMetadata& in_right)
{
    // Built before in_type is detached, since it still reads the type through that pointer. If the
    // merge or the handler throws, the predicate has not been changed.
    AutoPtr<DSI::DSIColumnMetadata> description =
        CoerceColumnMetadata(in_coercionHandler, *in_type, in_left, in_right);
    io_predicate.SetMetadata(in_type.Detach());
    io_predicate.SetColumnMetadata(description.Detach());
}

Support::korva_wstring ComparisonOpName(SEComparisonType in_comparisonOp, const char* in_path)
{
    static const char* const NAMES[] = {"EQ", "NE", "GT", "GE", "LT", "LE"};
    // The unsigned cast turns a negative value into a very large one, so this single test guards
    // both ends of the table. NAMES is indexed by the enum value: its order must follow
    // SEComparisonType, and SE_COMP_LE must be the index of its last name.
    if (static_cast<korva_uint32>(in_comparisonOp) > SE_COMP_LE)
    {
        PSThrow::InvalidOperation("GetLogString", in_path, __LINE__);
    }
    return Support::korva_wstring(NAMES[in_comparisonOp]);
}
} // namespace AEPredicateTypes
} // namespace SQLEngine
} // namespace Korva
