/*
 * Builds the list of keys by which rows are compared, and chooses the comparator for each SQL
 * type. The main constructor hands its key infos to PrepareCellComparators, which checks them,
 * settles where NULLs go, gets a comparator from MakeCellComparator and notes whether a digest can
 * stand in for it. The keys hold plain pointers with an ownership flag, and the destructor deletes
 * only what is flagged. A set over bookmarks borrows its single comparator, which therefore has to
 * outlive the set.
 */
#include "sqlengine/Execution/ETKeySet.h"

#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/Execution/ETBinaryCellComparator.h"
#include "sqlengine/Execution/ETCellComparatorT.h"
#include "sqlengine/Execution/ETKeyPrefix.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/Execution/ETTrimCharCellComparator.h"
#include "sqlengine/IBookmarkComparator.h"
#include "sqlengine/ICellComparatorFactory.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <memory>
#include <sqlext.h>
#include <string>

namespace Korva
{
namespace SQLEngine
{
using namespace Support;

namespace
{
// Reports the type by name, or by its number when the utilities singleton does not exist. Being
// noreturn, it lets the default case of MakeCellComparator end without a return value.
[[noreturn]] void ThrowInvalidType(korva_int16 in_sqlType, korva_int32 in_line)
{
    std::vector<korva_wstring> params;
    SqlDataTypeUtilities* utilities = SingletonWrapperT<SqlDataTypeUtilities>::s_instance;
    params.push_back((nullptr == utilities) ? korva_wstring(std::to_string(in_sqlType).c_str())
                                            : utilities->GetStringForSqlType(in_sqlType));
    params.push_back(korva_wstring("ETKeySet"));
    params.push_back(korva_wstring(std::to_string(in_line).c_str()));
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE), params);
}
} // namespace

// The flag in_isIndexKey changes only the GUID case. Every path returns a new object or throws,
// apart from a custom comparator, which is passed on as the factory gave it.
ICellComparator* ETKeySet::MakeCellComparator(SqlTypeMetadata* in_metadata,
                                              const DSI::DSICollatingSequence& in_sequence,
                                              DSIExtCustomBehaviorProvider* in_provider, bool in_isIndexKey)
{
    // The provider is asked before the type is looked at, so its comparator also serves types that
    // the switch would reject, GUID index keys among them. A null from the factory means the
    // engine chooses.
    if (nullptr != in_provider)
    {
        if (ICellComparatorFactory* factory = in_provider->GetCellComparatorFactory())
        {
            if (ICellComparator* custom = factory->MakeNewCellComparator(in_metadata))
            {
                return custom;
            }
        }
    }

    const bool isUnsigned = in_metadata->IsUnsigned();
    const korva_int16 sqlType = in_metadata->GetSqlType();
    switch (sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    {
        // This local factory stands in when the provider has none. It lives until the end of the
        // block, so it is still there while the collator and the comparator are made.
        std::unique_ptr<DSIExtCollatorFactory> ownFactory;
        ICollatorFactory* factory = (nullptr == in_provider) ? nullptr : in_provider->GetCollatorFactory();
        if (nullptr == factory)
        {
            ownFactory.reset(new DSIExtCollatorFactory());
            factory = ownFactory.get();
        }
        // Sorts, groups, DISTINCT and set operations take the equality of =: trailing spaces
        // do not count.
        SharedPtr<ICollator> collator = factory->CreateCollator(in_sequence, in_metadata->GetEncoding());
        return new ETTrimCharCellComparator(collator, in_metadata->GetEncoding());
    }
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return new ETCellComparatorT<TDWExactNumericType>();
    case SQL_INTEGER:
        // The cast gives the conditional a common type, because pointers to two different template
        // instances do not convert to each other.
        return isUnsigned ? static_cast<ICellComparator*>(new ETCellComparatorT<unsigned int>())
                          : new ETCellComparatorT<int>();
    case SQL_SMALLINT:
        return isUnsigned ? static_cast<ICellComparator*>(new ETCellComparatorT<unsigned short>())
                          : new ETCellComparatorT<short>();
    case SQL_BIGINT:
        return isUnsigned ? static_cast<ICellComparator*>(new ETCellComparatorT<unsigned long long>())
                          : new ETCellComparatorT<long long>();
    case SQL_TINYINT:
        return isUnsigned ? static_cast<ICellComparator*>(new ETCellComparatorT<unsigned char>())
                          : new ETCellComparatorT<signed char>();
    case SQL_BIT:
        // A bit is compared as an unsigned byte whatever the metadata says about its sign.
        return new ETCellComparatorT<unsigned char>();
    case SQL_FLOAT:
    // In ODBC, SQL_FLOAT is a double precision type, so it belongs here and not with SQL_REAL.
    case SQL_DOUBLE:
        return new ETCellComparatorT<double>();
    case SQL_REAL:
        return new ETCellComparatorT<float>();
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return new ETCellComparatorT<TDWDate>();
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return new ETCellComparatorT<TDWTime>();
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return new ETCellComparatorT<TDWTimestamp>();
    case SQL_GUID:
        // Only the engine's own choice is refused here; sort and group keys over GUIDs go on to
        // the comparator below.
        if (in_isIndexKey)
        {
            ThrowInvalidType(sqlType, __LINE__);
        }
        return new ETCellComparatorT<TDWGuid>();
    case SQL_INTERVAL_YEAR:
    case SQL_INTERVAL_MONTH:
    case SQL_INTERVAL_DAY:
    case SQL_INTERVAL_HOUR:
    case SQL_INTERVAL_MINUTE:
        return new ETCellComparatorT<TDWSingleFieldInterval>();
    case SQL_INTERVAL_SECOND:
        return new ETCellComparatorT<TDWSecondInterval>();
    case SQL_INTERVAL_YEAR_TO_MONTH:
        return new ETCellComparatorT<TDWYearMonthInterval>();
    case SQL_INTERVAL_DAY_TO_HOUR:
        return new ETCellComparatorT<TDWDayHourInterval>();
    case SQL_INTERVAL_DAY_TO_MINUTE:
        return new ETCellComparatorT<TDWDayMinuteInterval>();
    case SQL_INTERVAL_DAY_TO_SECOND:
        return new ETCellComparatorT<TDWDaySecondInterval>();
    case SQL_INTERVAL_HOUR_TO_MINUTE:
        return new ETCellComparatorT<TDWHourMinuteInterval>();
    case SQL_INTERVAL_HOUR_TO_SECOND:
        return new ETCellComparatorT<TDWHourSecondInterval>();
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        return new ETCellComparatorT<TDWMinuteSecondInterval>();
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return new ETBinaryCellComparator();
    default:
        ThrowInvalidType(sqlType, __LINE__);
    }
}

