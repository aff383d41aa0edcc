/*
 * Builds the result columns of each catalog function through the output column factory and
 * compares them with tables of expected names, tags, types, lengths and nullability. The factory
 * gets its name lengths from a connection double reached through the statement, so tests set those
 * answers first and then call Populate. Populate fills a Columns object, which owns the columns
 * and deletes them at the end of its scope. The last test joins such a list with custom columns in
 * one view and checks the numbering.
 */
#include "dsi/Catalog/DSIOutputMetadataColumnFactory.h"
#include "dsi/Catalog/DSICustomMetadataColumn.h"
#include "dsi/Catalog/DSIMetadataColumns.h"
#include "dsi/Catalog/DSIOutputMetadataColumn.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include "CatalogDoubles.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korva;
using namespace Korva::DSI;
using Korva::Support::korva_wstring;

namespace
{
// Owns the columns the factory puts into the vector. Pass it by reference, as Populate does: a
// copy would hold the same pointers and delete them again.
class Columns
{
public:
    ~Columns()
    {
        for (DSIOutputMetadataColumn* column : m_columns)
        {
            delete column;
        }
    }
    std::vector<DSIOutputMetadataColumn*> m_columns;

    // Joins the names with commas in list order, so one string comparison checks the names, their
    // order and their number.
    std::string Names() const
    {
        std::string names;
        for (DSIOutputMetadataColumn* column : m_columns)
        {
            korva_wstring name;
            column->GetName(name);
            names += (names.empty() ? "" : ",") + name.GetAsUTF8();
        }
        return names;
    }

    // Returns the first column of that name, still owned by this object. When there is none, the
    // failure is recorded but the test goes on, and the caller gets null.
    DSIOutputMetadataColumn* Named(const char* in_name) const
    {
        for (DSIOutputMetadataColumn* column : m_columns)
        {
            korva_wstring name;
            column->GetName(name);
            if (name.GetAsUTF8() == in_name)
            {
                return column;
            }
        }
        ADD_FAILURE() << "no column " << in_name;
        return nullptr;
    }
};

// Each test gets its own chain of doubles, so lengths changed and reads counted in one test do not
// carry over into another.
class CatalogColumnsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        // Distinct answers, so that a column taking the wrong length shows.
        m_chain.m_connection.m_lengths = {{DSI_MAX_CATALOG_NAME_LEN, 101},   {DSI_MAX_SCHEMA_NAME_LEN, 102},
                                          {DSI_MAX_TABLE_NAME_LEN, 103},     {DSI_MAX_COLUMN_NAME_LEN, 104},
                                          {DSI_MAX_PROCEDURE_NAME_LEN, 105}, {DSI_MAX_IDENTIFIER_LEN, 106},
                                          {DSI_MAX_USER_NAME_LEN, 107}};
    }

    // Takes a plain integer so that an id past the last valid one can be passed as well.
    void Populate(korva_int32 in_id, Columns& out_columns)
    {
        DSIOutputMetadataColumnFactory::PopulateDSIOutputMetadataColumnList(
            &m_chain.m_statement, static_cast<DSIMetadataTableID>(in_id), out_columns.m_columns);
    }

    // Supplies the statement handed to the factory. Its connection answers the length questions
    // from m_lengths and counts them in m_reads.
    DSITest::CatalogChain m_chain;
};

// An id and the names of its columns, joined as Names() does it.
struct ShapeCase
{
    korva_int32 id;
    const char* names;
};

class CatalogShapes : public CatalogColumnsTest, public ::testing::WithParamInterface<ShapeCase>
{
};

// Five ids share this shape: 0 to 3 and 14. They differ in which columns are derived, which a
// later test checks.
const char* const TABLES = "TABLE_CAT,TABLE_SCHEM,TABLE_NAME,TABLE_TYPE,REMARKS";
const char* const COLUMNS = "TABLE_CAT,TABLE_SCHEM,TABLE_NAME,COLUMN_NAME,DATA_TYPE,TYPE_NAME,COLUMN_SIZE,"
                            "BUFFER_LENGTH,DECIMAL_DIGITS,NUM_PREC_RADIX,NULLABLE,REMARKS,COLUMN_DEF,"
                            "SQL_DATA_TYPE,SQL_DATETIME_SUB,CHAR_OCTET_LENGTH,ORDINAL_POSITION,IS_NULLABLE,"
                            "USER_DATA_TYPE";

