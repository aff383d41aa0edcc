// The SQL types the translated road describes its columns with: each engine type mapped onto one
// the connected server's version can deliver.
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"
#include "zevo/Settings/DravoSettings.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoSettings;
using Korva::Dravo::DravoZevoResultSetUtilities;

TEST(DravoZevoResultSetUtilitiesTest, EngineTypesMapOntoWhatTheServerDelivers)
{
    struct Case
    {
        korva_int16 m_sqlType;
        // The type on a server without TIMESTAMP, BINARY and DECIMAL, on one without DECIMAL, and on
        // one with all three.
        korva_int16 m_oldest;
        korva_int16 m_withoutDecimal;
        korva_int16 m_newest;
    };
    const Case cases[] = {
        {SQL_BIT, SQL_BIT, SQL_BIT, SQL_BIT},
        {SQL_TINYINT, SQL_TINYINT, SQL_TINYINT, SQL_TINYINT},
        {SQL_SMALLINT, SQL_SMALLINT, SQL_SMALLINT, SQL_SMALLINT},
        {SQL_INTEGER, SQL_INTEGER, SQL_INTEGER, SQL_INTEGER},
        {SQL_BIGINT, SQL_BIGINT, SQL_BIGINT, SQL_BIGINT},
        {SQL_REAL, SQL_REAL, SQL_REAL, SQL_REAL},
        {SQL_DOUBLE, SQL_DOUBLE, SQL_DOUBLE, SQL_DOUBLE},
        // ODBC's FLOAT is a double.
        {SQL_FLOAT, SQL_DOUBLE, SQL_DOUBLE, SQL_DOUBLE},
        {SQL_TYPE_DATE, SQL_VARCHAR, SQL_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP},
        {SQL_TYPE_TIME, SQL_VARCHAR, SQL_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP},
        {SQL_TYPE_TIMESTAMP, SQL_VARCHAR, SQL_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP},
        {SQL_BINARY, SQL_VARCHAR, SQL_VARBINARY, SQL_VARBINARY},
        {SQL_VARBINARY, SQL_VARCHAR, SQL_VARBINARY, SQL_VARBINARY},
        {SQL_LONGVARBINARY, SQL_VARCHAR, SQL_VARBINARY, SQL_VARBINARY},
        {SQL_DECIMAL, SQL_DOUBLE, SQL_DOUBLE, SQL_DECIMAL},
        {SQL_NUMERIC, SQL_DOUBLE, SQL_DOUBLE, SQL_DECIMAL},
        // Characters, the ODBC 2.x date and time codes, GUID and intervals travel as text.
        {SQL_CHAR, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR},
        {SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR},
        {SQL_LONGVARCHAR, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR},
        {SQL_WVARCHAR, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR},
        {SQL_DATE, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR},
        {SQL_TIMESTAMP, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR},
        {SQL_GUID, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR},
        {SQL_INTERVAL_DAY, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR},
    };
    DravoSettings oldest;
    DravoSettings withoutDecimal;
    withoutDecimal.m_zevoTypeNames = {Korva::Dravo::ZEVO_TYPE_NAME_TIMESTAMP,
                                      Korva::Dravo::ZEVO_TYPE_NAME_BINARY};
    DravoSettings newest;
    newest.m_zevoTypeNames = withoutDecimal.m_zevoTypeNames;
    newest.m_zevoTypeNames.insert(Korva::Dravo::ZEVO_TYPE_NAME_DECIMAL);
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.m_oldest, DravoZevoResultSetUtilities::MapSqlType(c.m_sqlType, oldest)) << c.m_sqlType;
        EXPECT_EQ(c.m_withoutDecimal, DravoZevoResultSetUtilities::MapSqlType(c.m_sqlType, withoutDecimal))
            << c.m_sqlType;
        EXPECT_EQ(c.m_newest, DravoZevoResultSetUtilities::MapSqlType(c.m_sqlType, newest)) << c.m_sqlType;
    }
}
} // namespace ZEVO_UNITY_ID
