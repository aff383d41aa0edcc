// Walks of ODBC calls in any order over the driver's exported functions and the test data store's
// SQL engine (no server, no driver manager): up to three statements and two explicit descriptors
// of one connection, each call chosen by the input with its handle and arguments, whatever state
// the handles are in. Statements run queries, markers, catalog functions and data at execution;
// columns and parameters are bound, descriptors read, written and copied between every kind,
// results fetched, read, closed and replaced, attributes set and transactions ended.
// The input is the walk: a byte chooses each call and the bytes after it its arguments, so that
// any input replays the same walk. A refusal is an answer; a crash, a write past a buffer of the
// length the call was given, a leak or a call that does not end is the fault. Statement calls run
// under the session's watchdog, which cancels a call that passes its bound.
// The buffers the calls are given stay allocated until the walk ends, so that the driver's later
// writes into bound buffers land in memory the application still owns; lengths given for them
// never exceed what they hold, two rows or parameter sets of 32 bytes each.
#include "TestStoreSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Korva::TestStore::TestStoreScript;

// The walk's bytes, read in order; past the end every byte reads as 0 and the walk ends.
class Walk
{
public:
    // Keeps the pointer and copies nothing, so the input must outlive the walk.
    Walk(const uint8_t* in_data, size_t in_size) : m_data(in_data), m_size(in_size) {}

    // Checked between steps only. A step that begins with one byte left still runs to its end,
    // with zeros for the rest of its choices.
    bool IsOver() const { return m_position >= m_size; }

    uint8_t Byte() { return (m_position < m_size) ? m_data[m_position++] : 0; }

    // Takes one byte modulo the table's size: byte 8 on the six NUMBERS picks index 2. After the
    // input has run out it gives the first entry. Adding or reordering entries changes what every
    // saved input does, and a table of more than 256 entries would have some that are never
    // reached.
    template <typename T, size_t N> T Pick(const T (&in_choices)[N]) { return in_choices[Byte() % N]; }

private:
    const uint8_t* m_data;
    size_t m_size;
    // Never passes m_size, because Byte stops advancing there.
    size_t m_position = 0;
};

// Rows or parameter sets a bound buffer can hold, and the bytes of each.
constexpr SQLLEN ROWS = 2;
// The longest length a binding may state. It has to stay at or above the longest entry of
// BUFFER_LENGTHS, which WriteDescriptor passes on without a cap.
constexpr SQLLEN ROW_BYTES = 32;

// The first text is the one run when the input is used up. Some entries are there to be refused,
// such as the misspelt keyword and the empty text, and the ones with markers lead to bound
// parameters or data at execution.
const char* const TEXTS[] = {
    "SELECT a, b FROM t",
    "SELECT a, b, c, d, e, f, g FROM t ORDER BY b DESC",
    "SELECT * FROM t WHERE a = ?",
    "SELECT b, COUNT(*) FROM t GROUP BY b",
    "INSERT INTO t (a, b) VALUES (?, ?)",
    "UPDATE t SET b = ? WHERE a = ?",
    "DELETE FROM u WHERE a = 3",
    "SELECT a FROM u UNION SELECT a FROM t",
    "SELECT DISTINCT b FROM u ORDER BY 1",
    "SELECT ?",
    "SELECT a FROM missing",
    "SELEC a FROM t",
    "",
    "SELECT {fn UCASE(b)} FROM t",
    "{call p(?)}",
    "SELECT a, b FROM t WHERE b LIKE ? ORDER BY a",
};

// SQL_C_DEFAULT and SQL_ARD_TYPE name no type of their own: the column or the descriptor decides
// it, so a caller can't work out the value's size from the entry.
const SQLSMALLINT C_TYPES[] = {SQL_C_CHAR,           SQL_C_WCHAR,        SQL_C_BINARY,  SQL_C_SLONG,
                               SQL_C_SHORT,          SQL_C_DOUBLE,       SQL_C_NUMERIC, SQL_C_TYPE_DATE,
                               SQL_C_TYPE_TIMESTAMP, SQL_C_BIT,          SQL_C_SBIGINT, SQL_C_DEFAULT,
                               SQL_ARD_TYPE,         SQL_C_INTERVAL_DAY, SQL_C_GUID,    SQL_C_UTINYINT};
const SQLSMALLINT SQL_TYPES[] = {SQL_VARCHAR,   SQL_INTEGER,        SQL_WVARCHAR, SQL_DOUBLE,    SQL_DECIMAL,
                                 SQL_TYPE_DATE, SQL_TYPE_TIMESTAMP, SQL_BIGINT,   SQL_VARBINARY, SQL_CHAR};
// The largest entry equals ROW_BYTES. The negative entries are never a size to allocate; Output
// turns them into zero units.
const SQLLEN BUFFER_LENGTHS[] = {0, 1, 2, 3, 5, 8, 16, 31, 32, -1, SQL_NTS};
// The positive lengths lie within one row of a buffer. Two entries ask for data at execution,
// which leads to the SQLParamData and SQLPutData calls.
const SQLLEN INDICATORS[] = {
    SQL_NTS, 0, 1, 3, SQL_NULL_DATA, SQL_DATA_AT_EXEC, SQL_LEN_DATA_AT_EXEC(4), SQL_DEFAULT_PARAM, -7};