// Holds each id from 0 to 14 once. The order of names is part of the expectation, since callers
// can address the columns by position.
const ShapeCase SHAPES[] = {
    {0, TABLES},
    {1, TABLES},
    {2, TABLES},
    {3, TABLES},
    {14, TABLES},
    {4, "TABLE_CAT,TABLE_SCHEM,TABLE_NAME,GRANTOR,GRANTEE,PRIVILEGE,IS_GRANTABLE"},
    {5, COLUMNS},
    {6, "TABLE_CAT,TABLE_SCHEM,TABLE_NAME,COLUMN_NAME,GRANTOR,GRANTEE,PRIVILEGE,IS_GRANTABLE"},
    {7, "PKTABLE_CAT,PKTABLE_SCHEM,PKTABLE_NAME,PKCOLUMN_NAME,FKTABLE_CAT,FKTABLE_SCHEM,FKTABLE_NAME,"
        "FKCOLUMN_NAME,KEY_SEQ,UPDATE_RULE,DELETE_RULE,FK_NAME,PK_NAME,DEFERRABILITY"},
    {8, "TABLE_CAT,TABLE_SCHEM,TABLE_NAME,COLUMN_NAME,KEY_SEQ,PK_NAME"},
    {9, "SCOPE,COLUMN_NAME,DATA_TYPE,TYPE_NAME,COLUMN_SIZE,BUFFER_LENGTH,DECIMAL_DIGITS,PSEUDO_COLUMN"},
    {10, "TABLE_CAT,TABLE_SCHEM,TABLE_NAME,NON_UNIQUE,INDEX_QUALIFIER,INDEX_NAME,TYPE,ORDINAL_POSITION,"
         "COLUMN_NAME,ASC_OR_DESC,CARDINALITY,PAGES,FILTER_CONDITION"},
    {11, "PROCEDURE_CAT,PROCEDURE_SCHEM,PROCEDURE_NAME,NUM_INPUT_PARAMS,NUM_OUTPUT_PARAMS,NUM_RESULT_SETS,"
         "REMARKS,PROCEDURE_TYPE"},
    {12,
     "PROCEDURE_CAT,PROCEDURE_SCHEM,PROCEDURE_NAME,COLUMN_NAME,COLUMN_TYPE,DATA_TYPE,TYPE_NAME,"
     "COLUMN_SIZE,BUFFER_LENGTH,DECIMAL_DIGITS,NUM_PREC_RADIX,NULLABLE,REMARKS,COLUMN_DEF,SQL_DATA_TYPE,"
     "SQL_DATETIME_SUB,CHAR_OCTET_LENGTH,ORDINAL_POSITION,IS_NULLABLE,IS RESULT SET COLUMN,USER_DATA_TYPE"},
    {13,
     "TYPE_NAME,DATA_TYPE,COLUMN_SIZE,LITERAL_PREFIX,LITERAL_SUFFIX,CREATE_PARAMS,NULLABLE,CASE_SENSITIVE,"
     "SEARCHABLE,UNSIGNED_ATTRIBUTE,FIXED_PREC_SCALE,AUTO_UNIQUE_VALUE,LOCAL_TYPE_NAME,MINIMUM_SCALE,"
     "MAXIMUM_SCALE,SQL_DATA_TYPE,SQL_DATETIME_SUB,NUM_PREC_RADIX,INTERVAL_PRECISION,USER_DATA_TYPE"},
};

