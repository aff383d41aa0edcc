// The string functions. Most are written once over the narrow form (std::string: bytes) and the
// wide form (korva_wstring: the decoded text, counted in code points); the factory picks the form
// by the tested type. Both count characters: a narrow instance works on the bytes while every
// value it is given is ASCII, and on the decoded text as soon as one holds a character its
// encoding stores in several bytes (a column value or a marker arriving as UTF-8), so that no
// character is counted twice or cut in two. Positions are 1-based and counts are pulled into the
// value, never refused. One rule holds for both forms: LOCATE finds an empty string at its start,
// LENGTH leaves out trailing blanks only, LTRIM and RTRIM remove blanks only.
#ifndef KORVA_SQLENGINE_ETSTRINGFN_H
#define KORVA_SQLENGINE_ETSTRINGFN_H

#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnMaker.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnWithArgs.h"
#include "sqlengine/ETree/Value/ScalarFn/ETStringUnits.h"

#include <algorithm>
#include <string>

namespace Korva
{
namespace SQLEngine
{
// Raises "InvalidArgForSoundExFn" for a byte outside ASCII; an empty text gives an empty code.
std::string ETSoundExCode(std::string in_text);

// Writes the part of in_bytes that the request's offset and size limit name; true while more remains.
bool ETWriteStringPiece(const std::string& in_bytes, ETDataRequest& io_result);

// in_value clamped into in_low..in_high.
inline korva_int32 ETClampUnits(korva_int64 in_value, korva_int32 in_low, korva_int32 in_high)
{
    // The value is taken in 64 bits so that a caller can subtract 1 from the smallest 32-bit start
    // without overflow. in_low must not exceed in_high; the upper bound is applied last and would
    // win.
    return static_cast<korva_int32>(std::min<korva_int64>(std::max<korva_int64>(in_value, in_low), in_high));
}

// Whether a narrow instance must read the value as decoded text: some byte of it is not ASCII.
bool ETHoldsMultiByteText(Support::SqlData* in_data);

// A string function of one character argument, computed by Op over the form S, or over decoded
// text when a narrow value is not all ASCII.
template <typename S, template <typename> class Op> class ETStringUnaryFnT : public ETUnaryFnT<unsigned char>
{
public:
    ETStringUnaryFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                     Support::AutoPtr<ETValueList> in_args)
        : ETUnaryFnT<unsigned char>(in_argTypes, in_args)
    {
    }

    Support::korva_wstring GetLogString() const override { return Support::korva_wstring(Op<S>::Name()); }

    // Op supplies Name and a static Compute that writes the result itself. Compute's answer is
    // passed up: true while character data remains to be fetched, false when the result is
    // complete.
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (!FetchArguments(io_request))
        {
            return false;
        }
        // Only the narrow instance contains this test, since the wide one reads decoded text
        // anyway. It runs for each row because one value may be ASCII and the next not.
        if constexpr (std::is_same_v<S, std::string>)
        {
            if (ETHoldsMultiByteText(GetArgData(0)))
            {
                using Wide = Support::korva_wstring;
                // The same operator runs in its wide form over the same stored value. The bytes C3
                // A9 in UTF-8 are then one character for LENGTH, where the byte form would count
                // two.
                return Op<Wide>::Compute(ETStringUnits<Wide>::Read(GetArgData(0)), io_request);
            }
        }
        return Op<S>::Compute(ETStringUnits<S>::Read(GetArgData(0)), io_request);
    }
};

template <typename S> struct ETAsciiOp
{
    static const char* Name() { return "ETAsciiFn"; }
    static bool Compute(const S& in_value, ETDataRequest& io_result)
    {
        // An empty string has no first character, so its code is NULL rather than 0.
        if (0 == ETStringUnits<S>::Length(in_value))
        {
            io_result.GetSqlData()->SetNull(true);
            return false;
        }
        korva_int32 code;
        if constexpr (std::is_same_v<S, std::string>)
        {
            // Going through unsigned char keeps a high byte positive: 0xE9 gives 233 and not -23
            // where char is signed.
            code = static_cast<unsigned char>(in_value[0]);
        }
        else
        {
            UChar32 point = in_value.CharAt(0);
            // Points up to 255 are returned as they are; a larger one, such as 8364, gives 63.
            code = (point <= 255) ? point : 63;
        }
        *static_cast<korva_int32*>(io_result.GetSqlData()->GetBuffer()) = code;
        // The integer is written whole, so there is never a further piece to announce.
        return false;
    }
};

