/*
 * Reads every row a DravoTypeInfoMetadataSource gives and checks which data types it lists, in
 * what order, and with which type code, size and nullability. A test fills m_settings first and
 * then calls Rows, which builds a new source from them, moves it to its end and reads the cells
 * through Text and Number. Both readers create their cells with process-wide factories, so SetUp
 * has to run before either is used. Names joins the rows into one text, so a single comparison
 * covers both content and order.
 */
#include "zevo/DataEngine/DravoTypeInfoMetadataSource.h"

#include "support/Platform.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/WideStringConverter.h"
#include "zevo/Settings/DravoSettings.h"

#include "CapturingLogger.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using Korva::Dravo::DravoSettings;
using Korva::Dravo::DravoTypeInfoMetadataSource;

namespace
{
// The cells of one row copied into plain values, which stay valid after the source has moved on or
// is gone.
struct Row
{
    std::string m_name;
    korva_int16 m_sqlType;
    korva_int32 m_columnSize;
    korva_int16 m_nullable;
};

class DravoTypeInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        // TearDown leaves this factory installed, so a later test finds it here and must not set a
        // second one.
        if (nullptr == Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance)
        {
            Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
        }
        // Text cells are written through the published platform's converter.
        if (nullptr == Support::Platform::s_platform)
        {
            m_platform.reset(new Support::Platform(false));
            Support::Platform::s_platform = m_platform.get();
        }
    }

    void TearDown() override
    {
        // Only a platform published by this fixture is withdrawn, before m_platform deletes it and
        // s_platform would dangle. If SetUp found another one, m_platform is empty, the pointers
        // differ and the other stays.
        if (Support::Platform::s_platform == m_platform.get())
        {
            Support::Platform::s_platform = nullptr;
        }
    }

    std::vector<Row> Rows(bool in_isODBCV3)
    {
        DravoTypeInfoMetadataSource source(DSI::DSIMetadataRestrictions(), m_log, m_settings, in_isODBCV3);
        std::vector<Row> rows;
        // Move comes before the first read too: it steps onto the first row, and its false ends
        // the loop.
        while (source.Move(DSI::DSI_DIR_NEXT, 0))
        {
            Row row;
            row.m_name = Text(source, DSI::DSI_DATA_TYPE_NAME_COLUMN_TAG);
            EXPECT_EQ(row.m_name, Text(source, DSI::DSI_LOCAL_TYPE_NAME_COLUMN_TAG));
            // The type passed here fixes the width Number reads: two bytes for 5, four bytes for
            // 4.
            row.m_sqlType = static_cast<korva_int16>(Number(source, DSI::DSI_DATA_TYPE_COLUMN_TAG, 5));
            row.m_columnSize = Number(source, DSI::DSI_COLUMN_SIZE_COLUMN_TAG, 4);
            row.m_nullable = static_cast<korva_int16>(Number(source, DSI::DSI_NULLABLE_COLUMN_TAG, 5));
            rows.push_back(row);
        }
        return rows;
    }

    // Has the source write the column into a text cell, then decodes the cell's bytes by the
    // encoding of the cell's own type. The type is declared before the cell made from it and so is
    // destroyed after it.
    static std::string Text(DSI::DSIMetadataSource& io_source, DSI::DSIOutputMetadataColumnTag in_tag)
    {
        Support::AutoPtr<Support::SqlTypeMetadata> type(
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                -9, false, Support::TDW_BUFFER_OWNED));
        Support::AutoPtr<Support::SqlData> cell =
            Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(type.Get());
        io_source.GetMetadata(in_tag, cell.Get(), 0, -1);
        Support::WideStringConverter converter;
        Support::korva_wstring text;
        converter.ConvertToWString(cell->GetBuffer(), static_cast<korva_int32>(cell->GetLength()),
                                   type->GetEncoding(), text);
        return text.GetAsUTF8();
    }

    static korva_int32 Number(DSI::DSIMetadataSource& io_source, DSI::DSIOutputMetadataColumnTag in_tag,
                              korva_int16 in_sqlType)
    {
        Support::AutoPtr<Support::SqlTypeMetadata> type(
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                in_sqlType, false, Support::TDW_BUFFER_OWNED));
        Support::AutoPtr<Support::SqlData> cell =
            Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(type.Get());
        io_source.GetMetadata(in_tag, cell.Get(), 0, -1);
        // The width read must match the cell's type. The two-byte value is widened with its sign,
        // so a type code of -3 is still -3 in the result.
        if (5 == in_sqlType)
        {
            korva_int16 value = 0;
            std::memcpy(&value, cell->GetBuffer(), sizeof(value));
            return value;
        }
        korva_int32 value = 0;
        std::memcpy(&value, cell->GetBuffer(), sizeof(value));
        return value;
    }

    static std::string Names(const std::vector<Row>& in_rows)
    {
        std::string names;
        for (const Row& row : in_rows)
        {
            names += (names.empty() ? "" : ",") + row.m_name;
        }
        return names;
    }

    // Empty when a platform was already published before the test; TearDown relies on that.
    std::unique_ptr<Support::Platform> m_platform;
    CapturingLogger m_log;
    DravoSettings m_settings;
};