TEST_P(CatalogShapes, NamesAndCommonAttributes)
{
    Columns columns;
    Populate(GetParam().id, columns);
    EXPECT_EQ(GetParam().names, columns.Names());
    for (DSIOutputMetadataColumn* column : columns.m_columns)
    {
        korva_wstring label;
        column->GetLabel(label);
        korva_wstring name;
        column->GetName(name);
        // Catalog columns have no label of their own, so the label repeats the name.
        EXPECT_EQ(name, label);
        EXPECT_EQ(DSI_PRED_NONE, column->GetSearchable());
        EXPECT_EQ(DSI_READ_ONLY, column->GetUpdatable());
        EXPECT_FALSE(column->IsAutoUnique());
        EXPECT_FALSE(column->IsCaseSensitive());
        EXPECT_FALSE(column->IsUnnamed());
        // Only character columns carry a length.
        korva_int16 type = column->GetMetadata()->GetSqlType();
        // -9 and -8 are the two character types that occur in these shapes. For any other type a
        // length would have no meaning, and it has to stay 0.
        if ((-9 != type) && (-8 != type))
        {
            EXPECT_EQ(0u, column->GetColumnMetadata()->m_columnLength) << name.GetAsUTF8();
        }
    }
}

// The generator gives names such as Id7. They stay unique because no id appears twice in the
// table.
INSTANTIATE_TEST_SUITE_P(EveryId, CatalogShapes, ::testing::ValuesIn(SHAPES),
                         [](const ::testing::TestParamInfo<ShapeCase>& in_info)
                         { return "Id" + std::to_string(in_info.param.id); });

// One column's full description: name, tag, type, unsigned, length, nullable.
struct ColumnCase
{
    korva_int32 id;
    const char* name;
    korva_int32 tag;
    korva_int16 sqlType;
    bool isUnsigned;
    korva_uint32 length;
    bool nullable;
};

// Lengths 101 to 107 come from the answers set in SetUp and show which limit a column uses:
// FK_NAME and PK_NAME take 104, the column name limit, and INDEX_QUALIFIER takes 106. Other
// lengths, such as 254 for REMARKS, are fixed. The same name can differ between ids, so a case
// needs both: TABLE_CAT has tag 0 in id 0 and 29 in id 8, ORDINAL_POSITION has type 4 in id 5 and
// 5 in id 10, and PROCEDURE_NAME is nullable in id 12 but not in 11.
const ColumnCase COLUMN_CASES[] = {
    {0, "TABLE_CAT", 0, -9, false, 101, true},
    {0, "TABLE_TYPE", 3, -9, false, 32, true},
    {0, "REMARKS", 4, -9, false, 254, true},
    {4, "GRANTOR", 11, -9, false, 107, true},
    {4, "GRANTEE", 12, -9, false, 107, false},
    {4, "IS_GRANTABLE", 14, -9, false, 3, true},
    {5, "COLUMN_NAME", 10, -9, false, 104, false},
    {5, "DATA_TYPE", 15, 5, false, 0, false},
    {5, "TYPE_NAME", 16, -9, false, 128, false},
    {5, "COLUMN_SIZE", 17, 4, false, 0, true},
    {5, "NUM_PREC_RADIX", 20, 5, false, 0, true},
    {5, "COLUMN_DEF", 22, -9, false, 4000, true},
    {5, "ORDINAL_POSITION", 26, 4, false, 0, false},
    {5, "USER_DATA_TYPE", 72, 5, true, 0, false},
    {7, "PKTABLE_NAME", 31, -9, false, 103, false},
    {7, "FK_NAME", 41, -9, false, 104, true},
    {7, "PK_NAME", 33, -9, false, 104, true},
    {8, "TABLE_CAT", 29, -9, false, 101, true},
    {8, "TABLE_NAME", 31, -9, false, 103, false},
    {8, "COLUMN_NAME", 32, -9, false, 104, false},
    {8, "PK_NAME", 33, -9, false, 104, true},
    {9, "SCOPE", 65, 5, false, 0, true},
    {10, "INDEX_QUALIFIER", 44, -9, false, 106, true},
    {10, "INDEX_NAME", 45, -9, false, 104, true},
    {10, "ORDINAL_POSITION", 26, 5, false, 0, true},
    {10, "ASC_OR_DESC", 47, -8, false, 1, true},
    {10, "FILTER_CONDITION", 50, -9, false, 104, true},
    {11, "PROCEDURE_NAME", 5, -9, false, 105, false},
    {12, "PROCEDURE_NAME", 5, -9, false, 105, true},
    {12, "IS RESULT SET COLUMN", 71, 5, true, 0, false},
    {12, "NUM_PREC_RADIX", 20, 5, false, 0, true},
    {13, "NUM_PREC_RADIX", 20, 4, false, 0, true},
    {13, "LITERAL_PREFIX", 53, -9, false, 32, true},
    {13, "USER_DATA_TYPE", 72, 5, true, 0, false},
};

