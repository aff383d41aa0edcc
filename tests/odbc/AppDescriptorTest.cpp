// Application descriptors: the type rules of their records, how records come and go, the
// checks before execution, the data-at-execution search and the listeners of explicit ones.
#include "odbc/Descriptors/IDescriptorListener.h"
#include "support/ErrorException.h"
#include "tests/odbc/DescriptorTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace DescTest;
using namespace Korva::ODBC;
using namespace Korva::Support;

namespace
{
// A failed call comes back as its return code, a space, the SQLSTATE and the message key.
// SQL_ERROR is -1, so these texts start with "-1 ".
const std::string ERR = std::to_string(SQL_ERROR) + " ";

// Gives each test a new, empty pair of implicit descriptors. Outcomes are compared as text: "OK"
// or an error text for a set, "value/bytes" for a get, and "NO_DATA" for a record past the count.
class AppDescriptorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDescriptorServices();
        // MakeDescriptor hands over a Descriptor pointer; release() passes its ownership on. The
        // static_cast is unchecked, so these kinds must really yield an AppDescriptor.
        m_ard.reset(static_cast<AppDescriptor*>(MakeDescriptor(KIND_ARD).release()));
        m_apd.reset(static_cast<AppDescriptor*>(MakeDescriptor(KIND_APD).release()));
    }

    // Reads from the ARD. "103/2" means the value 103 written as 2 bytes; the width is part of the
    // check because the caller's buffer has to match it.
    std::string Get(SQLSMALLINT in_record, SQLSMALLINT in_field)
    {
        return GetOutcome(*m_ard, in_record, in_field);
    }

    // Sets an integer field of the ARD. Pointer fields and other descriptors go through SetOutcome
    // directly.
    std::string Set(SQLSMALLINT in_record, SQLSMALLINT in_field, SQLLEN in_value)
    {
        return SetOutcome(*m_ard, in_record, in_field, IntArg(in_value));
    }

    std::unique_ptr<AppDescriptor> m_ard;
    std::unique_ptr<AppDescriptor> m_apd;
};

TEST_F(AppDescriptorTest, IntervalTypeNeedsItsSubcodeFirst)
{
    // Record 1 has no interval subcode yet, so the verbose type alone cannot be turned into a
    // concise type.
    EXPECT_EQ(ERR + "HY021 InvalidIntervalCode", Set(1, SQL_DESC_TYPE, SQL_INTERVAL));
    EXPECT_EQ("OK", Set(1, SQL_DESC_DATETIME_INTERVAL_CODE, SQL_CODE_DAY));
    EXPECT_EQ("OK", Set(1, SQL_DESC_TYPE, SQL_INTERVAL));
    // 103 is SQL_C_INTERVAL_DAY: 100 for the interval family plus subcode 3 for SQL_CODE_DAY.
    EXPECT_EQ("103/2", Get(1, SQL_DESC_CONCISE_TYPE));
    EXPECT_EQ("10/2", Get(1, SQL_DESC_TYPE));
    EXPECT_EQ("3/2", Get(1, SQL_DESC_DATETIME_INTERVAL_CODE));
}

TEST_F(AppDescriptorTest, DatetimeConciseTypesSetTypeAndSubcode)
{
    // One set of the concise type 93 fills both other fields: verbose type 9 and subcode 3.
    EXPECT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_C_TYPE_TIMESTAMP));
    EXPECT_EQ("9/2", Get(1, SQL_DESC_TYPE));
    EXPECT_EQ("3/2", Get(1, SQL_DESC_DATETIME_INTERVAL_CODE));
    EXPECT_EQ("OK", Set(1, SQL_DESC_DATETIME_INTERVAL_CODE, SQL_CODE_DATE));
    // The same pair in the other direction: type 9 with subcode 1 gives concise type 91. The
    // subcode goes in first, as with intervals.
    EXPECT_EQ("OK", Set(1, SQL_DESC_TYPE, SQL_DATETIME));
    EXPECT_EQ("91/2", Get(1, SQL_DESC_CONCISE_TYPE));
}