template <typename S> struct ETLengthOp
{
    static const char* Name() { return "ETLengthFn"; }
    // Leading blanks count and trailing ones do not: " ab " has four units and one trailing blank,
    // which gives 3. Both terms must come from the same form S, or bytes would be subtracted from
    // characters.
    static bool Compute(const S& in_value, ETDataRequest& io_result)
    {
        *static_cast<korva_int32*>(io_result.GetSqlData()->GetBuffer()) =
            ETStringUnits<S>::Length(in_value) - ETStringUnits<S>::TrailingBlanks(in_value);
        return false;
    }
};

template <bool IsUpper> struct ETCaseOp
{
    static const char* Name() { return IsUpper ? "ETUCaseFn" : "ETLCaseFn"; }
    // The value is taken by copy because ToUpper and ToLower change the text in place. The
    // operator has no form parameter, since it works on decoded text only.
    static bool Compute(Support::korva_wstring in_value, ETDataRequest& io_result)
    {
        if (IsUpper)
        {
            in_value.ToUpper();
        }
        else
        {
            in_value.ToLower();
        }
        return ETStringUnits<Support::korva_wstring>::Write(in_value, io_result);
    }
};

template <typename S, bool IsLeft> struct ETTrimOp
{
    static const char* Name() { return IsLeft ? "ETLTrimFn" : "ETRTrimFn"; }
    static bool Compute(const S& in_value, ETDataRequest& io_result)
    {
        // first and end bound the kept part, with end exclusive. For "  ab " LTRIM has first 2 and
        // end 5 and keeps "ab "; RTRIM has first 0 and end 4 and keeps "  ab".
        const korva_int32 length = ETStringUnits<S>::Length(in_value);
        const korva_int32 first = IsLeft ? ETStringUnits<S>::LeadingBlanks(in_value) : 0;
        const korva_int32 end = IsLeft ? length : length - ETStringUnits<S>::TrailingBlanks(in_value);
        S trimmed = ETStringUnits<S>::Sub(in_value, first, end - first);
        if constexpr (std::is_same_v<S, std::string>)
        {
            return ETWriteStringPiece(trimmed, io_result);
        }
        else
        {
            return ETStringUnits<S>::Write(trimmed, io_result);
        }
    }
};

template <typename S> struct ETSoundExOp
{
    static const char* Name() { return "ETSoundExFn"; }
    static bool Compute(const S& in_value, ETDataRequest& io_result)
    {
        std::string text;
        if constexpr (std::is_same_v<S, std::string>)
        {
            text = in_value;
        }
        else
        {
            // A decoded character outside ASCII becomes UTF-8 bytes of 128 or more, which
            // ETSoundExCode refuses. Wide input is therefore held to the same ASCII rule as narrow
            // input, instead of losing characters silently.
            text = in_value.GetAsUTF8();
        }
        // The code is pure ASCII, so it is written in the narrow form whatever form the argument
        // had.
        return ETStringUnits<std::string>::Write(ETSoundExCode(text), io_result);
    }
};

// ETStringUnaryFnT expects an operator with one type parameter; these aliases fix the flag so that
// the trim and case operators fit.
template <typename S> using ETLTrimOp = ETTrimOp<S, true>;
template <typename S> using ETRTrimOp = ETTrimOp<S, false>;
// S is ignored: every form names the same case operator.
template <typename S> using ETLCaseOp = ETCaseOp<false>;
template <typename S> using ETUCaseOp = ETCaseOp<true>;