class CatalogColumn : public CatalogColumnsTest, public ::testing::WithParamInterface<ColumnCase>
{
};

TEST_P(CatalogColumn, Description)
{
    const ColumnCase& c = GetParam();
    Columns columns;
    Populate(c.id, columns);
    DSIOutputMetadataColumn* column = columns.Named(c.name);
    // Stops the test here if the name was not found, since the lines below use the pointer.
    ASSERT_NE(nullptr, column);
    EXPECT_EQ(c.tag, column->GetColumnTag());
    EXPECT_EQ(c.sqlType, column->GetMetadata()->GetSqlType());
    if ((4 == c.sqlType) || (5 == c.sqlType))
    {
        // Character types carry their own sign attribute; only the integers follow the flag.
        EXPECT_EQ(c.isUnsigned, column->GetMetadata()->IsUnsigned());
    }
    EXPECT_EQ(c.length, column->GetColumnMetadata()->m_columnLength);
    EXPECT_EQ(c.nullable ? DSI_NULLABLE : DSI_NO_NULLS, column->IsNullable());
    // Holds for the ids listed in COLUMN_CASES; the enumerations with columns that are always NULL
    // are checked separately.
    EXPECT_EQ(DSI_NOT_DERIVED_COLUMN, column->GetDerivedColumnID());
}

INSTANTIATE_TEST_SUITE_P(Shapes, CatalogColumn, ::testing::ValuesIn(COLUMN_CASES),
                         [](const ::testing::TestParamInfo<ColumnCase>& in_info)
                         {
                             // Id and column name together identify a case, for example
                             // Id5_COLUMN_NAME.
                             std::string name =
                                 "Id" + std::to_string(in_info.param.id) + "_" + in_info.param.name;
                             // GoogleTest allows no blanks in test names, so "IS RESULT SET
                             // COLUMN" of id 12 becomes Id12_IS_RESULT_SET_COLUMN.
                             for (char& c : name)
                             {
                                 c = (' ' == c) ? '_' : c;
                             }
                             return name;
                         });

TEST_F(CatalogColumnsTest, DerivedColumnsOfTheTableEnumerations)
{
    const struct
    {
        korva_int32 id;
        // For id 1 the string RNNNN means that only TABLE_CAT is read; ids 2 and 3 read only the
        // schema and the table type.
        const char* derived; // one letter per column: R read from the source, N always NULL
    } cases[] = {{0, "RRRRR"}, {1, "RNNNN"}, {2, "NRNNN"}, {3, "NNNRN"}, {14, "RRNNN"}};
    for (const auto& c : cases)
    {
        Columns columns;
        Populate(c.id, columns);
        std::string derived;
        for (DSIOutputMetadataColumn* column : columns.m_columns)
        {
            // Anything but the derived-null mark counts as read from the source.
            derived += (DSI_DERIVED_NULL_COLUMN == column->GetDerivedColumnID()) ? 'N' : 'R';
        }
        // The id is added to the message because all cases run in one test and the strings alone
        // do not tell which one failed.
        EXPECT_EQ(c.derived, derived) << "id " << c.id;
    }
}

TEST_F(CatalogColumnsTest, NoLimitIsShownAs1024AndAChangedAnswerShowsNextTime)
{
    // A connection reports 0 when it has no limit. The column then shows 1024, while the table
    // name beside it keeps its own answer, 103.
    m_chain.m_connection.m_lengths[DSI_MAX_CATALOG_NAME_LEN] = 0;
    {
        Columns columns;
        Populate(0, columns);
        EXPECT_EQ(1024u, columns.Named("TABLE_CAT")->GetColumnMetadata()->m_columnLength);
        EXPECT_EQ(103u, columns.Named("TABLE_NAME")->GetColumnMetadata()->m_columnLength);
    }
    // Both answers change between two builds in the same test. A length remembered from the first
    // build would show up as 1024 or 103 instead of 128 and 64.
    m_chain.m_connection.m_lengths[DSI_MAX_CATALOG_NAME_LEN] = 128;
    m_chain.m_connection.m_lengths[DSI_MAX_TABLE_NAME_LEN] = 64;
    Columns columns;
    Populate(0, columns);
    EXPECT_EQ(128u, columns.Named("TABLE_CAT")->GetColumnMetadata()->m_columnLength);
    EXPECT_EQ(64u, columns.Named("TABLE_NAME")->GetColumnMetadata()->m_columnLength);
}

