// The value holder the factory picks for every SQL type id, with its data length; the ids
// it refuses; the data store's hook; and the utility factory that makes the typed-data
// singletons.
#include "TypeSingletons.h"

#include "support/SingletonWrapperT.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/SqlCDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/TypedDataWrapper/SqlVarLengthAttachedType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/UtilityFactory.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <string>

using namespace Korva::Support;

namespace
{
enum Holder
{
    VAR,
    FIXED
};

struct HolderCase
{
    TDWType type;
    short sqlType;
    bool isUnsigned;
    Holder holder;
    korva_uint32 dataLength;
};

// clang-format off
const HolderCase HOLDER_CASES[] = {
    {TDW_SQL_CHAR, SQL_CHAR, false, VAR, 0},
    {TDW_SQL_VARCHAR, SQL_VARCHAR, false, VAR, 0},
    {TDW_SQL_LONGVARCHAR, SQL_LONGVARCHAR, false, VAR, 0},
    {TDW_SQL_WCHAR, SQL_WCHAR, false, VAR, 0},
    {TDW_SQL_WVARCHAR, SQL_WVARCHAR, false, VAR, 0},
    {TDW_SQL_WLONGVARCHAR, SQL_WLONGVARCHAR, false, VAR, 0},
    {TDW_SQL_BIT, SQL_BIT, false, FIXED, 1},
    {TDW_SQL_BINARY, SQL_BINARY, false, VAR, 0},
    {TDW_SQL_VARBINARY, SQL_VARBINARY, false, VAR, 0},
    {TDW_SQL_LONGVARBINARY, SQL_LONGVARBINARY, false, VAR, 0},
    {TDW_SQL_NUMERIC, SQL_NUMERIC, false, FIXED, 38},
    {TDW_SQL_DECIMAL, SQL_DECIMAL, false, FIXED, 38},
    {TDW_SQL_STINYINT, SQL_TINYINT, false, FIXED, 1},
    {TDW_SQL_UTINYINT, SQL_TINYINT, true, FIXED, 1},
    {TDW_SQL_SSMALLINT, SQL_SMALLINT, false, FIXED, 2},
    {TDW_SQL_USMALLINT, SQL_SMALLINT, true, FIXED, 2},
    {TDW_SQL_SINTEGER, SQL_INTEGER, false, FIXED, 4},
    {TDW_SQL_UINTEGER, SQL_INTEGER, true, FIXED, 4},
    {TDW_SQL_SBIGINT, SQL_BIGINT, false, FIXED, 8},
    {TDW_SQL_UBIGINT, SQL_BIGINT, true, FIXED, 8},
    {TDW_SQL_REAL, SQL_REAL, false, FIXED, 4},
    {TDW_SQL_FLOAT, SQL_FLOAT, false, FIXED, 8},
    {TDW_SQL_DOUBLE, SQL_DOUBLE, false, FIXED, 8},
    {TDW_SQL_TYPE_DATE, SQL_TYPE_DATE, false, FIXED, 6},
    {TDW_SQL_TYPE_TIME, SQL_TYPE_TIME, false, FIXED, 12},
    {TDW_SQL_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, false, FIXED, 16},
    {TDW_SQL_INTERVAL_DAY, SQL_INTERVAL_DAY, false, FIXED, 8},
    {TDW_SQL_INTERVAL_DAY_TO_HOUR, SQL_INTERVAL_DAY_TO_HOUR, false, FIXED, 12},
    {TDW_SQL_INTERVAL_DAY_TO_MINUTE, SQL_INTERVAL_DAY_TO_MINUTE, false, FIXED, 16},
    {TDW_SQL_INTERVAL_DAY_TO_SECOND, SQL_INTERVAL_DAY_TO_SECOND, false, FIXED, 24},
    {TDW_SQL_INTERVAL_HOUR, SQL_INTERVAL_HOUR, false, FIXED, 8},
    {TDW_SQL_INTERVAL_HOUR_TO_MINUTE, SQL_INTERVAL_HOUR_TO_MINUTE, false, FIXED, 12},
    {TDW_SQL_INTERVAL_HOUR_TO_SECOND, SQL_INTERVAL_HOUR_TO_SECOND, false, FIXED, 20},
    {TDW_SQL_INTERVAL_MINUTE, SQL_INTERVAL_MINUTE, false, FIXED, 8},
    {TDW_SQL_INTERVAL_MINUTE_TO_SECOND, SQL_INTERVAL_MINUTE_TO_SECOND, false, FIXED, 16},
    {TDW_SQL_INTERVAL_MONTH, SQL_INTERVAL_MONTH, false, FIXED, 8},
    {TDW_SQL_INTERVAL_SECOND, SQL_INTERVAL_SECOND, false, FIXED, 12},
    {TDW_SQL_INTERVAL_YEAR, SQL_INTERVAL_YEAR, false, FIXED, 8},
    {TDW_SQL_INTERVAL_YEAR_TO_MONTH, SQL_INTERVAL_YEAR_TO_MONTH, false, FIXED, 12},
    {TDW_SQL_GUID, SQL_GUID, false, FIXED, 20},
};
// clang-format on

std::string CaseName(const ::testing::TestParamInfo<HolderCase>& in_info)
{
    return "Id" + std::to_string(static_cast<int>(in_info.param.type));
}

class SqlDataFactoryHolders : public ::testing::TestWithParam<HolderCase>
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    AutoPtr<SqlTypeMetadata> Metadata(TDWBufferOwnership in_ownership)
    {
        const HolderCase& c = GetParam();
        AutoPtr<SqlTypeMetadata> metadata(
            SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                c.sqlType, c.isUnsigned, in_ownership));
        EXPECT_EQ(c.type, metadata->GetTDWType());
        return metadata;
    }

    SqlDataFactory m_factory;
};