template <typename S> using ETAsciiFn = ETStringUnaryFnT<S, ETAsciiOp>;
template <typename S> using ETLengthFn = ETStringUnaryFnT<S, ETLengthOp>;
template <typename S> using ETLTrimFn = ETStringUnaryFnT<S, ETLTrimOp>;
template <typename S> using ETRTrimFn = ETStringUnaryFnT<S, ETRTrimOp>;
template <typename S> using ETSoundExFn = ETStringUnaryFnT<S, ETSoundExOp>;

// LCASE and UCASE map decoded text in both forms (bytes alone cannot tell where a character
// ends), so the narrow and the wide instance are one class.
template <typename S> using ETLCaseFn = ETStringUnaryFnT<Support::korva_wstring, ETLCaseOp>;
// A maker may ask for the std::string or the korva_wstring form and gets the same class either
// way.
template <typename S> using ETUCaseFn = ETStringUnaryFnT<Support::korva_wstring, ETUCaseOp>;

// LOCATE(sought, searched) and LOCATE(sought, searched, start): the 1-based position or 0.
template <typename S>
korva_int32 ETLocateUnits(const S& in_sought, const S& in_searched, korva_int64 in_start)
{
    // The 1-based start becomes a 0-based offset held within the searched text, so a start of 0 or
    // less searches from the beginning. Seeking "b" in "abcb" from 3 gives from = 2, finds offset
    // 3 and returns 4.
    const korva_int32 length = ETStringUnits<S>::Length(in_searched);
    const korva_int32 from = ETClampUnits(in_start - 1, 0, length);
    // An empty sought text is found where the search starts. In "abc" that is 1 for start 1, and 4
    // for start 9, because from is clamped to the length 3.
    if (0 == ETStringUnits<S>::Length(in_sought))
    {
        return from + 1;
    }
    korva_int32 found = ETStringUnits<S>::Find(in_searched, in_sought, from);
    // Find reports a miss as a negative offset, which becomes 0; a hit is turned back into a
    // 1-based position.
    return (found < 0) ? 0 : found + 1;
}

template <typename S> class ETLocate2Fn : public ETBinaryFnT<unsigned char, unsigned char>
{
public:
    ETLocate2Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                Support::AutoPtr<ETValueList> in_args)
        : ETBinaryFnT<unsigned char, unsigned char>(in_argTypes, in_args)
    {
    }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETLocate2Fn"); }
    bool RetrieveData(ETDataRequest& io_request) override
    {
        // With a NULL argument the result is already marked and its buffer is left unwritten. The
        // answer is false in both cases, as an integer has no second piece.
        if (FetchArguments(io_request))
        {
            *static_cast<korva_int32*>(io_request.GetSqlData()->GetBuffer()) = Position(1);
        }
        return false;
    }

private:
    korva_int32 Position(korva_int64 in_start)
    {
        if constexpr (std::is_same_v<S, std::string>)
        {
            // One non-ASCII value is enough to decode both, since the two texts must be compared
            // in the same form. Seeking "b" in the UTF-8 bytes C3 A9 62 gives position 2 as text,
            // where the bytes would give 3.
            if (ETHoldsMultiByteText(GetArgData(0)) || ETHoldsMultiByteText(GetArgData(1)))
            {
                using Wide = Support::korva_wstring;
                return ETLocateUnits<Wide>(ETStringUnits<Wide>::Read(GetArgData(0)),
                                           ETStringUnits<Wide>::Read(GetArgData(1)), in_start);
            }
        }
        return ETLocateUnits<S>(ETStringUnits<S>::Read(GetArgData(0)), ETStringUnits<S>::Read(GetArgData(1)),
                                in_start);
    }
};

template <typename S> class ETLocate3Fn : public ETTernaryFnT<unsigned char, unsigned char, int>
{
public:
    ETLocate3Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                Support::AutoPtr<ETValueList> in_args)
        : ETTernaryFnT<unsigned char, unsigned char, int>(in_argTypes, in_args)
    {
    }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETLocate3Fn"); }
    bool RetrieveData(ETDataRequest& io_request) override
    {
        // m_argValue3 points into the third argument's cell, so it may be read only after a
        // successful fetch has filled it.
        if (FetchArguments(io_request))
        {
            *static_cast<korva_int32*>(io_request.GetSqlData()->GetBuffer()) = Position(*m_argValue3);
        }
        return false;
    }