// 0 stands for the bookmark column or a descriptor's header. 65535 turns into -1 where it is cast
// to SQLSMALLINT, so it covers both a number far too high and a negative one.
const SQLUSMALLINT NUMBERS[] = {0, 1, 2, 3, 7, 65535};
const SQLSMALLINT FIELDS[] = {SQL_DESC_COUNT,
                              SQL_DESC_TYPE,
                              SQL_DESC_CONCISE_TYPE,
                              SQL_DESC_OCTET_LENGTH,
                              SQL_DESC_LENGTH,
                              SQL_DESC_PRECISION,
                              SQL_DESC_SCALE,
                              SQL_DESC_DATA_PTR,
                              SQL_DESC_INDICATOR_PTR,
                              SQL_DESC_OCTET_LENGTH_PTR,
                              SQL_DESC_NAME,
                              SQL_DESC_NULLABLE,
                              SQL_DESC_ARRAY_SIZE,
                              SQL_DESC_ARRAY_STATUS_PTR,
                              SQL_DESC_ROWS_PROCESSED_PTR,
                              SQL_DESC_PARAMETER_TYPE,
                              SQL_DESC_UNNAMED,
                              SQL_DESC_DATETIME_INTERVAL_CODE,
                              SQL_DESC_ALLOC_TYPE,
                              SQL_DESC_TYPE_NAME,
                              SQL_DESC_LABEL,
                              SQL_DESC_BIND_TYPE,
                              SQL_DESC_AUTO_UNIQUE_VALUE,
                              9999};

// An output buffer exactly as long as a call is told (none for a negative length), so that a write
// past it is seen; a field or value of fixed size gets at least in_fixed bytes, as ODBC has the
// application give it whatever the length says.
template <typename T> std::unique_ptr<T[]> Output(SQLLEN in_length, SQLLEN in_fixed = 0)
{
    // Units are elements of T, so a length of 5 for SQLWCHAR gives five characters. Length 2 with
    // a fixed size of 8 gives 8, and -3 without one gives 0. An array of zero units still has a
    // non-null address, so the call sees a buffer but may not write a single byte to it.
    const SQLLEN units = std::max<SQLLEN>(std::max<SQLLEN>(in_length, 0), in_fixed);
    return std::make_unique<T[]>(static_cast<size_t>(units));
}

// For these fields the stated length alone bounds the write. Other fields are written at their own
// size whatever the length says, so their buffers need a minimum.
bool IsTextField(SQLSMALLINT in_field)
{
    return (SQL_DESC_NAME == in_field) || (SQL_DESC_TYPE_NAME == in_field) || (SQL_DESC_LABEL == in_field);
}

// Only these C types respect the buffer length given to SQLGetData; the others write their full
// size.
bool IsVariableType(SQLSMALLINT in_type)
{
    return (SQL_C_CHAR == in_type) || (SQL_C_WCHAR == in_type) || (SQL_C_BINARY == in_type);
}

// ZEVO_WALK_TRACE set: each call's number and statement slot on stderr, to follow a replayed walk.
const bool s_isTraced = (nullptr != std::getenv("ZEVO_WALK_TRACE"));

// Owns the handles of one walk and the memory the driver may still write to. Step turns input
// bytes into one call, and the helpers draw any further arguments from the same Walk. The order in
// which they draw bytes is therefore part of how an input replays. Return codes matter only where
// they steer the next call.
class Sequence
{
public:
    Sequence(ZevoFuzz::TestStoreSession& io_session, Walk& io_walk) : m_session(io_session), m_walk(io_walk)
    {
    }

    // Statements go first, so none is left using an explicit descriptor when that is freed. The
    // vectors of buffers are members and are released only after this body, when no handle is left
    // to write into them.
    ~Sequence()
    {
        for (SQLHSTMT& statement : m_statements)
        {
            FreeStatement(statement);
        }
        for (SQLHDESC& descriptor : m_descriptors)
        {
            if (SQL_NULL_HDESC != descriptor)
            {
                SQLFreeHandle(SQL_HANDLE_DESC, descriptor);
            }
        }
        // A transaction a walk left open ends with it.
        SQLEndTran(SQL_HANDLE_DBC, m_session.Connection(), SQL_ROLLBACK);
    }

    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Spends two bytes before anything else: one for the call, one for the statement slot. Byte 50
    // gives call 10, an SQLPrepare. The second byte is spent, and an empty slot filled, even when
    // the call turns out to concern a descriptor or the connection.
    void Step()
    {
        const uint8_t call = m_walk.Byte();
        // A reference, because case 0 has to clear the slot itself.
        SQLHSTMT& slot = m_statements[m_walk.Byte() % 3];
        if (SQL_NULL_HSTMT == slot)
        {
            slot = m_session.NewStatement();
        }
        const SQLHSTMT statement = slot;
        if (s_isTraced)
        {
            std::fprintf(stderr, "call %d on statement %d\n", call % 40,
                         static_cast<int>(&slot - m_statements));
        }
        switch (call % 40)
        {
        case 0:
            FreeStatement(slot);
            return;
        case 1:
            AllocateOrFreeDescriptor();
            return;
        case 2:
            CopyDescriptor();
            return;
        case 3:
            ReadDescriptor();
            return;
        case 4:
            WriteDescriptor();
            return;
        case 5:
            DescriptorRecord();
            return;
        case 6:
            Diagnostics();
            return;
        case 7:
            ConnectionCall();
            return;
        default:
            break;
        }
        // Lives until the end of Step and so covers the whole statement call. Calls 0 to 7 have
        // returned by now and run without a watch.
        ZevoFuzz::WatchScope watch(m_session, statement, 2000);
        StatementCall(call % 40, statement);
    }

private:
    // A buffer that lives until the walk ends: ROWS rows of ROW_BYTES, the text "1" in each.
    SQLPOINTER NewBuffer()
    {
        // When the vector grows it moves the owning pointers, not the arrays, so addresses already
        // given to the driver stay valid.
        m_buffers.push_back(std::make_unique<char[]>(ROWS * ROW_BYTES));
        char* bytes = m_buffers.back().get();
        std::memset(bytes, 0, ROWS * ROW_BYTES);
        for (SQLLEN row = 0; row < ROWS; ++row)
        {
            // The zero bytes after the digit end the text within its row, so SQL_NTS is usable as
            // a length. A plain 1 also converts to many of the parameter types.
            bytes[row * ROW_BYTES] = '1';
        }
        return bytes;
    }