// For character types the two fields hold one value at different widths: precision reads as 2
// bytes, length as a full SQLULEN.
TEST_F(AppDescriptorTest, CharacterPrecisionAndLengthFollowEachOther)
{
    EXPECT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_C_CHAR));
    EXPECT_EQ("OK", Set(1, SQL_DESC_PRECISION, 20));
    EXPECT_EQ("20/" + std::to_string(sizeof(SQLULEN)), Get(1, SQL_DESC_LENGTH));
    EXPECT_EQ("OK", Set(1, SQL_DESC_LENGTH, 30));
    EXPECT_EQ("30/2", Get(1, SQL_DESC_PRECISION));
}

TEST_F(AppDescriptorTest, ChangingTheTypeUnbindsTheBuffer)
{
    char buffer[8];
    EXPECT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_C_CHAR));
    EXPECT_EQ(SQL_SUCCESS,
              DescTest::Framed(
                  [&](Korva::ODBC::CallFrame& f)
                  { return m_ard->SQLSetDescFieldW(f, 1, SQL_DESC_DATA_PTR, buffer, SQL_IS_POINTER); }));
    // A buffer bound as characters must not stay bound once the record says integer, so the data
    // pointer reads back as null.
    EXPECT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_C_SLONG));
    EXPECT_EQ("0/" + std::to_string(sizeof(SQLPOINTER)), Get(1, SQL_DESC_DATA_PTR));
}

TEST_F(AppDescriptorTest, BindingChecksTheRecord)
{
    char buffer[8];
    EXPECT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_C_NUMERIC));
    // The bad precision is accepted here. The consistency check runs when the data pointer is set,
    // so the other fields have to be in place before it.
    EXPECT_EQ("OK", Set(1, SQL_DESC_PRECISION, -1));
    EXPECT_EQ(ERR + "HY104 PrecLessThanZero", SetOutcome(*m_ard, 1, SQL_DESC_DATA_PTR, buffer));
    // The refused bind leaves the record usable: with the precision corrected, the same pointer is
    // accepted.
    EXPECT_EQ("OK", Set(1, SQL_DESC_PRECISION, 10));
    EXPECT_EQ("OK", SetOutcome(*m_ard, 1, SQL_DESC_DATA_PTR, buffer));
    // A subcode that contradicts the type.
    EXPECT_EQ("OK", Set(2, SQL_DESC_CONCISE_TYPE, SQL_C_INTERVAL_DAY));
    // The concise type had set subcode 3. 20 is no interval code, yet it is stored and causes an
    // error only at the bind.
    EXPECT_EQ("OK", Set(2, SQL_DESC_DATETIME_INTERVAL_CODE, 20));
    EXPECT_EQ(ERR + "HY021 InvalidIntervalCode", SetOutcome(*m_ard, 2, SQL_DESC_DATA_PTR, buffer));
}

TEST_F(AppDescriptorTest, NewRecordDoesNotInheritAFreedRecordsValues)
{
    // Records take their application values from a shared pool.
    ASSERT_EQ("OK", Set(1, SQL_DESC_OCTET_LENGTH, 77));
    ASSERT_EQ("OK", Set(1, SQL_DESC_LENGTH, 55));
    ASSERT_EQ("OK", Set(1, SQL_DESC_SCALE, 3));
    // The old descriptor must be freed before the next one is made, or there would be no used
    // values in the pool to pick up. From here m_ard is null, so Get and Set cannot be called.
    m_ard.reset();
    std::unique_ptr<Descriptor> next = MakeDescriptor(KIND_EXPLICIT);
    // Setting a null indicator pointer is enough to create record 1, and it leaves alone the three
    // fields read below.
    ASSERT_EQ("OK", SetOutcome(*next, 1, SQL_DESC_INDICATOR_PTR, nullptr));
    EXPECT_EQ("0/" + std::to_string(sizeof(SQLLEN)), GetOutcome(*next, 1, SQL_DESC_OCTET_LENGTH));
    EXPECT_EQ("0/" + std::to_string(sizeof(SQLULEN)), GetOutcome(*next, 1, SQL_DESC_LENGTH));
    EXPECT_EQ("0/2", GetOutcome(*next, 1, SQL_DESC_SCALE));
}