private:
    // The start arrives widened to 64 bits, which keeps the subtraction of 1 in ETLocateUnits from
    // overflowing. It counts characters when the values are decoded and bytes when they are all
    // ASCII.
    korva_int32 Position(korva_int64 in_start)
    {
        if constexpr (std::is_same_v<S, std::string>)
        {
            if (ETHoldsMultiByteText(GetArgData(0)) || ETHoldsMultiByteText(GetArgData(1)))
            {
                using Wide = Support::korva_wstring;
                return ETLocateUnits<Wide>(ETStringUnits<Wide>::Read(GetArgData(0)),
                                           ETStringUnits<Wide>::Read(GetArgData(1)), in_start);
            }
        }
        return ETLocateUnits<S>(ETStringUnits<S>::Read(GetArgData(0)), ETStringUnits<S>::Read(GetArgData(1)),
                                in_start);
    }
};

// LEFT, RIGHT and SUBSTRING with two arguments: a string and one count or start.
template <typename S> struct ETLeftOp
{
    static const char* Name() { return "ETLeftFn"; }
    // A negative count gives an empty string and one beyond the end gives the whole value: 10 on
    // "abc" takes 3 units.
    static S Compute(const S& in_value, korva_int32 in_count)
    {
        return ETStringUnits<S>::Sub(in_value, 0,
                                     ETClampUnits(in_count, 0, ETStringUnits<S>::Length(in_value)));
    }
};

template <typename S> struct ETRightOp
{
    static const char* Name() { return "ETRightFn"; }
    static S Compute(const S& in_value, korva_int32 in_count)
    {
        const korva_int32 length = ETStringUnits<S>::Length(in_value);
        // The count is clamped before the offset is formed, or length - count could go below zero.
        // For "abcde" and 2 the piece starts at 5 - 2 = 3 and is "de".
        const korva_int32 count = ETClampUnits(in_count, 0, length);
        return ETStringUnits<S>::Sub(in_value, length - count, count);
    }
};

template <typename S> struct ETSubstring2Op
{
    static const char* Name() { return "ETSubstring2Fn"; }
    static S Compute(const S& in_value, korva_int32 in_start)
    {
        const korva_int32 length = ETStringUnits<S>::Length(in_value);
        // The start is widened before 1 is taken off, as the smallest 32-bit value would overflow.
        // For "abcde", start 3 gives from = 2 and "cde", start 0 gives the whole value, and start
        // 9 gives an empty string.
        const korva_int32 from = ETClampUnits(static_cast<korva_int64>(in_start) - 1, 0, length);
        return ETStringUnits<S>::Sub(in_value, from, length - from);
    }
};

// Unlike the operators of ETStringUnaryFnT, Op here returns the resulting text and leaves the
// writing to Run, so it needs no access to the request.
template <typename S, template <typename> class Op>
class ETStringCountFnT : public ETBinaryFnT<unsigned char, int>
{
public:
    ETStringCountFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                     Support::AutoPtr<ETValueList> in_args)
        : ETBinaryFnT<unsigned char, int>(in_argTypes, in_args)
    {
    }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring(Op<S>::Name()); }
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (!FetchArguments(io_request))
        {
            return false;
        }
        if constexpr (std::is_same_v<S, std::string>)
        {
            // Only the string can hold characters; the second argument is an integer and plays no
            // part in choosing the form.
            if (ETHoldsMultiByteText(GetArgData(0)))
            {
                return Run<Support::korva_wstring>(io_request);
            }
        }
        return Run<S>(io_request);
    }

private:
    // T is the form chosen for this row, which for a narrow instance may be the wide one. Reading,
    // computing and writing all use T, so the count is applied in the same units the text is
    // measured in.
    template <typename T> bool Run(ETDataRequest& io_request)
    {
        return ETStringUnits<T>::Write(Op<T>::Compute(ETStringUnits<T>::Read(GetArgData(0)), *m_argValue2),
                                       io_request);
    }
};