    // Lengths or indicators, ROWS of them, that live until the walk ends.
    SQLLEN* NewLengths()
    {
        m_lengths.push_back(std::make_unique<SQLLEN[]>(ROWS));
        SQLLEN* lengths = m_lengths.back().get();
        for (SQLLEN row = 0; row < ROWS; ++row)
        {
            lengths[row] = m_walk.Pick(INDICATORS);
        }
        return lengths;
    }

    // Row or parameter statuses, or a count, ROWS of them, that live until the walk ends.
    SQLPOINTER NewStatuses()
    {
        m_statuses.push_back(std::make_unique<SQLULEN[]>(ROWS));
        return m_statuses.back().get();
    }

    // A length no greater than what a buffer of NewBuffer holds (or one of the refused ones).
    SQLLEN BufferLength() { return m_walk.Pick(BUFFER_LENGTHS); }

    // Choices 0 to 3 are a statement's own four descriptors, 4 and 5 the explicit ones: byte 9
    // gives the implementation parameter descriptor, byte 10 the first explicit slot. An empty
    // statement slot is not filled here, so callers must expect SQL_NULL_HDESC. The statement byte
    // is read only for choices 0 to 3.
    SQLHDESC Descriptor()
    {
        const uint8_t which = m_walk.Byte() % 6;
        if (which >= 4)
        {
            return m_descriptors[which - 4];
        }
        SQLHSTMT statement = m_statements[m_walk.Byte() % 3];
        if (SQL_NULL_HSTMT == statement)
        {
            return SQL_NULL_HDESC;
        }
        static const SQLINTEGER ATTRIBUTES[] = {SQL_ATTR_APP_ROW_DESC, SQL_ATTR_APP_PARAM_DESC,
                                                SQL_ATTR_IMP_ROW_DESC, SQL_ATTR_IMP_PARAM_DESC};
        // Set to null first, so that a refused SQLGetStmtAttr returns no handle.
        SQLHDESC descriptor = SQL_NULL_HDESC;
        SQLGetStmtAttr(statement, ATTRIBUTES[which], &descriptor, 0, nullptr);
        return descriptor;
    }

    // Clears the caller's slot, so that Step allocates anew and the destructor passes over it. An
    // empty slot is left alone.
    void FreeStatement(SQLHSTMT& io_statement)
    {
        if (SQL_NULL_HSTMT != io_statement)
        {
            // The watch is taken off before the handle goes, as a cancel sent afterwards would
            // name a freed statement.
            m_session.Disarm();
            SQLFreeHandle(SQL_HANDLE_STMT, io_statement);
            io_statement = SQL_NULL_HSTMT;
        }
    }

    void AllocateOrFreeDescriptor()
    {
        // The slot's state decides: an empty one is allocated, a filled one freed, so picking the
        // same slot twice makes and removes a descriptor.
        SQLHDESC& descriptor = m_descriptors[m_walk.Byte() % 2];
        if (SQL_NULL_HDESC == descriptor)
        {
            SQLAllocHandle(SQL_HANDLE_DESC, m_session.Connection(), &descriptor);
            return;
        }
        // The descriptor may still be set on a statement. ODBC then has that statement fall back
        // to its implicit descriptor.
        SQLFreeHandle(SQL_HANDLE_DESC, descriptor);
        descriptor = SQL_NULL_HDESC;
    }

    void CopyDescriptor()
    {
        // Drawn as two statements so that the order of the input bytes is fixed. Both may turn out
        // to be the same handle.
        const SQLHDESC source = Descriptor();
        const SQLHDESC target = Descriptor();
        if ((SQL_NULL_HDESC != source) && (SQL_NULL_HDESC != target))
        {
            SQLCopyDesc(source, target);
        }
    }