TEST_F(AppDescriptorTest, RecordsGrowTheCountAndGapsReadAsDefaults)
{
    char buffer[8];
    // Cleared first, so that the flag found set below can only come from the bind.
    m_ard->SetModifiedBoundColumns(false);
    // Binding record 3 of an empty descriptor raises the count from 0 to 3, with slots 1 and 2
    // left without a record.
    EXPECT_EQ("OK", SetOutcome(*m_ard, 3, SQL_DESC_DATA_PTR, buffer));
    EXPECT_TRUE(m_ard->IsModifiedBoundColumns());
    EXPECT_EQ("3/2", Get(0, SQL_DESC_COUNT));
    EXPECT_FALSE(m_ard->DynamicHasRecord(2));
    // An empty slot within the count answers with the default type, 99 (SQL_C_DEFAULT). Record 4
    // lies past the count and gives no data instead.
    EXPECT_EQ("99/2", Get(2, SQL_DESC_TYPE));
    EXPECT_EQ("NO_DATA", Get(4, SQL_DESC_TYPE));
    // A record made in an existing slot leaves the count alone.
    EXPECT_EQ("OK", Set(2, SQL_DESC_CONCISE_TYPE, SQL_C_SLONG));
    EXPECT_EQ("3/2", Get(0, SQL_DESC_COUNT));
}

TEST_F(AppDescriptorTest, SmallerCountDestroysTheRecordsPastIt)
{
    // Starts at 0 to include the bookmark record, which is not part of the count.
    for (SQLSMALLINT record = 0; record <= 3; ++record)
    {
        ASSERT_EQ("OK", Set(record, SQL_DESC_CONCISE_TYPE, SQL_C_SLONG));
    }
    EXPECT_EQ("OK", Set(0, SQL_DESC_COUNT, 1));
    EXPECT_TRUE(m_ard->DynamicHasRecord(0));
    EXPECT_TRUE(m_ard->DynamicHasRecord(1));
    EXPECT_FALSE(m_ard->DynamicHasRecord(2));
    EXPECT_EQ("NO_DATA", Get(2, SQL_DESC_CONCISE_TYPE));
    // Record 0 survives the cut and keeps its type; -16 is SQL_C_SLONG.
    EXPECT_EQ("-16/2", Get(0, SQL_DESC_CONCISE_TYPE));
}

TEST_F(AppDescriptorTest, DroppingTheLastRecordLowersTheCount)
{
    ASSERT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_C_SLONG));
    ASSERT_EQ("OK", Set(3, SQL_DESC_CONCISE_TYPE, SQL_C_SLONG));
    m_ard->SetModifiedBoundColumns(false);
    m_ard->DropRecord(1);
    // Record 3 still exists, so dropping record 1 just leaves a gap below it.
    EXPECT_EQ("3/2", Get(0, SQL_DESC_COUNT));
    EXPECT_TRUE(m_ard->IsModifiedBoundColumns());
    m_ard->DropRecord(3);
    // The count falls to the highest record left, not by one. Slots 1 and 2 are empty, so it goes
    // from 3 straight to 0.
    EXPECT_EQ("0/2", Get(0, SQL_DESC_COUNT));
    // Nothing to drop is not a failure.
    m_ard->DropRecord(7);

    ASSERT_EQ("OK", Set(1, SQL_DESC_CONCISE_TYPE, SQL_C_SLONG));
    ASSERT_EQ("OK", Set(3, SQL_DESC_CONCISE_TYPE, SQL_C_SLONG));
    // With record 1 still there, the count passes over empty slot 2 and stops at 1.
    m_ard->DropRecord(3);
    EXPECT_EQ("1/2", Get(0, SQL_DESC_COUNT));
}

