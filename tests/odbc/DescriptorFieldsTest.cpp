// The header and record fields each kind of descriptor serves: what a new descriptor reads,
// what the application may write and what it is refused, through SQLGetDescFieldW and
// SQLSetDescFieldW.
#include "tests/odbc/DescriptorTestSupport.h"

#include <gtest/gtest.h>

using namespace DescTest;
using namespace Korva::ODBC;

namespace
{
// Starts every expected error. SQL_ERROR is -1, so a refused write reads "-1 HY091
// ReadOnlyDescField": return code, state, message key.
const std::string ERR = std::to_string(SQL_ERROR) + " ";
// A successful read is written as value, slash, length in bytes. A null pointer is therefore "0/8"
// in a 64-bit build, and the sizeof keeps the expectation right for other pointer sizes.
const std::string PTR = "0/" + std::to_string(sizeof(SQLPOINTER));
// Only the length half, to be put after a value: "10" + ULEN is "10/8" where SQLULEN has eight
// bytes.
const std::string ULEN = "/" + std::to_string(sizeof(SQLULEN));

// One row of the tables below, used for header fields and for record fields alike. The fixture
// decides which record number the field is read from.
struct FieldCase
{
    Kind m_kind;
    SQLSMALLINT m_field;
    // What a new descriptor reads.
    std::string m_read;
    // What writing m_value gives; on "OK" the value reads back.
    SQLLEN m_value;
    // Either "OK" or the complete error text. For an error m_readBack is not looked at, so those
    // rows leave it empty.
    std::string m_write;
    std::string m_readBack;
};

// GoogleTest finds this operator through the type's namespace and uses it to print the parameter
// of a failing case, which otherwise would appear as raw bytes.
std::ostream& operator<<(std::ostream& io_stream, const FieldCase& in_case)
{
    return io_stream << KindName(in_case.m_kind) << " field " << in_case.m_field;
}

class HeaderFieldTest : public ::testing::TestWithParam<FieldCase>
{
protected:
    void SetUp() override { InstallDescriptorServices(); }
};

// Each case gets a new descriptor, and the default is read before the write, so m_read is not
// affected by m_value or by another row. Header fields are addressed with record number 0.
TEST_P(HeaderFieldTest, ReadWriteAndDefault)
{
    const FieldCase& c = GetParam();
    std::unique_ptr<Descriptor> descriptor = MakeDescriptor(c.m_kind);
    EXPECT_EQ(c.m_read, GetOutcome(*descriptor, 0, c.m_field));
    // SQLSetDescFieldW takes integer values in its pointer argument, hence IntArg around the
    // number.
    EXPECT_EQ(c.m_write, SetOutcome(*descriptor, 0, c.m_field, IntArg(c.m_value)));
    if ("OK" == c.m_write)
    {
        EXPECT_EQ(c.m_readBack, GetOutcome(*descriptor, 0, c.m_field));
    }
}

// HY091 stands for two different refusals, told apart by the key: this one is for a field that can
// be read but not written, the next for a field the descriptor kind does not serve at all.
const std::string HY091_READ_ONLY = ERR + "HY091 ReadOnlyDescField";
const std::string HY091_UNKNOWN = ERR + "HY091 InvalidDescFieldIdent";
// Answers writes to the IRD, whose fields come from the statement's result and not from the
// application.
const std::string HY016 = ERR + "HY016 CannotModImpRowDesc";

// APD, ARD and explicit descriptors share these rows; only the allocation type differs.
// SQL_DESC_COUNT shows how a row is read: a new descriptor gives "0/2", writing 3 gives "OK", and
// reading again gives "3/2", the 2 being the size of an SQLSMALLINT.
std::vector<FieldCase> AppHeaderCases(Kind in_kind, const std::string& in_allocType)
{
    return {
        {in_kind, SQL_DESC_ALLOC_TYPE, in_allocType + "/2", 1, HY091_READ_ONLY, ""},
        {in_kind, SQL_DESC_ARRAY_STATUS_PTR, PTR, 4096, "OK", "4096/" + std::to_string(sizeof(SQLPOINTER))},
        {in_kind, SQL_DESC_COUNT, "0/2", 3, "OK", "3/2"},
        {in_kind, SQL_DESC_COUNT, "0/2", -1, ERR + "HY092 NegativeDescCount", ""},
        {in_kind, SQL_DESC_ARRAY_SIZE, "1" + ULEN, 10, "OK", "10" + ULEN},
        {in_kind, SQL_DESC_BIND_OFFSET_PTR, PTR, 4096, "OK", "4096/" + std::to_string(sizeof(SQLPOINTER))},
        // An SQLINTEGER to the application whatever its value class.
        {in_kind, SQL_DESC_BIND_TYPE, "0/4", 24, "OK", "24/4"},
        {in_kind, SQL_DESC_ROWS_PROCESSED_PTR, HY091_UNKNOWN, 4096, HY091_UNKNOWN, ""},
    };
}

// The IPD answers an unserved field with HY091 for reads and writes alike. The IRD refuses the
// write with HY016 even where the read says HY091, as SQL_DESC_ARRAY_SIZE shows, so its test for
// being modifiable comes before the test of the identifier. Only the status array and rows
// processed pointers can be written there.
std::vector<FieldCase> ImplHeaderCases()
{
    return {
        {KIND_IPD, SQL_DESC_ALLOC_TYPE, "1/2", 2, HY091_READ_ONLY, ""},
        {KIND_IPD, SQL_DESC_ARRAY_STATUS_PTR, PTR, 4096, "OK", "4096/" + std::to_string(sizeof(SQLPOINTER))},
        {KIND_IPD, SQL_DESC_COUNT, "0/2", 2, "OK", "2/2"},
        {KIND_IPD, SQL_DESC_COUNT, "0/2", -5, ERR + "HY092 NegativeDescCount", ""},
        {KIND_IPD, SQL_DESC_ARRAY_SIZE, HY091_UNKNOWN, 3, HY091_UNKNOWN, ""},
        {KIND_IPD, SQL_DESC_BIND_OFFSET_PTR, HY091_UNKNOWN, 4096, HY091_UNKNOWN, ""},
        {KIND_IPD, SQL_DESC_BIND_TYPE, HY091_UNKNOWN, 4, HY091_UNKNOWN, ""},
        {KIND_IPD, SQL_DESC_ROWS_PROCESSED_PTR, PTR, 4096, "OK",
         "4096/" + std::to_string(sizeof(SQLPOINTER))},
        // The IRD answers its count only once a statement has described a result.
        {KIND_IRD, SQL_DESC_ALLOC_TYPE, "1/2", 1, HY016, ""},
        {KIND_IRD, SQL_DESC_ARRAY_STATUS_PTR, PTR, 4096, "OK", "4096/" + std::to_string(sizeof(SQLPOINTER))},
        {KIND_IRD, SQL_DESC_COUNT, ERR + "HY007 StmtNotPrep", 1, HY016, ""},
        {KIND_IRD, SQL_DESC_ARRAY_SIZE, HY091_UNKNOWN, 1, HY016, ""},
        {KIND_IRD, SQL_DESC_BIND_TYPE, HY091_UNKNOWN, 1, HY016, ""},
        {KIND_IRD, SQL_DESC_ROWS_PROCESSED_PTR, PTR, 4096, "OK",
         "4096/" + std::to_string(sizeof(SQLPOINTER))},
    };
}

// Joins eight rows for each of the three application kinds with the fourteen implementation rows,
// 38 cases in all.
std::vector<FieldCase> AllHeaderCases()
{
    std::vector<FieldCase> cases;
    // The text beside each kind is its expected allocation type: 1 is SQL_DESC_ALLOC_AUTO for
    // descriptors that come with a statement, 2 is SQL_DESC_ALLOC_USER for explicitly allocated
    // ones.
    for (const auto& kind :
         {std::make_pair(KIND_APD, "1"), std::make_pair(KIND_ARD, "1"), std::make_pair(KIND_EXPLICIT, "2")})
    {
        std::vector<FieldCase> more = AppHeaderCases(kind.first, kind.second);
        cases.insert(cases.end(), more.begin(), more.end());
    }
    std::vector<FieldCase> more = ImplHeaderCases();
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

// No name generator is given, so cases are named by their index; a row inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Kinds, HeaderFieldTest, ::testing::ValuesIn(AllHeaderCases()));

// Record 1 of a descriptor whose count was set to 1: an existing but unbound record, answered
// by the kind's default record.
class RecordFieldTest : public ::testing::TestWithParam<FieldCase>
{
protected:
    void SetUp() override { InstallDescriptorServices(); }
};

TEST_P(RecordFieldTest, ReadWriteAndDefault)
{
    const FieldCase& c = GetParam();
    std::unique_ptr<Descriptor> descriptor = MakeDescriptor(c.m_kind);
    // Without this step record 1 would lie past the count and reading it would give NO_DATA
    // instead of the defaults. It is an ASSERT because the later comparisons mean nothing if it
    // fails.
    ASSERT_EQ(SQL_SUCCESS,
              DescTest::Framed([&](Korva::ODBC::CallFrame& f)
                               { return descriptor->SQLSetDescFieldW(f, 0, SQL_DESC_COUNT, IntArg(1), 0); }));
    EXPECT_EQ(c.m_read, GetOutcome(*descriptor, 1, c.m_field));
    EXPECT_EQ(c.m_write, SetOutcome(*descriptor, 1, c.m_field, IntArg(c.m_value)));
    if ("OK" == c.m_write)
    {
        EXPECT_EQ(c.m_readBack, GetOutcome(*descriptor, 1, c.m_field));
    }
}

// Application records hold C types. The default 99 is SQL_C_DEFAULT, SQL_C_SLONG is accepted and
// reads back as -16, and SQL_VARCHAR is refused because it is an SQL type only. SQL_DATETIME and
// SQL_INTERVAL are refused as verbose types while the interval code is still at its default 0,
// which names no concrete type.
std::vector<FieldCase> AppRecordCases(Kind in_kind)
{
    // The 4096 written to pointer fields is only stored and compared as a number; no memory stands
    // behind it.
    const std::string ptrLength = "/" + std::to_string(sizeof(SQLPOINTER));
    const std::string lenLength = "/" + std::to_string(sizeof(SQLLEN));
    return {
        {in_kind, SQL_DESC_CONCISE_TYPE, "99/2", SQL_C_SLONG, "OK", "-16/2"},
        {in_kind, SQL_DESC_CONCISE_TYPE, "99/2", SQL_VARCHAR, ERR + "HY021 IllegalDescConciseType", ""},
        {in_kind, SQL_DESC_TYPE, "99/2", SQL_C_DOUBLE, "OK", "8/2"},
        {in_kind, SQL_DESC_TYPE, "99/2", SQL_DATETIME, ERR + "HY021 InvalidDatetimeCodeIdent", ""},
        {in_kind, SQL_DESC_TYPE, "99/2", SQL_INTERVAL, ERR + "HY021 InvalidIntervalCode", ""},
        {in_kind, SQL_DESC_TYPE, "99/2", 1234, ERR + "HY021 IllegalDescType", ""},
        {in_kind, SQL_DESC_DATETIME_INTERVAL_CODE, "0/2", 3, "OK", "3/2"},
        {in_kind, SQL_DESC_DATETIME_INTERVAL_PRECISION, "0/4", 5, "OK", "5/4"},
        {in_kind, SQL_DESC_LENGTH, "0" + ULEN, 30, "OK", "30" + ULEN},
        {in_kind, SQL_DESC_PRECISION, "0/2", 7, "OK", "7/2"},
        {in_kind, SQL_DESC_SCALE, "0/2", 2, "OK", "2/2"},
        {in_kind, SQL_DESC_OCTET_LENGTH, "0" + lenLength, 64, "OK", "64" + lenLength},
        {in_kind, SQL_DESC_NUM_PREC_RADIX, "0/4", 10, HY091_READ_ONLY, ""},
        {in_kind, SQL_DESC_DATA_PTR, PTR, 4096, "OK", "4096" + ptrLength},
        {in_kind, SQL_DESC_INDICATOR_PTR, PTR, 4096, "OK", "4096" + ptrLength},
        {in_kind, SQL_DESC_OCTET_LENGTH_PTR, PTR, 4096, "OK", "4096" + ptrLength},
        // Fields of implementation descriptors only.
        {in_kind, SQL_DESC_NULLABLE, HY091_UNKNOWN, 1, HY091_UNKNOWN, ""},
        {in_kind, SQL_DESC_UNSIGNED, HY091_UNKNOWN, 1, HY091_UNKNOWN, ""},
        {in_kind, SQL_DESC_PARAMETER_TYPE, HY091_UNKNOWN, 1, HY091_UNKNOWN, ""},
        {in_kind, SQL_DESC_DISPLAY_SIZE, HY091_UNKNOWN, 1, HY091_UNKNOWN, ""},
        {in_kind, 30, HY091_UNKNOWN, 1, HY091_UNKNOWN, ""},
    };
}

// Parameter records hold SQL types, so the concise type rule is the reverse of the application
// one: SQL_INTEGER is taken and SQL_C_SLONG refused. The two type fields also start differently,
// the concise type at 0 and the verbose type at 99, and that 99 is refused when written although
// it is what a new record reads.
std::vector<FieldCase> IpdRecordCases()
{
    const std::string lenLength = "/" + std::to_string(sizeof(SQLLEN));
    return {
        {KIND_IPD, SQL_DESC_CONCISE_TYPE, "0/2", SQL_INTEGER, "OK", "4/2"},
        {KIND_IPD, SQL_DESC_CONCISE_TYPE, "0/2", SQL_C_SLONG, ERR + "HY021 IllegalDescConciseType", ""},
        {KIND_IPD, SQL_DESC_TYPE, "99/2", SQL_VARCHAR, "OK", "12/2"},
        {KIND_IPD, SQL_DESC_TYPE, "99/2", SQL_C_DEFAULT, ERR + "HY021 IllegalDescType", ""},
        {KIND_IPD, SQL_DESC_PARAMETER_TYPE, "1/2", SQL_PARAM_OUTPUT, "OK", "4/2"},
        {KIND_IPD, SQL_DESC_UNNAMED, "1/2", SQL_UNNAMED, "OK", "1/2"},
        {KIND_IPD, SQL_DESC_UNNAMED, "1/2", SQL_NAMED, ERR + "HY092 DescUnnamedNotAllowed", ""},
        {KIND_IPD, SQL_DESC_DATETIME_INTERVAL_CODE, "0/2", 2, "OK", "2/2"},
        {KIND_IPD, SQL_DESC_OCTET_LENGTH, "0" + lenLength, 40, "OK", "40" + lenLength},
        {KIND_IPD, SQL_DESC_SCALE, "0/2", 3, "OK", "3/2"},
        // A parameter without a type counts as unsigned, as character types do.
        {KIND_IPD, SQL_DESC_UNSIGNED, "1/2", 1, HY091_READ_ONLY, ""},
        {KIND_IPD, SQL_DESC_FIXED_PREC_SCALE, "0/2", 1, HY091_READ_ONLY, ""},
        {KIND_IPD, SQL_DESC_CASE_SENSITIVE, "0/4", 1, HY091_READ_ONLY, ""},
        {KIND_IPD, SQL_DESC_NUM_PREC_RADIX, "0/4", 10, HY091_READ_ONLY, ""},
        {KIND_IPD, SQL_DESC_NULLABLE, "1/2", 0, HY091_READ_ONLY, ""},
        // A parameter's data pointer is checked but never kept or shown.
        {KIND_IPD, SQL_DESC_DATA_PTR, HY091_UNKNOWN, 4096, ERR + "HY021 IllegalDescType", ""},
        {KIND_IPD, SQL_DESC_INDICATOR_PTR, HY091_UNKNOWN, 4096, HY091_UNKNOWN, ""},
        {KIND_IPD, SQL_DESC_DISPLAY_SIZE, HY091_UNKNOWN, 1, HY091_UNKNOWN, ""},
    };
}

// Three times 21 application rows and 18 for the IPD give 81 cases. The IRD has no rows here
// because its count cannot be written, so the fixture's first step would fail with HY016.
std::vector<FieldCase> AllRecordCases()
{
    std::vector<FieldCase> cases;
    for (Kind kind : {KIND_APD, KIND_ARD, KIND_EXPLICIT})
    {
        std::vector<FieldCase> more = AppRecordCases(kind);
        cases.insert(cases.end(), more.begin(), more.end());
    }
    std::vector<FieldCase> more = IpdRecordCases();
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordFieldTest, ::testing::ValuesIn(AllRecordCases()));

// Record numbers: negative ones, the bookmark record and records past the end.
struct RecordNumberCase
{
    // The count is left untouched for these cases, so on a new descriptor every record above 0 is
    // past the end.
    Kind m_kind;
    SQLSMALLINT m_record;
    // Outcome of reading SQL_DESC_CONCISE_TYPE from the record.
    std::string m_read;
    // Outcome of writing SQL_DESC_PRECISION to the same record, a different field from the one
    // read.
    std::string m_write;
};

std::ostream& operator<<(std::ostream& io_stream, const RecordNumberCase& in_case)
{
    return io_stream << KindName(in_case.m_kind) << " record " << in_case.m_record;
}

class RecordNumberTest : public ::testing::TestWithParam<RecordNumberCase>
{
protected:
    void SetUp() override { InstallDescriptorServices(); }
};

// The read has to come first. Writing a field past the count makes ODBC descriptors grow to
// include that record, which is why record 1 of an APD gives "NO_DATA" when read and then "OK"
// when written; in the other order the record would already exist.
TEST_P(RecordNumberTest, ConciseTypeOfRecord)
{
    const RecordNumberCase& c = GetParam();
    std::unique_ptr<Descriptor> descriptor = MakeDescriptor(c.m_kind);
    EXPECT_EQ(c.m_read, GetOutcome(*descriptor, c.m_record, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ(c.m_write, SetOutcome(*descriptor, c.m_record, SQL_DESC_PRECISION, IntArg(4)));
}

// Two keys under the state 07009: a negative number is never a valid index, whereas record 0 is
// the bookmark record, which the parameter descriptors do not have.
const std::string BAD_INDEX = ERR + "07009 InvalidDescIndex";
const std::string NO_BOOKMARK = ERR + "07009 BookmarkColumnNotSupported";

// For record 0 an explicit descriptor behaves like an ARD and not like an APD: it reads the
// default type 99 and accepts the write. On the IRD, -1 gives 07009 for both operations while
// record 1 gives HY007 and HY016, so the index is checked before the prepared state and before the
// refusal to modify.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordNumberTest,
    ::testing::Values(
        RecordNumberCase{KIND_APD, -1, BAD_INDEX, BAD_INDEX},
        // Writing the bookmark record of an APD is refused like reading it.
        RecordNumberCase{KIND_APD, 0, NO_BOOKMARK, NO_BOOKMARK},
        RecordNumberCase{KIND_APD, 1, "NO_DATA", "OK"}, RecordNumberCase{KIND_ARD, -1, BAD_INDEX, BAD_INDEX},
        RecordNumberCase{KIND_ARD, 0, "99/2", "OK"}, RecordNumberCase{KIND_ARD, 2, "NO_DATA", "OK"},
        RecordNumberCase{KIND_EXPLICIT, 0, "99/2", "OK"},
        RecordNumberCase{KIND_IPD, -1, BAD_INDEX, BAD_INDEX},
        RecordNumberCase{KIND_IPD, 0, NO_BOOKMARK, NO_BOOKMARK},
        RecordNumberCase{KIND_IPD, 1, "NO_DATA", "OK"}, RecordNumberCase{KIND_IRD, -1, BAD_INDEX, BAD_INDEX},
        RecordNumberCase{KIND_IRD, 1, ERR + "HY007 StmtNotPrep", HY016}));
} // namespace
