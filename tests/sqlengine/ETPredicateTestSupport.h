// Shared pieces of the predicate tests: a predicate of fixed truth, a one-column relation of byte
// cells that counts its life-cycle calls, and helpers that read a predicate's three-valued answer.
#ifndef KORVA_TESTS_SQLENGINE_ETPREDICATETESTSUPPORT_H
#define KORVA_TESTS_SQLENGINE_ETPREDICATETESTSUPPORT_H

#include "ETArithmeticTestSupport.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace ETPredTest
{
using Korva::SQLEngine::ETBooleanExpr;
using Korva::SQLEngine::ETDataRequest;
using Korva::SQLEngine::ETRelationalExpr;
using Korva::SQLEngine::ETValueExpr;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

// The raw bytes of one value. An empty optional is SQL NULL, which is not the same as an empty
// string: that is a present value of zero bytes.
typedef std::optional<std::string> Cell;

// 'T', 'F' or 'U' (unknown: false with the unknown flag set).
inline char Truth(ETBooleanExpr& in_predicate)
{
    // Evaluate has to come first: the unknown flag belongs to the latest evaluation, and
    // FixedTruth, for one, sets it only there.
    const bool answer = in_predicate.Evaluate();
    if (in_predicate.IsUnknown())
    {
        // True together with unknown is a contradiction. The '?' equals none of the three valid
        // answers, so a test that expects one of them fails instead of passing by chance.
        return answer ? '?' : 'U';
    }
    return answer ? 'T' : 'F';
}

// A predicate that answers what it is told and counts its evaluations.
class FixedTruth : public ETBooleanExpr
{
public:
    // The counter is borrowed and must outlive the predicate; null turns counting off.
    explicit FixedTruth(char in_truth, int* io_evaluations = nullptr)
        : m_truth(in_truth), m_evaluations(io_evaluations)
    {
    }
    void AcceptVisitor(Korva::SQLEngine::ETNodeVisitor* in_visitor) override
    {
        in_visitor->DefaultVisit(this);
    }
    Korva::SQLEngine::ETNodeType GetNodeType() const override { return Korva::SQLEngine::ET_NT_COMPARISON; }
    korva_uint32 GetChildCount() const override { return 0; }
    Korva::SQLEngine::ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("FixedTruth"); }
    void Open() override { m_isOpen = true; }
    void Close() override { m_isOpen = false; }
    bool IsOpen() const override { return m_isOpen; }
    bool Evaluate() override
    {
        if (nullptr != m_evaluations)
        {
            ++*m_evaluations;
        }
        // The flag is written on each call, so an earlier unknown does not linger. 'U' sets it and
        // returns false, 'F' clears it and returns false, 'T' clears it and returns true.
        SetUnknown('U' == m_truth);
        return 'T' == m_truth;
    }

    // Read afresh by each Evaluate, so a test may change the answer between two evaluations.
    char m_truth;
    bool m_isOpen = false;

private:
    int* m_evaluations;
};

inline AutoPtr<ETBooleanExpr> Fixed(char in_truth, int* io_evaluations = nullptr)
{
    return AutoPtr<ETBooleanExpr>(new FixedTruth(in_truth, io_evaluations));
}

// The bytes of a fixed-size value as a cell.
template <typename T> Cell CellOf(T in_value)
{
    // Copies the value's memory in the byte order of the host: on a little-endian machine a
    // four-byte 1 becomes 01 00 00 00. T must be a plain value; for a type that holds pointers the
    // cell would keep the pointers, not what they refer to.
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(T));
}

// Delivers a byte cell: character and binary requests get it as text, others as the raw value.
class CellValue : public ETValueExpr
{
public:
    explicit CellValue(const Cell& in_value, int* io_retrieves = nullptr)
        : m_value(in_value), m_retrieves(io_retrieves)
    {
    }
    void AcceptVisitor(Korva::SQLEngine::ETNodeVisitor* in_visitor) override
    {
        in_visitor->DefaultVisit(this);
    }
    Korva::SQLEngine::ETNodeType GetNodeType() const override { return Korva::SQLEngine::ET_NT_LITERAL; }
    korva_uint32 GetChildCount() const override { return 0; }
    Korva::SQLEngine::ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("CellValue"); }
    void Open() override {}
    void Close() override {}
    // Open and Close keep no state, so the value can be read at any time without being opened.
    bool IsOpen() const override { return true; }
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (nullptr != m_retrieves)
        {
            // Counts requests, not values delivered: a NULL counts too, and so does each further
            // request for the same cell.
            ++*m_retrieves;
        }
        return Deliver(m_value, io_request);
    }

    // Static so that CellRows delivers its cells by the same rules without building a CellValue
    // for each one.
    static bool Deliver(const Cell& in_value, ETDataRequest& io_request)
    {
        Korva::Support::SqlData* data = io_request.GetSqlData();
        if (!in_value)
        {
            // A NULL is complete at once, so the offset and the size limit of the request are not
            // looked at.
            data->SetNull(true);
            return false;
        }
        Korva::Support::SqlTypeMetadata* type = data->GetMetadata();
        if (type->IsCharacterType() || type->IsWideCharacterType() || type->IsBinaryType())
        {
            // Only this path honours offset and size limit, so a long text can be fetched in
            // pieces; the helper's answer is passed on as the result.
            return Korva::DSI::DSITypeUtilities::OutputVarCharStringData(
                in_value->data(), static_cast<korva_uint32>(in_value->size()), data, io_request.GetOffset(),
                io_request.GetMaxSize());
        }
        // The buffer must hold the whole cell, so the cell has to be made for the requested type,
        // for example CellOf of a four-byte integer for an SQL_INTEGER request.
        std::memcpy(data->GetBuffer(), in_value->data(), in_value->size());
        return false;
    }

    Cell m_value;