TEST_F(AppDescriptorTest, SequentialRecordsBeforeExecution)
{
    // CheckSequentialRecords reports by throwing, so the exception is turned into text: the number
    // of its state key, then its message key.
    auto check = [&](SQLUSMALLINT in_count) -> std::string
    {
        try
        {
            m_apd->CheckSequentialRecords(in_count);
            return "OK";
        }
        catch (const ErrorException& e)
        {
            return std::to_string(e.GetStateKey()) + " " + e.GetMessageKeyOrText().GetAsUTF8();
        }
    };
    const std::string notSequential = std::to_string(DIAG_07002) + " DescRecNotSeq";
    ASSERT_EQ("OK", SetOutcome(*m_apd, 1, SQL_DESC_CONCISE_TYPE, IntArg(SQL_C_SLONG)));
    EXPECT_EQ("OK", check(1));
    EXPECT_EQ(notSequential, check(2));
    ASSERT_EQ("OK", SetOutcome(*m_apd, 3, SQL_DESC_CONCISE_TYPE, IntArg(SQL_C_SLONG)));
    // The count is 3 by now, but slot 2 is empty. The check looks for real records, not just at
    // the count.
    EXPECT_EQ(notSequential, check(2));
    ASSERT_EQ("OK", SetOutcome(*m_apd, 2, SQL_DESC_CONCISE_TYPE, IntArg(SQL_C_SLONG)));
    EXPECT_EQ("OK", check(3));
    // A statement without parameters passes, whatever records the descriptor holds.
    EXPECT_EQ("OK", check(0));
}

TEST_F(AppDescriptorTest, DescRecSetsAndReadsARecord)
{
    SQLINTEGER value = 0;
    SQLLEN length = 0;
    SQLLEN indicator = 0;
    EXPECT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f) {
                                   return m_ard->SQLSetDescRec(f, 1, SQL_C_SLONG, 0, 4, 0, 0, &value, &length,
                                                               &indicator);
                               }));
    EXPECT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f)
                               {
                                   // Type and subcode arrive in one call here, so the verbose
                                   // SQL_DATETIME needs no earlier set of the subcode.
                                   return m_ard->SQLSetDescRec(f, 2, SQL_DATETIME, SQL_CODE_TIMESTAMP, 16, 3,
                                                               0, &value, nullptr, nullptr);
                               }));
    // The start values differ from the expected results, so an output that was never written shows
    // up. -7 and the 'x' in the name mark those that must stay as they are.
    SQLSMALLINT type = 0, subtype = -1, precision = -1, scale = -1, nullable = -7, nameLength = -7;
    SQLLEN octetLength = 0;
    SQLWCHAR name[8] = {'x', 0};
    EXPECT_EQ(SQL_SUCCESS, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f)
                               {
                                   return m_ard->SQLGetDescRecW(f, 2, name, 8, &nameLength, &type, &subtype,
                                                                &octetLength, &precision, &scale, &nullable);
                               }));
    EXPECT_EQ(SQL_DATETIME, type);
    EXPECT_EQ(SQL_CODE_TIMESTAMP, subtype);
    EXPECT_EQ(16, octetLength);
    EXPECT_EQ(3, precision);
    // An application record has neither a name nor a nullability: left untouched.
    EXPECT_EQ(-7, nullable);
    EXPECT_EQ(-7, nameLength);
    EXPECT_EQ('x', name[0]);
    // Pointer fields print as the integer value of the address. The length and indicator pointers
    // differ, so a mix-up of the two would be seen.
    EXPECT_EQ(std::to_string(reinterpret_cast<SQLLEN>(&indicator)) + "/" + std::to_string(sizeof(SQLPOINTER)),
              Get(1, SQL_DESC_INDICATOR_PTR));
    // Interval subcodes run from 1 to 13, so 14 is refused.
    EXPECT_EQ(SQL_ERROR, DescTest::Framed(
                             [&](Korva::ODBC::CallFrame& f) {
                                 return m_ard->SQLSetDescRec(f, 3, SQL_INTERVAL, 14, 0, 0, 0, nullptr,
                                                             nullptr, nullptr);
                             }));
    EXPECT_EQ("HY021 InvalidIntevalSubcodeIdent", OnlyDiagnostic(*m_ard));
    // Record 0 is the bookmark, which exists for columns and not for parameters. The ARD takes a
    // record 0; the APD refuses it.
    EXPECT_EQ(SQL_ERROR,
              DescTest::Framed(
                  [&](Korva::ODBC::CallFrame& f)
                  { return m_apd->SQLSetDescRec(f, 0, SQL_C_SLONG, 0, 4, 0, 0, &value, nullptr, nullptr); }));
    EXPECT_EQ("07009 BookmarkColumnNotSupported", OnlyDiagnostic(*m_apd));
    EXPECT_EQ(SQL_NO_DATA, DescTest::Framed(
                               [&](Korva::ODBC::CallFrame& f)
                               {
                                   return m_ard->SQLGetDescRecW(f, 9, nullptr, 0, nullptr, &type, nullptr,
                                                                nullptr, nullptr, nullptr, nullptr);
                               }));
}

