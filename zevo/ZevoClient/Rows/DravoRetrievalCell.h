// One ZevoServer2 value as retrieval sees it, whether it came from a compact block or from a
// generated value union: the member set, whether it carries a value, and the value. The
// conversions between members that retrieval needs work on it.
#ifndef KORVA_DRAVO_DRAVORETRIEVALCELL_H
#define KORVA_DRAVO_DRAVORETRIEVALCELL_H

#include "TCLIService_types.h"
#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "zevo/ZevoClient/Rows/DravoCompactBlock.h"

#include <string>

namespace Korva
{
namespace Support
{
class IWarningListener;
class SqlData;
class TDWTimestamp;
} // namespace Support

namespace Dravo
{
struct DravoRetrievalCell
{
    DravoCellKind m_kind = DravoCellKind::NONE;
    bool m_hasValue = false;
    korva_int64 m_integer = 0;
    double m_double = 0;
    const char* m_text = nullptr;
    korva_uint32 m_textLength = 0;

    // The first member set, in the order boolVal, byteVal, doubleVal, i16Val, i32Val, i64Val,
    // stringVal. The text stays in in_value.
    static DravoRetrievalCell Of(const CLI::TColumnValue& in_value);

    // The text stays in the block's arena.
    static DravoRetrievalCell Of(const DravoCompactBlock& in_block, const DravoCompactCell& in_cell);

    // The member as a double (text read strictly as an integer, else as a double); out_isSet is
    // false when there is none.
    void ToNumber(double& out_value, bool& out_isSet) const;

    // A number member as decimal text (a boolean as 1 or 0); false when the member carries no
    // value or is text or nothing.
    bool ToText(std::string& out_text) const;

    // The value of an integer column of type in_type; false for NULL (and for text that is no
    // number). Values outside the type's range raise the out-of-range error.
    bool ToInteger(Support::TDWType in_type, korva_int64& out_value, korva_int32 in_row,
                   korva_int16 in_column) const;

    // A number with a fractional part, sent as a double or as text: an integer column takes it
    // through the converters, which warn of the part they cut.
    bool HasFraction() const;

    // A value of another kind than the column's type (the server types an expression by its own
    // rules): read as the kind that was sent and converted into io_target through the driver's
    // converters, which post their warnings (01S07) on in_listener and raise their errors (22003,
    // 22018, 07006). Never called for a cell without a value.
    void ConvertInto(Support::SqlData& io_target, Support::IWarningListener* in_listener, korva_int32 in_row,
                     korva_int16 in_column) const;
};

// Reads a timestamp the server sent as text: its own form by ReadDravoServerTimestamp, any other
// by TDWTimestamp::Set with its format errors. Fields out of range (month 13, 2023-02-29, hour 24)
// raise DravoInvalidTimestampValue (22007) naming the text and the column (in_column counts from
// 0), so that no application receives them as a value.
void ReadDravoTimestampText(const char* in_text, korva_uint32 in_length, Support::TDWTimestamp& out_value,
                            korva_int32 in_row, korva_int16 in_column);
} // namespace Dravo
} // namespace Korva

#endif