TEST_P(SqlDataFactoryHolders, HolderAndDataLength)
{
    const HolderCase& c = GetParam();
    for (TDWBufferOwnership ownership : {TDW_BUFFER_OWNED, TDW_BUFFER_ATTACHED})
    {
        SCOPED_TRACE(ownership);
        AutoPtr<SqlTypeMetadata> metadata = Metadata(ownership);
        AutoPtr<SqlData> value = m_factory.CreateNewSqlData(metadata.Get());
        ASSERT_FALSE(value.IsNull());
        EXPECT_EQ(metadata.Get(), value->GetMetadata());
        EXPECT_EQ(c.dataLength, value->GetLength());
        EXPECT_EQ(0u, value->GetConvertedLength());
        EXPECT_FALSE(value->IsNull());
        if (VAR == c.holder)
        {
            // Only character and binary values follow the ownership.
            if (TDW_BUFFER_OWNED == ownership)
            {
                EXPECT_NE(nullptr, dynamic_cast<SqlVarLengthOwnedType*>(value.Get()));
            }
            else
            {
                EXPECT_NE(nullptr, dynamic_cast<SqlVarLengthAttachedType*>(value.Get()));
            }
        }
        else
        {
            EXPECT_EQ(nullptr, dynamic_cast<SqlVarLengthOwnedType*>(value.Get()));
            EXPECT_EQ(nullptr, dynamic_cast<SqlVarLengthAttachedType*>(value.Get()));
            EXPECT_NE(nullptr, value->GetBuffer());
            // The length never changes.
            value->SetLength(c.dataLength + 5);
            EXPECT_EQ(c.dataLength, value->GetLength());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySqlId, SqlDataFactoryHolders, ::testing::ValuesIn(HOLDER_CASES), CaseName);

TEST(SqlDataFactoryTable, CoversEveryIdOnce)
{
    bool seen[TDW_TYPE_COUNT] = {};
    for (const HolderCase& c : HOLDER_CASES)
    {
        EXPECT_FALSE(seen[c.type]) << c.type;
        seen[c.type] = true;
    }
    for (int id = TDW_SQL_CHAR; id <= TDW_SQL_GUID; ++id)
    {
        EXPECT_TRUE(seen[id]) << id;
    }
}

// A description of any type id, including those no SQL type has.
class AnyIdMetadata : public SqlTypeMetadata
{
public:
    explicit AnyIdMetadata(TDWType in_type) { m_tdwType = in_type; }
};

TEST(SqlDataFactoryRefuses, IdsThatAreNotSqlTypes)
{
    InstallTypeSingletons();
    SqlDataFactory factory;
    for (TDWType type : {TDW_SQL_NOTYPE, TDW_SQL_C_SLONG, TDW_SQL_C_CHAR, TDW_UNASSIGNED, TDW_SQL_C_XML})
    {
        SCOPED_TRACE(type);
        AnyIdMetadata metadata(type);
        try
        {
            factory.CreateNewSqlData(&metadata);
            FAIL() << "holder made";
        }
        catch (const SupportException& e)
        {
            EXPECT_EQ("SQLTDWTypeNotSupported", e.GetMessageKeyOrText().GetAsUTF8());
            ASSERT_EQ(1u, e.GetMessageParams().size());
            EXPECT_EQ(std::to_string(static_cast<int>(type)), e.GetMessageParams()[0].GetAsUTF8());
        }
    }
}

TEST(SqlDataFactoryDefaults, DateAndTimestampStartAt1900)
{
    InstallTypeSingletons();
    SqlDataFactory factory;
    AutoPtr<SqlTypeMetadata> date(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(SQL_TYPE_DATE, false,
                                                                                        TDW_BUFFER_OWNED));
    AutoPtr<SqlData> dateValue = factory.CreateNewSqlData(date.Get());
    EXPECT_EQ("1900-01-01", static_cast<TDWDate*>(dateValue->GetBuffer())->ToString());

    AutoPtr<SqlTypeMetadata> timestamp(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_TYPE_TIMESTAMP, false, TDW_BUFFER_OWNED));
    AutoPtr<SqlData> timestampValue = factory.CreateNewSqlData(timestamp.Get());
    EXPECT_EQ("1900-01-01 00:00:00", static_cast<TDWTimestamp*>(timestampValue->GetBuffer())->ToString(0));
}

// A data store's factory answers the types it wants and leaves the rest to the table.
class CustomDataFactory : public SqlDataFactory
{
public:
    AutoPtr<SqlData> CreateNewCustomSqlData(SqlTypeMetadata* in_metadata) override
    {
        if (TDW_SQL_NOTYPE == in_metadata->GetTDWType())
        {
            return AutoPtr<SqlData>(new SqlFixedLengthType<korva_int32>(in_metadata));
        }
        return AutoPtr<SqlData>();
    }
};

TEST(SqlDataFactoryHook, AnswersFirst)
{
    InstallTypeSingletons();
    CustomDataFactory factory;
    AnyIdMetadata noType(TDW_SQL_NOTYPE);
    AutoPtr<SqlData> custom = factory.CreateNewSqlData(&noType);
    ASSERT_FALSE(custom.IsNull());
    EXPECT_EQ(4u, custom->GetLength());

    AutoPtr<SqlTypeMetadata> varchar(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(SQL_VARCHAR, false,
                                                                                        TDW_BUFFER_OWNED));
    EXPECT_NE(nullptr, dynamic_cast<SqlVarLengthOwnedType*>(factory.CreateNewSqlData(varchar.Get()).Get()));
}

TEST(UtilityFactory, MakesTheFiveSingletons)
{
    UtilityFactory factory;
    AutoPtr<SqlConverterFactory> converters(factory.CreateSqlConverterFactory());
    AutoPtr<SqlDataFactory> data(factory.CreateSqlDataFactory());
    AutoPtr<SqlDataTypeUtilities> sqlUtilities(factory.CreateSqlDataTypeUtilities());
    AutoPtr<SqlTypeMetadataFactory> metadata(factory.CreateSqlTypeMetadataFactory());
    AutoPtr<SqlCDataTypeUtilities> cUtilities(factory.CreateSqlCDataTypeUtilities());
    EXPECT_FALSE(converters.IsNull());
    EXPECT_FALSE(data.IsNull());
    EXPECT_FALSE(sqlUtilities.IsNull());
    EXPECT_FALSE(metadata.IsNull());
    EXPECT_FALSE(cUtilities.IsNull());
    // Each call makes a new object.
    AutoPtr<SqlDataFactory> other(factory.CreateSqlDataFactory());
    EXPECT_NE(data.Get(), other.Get());
}

// A data store hands out its own subclasses by deriving from the utility factory.
class CustomUtilityFactory : public UtilityFactory
{
public:
    SqlDataFactory* CreateSqlDataFactory() override { return new CustomDataFactory(); }
};

TEST(UtilityFactory, DataStoreSuppliesItsOwnObjects)
{
    AutoPtr<UtilityFactory> factory(new CustomUtilityFactory());
    AutoPtr<SqlDataFactory> data(factory->CreateSqlDataFactory());
    EXPECT_NE(nullptr, dynamic_cast<CustomDataFactory*>(data.Get()));
    AutoPtr<SqlConverterFactory> converters(factory->CreateSqlConverterFactory());
    EXPECT_FALSE(converters.IsNull());
}
} // namespace