// The makers need templates with one type parameter, and these aliases bind the operator to
// provide them.
template <typename S> using ETLeftFn = ETStringCountFnT<S, ETLeftOp>;
template <typename S> using ETRightFn = ETStringCountFnT<S, ETRightOp>;
template <typename S> using ETSubstring2Fn = ETStringCountFnT<S, ETSubstring2Op>;

template <typename S> class ETSubstring3Fn : public ETTernaryFnT<unsigned char, int, int>
{
public:
    ETSubstring3Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                   Support::AutoPtr<ETValueList> in_args)
        : ETTernaryFnT<unsigned char, int, int>(in_argTypes, in_args)
    {
    }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETSubstring3Fn"); }
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (!FetchArguments(io_request))
        {
            return false;
        }
        if constexpr (std::is_same_v<S, std::string>)
        {
            if (ETHoldsMultiByteText(GetArgData(0)))
            {
                return Run<Support::korva_wstring>(io_request);
            }
        }
        return Run<S>(io_request);
    }

private:
    template <typename T> bool Run(ETDataRequest& io_request)
    {
        T value = ETStringUnits<T>::Read(GetArgData(0));
        const korva_int32 length = ETStringUnits<T>::Length(value);
        // A start before the value is moved to its beginning without shortening the count: "abcde"
        // with start 0 and count 2 gives "ab".
        const korva_int32 from = ETClampUnits(static_cast<korva_int64>(*m_argValue2) - 1, 0, length);
        // The bound relies on from, which never exceeds length, so length - from is at least 0.
        // For "abcde", start 4 and count 10 give from = 3, count = 2 and "de".
        const korva_int32 count = ETClampUnits(*m_argValue3, 0, length - from);
        return ETStringUnits<T>::Write(ETStringUnits<T>::Sub(value, from, count), io_request);
    }
};

// INSERT(string, start, count, inserted): the count units from start replaced by the inserted text.
template <typename S> class ETInsertFn : public ETQuaternaryFnT<unsigned char, int, int, unsigned char>
{
public:
    ETInsertFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
               Support::AutoPtr<ETValueList> in_args)
        : ETQuaternaryFnT<unsigned char, int, int, unsigned char>(in_argTypes, in_args)
    {
    }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETInsertFn"); }
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (!FetchArguments(io_request))
        {
            return false;
        }
        if constexpr (std::is_same_v<S, std::string>)
        {
            // The inserted text is tested as well as the string, because the pieces are joined in
            // one form. A non-ASCII insert into an ASCII string therefore moves the whole
            // operation to decoded text.
            if (ETHoldsMultiByteText(GetArgData(0)) || ETHoldsMultiByteText(GetArgData(3)))
            {
                return Run<Support::korva_wstring>(io_request);
            }
        }
        return Run<S>(io_request);
    }

private:
    template <typename T> bool Run(ETDataRequest& io_request)
    {
        T value = ETStringUnits<T>::Read(GetArgData(0));
        const korva_int32 length = ETStringUnits<T>::Length(value);
        // A start beyond the end becomes the length, which turns the insertion into an append; a
        // start of 0 or less inserts at the front.
        const korva_int32 from = ETClampUnits(static_cast<korva_int64>(*m_argValue2) - 1, 0, length);
        // Limiting the count to what follows from keeps the tail length below from going negative.
        // A count of 0 or less removes nothing and only inserts.
        const korva_int32 count = ETClampUnits(*m_argValue3, 0, length - from);
        // The result is the head, the inserted text and the tail. For "abcdef", start 3, count 2
        // and "X", from is 2, so "ab" and "X" are followed by the 6 - 2 - 2 = 2 units from offset
        // 4, giving "abXef".
        T result = ETStringUnits<T>::Sub(value, 0, from);
        result += ETStringUnits<T>::Read(GetArgData(3));
        result += ETStringUnits<T>::Sub(value, from + count, length - from - count);
        return ETStringUnits<T>::Write(result, io_request);
    }
};