TEST_F(AppDescriptorTest, NextCallClearsTheRecordsOfTheLast)
{
    EXPECT_EQ(ERR + "HY091 ReadOnlyDescField", Set(0, SQL_DESC_ALLOC_TYPE, 2));
    // This successful read is the next call that clears the error above. Its value 1 also shows
    // that the refused set changed nothing.
    EXPECT_EQ("1/2", Get(0, SQL_DESC_ALLOC_TYPE));
    EXPECT_TRUE(ReadDiagnostics(*m_ard).empty());
}

TEST_F(AppDescriptorTest, ImplicitDescriptorsKeepNoListeners)
{
    EXPECT_THROW(m_ard->RegisterListener(nullptr), ErrorException);
    EXPECT_THROW(m_apd->UnregisterListener(nullptr), ErrorException);
    EXPECT_FALSE(m_ard->IsExplicit());
    // The qualified name skips the override and reaches the base class version, which throws. The
    // application descriptor's own DropRecord works, as the count tests show.
    EXPECT_THROW(m_ard->Descriptor::DropRecord(1), ErrorException);
}

// Data-at-execution search over three parameter sets of two parameters.
class DataAtExecTest : public AppDescriptorTest
{
protected:
    void SetUp() override
    {
        // The base fixture creates m_apd, so it has to run before the header field is set.
        AppDescriptorTest::SetUp();
        // The search covers as many sets as the array size says, so the arrays bound in these
        // tests need at least three elements.
        ASSERT_EQ("OK", SetOutcome(*m_apd, 0, SQL_DESC_ARRAY_SIZE, IntArg(3)));
    }

    void Bind(SQLSMALLINT in_record, SQLSMALLINT in_type, SQLLEN in_octetLength, void* in_data,
              SQLLEN* in_lengths, SQLLEN* in_indicators)
    {
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // parameter unbound.
        ASSERT_EQ(SQL_SUCCESS, DescTest::Framed(
                                   [&](Korva::ODBC::CallFrame& f)
                                   {
                                       return m_apd->SQLSetDescRec(f, in_record, in_type, 0, in_octetLength,
                                                                   0, 0, in_data, in_lengths, in_indicators);
                                   }));
    }

    // Every (set, parameter) found from the start, as "set:parameter".
    std::string FindAll()
    {
        std::string found;
        // Both an input and an output: the search writes the hit here and resumes after it on the
        // next call. Sets and parameters count from 1.
        std::pair<korva_uint32, korva_uint16> position(0, 0);
        bool first = true;
        while (m_apd->FindNextNeedDataAtExecParamValue(first, position))
        {
            // Left true, each call would start over and find the same first hit, and the loop
            // would not end.
            first = false;
            found += std::to_string(position.first) + ":" + std::to_string(position.second) + " ";
        }
        return found;
    }
};

TEST_F(DataAtExecTest, ColumnWiseArraysStepBySQLLEN)
{
    char text[3][10];
    // A length of 5 is plain data. SQL_LEN_DATA_AT_EXEC(12) is -100 - 12 = -112, so the search
    // must accept the values from -100 down as well as SQL_DATA_AT_EXEC itself.
    SQLLEN lengths[3] = {5, SQL_DATA_AT_EXEC, SQL_LEN_DATA_AT_EXEC(12)};
    Bind(1, SQL_C_CHAR, 10, text, lengths, nullptr);
    EXPECT_EQ("2:1 3:1 ", FindAll());
    // The last row examined leaves its offsets on the record.
    AppDescriptorRecord* record = m_apd->FindOrCreateRecord(1);
    // Set 3 is two steps from the start: two SQLLEN for the length array, and 2 * 10 = 20 bytes
    // for the data, whose step is the octet length.
    EXPECT_EQ(static_cast<SQLLEN>(2 * sizeof(SQLLEN)), record->GetRowOffset());
    EXPECT_EQ(20, record->GetSqlCData()->GetOffset());
}