private:
    int* m_retrieves;
};

inline SharedPtr<ETValueExpr> Val(const Cell& in_value, int* io_retrieves = nullptr)
{
    return SharedPtr<ETValueExpr>(new CellValue(in_value, io_retrieves));
}

// A one-column relation of byte cells counting opens, resets, closes and moves.
class CellRows : public ETRelationalExpr
{
public:
    explicit CellRows(std::vector<Cell> in_rows) : m_rows(std::move(in_rows)) {}

    void AcceptVisitor(Korva::SQLEngine::ETNodeVisitor* in_visitor) override
    {
        in_visitor->DefaultVisit(this);
    }
    Korva::SQLEngine::ETNodeType GetNodeType() const override { return Korva::SQLEngine::ET_NT_TABLE; }
    korva_uint32 GetChildCount() const override { return 0; }
    Korva::SQLEngine::ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("CellRows"); }
    void Open(Korva::DSI::DSICursorType) override
    {
        ++m_opens;
        m_isOpen = true;
        // Before the first row, so that the first move lands on row 0. Close leaves the position
        // alone; it is Open and Reset that rewind.
        m_position = -1;
    }
    void Close() override
    {
        ++m_closes;
        m_isOpen = false;
    }
    bool IsOpen() const override { return m_isOpen; }
    void Reset() override
    {
        ++m_resets;
        m_position = -1;
    }
    korva_uint16 GetColumnCount() const override { return 1; }
    korva_int32 GetRowCount() override { return static_cast<korva_int32>(m_rows.size()); }
    bool IsOffsetSupported() override { return true; }
    bool RetrieveData(korva_uint16, ETDataRequest& io_request) override
    {
        // The column number is ignored, as there is one column. Without a current row at() throws
        // std::out_of_range: -1 turns into a huge index, and after the end the position equals the
        // row count.
        return CellValue::Deliver(m_rows.at(static_cast<size_t>(m_position)), io_request);
    }
    korva_uint16 GetBookmarkSize() override { return 0; }
    void GetBookmark(unsigned char*) override {}
    bool GotoBookmark(const unsigned char*) override { return false; }

    std::vector<Cell> m_rows;
    int m_position = -1;
    int m_opens = 0;
    int m_resets = 0;
    int m_closes = 0;
    int m_moves = 0;
    bool m_isOpen = false;

protected:
    bool DoMove(const Korva::SQLEngine::ETMoveRequest&) override
    {
        // The move that finds no row is counted as well, so a full scan of three rows makes four
        // moves. The request's direction is ignored; a move steps forward.
        ++m_moves;
        if (m_position + 1 >= static_cast<int>(m_rows.size()))
        {
            // Parks the position just past the last row. With two rows the moves give 0, 1, then 2
            // with false, and later moves stay at 2 until Open or Reset.
            m_position = static_cast<int>(m_rows.size());
            return false;
        }
        ++m_position;
        return true;
    }
};

// Integer cells, std::nullopt for NULL.
inline std::vector<Cell> IntCells(const std::vector<std::optional<int>>& in_values)
{
    std::vector<Cell> cells;
    for (const std::optional<int>& value : in_values)
    {
        // For example {1, std::nullopt} gives a cell of sizeof(int) bytes and then an empty one.
        cells.push_back(value ? CellOf(*value) : Cell());
    }
    return cells;
}

// The little-endian UTF-16 bytes of ASCII text.
inline std::string Utf16(const std::string& in_text)
{
    std::string bytes;
    for (char c : in_text)
    {
        bytes.push_back(c);
        // The zero is the high byte, which follows the low one: "ab" becomes 61 00 62 00. This
        // holds for ASCII only, since each input byte becomes a code unit of its own.
        bytes.push_back('\0');
    }
    return bytes;
}

// A wide type read as little-endian UTF-16.
inline AutoPtr<Korva::Support::SqlTypeMetadata> WideMeta(korva_int16 in_sqlType)
{
    AutoPtr<Korva::Support::SqlTypeMetadata> type = ETArithTest::Meta(in_sqlType);
    // Must agree with the byte order that Utf16 produces, or the cells built with it would be read
    // as other characters.
    type->SetEncoding(Korva::Support::ENC_UTF16_LE);
    return type;
}

} // namespace ETPredTest

#endif