// REPLACE(string, sought, replacement): every occurrence, left to right, never overlapping.
template <typename S> class ETReplaceFn : public ETTernaryFnT<unsigned char, unsigned char, unsigned char>
{
public:
    ETReplaceFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                Support::AutoPtr<ETValueList> in_args)
        : ETTernaryFnT<unsigned char, unsigned char, unsigned char>(in_argTypes, in_args)
    {
    }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("ETReplaceFn"); }
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (!FetchArguments(io_request))
        {
            return false;
        }
        if constexpr (std::is_same_v<S, std::string>)
        {
            // All three texts must share one form, since the sought text is matched against the
            // value and the replacement is joined to its pieces.
            if (ETHoldsMultiByteText(GetArgData(0)) || ETHoldsMultiByteText(GetArgData(1)) ||
                ETHoldsMultiByteText(GetArgData(2)))
            {
                return Run<Support::korva_wstring>(io_request);
            }
        }
        return Run<S>(io_request);
    }

private:
    template <typename T> bool Run(ETDataRequest& io_request)
    {
        T value = ETStringUnits<T>::Read(GetArgData(0));
        T sought = ETStringUnits<T>::Read(GetArgData(1));
        T replacement = ETStringUnits<T>::Read(GetArgData(2));
        const korva_int32 soughtLength = ETStringUnits<T>::Length(sought);
        // An empty sought text leaves the value unchanged. The test is needed because a match of
        // length 0 would not move scan forward and the loop might never end.
        if (0 == soughtLength)
        {
            return ETStringUnits<T>::Write(value, io_request);
        }
        const korva_int32 length = ETStringUnits<T>::Length(value);
        T result = ETStringUnits<T>::Sub(value, 0, 0);
        korva_int32 scan = 0;
        // The search runs over value and never over result, so a replacement that contains the
        // sought text is not replaced again: turning "a" into "aa" still ends.
        for (korva_int32 found = ETStringUnits<T>::Find(value, sought, 0); 0 <= found;
             found = ETStringUnits<T>::Find(value, sought, scan))
        {
            result += ETStringUnits<T>::Sub(value, scan, found - scan);
            result += replacement;
            // Continuing after the whole match is what prevents overlaps. In "aaa", replacing "aa"
            // with "b" matches at 0, moves scan to 2, finds no more, and the tail "a" completes
            // "ba".
            scan = found + soughtLength;
        }
        // Copies what follows the last match, or the entire value when there was none, as scan is
        // then still 0.
        result += ETStringUnits<T>::Sub(value, scan, length - scan);
        return ETStringUnits<T>::Write(result, io_request);
    }
};