TEST_F(DataAtExecTest, IgnoredSetsAndNullIndicatorsAreSkipped)
{
    SQLINTEGER numbers[3];
    SQLLEN lengths1[3] = {SQL_DATA_AT_EXEC, SQL_DATA_AT_EXEC, SQL_DATA_AT_EXEC};
    // In set 2 the null indicator wins over the data-at-execution length of parameter 1. Parameter
    // 2 has the plain length 4 there, so set 2 yields nothing.
    SQLLEN indicators1[3] = {0, SQL_NULL_DATA, 0};
    SQLLEN lengths2[3] = {SQL_DATA_AT_EXEC, 4, SQL_DATA_AT_EXEC};
    Bind(1, SQL_C_SLONG, 4, numbers, lengths1, indicators1);
    Bind(2, SQL_C_SLONG, 4, numbers, lengths2, nullptr);
    SQLUSMALLINT operations[3] = {SQL_PARAM_PROCEED, SQL_PARAM_PROCEED, SQL_PARAM_IGNORE};
    ASSERT_EQ("OK", SetOutcome(*m_apd, 0, SQL_DESC_ARRAY_STATUS_PTR, operations));
    EXPECT_EQ("1:1 1:2 ", FindAll());
    // The descriptor keeps the pointer and reads the array during the search, so a change takes
    // effect without setting the field again.
    operations[2] = SQL_PARAM_PROCEED;
    EXPECT_EQ("1:1 1:2 3:1 3:2 ", FindAll());
}

TEST_F(DataAtExecTest, RowWiseBindingAndBindOffset)
{
    struct Row
    {
        SQLINTEGER m_value;
        SQLLEN m_length;
    };
    // Four rows for three sets: the marker sits in the last row, out of reach until a bind offset
    // moves the start by one row.
    Row rows[4] = {{0, 4}, {0, 4}, {0, 4}, {0, SQL_DATA_AT_EXEC}};
    // A row size as bind type makes data and lengths both step by sizeof(Row), in place of their
    // own element sizes.
    ASSERT_EQ("OK", SetOutcome(*m_apd, 0, SQL_DESC_BIND_TYPE, IntArg(sizeof(Row))));
    Bind(1, SQL_C_SLONG, 4, &rows[0].m_value, &rows[0].m_length, nullptr);
    EXPECT_EQ("", FindAll());
    m_apd->SetBindOffsetInEffect(sizeof(Row));
    EXPECT_EQ("3:1 ", FindAll());
    // Set 3 is two rows from the start and the bind offset adds one, which gives 3 * sizeof(Row).
    EXPECT_EQ(static_cast<korva_signed_native>(3 * sizeof(Row)),
              m_apd->FindOrCreateRecord(1)->GetSqlCData()->GetOffset());
}

// Stands in for a statement and writes its name to a shared log when told that the descriptor is
// going away. The log is held by reference and must outlive the listener.
class RecordingStatement : public IDescriptorListener
{
public:
    RecordingStatement(std::vector<std::string>& io_log, const std::string& in_name)
        : m_log(io_log), m_name(in_name)
    {
    }

    void DropDescriptor(Descriptor* in_descriptor) override
    {
        m_log.push_back(m_name);
        // As a statement does: it takes back its own descriptor and stops listening.
        in_descriptor->UnregisterListener(this);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(AppDescriptorTest, FreedExplicitDescriptorTellsEveryStatementOnce)
{
    std::vector<std::string> log;
    RecordingStatement first(log, "first");
    RecordingStatement second(log, "second");
    RecordingStatement gone(log, "gone");
    std::unique_ptr<Descriptor> shared = MakeDescriptor(KIND_EXPLICIT);
    EXPECT_TRUE(shared->IsExplicit());
    shared->RegisterListener(&first);
    shared->RegisterListener(&second);
    // A statement using it as both APD and ARD registers twice and is told once.
    shared->RegisterListener(&second);
    shared->RegisterListener(&gone);
    shared->UnregisterListener(&gone);
    // Destroying the descriptor is what sends the notices. The listeners are declared before it
    // and are still alive here.
    shared.reset();
    // A multiset ignores the order of the notices but keeps repeats, so a second notice to
    // "second" would fail the comparison, as would one to "gone".
    std::multiset<std::string> told(log.begin(), log.end());
    EXPECT_EQ((std::multiset<std::string>{"first", "second"}), told);
}
} // namespace