// With m_zevoTypeNames left as it is by default, DECIMAL, TIMESTAMP and BINARY are missing from
// the list. A missing STRING row would skip the size check below, but the comparison of names
// would already have failed.
TEST_F(DravoTypeInfoTest, EightTypesWithoutTheVersionSpecificOnes)
{
    m_settings.m_defaultStringColumnLength = 255;
    std::vector<Row> rows = Rows(true);
    EXPECT_EQ("BIGINT,BOOLEAN,DOUBLE,INT,FLOAT,SMALLINT,TINYINT,STRING", Names(rows));
    for (const Row& row : rows)
    {
        EXPECT_EQ(1, row.m_nullable) << row.m_name;
        if ("STRING" == row.m_name)
        {
            EXPECT_EQ(12, row.m_sqlType);
            EXPECT_EQ(255, row.m_columnSize);
        }
    }
}

TEST_F(DravoTypeInfoTest, BinaryDecimalAndTimestampFollowTheVersionSet)
{
    // Given in another order than the rows come out: DECIMAL is last here but third in the result,
    // so the setting decides presence, not position.
    m_settings.m_zevoTypeNames = {"TIMESTAMP", "BINARY", "DECIMAL"};
    m_settings.m_binaryColumnLength = 32767;
    m_settings.m_defaultStringColumnLength = 1000;
    for (bool v3 : {true, false})
    {
        std::vector<Row> rows = Rows(v3);
        EXPECT_EQ("BIGINT,BOOLEAN,DECIMAL,DOUBLE,INT,FLOAT,SMALLINT,TINYINT,TIMESTAMP,BINARY,STRING",
                  Names(rows));
        for (const Row& row : rows)
        {
            if ("TIMESTAMP" == row.m_name)
            {
                // The only value here that depends on the ODBC version flag: 93 with it, 11
                // without.
                EXPECT_EQ(v3 ? 93 : 11, row.m_sqlType);
            }
            if ("BINARY" == row.m_name)
            {
                EXPECT_EQ(-3, row.m_sqlType);
                EXPECT_EQ(32767, row.m_columnSize);
            }
            if ("STRING" == row.m_name)
            {
                EXPECT_EQ(1000, row.m_columnSize);
            }
        }
    }
}

// Each optional type is switched by its own name: DECIMAL takes its place between BOOLEAN and
// DOUBLE while TIMESTAMP and BINARY stay out.
TEST_F(DravoTypeInfoTest, OnlyDecimalOnAnElevenServer)
{
    m_settings.m_zevoTypeNames = {"DECIMAL"};
    EXPECT_EQ("BIGINT,BOOLEAN,DECIMAL,DOUBLE,INT,FLOAT,SMALLINT,TINYINT,STRING", Names(Rows(true)));
}
} // namespace
} // namespace ZEVO_UNITY_ID
