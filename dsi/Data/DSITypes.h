// Small enumerations and map types shared by the data-store interfaces.
#ifndef KORVA_DSI_DSITYPES_H
#define KORVA_DSI_DSITYPES_H

#include "support/ConnectionSetting.h"
#include "support/KorvaTypes.h"
#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <map>

namespace Korva
{
namespace DSI
{
// What a result is.
enum DSIResultType : korva_int32
{
    DSI_ROW_COUNT = 0,
    DSI_RESULT_SET = 1
};

// Cursor kinds; the bases serve only forward-only cursors.
enum DSICursorType : korva_int32
{
    DSI_FORWARD_ONLY = 0,
    DSI_STATIC = 1,
    DSI_KEYSET = 2,
    DSI_DYNAMIC = 3
};

// Cursor moves; the bases serve only DSI_DIR_NEXT.
enum DSIDirection : korva_int32
{
    DSI_DIR_FIRST = 1,
    DSI_DIR_NEXT = 2,
    DSI_DIR_PRIOR = 3,
    DSI_DIR_LAST = 4,
    DSI_DIR_ABSOLUTE = 5,
    DSI_DIR_RELATIVE = 6
};

// Nullability with the ODBC numbers.
enum DSINullable : korva_int32
{
    DSI_NO_NULLS = 0,
    DSI_NULLABLE = 1,
    DSI_NULLABLE_UNKNOWN = 2
};

// Searchability with the ODBC numbers.
enum DSISearchable : korva_int32
{
    DSI_PRED_NONE = 0,
    DSI_PRED_CHAR = 1,
    DSI_PRED_BASIC = 2,
    DSI_SEARCHABLE = 3
};

// Updatability with the ODBC numbers.
enum DSIUpdatable : korva_int32
{
    DSI_READ_ONLY = 0,
    DSI_WRITE = 1,
    DSI_READWRITE_UNKNOWN = 2
};

// The collation a column's collator uses; 0 is none.
enum DSICollationType : korva_int32
{
    DSI_COLLATION_NONE = 0
};

// How far a connection dialog prompts.
enum PromptType : korva_int32
{
    PROMPT_ALL = 0,
    PROMPT_REQUIRED = 1
};

// Connection-string settings handed to a data-store connection, keys without regard to case.
typedef std::map<Support::korva_wstring, Support::Variant, Support::korva_wstring::CaseInsensitiveComparator>
    DSIConnSettingRequestMap;

// Settings a data-store connection still asks for; the receiver owns the settings.
typedef std::map<Support::korva_wstring, Support::ConnectionSetting*,
                 Support::korva_wstring::CaseInsensitiveComparator>
    DSIConnSettingResponseMap;
// How a parameter passes its value.
enum DSIParameterType : korva_int32
{
    DSI_PARAM_INPUT = 1,
    DSI_PARAM_INPUT_OUTPUT = 2,
    DSI_PARAM_OUTPUT = 4,
    DSI_PARAM_RETURN_VALUE = 5
};

// The outcome of one parameter set.
enum DSIParamSetStatus : korva_int32
{
    DSI_PARAM_SET_SUCCESS = 0,
    DSI_PARAM_SET_SUCCESS_WITH_INFO = 1,
    DSI_PARAM_SET_UNUSED = 2,
    DSI_PARAM_SET_DIAG_UNAVAILABLE = 3,
    DSI_PARAM_SET_ERROR = 4
};
// The forms in which a result may write a value straight into an application buffer (see
// IResult::RetrieveDirect): native signed integers, floating point numbers, a bit as one byte
// 0 or 1, a decimal's own text (ASCII) and a character value's bytes as the result keeps them,
// both NUL-terminated, a timestamp as a TIMESTAMP_STRUCT and as its ASCII text (NUL-terminated).
enum DSIDirectForm : korva_int32
{
    DSI_DIRECT_NONE = 0,
    DSI_DIRECT_INT8,
    DSI_DIRECT_INT16,
    DSI_DIRECT_INT32,
    DSI_DIRECT_INT64,
    DSI_DIRECT_FLOAT,
    DSI_DIRECT_DOUBLE,
    DSI_DIRECT_BIT,
    DSI_DIRECT_DECIMAL_TEXT,
    DSI_DIRECT_TEXT,
    DSI_DIRECT_TIMESTAMP,
    DSI_DIRECT_TIMESTAMP_TEXT
};

// What IResult::RetrieveDirect did.
enum DSIDirectResult : korva_int32
{
    // Nothing written: the value takes the converting road.
    DSI_DIRECT_NOT_SERVED = 0,
    // The value is NULL; nothing written.
    DSI_DIRECT_NULL,
    // The value was written whole.
    DSI_DIRECT_WRITTEN
};
} // namespace DSI
} // namespace Korva

#endif