// CHAR(code): one byte, NULL for a code outside 0 to 255.
class ETCharFn : public ETUnaryFnT<int>
{
public:
    // The code is read as an int through m_argValue, so the call's expected argument type must be
    // a 32-bit integer.
    ETCharFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
             Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// CONCAT joins the stored bytes of both values, both already in the result's encoding.
class ETConcatFn : public ETBinaryFnT<unsigned char, unsigned char>
{
public:
    // No form is chosen here: the bytes are joined without decoding, which is why there is one
    // class for narrow and wide results.
    ETConcatFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
               Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// REPEAT(string, count) on bytes; a negative count is NULL, a result beyond the length limit an
// error rather than a wrapped size.
class ETRepeatFn : public ETBinaryFnT<unsigned char, int>
{
public:
    // Whole values are repeated, so working on bytes cannot cut a character in two and the node
    // needs no wide form.
    ETRepeatFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
               Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// SPACE(count): count blanks, clamped to 0 to 255.
class ETSpaceFn : public ETUnaryFnT<int>
{
public:
    ETSpaceFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
              Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// The maker of each function of this family (ETScalarFnMaker.h).
template <> struct ETScalarFnMaker<SE_FN_ASCII> : ETMakeByCharacterType<ETAsciiFn, ET_TESTS_FIRST_ARG>
{
};
// The position is an integer and says nothing about the text, so the type expected for the sought
// string picks the form.
template <> struct ETScalarFnMaker<SE_FN_LOCATE2> : ETMakeByCharacterType<ETLocate2Fn, ET_TESTS_FIRST_ARG>
{
};
template <> struct ETScalarFnMaker<SE_FN_LOCATE3> : ETMakeByCharacterType<ETLocate3Fn, ET_TESTS_FIRST_ARG>
{
};
template <> struct ETScalarFnMaker<SE_FN_SOUNDEX> : ETMakeByCharacterType<ETSoundExFn, ET_TESTS_FIRST_ARG>
{
};
// The narrow and wide forms are one class here, but the maker still matters: a result type that is
// not a character type is refused.
template <> struct ETScalarFnMaker<SE_FN_LCASE> : ETMakeByCharacterType<ETLCaseFn, ET_TESTS_RESULT>
{
};
// LOWER and LCASE share one class, so a change to either changes both; the same holds for UPPER
// and UCASE.
template <> struct ETScalarFnMaker<SE_FN_LOWER> : ETMakeByCharacterType<ETLCaseFn, ET_TESTS_RESULT>
{
};
template <> struct ETScalarFnMaker<SE_FN_UCASE> : ETMakeByCharacterType<ETUCaseFn, ET_TESTS_RESULT>
{
};
template <> struct ETScalarFnMaker<SE_FN_UPPER> : ETMakeByCharacterType<ETUCaseFn, ET_TESTS_RESULT>
{
};
// From here on the result is itself character data, so its type picks the form in which the string
// is read and written.
template <> struct ETScalarFnMaker<SE_FN_LEFT> : ETMakeByCharacterType<ETLeftFn, ET_TESTS_RESULT>
{
};
template <> struct ETScalarFnMaker<SE_FN_RIGHT> : ETMakeByCharacterType<ETRightFn, ET_TESTS_RESULT>
{
};
template <> struct ETScalarFnMaker<SE_FN_LTRIM> : ETMakeByCharacterType<ETLTrimFn, ET_TESTS_RESULT>
{
};
template <> struct ETScalarFnMaker<SE_FN_RTRIM> : ETMakeByCharacterType<ETRTrimFn, ET_TESTS_RESULT>
{
};
// The result type alone picks the form; non-ASCII bytes in any of the arguments are dealt with row
// by row in RetrieveData.
template <> struct ETScalarFnMaker<SE_FN_REPLACE> : ETMakeByCharacterType<ETReplaceFn, ET_TESTS_RESULT>
{
};
template <> struct ETScalarFnMaker<SE_FN_SUBSTRING2> : ETMakeByCharacterType<ETSubstring2Fn, ET_TESTS_RESULT>
{
};
template <> struct ETScalarFnMaker<SE_FN_SUBSTRING3> : ETMakeByCharacterType<ETSubstring3Fn, ET_TESTS_RESULT>
{
};
// With this maker a result type that is missing or not narrow character data selects the wide
// instance instead of raising an error.
template <> struct ETScalarFnMaker<SE_FN_INSERT> : ETMakeByNarrowFlag<ETInsertFn, ET_TESTS_RESULT>
{
};
// The form follows the argument expression's own type, not the type it is converted to. An
// argument that was not narrow character data to begin with, such as a number, is measured in the
// wide form.
template <> struct ETScalarFnMaker<SE_FN_LENGTH> : ETMakeByNarrowFlag<ETLengthFn, ET_TESTS_FIRST_ARG_EXPR>
{
};
// This function and the ones after it are plain classes, so the maker passes on the types and
// arguments without testing any type.
template <> struct ETScalarFnMaker<SE_FN_CHAR> : ETMakeWithArgs<ETCharFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_CONCAT> : ETMakeWithArgs<ETConcatFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_REPEAT> : ETMakeWithArgs<ETRepeatFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_SPACE> : ETMakeWithArgs<ETSpaceFn>
{
};

} // namespace SQLEngine
} // namespace Korva

#endif