ETKeySet::ETKeySet(const std::vector<ETColumnKeyInfo>& in_keyInfos, DSIExtCustomBehaviorProvider* in_provider,
                   korva_uint32 in_nullCollation)
{
    // The destructor does not run for an object whose constructor throws, so this guard deletes
    // the comparators of the keys added so far. It need not look at the ownership flag, since
    // PrepareCellComparators adds only owned ones. Once all keys are in place, Dismiss leaves them
    // to the destructor.
    ScopeGuard undo(
        [this]()
        {
            for (ETColumnKey& key : m_keys)
            {
                delete key.m_comparator;
            }
        });
    PrepareCellComparators(in_keyInfos, in_provider, in_nullCollation);
    undo.Dismiss();
}

ETKeySet::ETKeySet(const IBookmarkComparator* in_comparator, korva_uint32 in_offset)
{
    if (nullptr == in_comparator)
    {
        ThrowETInvalidArgument("ETKeySet", __LINE__);
    }
    // The flags say, in order: not owned, stored behind a length, ascending, NULLs first. No
    // digest kind is set, so the key keeps the default one.
    m_keys.push_back(ETColumnKey(in_offset, in_comparator, false, true, true, true));
}

ETKeySet::~ETKeySet()
{
    for (ETColumnKey& key : m_keys)
    {
        // Without this test, a bookmark source's comparator would be deleted from under it.
        if (key.m_ownsComparator)
        {
            delete key.m_comparator;
        }
    }
}

void ETKeySet::PrepareCellComparators(const std::vector<ETColumnKeyInfo>& in_keyInfos,
                                      DSIExtCustomBehaviorProvider* in_provider,
                                      korva_uint32 in_nullCollation)
{
    // A set always has at least one key, so code that reads the leading key need not allow for an
    // empty list.
    if (in_keyInfos.empty())
    {
        ThrowETInvalidArgument("ETKeySet", __LINE__);
    }
    // After this check, the default branch of the switch below can only mean ET_NC_END.
    if ((ET_NC_HIGH != in_nullCollation) && (ET_NC_LOW != in_nullCollation) &&
        (ET_NC_START != in_nullCollation) && (ET_NC_END != in_nullCollation))
    {
        ThrowETInvalidArgument("ETKeySet", __LINE__);
    }
    m_keys.reserve(in_keyInfos.size());
    for (const ETColumnKeyInfo& info : in_keyInfos)
    {
        if (nullptr == info.m_metadata)
        {
            ThrowETInvalidArgument("ETKeySet", __LINE__);
        }
        bool nullsFirst = false;
        switch (in_nullCollation)
        {
        case ET_NC_START:
            nullsFirst = true;
            break;
        case ET_NC_HIGH:
            // HIGH treats NULL as greater than every value: ascending order gives 1, 2, NULL and
            // descending order gives NULL, 2, 1. LOW is the mirror image, while START and END
            // ignore the direction.
            nullsFirst = !info.m_isAscending;
            break;
        case ET_NC_LOW:
            nullsFirst = info.m_isAscending;
            break;
        default:
            nullsFirst = false;
            break;
        }
        // The smart pointer owns the comparator until its key is in the list, so a failure while
        // adding the key does not leak it.
        std::unique_ptr<ICellComparator> comparator(
            MakeCellComparator(info.m_metadata, info.m_collatingSequence, in_provider, false));
        // This flag tells readers of the row whether a length stands before the bytes. It follows
        // from the column's type alone, even when the provider supplied the comparator.
        const bool hasLengthPrefix = info.m_metadata->IsBinaryType() || info.m_metadata->IsCharacterType() ||
                                     info.m_metadata->IsWideCharacterType();
        m_keys.push_back(ETColumnKey(info.m_offset, comparator.get(), true, hasLengthPrefix,
                                     info.m_isAscending, nullsFirst));
        m_keys.back().m_isTrimmedBytes = hasLengthPrefix && ETKeyPrefix::IsTrimmedBytes(comparator.get());
        // A digest reads the value's bytes: text behind a length, anything else as the cell holds it.
        const ETKeyPrefix::Kind kind = ETKeyPrefix::KindOf(comparator.get());
        // The digest rule and the cell layout must agree. An int has neither trimmed bytes nor a
        // prefix, so its kind is stored. Binary values have a prefix but no trimmed kind, so they
        // keep the default. A custom comparator whose kind does not fit the column's layout is
        // left out in the same way.
        if ((ETKeyPrefix::TRIMMED_BYTES == kind) == hasLengthPrefix)
        {
            m_keys.back().m_prefixKind = kind;
        }
        // The key is the owner from here on. The release has to follow the digest lookups, which
        // would otherwise be handed a null pointer.
        comparator.release();
    }
}
} // namespace SQLEngine
} // namespace Korva