TEST_F(CatalogColumnsTest, EachNameLengthIsReadOncePerBuild)
{
    Columns columns;
    // Id 7 has a catalog column on the primary key side and one on the foreign key side, and
    // several columns that use the column name limit. Each limit is still asked for once and
    // shared within the build. The user name limit is not needed by this shape and must not be
    // read.
    Populate(7, columns);
    EXPECT_EQ(1, m_chain.m_connection.m_reads[DSI_MAX_CATALOG_NAME_LEN]);
    EXPECT_EQ(1, m_chain.m_connection.m_reads[DSI_MAX_COLUMN_NAME_LEN]);
    EXPECT_EQ(0, m_chain.m_connection.m_reads[DSI_MAX_USER_NAME_LEN]);
}

TEST_F(CatalogColumnsTest, AnIdAbove14IsRejectedWithItsNumber)
{
    Columns columns;
    try
    {
        Populate(15, columns);
        FAIL() << "no exception";
    }
    catch (const DSIException& e)
    {
        EXPECT_EQ(korva_wstring("InvalidMetadataTableID"), e.GetMessageKeyOrText());
        ASSERT_EQ(1u, e.GetMessageParams().size());
        EXPECT_EQ(korva_wstring("15"), e.GetMessageParams()[0]);
    }
    // The id is refused before any column is added, so the caller's list is left as it was.
    EXPECT_TRUE(columns.m_columns.empty());
}

// Makes a signed column of type 4 that carries only a name and a tag. It needs the type metadata
// factory that SetUp installs, and the caller has to delete the column.
DSICustomMetadataColumn* MakeCustom(const char* in_name, korva_uint16 in_tag)
{
    DSIColumnMetadata* metadata = new DSIColumnMetadata();
    metadata->m_name = korva_wstring(in_name);
    return new DSICustomMetadataColumn(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            4, false, Support::TDW_BUFFER_OWNED),
        metadata, in_tag);
}

TEST_F(CatalogColumnsTest, SelectColumnsPutTheCustomColumnsAfterTheOutputColumns)
{
    Columns columns;
    Populate(5, columns);
    // These are not put into Columns, so the test deletes them itself at the end.
    std::vector<DSICustomMetadataColumn*> custom = {MakeCustom("EXTRA1", 1), MakeCustom("EXTRA2", 2)};
    {
        DSIMetadataColumns view(columns.m_columns, custom);
        // Id 5 has 19 columns, numbered 0 to 18. The two custom ones follow as 19 and 20, so the
        // count is 21 and 21 is the first number out of range.
        EXPECT_EQ(21, view.GetColumnCount());
        EXPECT_EQ(columns.m_columns[18], view.GetColumn(18));
        EXPECT_EQ(custom[0], view.GetColumn(19));
        EXPECT_EQ(custom[1], view.GetColumn(20));
        try
        {
            view.GetColumn(21);
            // FAIL() would return from the test at once and skip the loop below that deletes the
            // custom columns.
            ADD_FAILURE() << "no exception";
        }
        catch (const BadColumnException& e)
        {
            EXPECT_EQ(korva_wstring("InvalidColumnNum"), e.GetMessageKeyOrText());
            ASSERT_EQ(1u, e.GetMessageParams().size());
            EXPECT_EQ(korva_wstring("21"), e.GetMessageParams()[0]);
        }
    }
    // Runs after the view has gone out of scope, so the view never holds pointers to deleted
    // columns. It also relies on the view not deleting them.
    for (DSICustomMetadataColumn* column : custom)
    {
        delete column;
    }
}
} // namespace