    void ReadDescriptor()
    {
        const SQLHDESC descriptor = Descriptor();
        if (SQL_NULL_HDESC == descriptor)
        {
            return;
        }
        const SQLSMALLINT record = static_cast<SQLSMALLINT>(m_walk.Pick(NUMBERS));
        const SQLSMALLINT field = m_walk.Pick(FIELDS);
        const SQLINTEGER length = static_cast<SQLINTEGER>(BufferLength());
        // The length is in bytes for the wide call as well, so one char buffer serves both forms.
        std::unique_ptr<char[]> value = Output<char>(length, IsTextField(field) ? 0 : sizeof(SQLLEN));
        SQLINTEGER written = 0;
        if (m_walk.Byte() & 1)
        {
            SQLGetDescFieldW(descriptor, record, field, value.get(), length, &written);
        }
        else
        {
            SQLGetDescField(descriptor, record, field, value.get(), length, &written);
        }
    }

    // The field decides what the pointer-sized value means: an address in memory the walk keeps,
    // or an integer carried in the pointer. Addresses have to come from the New helpers, since the
    // descriptor holds on to them after this call.
    void WriteDescriptor()
    {
        const SQLHDESC descriptor = Descriptor();
        if (SQL_NULL_HDESC == descriptor)
        {
            return;
        }
        const SQLSMALLINT record = static_cast<SQLSMALLINT>(m_walk.Pick(NUMBERS));
        const SQLSMALLINT field = m_walk.Pick(FIELDS);
        SQLPOINTER value = nullptr;
        SQLINTEGER length = SQL_IS_INTEGER;
        switch (field)
        {
        case SQL_DESC_DATA_PTR:
            // The record's length first, so that it never says more than the buffer holds.
            SQLSetDescField(descriptor, record, SQL_DESC_OCTET_LENGTH,
                            reinterpret_cast<SQLPOINTER>(ROW_BYTES), SQL_IS_INTEGER);
            // A null address unbinds the record.
            value = (m_walk.Byte() & 1) ? NewBuffer() : nullptr;
            length = SQL_IS_POINTER;
            break;
        case SQL_DESC_INDICATOR_PTR:
        case SQL_DESC_OCTET_LENGTH_PTR:
            value = NewLengths();
            length = SQL_IS_POINTER;
            break;
        case SQL_DESC_ARRAY_STATUS_PTR:
        case SQL_DESC_ROWS_PROCESSED_PTR:
            value = NewStatuses();
            length = SQL_IS_POINTER;
            break;
        case SQL_DESC_NAME:
        case SQL_DESC_TYPE_NAME:
        case SQL_DESC_LABEL:
            value = NewBuffer();
            length = SQL_NTS;
            break;
        case SQL_DESC_ARRAY_SIZE:
            // Gives 0, 1 or 2. Nothing above ROWS may be set, because bound buffers have room for
            // two rows.
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_walk.Byte() % (ROWS + 1)));
            break;
        case SQL_DESC_OCTET_LENGTH:
            // Not capped here; the table's largest entry, 32, already fits a row.
            value = reinterpret_cast<SQLPOINTER>(BufferLength());
            break;
        case SQL_DESC_COUNT:
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(m_walk.Pick(NUMBERS)));
            break;
        case SQL_DESC_BIND_TYPE:
            // Column-wise only: a row-wise size would walk past the buffers by design.
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(SQL_BIND_BY_COLUMN));
            break;
        case SQL_DESC_TYPE:
        case SQL_DESC_CONCISE_TYPE:
            value = reinterpret_cast<SQLPOINTER>(
                static_cast<SQLLEN>((m_walk.Byte() & 1) ? m_walk.Pick(C_TYPES) : m_walk.Pick(SQL_TYPES)));
            break;
        default:
            // The cast to int8_t spreads the byte over -128 to 127, so byte 255 arrives as -1.
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(static_cast<int8_t>(m_walk.Byte())));
            break;
        }
        SQLSetDescField(descriptor, record, field, value, length);
    }

    void DescriptorRecord()
    {
        const SQLHDESC descriptor = Descriptor();
        if (SQL_NULL_HDESC == descriptor)
        {
            return;
        }
        const SQLSMALLINT record = static_cast<SQLSMALLINT>(m_walk.Pick(NUMBERS));
        if (m_walk.Byte() & 1)
        {
            const SQLSMALLINT length = static_cast<SQLSMALLINT>(BufferLength());
            // Sized in characters to match the length argument, so a name written beyond it leaves
            // the allocation.
            std::unique_ptr<SQLCHAR[]> name = Output<SQLCHAR>(length);
            SQLSMALLINT nameLength = 0;
            SQLSMALLINT type = 0;
            SQLSMALLINT subtype = 0;
            SQLLEN octets = 0;
            SQLSMALLINT precision = 0;
            SQLSMALLINT scale = 0;
            SQLSMALLINT nullable = 0;
            SQLGetDescRec(descriptor, record, name.get(), length, &nameLength, &type, &subtype, &octets,
                          &precision, &scale, &nullable);
            return;
        }
        const SQLSMALLINT type = m_walk.Pick(C_TYPES);
        SQLPOINTER data = (m_walk.Byte() & 1) ? NewBuffer() : nullptr;
        SQLLEN* lengths = NewLengths();
        SQLLEN* indicators = NewLengths();
        // The octet length is always a full row, matching what NewBuffer provides. Lengths and
        // indicators are separate arrays, so the two may contradict each other.
        SQLSetDescRec(descriptor, record, type, 0, ROW_BYTES, 0, 0, data, lengths, indicators);
    }

    void Diagnostics()
    {
        const uint8_t which = m_walk.Byte() % 4;
        SQLSMALLINT type = SQL_HANDLE_STMT;
        // The remainder keeps the index in range when the choice is 3; the handle picked in that
        // case is replaced by the connection just below.
        SQLHANDLE handle = m_statements[which % 3];
        if (3 == which)
        {
            type = SQL_HANDLE_DBC;
            handle = m_session.Connection();
        }
        if (SQL_NULL_HANDLE == handle)
        {
            return;
        }
        const SQLSMALLINT record = static_cast<SQLSMALLINT>(m_walk.Pick(NUMBERS));
        const SQLSMALLINT length = static_cast<SQLSMALLINT>(BufferLength());
        std::unique_ptr<SQLWCHAR[]> message = Output<SQLWCHAR>(length);
        // Five characters of SQLSTATE and the terminator.
        SQLWCHAR state[6];
        SQLINTEGER native = 0;
        SQLSMALLINT written = 0;
        SQLGetDiagRecW(type, handle, record, state, &native, message.get(), length, &written);
        SQLLEN count = 0;
        // Record 0 is the diagnostic header, where the number of records is kept. An SQLLEN leaves
        // more room than the integer it is returned as.
        SQLGetDiagField(type, handle, 0, SQL_DIAG_NUMBER, &count, 0, nullptr);
    }

    void ConnectionCall()
    {
        switch (m_walk.Byte() % 4)
        {
        case 0:
        {
            static const SQLUSMALLINT INFOS[] = {SQL_DRIVER_NAME,           SQL_DBMS_NAME,
                                                 SQL_MAX_COLUMNS_IN_SELECT, SQL_CURSOR_COMMIT_BEHAVIOR,
                                                 SQL_GETDATA_EXTENSIONS,    9999};
            const SQLUSMALLINT info = m_walk.Pick(INFOS);
            const SQLSMALLINT length = static_cast<SQLSMALLINT>(BufferLength());
            // Numeric answers get at least the size of an SQLULEN whatever length was drawn, as
            // they are written without regard to it.
            const bool isText = (SQL_DRIVER_NAME == info) || (SQL_DBMS_NAME == info);
            std::unique_ptr<char[]> value = Output<char>(length, isText ? 0 : sizeof(SQLULEN));
            SQLSMALLINT written = 0;
            SQLGetInfo(m_session.Connection(), info, value.get(), length, &written);
            return;
        }
        case 1:
        {
            // The 5 is neither of the two completion types, so it tests the refusal.
            static const SQLSMALLINT COMPLETIONS[] = {SQL_COMMIT, SQL_ROLLBACK, 5};
            SQLEndTran(SQL_HANDLE_DBC, m_session.Connection(), m_walk.Pick(COMPLETIONS));
            return;
        }
        case 2:
        {
            const SQLULEN autocommit = (m_walk.Byte() & 1) ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
            SQLSetConnectAttr(m_session.Connection(), SQL_ATTR_AUTOCOMMIT,
                              reinterpret_cast<SQLPOINTER>(autocommit), 0);
            return;
        }
        default:
        {
            // A stack buffer of ROW_BYTES, so the length passed below is capped to the same
            // number.
            SQLCHAR text[ROW_BYTES];
            SQLINTEGER written = 0;
            const char* sql = m_walk.Pick(TEXTS);
            SQLNativeSql(m_session.Connection(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS,
                         text, static_cast<SQLINTEGER>(std::min<SQLLEN>(BufferLength(), ROW_BYTES)),
                         &written);
            return;
        }
        }
    }

    void StatementCall(uint8_t in_call, SQLHSTMT in_statement)
    {
        switch (in_call)
        {
        case 8:
        case 9:
        {
            const char* text = m_walk.Pick(TEXTS);
            if (m_walk.Byte() & 1)
            {
                // Copies the text character by character into 16-bit units. That is a correct
                // conversion because every entry of TEXTS is plain ASCII.
                std::u16string wide(text, text + std::strlen(text));
                SQLExecDirectW(in_statement, reinterpret_cast<SQLWCHAR*>(wide.data()), SQL_NTS);
            }
            else
            {
                SQLExecDirect(in_statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text)), SQL_NTS);
            }
            return;
        }
        case 10:
            SQLPrepare(in_statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_walk.Pick(TEXTS))),
                       SQL_NTS);
            return;
        case 11:
            // Runs whatever was prepared last on this statement, which may be nothing at all.
            SQLExecute(in_statement);
            return;
        case 12:
        case 13:
            SQLFetch(in_statement);
            return;
        case 14:
        {
            static const SQLSMALLINT ORIENTATIONS[] = {SQL_FETCH_NEXT, SQL_FETCH_FIRST, SQL_FETCH_ABSOLUTE,
                                                       SQL_FETCH_PRIOR, 99};
            const SQLSMALLINT orientation = m_walk.Pick(ORIENTATIONS);
            // The signed byte lets the offset be negative, for absolute positions counted from the
            // end; 99 above is no known orientation.
            SQLFetchScroll(in_statement, orientation, static_cast<int8_t>(m_walk.Byte()));
            return;
        }
        case 15:
        case 16:
        {
            const SQLUSMALLINT column = m_walk.Pick(NUMBERS);
            const SQLSMALLINT type = m_walk.Pick(C_TYPES);
            const SQLLEN length = BufferLength();
            // A fixed-size type, or one the column or the ARD decides, is given room for any.
            std::unique_ptr<char[]> value = Output<char>(length, IsVariableType(type) ? 0 : 64);
            SQLLEN indicator = 0;
            // Without an indicator a NULL value can't be reported, which ODBC answers with an
            // error, so both forms are tried.
            SQLGetData(in_statement, column, type, value.get(), length,
                       (m_walk.Byte() & 1) ? &indicator : nullptr);
            return;
        }
        case 17:
        {
            const SQLUSMALLINT column = m_walk.Pick(NUMBERS);
            const SQLSMALLINT type = m_walk.Pick(C_TYPES);
            // Bit 0 gives a data buffer and bit 1 gives indicators. 0 passes neither and unbinds
            // the column; 2 passes indicators alone.
            const uint8_t how = m_walk.Byte();
            // The cap keeps the bound length within one row, so that a second row written at that
            // distance still lies inside the buffer.
            const SQLLEN length = std::min<SQLLEN>(BufferLength(), ROW_BYTES);
            SQLLEN* indicators = (how & 2) ? NewLengths() : nullptr;
            SQLBindCol(in_statement, column, type, (how & 1) ? NewBuffer() : nullptr, length, indicators);
            return;
        }
        case 18:
        {
            static const SQLSMALLINT DIRECTIONS[] = {SQL_PARAM_INPUT, SQL_PARAM_OUTPUT,
                                                     SQL_PARAM_INPUT_OUTPUT, 0};
            const SQLUSMALLINT parameter = m_walk.Pick(NUMBERS);
            const SQLSMALLINT direction = m_walk.Pick(DIRECTIONS);
            const SQLSMALLINT cType = m_walk.Pick(C_TYPES);
            const SQLSMALLINT sqlType = m_walk.Pick(SQL_TYPES);
            // Same two bits as for columns. The buffer is read at execution and may be written by
            // output directions, both long after this call returns.
            const uint8_t how = m_walk.Byte();
            const SQLLEN length = std::min<SQLLEN>(BufferLength(), ROW_BYTES);
            SQLLEN* indicators = (how & 2) ? NewLengths() : nullptr;
            SQLBindParameter(in_statement, parameter, direction, cType, sqlType, 10, 2,
                             (how & 1) ? NewBuffer() : nullptr, length, indicators);
            return;
        }
        case 19:
        {
            // One variable takes both counts, since only the calls matter and not their answers.
            SQLSMALLINT count = 0;
            SQLNumResultCols(in_statement, &count);
            SQLNumParams(in_statement, &count);
            SQLLEN rows = 0;
            SQLRowCount(in_statement, &rows);
            return;
        }
        case 20:
        {
            const SQLUSMALLINT column = m_walk.Pick(NUMBERS);
            const SQLSMALLINT length = static_cast<SQLSMALLINT>(BufferLength());
            SQLSMALLINT nameLength = 0;
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            if (m_walk.Byte() & 1)
            {
                // For the wide form the length counts characters, so the buffer is allocated in
                // SQLWCHAR units.
                std::unique_ptr<SQLWCHAR[]> name = Output<SQLWCHAR>(length);
                SQLDescribeColW(in_statement, column, name.get(), length, &nameLength, &type, &size, &digits,
                                &nullable);
            }
            else
            {
                std::unique_ptr<SQLCHAR[]> name = Output<SQLCHAR>(length);
                SQLDescribeCol(in_statement, column, name.get(), length, &nameLength, &type, &size, &digits,
                               &nullable);
            }
            return;
        }
        case 21:
        {
            const SQLUSMALLINT column = m_walk.Pick(NUMBERS);
            // Descriptor fields double as column attributes; those that don't apply to a column
            // exercise the refusal.
            const SQLUSMALLINT field = static_cast<SQLUSMALLINT>(m_walk.Pick(FIELDS));
            const SQLSMALLINT length = static_cast<SQLSMALLINT>(BufferLength());
            // In bytes for both forms; numbers go to their own output.
            std::unique_ptr<char[]> value = Output<char>(length);
            SQLSMALLINT written = 0;
            SQLLEN number = 0;
            if (m_walk.Byte() & 1)
            {
                SQLColAttributeW(in_statement, column, field, value.get(), length, &written, &number);
            }
            else
            {
                SQLColAttribute(in_statement, column, field, value.get(), length, &written, &number);
            }
            return;
        }
        case 22:
            SQLCloseCursor(in_statement);
            return;
        case 23:
            SQLFreeStmt(in_statement, static_cast<SQLUSMALLINT>(m_walk.Byte() % 5));
            return;
        case 24:
            SQLMoreResults(in_statement);
            return;
        case 25:
        case 26:
            Catalog(in_statement);
            return;
        case 27:
            GetStatementAttribute(in_statement);
            return;
        case 28:
        case 29:
            SetStatementAttribute(in_statement);
            return;
        case 30:
            // Sent from the walk's own thread, so no other call is running on the statement. It
            // can still end a data-at-execution sequence that is waiting for its values.
            SQLCancel(in_statement);
            return;
        case 31:
        {
            SQLPOINTER token = nullptr;
            if (SQL_NEED_DATA == SQLParamData(in_statement, &token))
            {
                char piece[8] = "1234567";
                // Masking with 7 keeps the length within the seven characters of the piece:
                // SQL_NTS, which is -3, becomes 5, and SQL_NULL_DATA, which is -1, becomes 7.
                SQLPutData(in_statement, piece, m_walk.Pick(INDICATORS) & 7);
            }
            return;
        }
        case 32:
        {
            // Sent without asking SQLParamData first, so it may add a piece to a value already
            // begun or arrive out of sequence.
            char piece[8] = "abcdefg";
            SQLPutData(in_statement, piece, m_walk.Byte() % 8);
            return;
        }
        case 33:
        {
            SQLCHAR name[ROW_BYTES];
            SQLSMALLINT written = 0;
            // On even bytes no name is set here, so the read below returns the one the statement
            // has already.
            if (m_walk.Byte() & 1)
            {
                SQLCHAR given[] = "walker";
                SQLSetCursorName(in_statement, given, SQL_NTS);
            }
            SQLGetCursorName(in_statement, name,
                             static_cast<SQLSMALLINT>(std::min<SQLLEN>(BufferLength(), ROW_BYTES)), &written);
            return;
        }
        case 34:
        {
            SQLULEN rows = 0;
            // The number of rows here follows SQL_ROWSET_SIZE, which SetStatementAttribute keeps
            // at 2 or less. The status memory, made of wider elements, holds that many
            // SQLUSMALLINT values.
            SQLExtendedFetch(in_statement, SQL_FETCH_NEXT, 0, &rows,
                             static_cast<SQLUSMALLINT*>(NewStatuses()));
            return;
        }
        case 35:
            SQLSetPos(in_statement, m_walk.Byte() % 3, SQL_POSITION, SQL_LOCK_NO_CHANGE);
            return;
        case 36:
        {
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            SQLDescribeParam(in_statement, m_walk.Pick(NUMBERS), &type, &size, &digits, &nullable);
            return;
        }
        default:
            // Work for the statement's result: every row read as text, a few bytes at a time.
            ReadRows(in_statement);
            return;
        }
    }

    void Catalog(SQLHSTMT in_statement)
    {
        static const char* const NAMES[] = {nullptr, "", "%", "t", "T%", "u", "_"};
        // All four names are drawn before the function is chosen, so the same bytes are spent
        // whichever one runs. SQLTables receives the last name as its table type, and
        // SQLGetTypeInfo uses none of them.
        SQLCHAR* catalog = reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_walk.Pick(NAMES)));
        SQLCHAR* schema = reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_walk.Pick(NAMES)));
        SQLCHAR* table = reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_walk.Pick(NAMES)));
        SQLCHAR* column = reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_walk.Pick(NAMES)));
        switch (m_walk.Byte() % 7)
        {
        case 0:
            SQLTables(in_statement, catalog, SQL_NTS, schema, SQL_NTS, table, SQL_NTS, column, SQL_NTS);
            return;
        case 1:
            SQLColumns(in_statement, catalog, SQL_NTS, schema, SQL_NTS, table, SQL_NTS, column, SQL_NTS);
            return;
        case 2:
            SQLGetTypeInfo(in_statement, m_walk.Pick(SQL_TYPES));
            return;
        case 3:
            SQLStatistics(in_statement, catalog, SQL_NTS, schema, SQL_NTS, table, SQL_NTS, SQL_INDEX_ALL,
                          SQL_QUICK);
            return;
        case 4:
            SQLPrimaryKeys(in_statement, catalog, SQL_NTS, schema, SQL_NTS, table, SQL_NTS);
            return;
        case 5:
            SQLSpecialColumns(in_statement, SQL_BEST_ROWID, catalog, SQL_NTS, schema, SQL_NTS, table, SQL_NTS,
                              SQL_SCOPE_CURROW, SQL_NULLABLE);
            return;
        default:
            SQLProcedures(in_statement, catalog, SQL_NTS, schema, SQL_NTS, table, SQL_NTS);
            return;
        }
    }

    void GetStatementAttribute(SQLHSTMT in_statement)
    {
        static const SQLINTEGER ATTRIBUTES[] = {SQL_ATTR_ROW_NUMBER,     SQL_ATTR_ROW_ARRAY_SIZE,
                                                SQL_ATTR_CURSOR_TYPE,    SQL_ATTR_APP_ROW_DESC,
                                                SQL_ATTR_IMP_PARAM_DESC, SQL_ATTR_MAX_ROWS,
                                                SQL_ATTR_QUERY_TIMEOUT,  SQL_ATTR_PARAMSET_SIZE,
                                                SQL_ATTR_ROW_STATUS_PTR, -1};
        // Room for the widest answer, be it an integer, a count or a pointer; the attribute -1 is
        // there to be refused.
        SQLULEN value[4] = {0};
        SQLINTEGER written = 0;
        SQLGetStmtAttr(in_statement, m_walk.Pick(ATTRIBUTES), value, sizeof(value), &written);
    }

    void SetStatementAttribute(SQLHSTMT in_statement)
    {
        SQLPOINTER value = nullptr;
        SQLINTEGER attribute = 0;
        // Integer attributes are held to small ranges, and pointer attributes get memory that
        // lasts until the walk ends, because a later fetch or execution writes through them.
        switch (m_walk.Byte() % 12)
        {
        case 0:
            attribute = SQL_ATTR_ROW_ARRAY_SIZE;
            // At most ROWS, since each row fetched lands in buffers made for two.
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_walk.Byte() % (ROWS + 1)));
            break;
        case 1:
            attribute = SQL_ATTR_PARAMSET_SIZE;
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_walk.Byte() % (ROWS + 1)));
            break;
        case 2:
            attribute = SQL_ATTR_ROW_STATUS_PTR;
            value = NewStatuses();
            break;
        case 3:
            attribute = SQL_ATTR_ROWS_FETCHED_PTR;
            value = NewStatuses();
            break;
        case 4:
            attribute = SQL_ATTR_PARAM_STATUS_PTR;
            value = NewStatuses();
            break;
        case 5:
            attribute = SQL_ATTR_PARAMS_PROCESSED_PTR;
            value = NewStatuses();
            break;
        case 6:
            attribute = SQL_ATTR_MAX_ROWS;
            // 0 lifts the limit, 1 and 2 cut the result short.
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_walk.Byte() % 3));
            break;
        case 7:
            attribute = SQL_ATTR_APP_ROW_DESC;
            // An empty slot passes a null handle, with which ODBC restores the statement's
            // implicit descriptor.
            value = m_descriptors[m_walk.Byte() % 2];
            break;
        case 8:
            attribute = SQL_ATTR_APP_PARAM_DESC;
            value = m_descriptors[m_walk.Byte() % 2];
            break;
        case 9:
            attribute = SQL_ATTR_USE_BOOKMARKS;
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_walk.Byte() % 3));
            break;
        case 10:
            attribute = SQL_ROWSET_SIZE;
            // Read by SQLExtendedFetch alone, so it needs the same bound as the row array size
            // above.
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_walk.Byte() % (ROWS + 1)));
            break;
        default:
            attribute = SQL_ATTR_CURSOR_TYPE;
            // 0 to 3 are the four ODBC cursor types, from forward-only to static.
            value = reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_walk.Byte() % 4));
            break;
        }
        SQLSetStmtAttr(in_statement, attribute, value, 0);
    }

    void ReadRows(SQLHSTMT in_statement)
    {
        SQLSMALLINT columns = 0;
        // A statement in a state that has no answer to this ends the call here.
        if (!SQL_SUCCEEDED(SQLNumResultCols(in_statement, &columns)))
        {
            return;
        }
        // Stops after eight rows or at the first fetch that fails, so a large result can't hold up
        // the walk.
        for (int row = 0; (row < 8) && SQL_SUCCEEDED(SQLFetch(in_statement)); ++row)
        {
            for (SQLUSMALLINT column = 1; column <= columns; ++column)
            {
                // Four characters and the terminator. A ten-character value takes three calls,
                // returning four, four and two.
                char piece[5];
                SQLLEN indicator = 0;
                for (int pieces = 0; pieces < 64; ++pieces)
                {
                    // SQL_SUCCESS_WITH_INFO is taken to mean that the piece was cut and more
                    // follows. A final piece, the end of the data or an error leaves the loop, and
                    // the limit of 64 pieces ends it in any case.
                    if (SQL_SUCCESS_WITH_INFO !=
                        SQLGetData(in_statement, column, SQL_C_CHAR, piece, sizeof(piece), &indicator))
                    {
                        break;
                    }
                }
            }
        }
    }

    ZevoFuzz::TestStoreSession& m_session;
    Walk& m_walk;
    // A null handle marks a free slot, for Step to fill and for the destructor to skip.
    SQLHSTMT m_statements[3] = {SQL_NULL_HSTMT, SQL_NULL_HSTMT, SQL_NULL_HSTMT};
    SQLHDESC m_descriptors[2] = {SQL_NULL_HDESC, SQL_NULL_HDESC};
    // These three only grow during a walk. An entry removed early would leave the driver with an
    // address to freed memory.
    std::vector<std::unique_ptr<char[]>> m_buffers;
    std::vector<std::unique_ptr<SQLLEN[]>> m_lengths;
    std::vector<std::unique_ptr<SQLULEN[]>> m_statuses;
};

} // namespace

// The entry point libFuzzer calls for each input. Handles and buffers belong to one call, while
// the session and its connection are shared by all of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    // Built on the first input and kept for the life of the process, so the cost of connecting is
    // paid once.
    static ZevoFuzz::TestStoreSession* s_session =
        new ZevoFuzz::TestStoreSession([](TestStoreScript& io_script) { io_script.m_sqlEngine = true; });
    if (in_size > 1024)
    {
        return 0;
    }
    // The tables are set before each walk, since walks insert, update and delete rows in a store
    // that the next input uses too.
    ZevoFuzz::SetEngineTables(Korva::TestStore::GetScript());
    Walk walk(in_data, in_size);
    // Declared after walk, to which it keeps a reference, and so destroyed before it.
    Sequence sequence(*s_session, walk);
    // Ends at 96 steps even with bytes left. As each step spends at least two bytes, a short input
    // ends sooner: four bytes give two steps at most.
    for (int call = 0; (call < 96) && !walk.IsOver(); ++call)
    {
        sequence.Step();
    }
    return 0;
}
