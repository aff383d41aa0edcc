#include "sqlengine/AETree/AEUtils.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/Parser/PSTreeWalker.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>
#include <sqlucode.h>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SingletonWrapperT;
using Support::SqlDataTypeUtilities;
using Support::SqlTypeMetadata;

namespace
{
const char SOURCE_PATH[] = "AETree/AEUtils";

const SqlDataTypeUtilities& TypeUtilities()
{
    return *SingletonWrapperT<SqlDataTypeUtilities>::s_instance;
}

// Conversion groups: one bit each.
const korva_uint32 B_CHAR = 1u << 0;
const korva_uint32 B_NUMERIC = 1u << 1;
const korva_uint32 B_DECIMAL = 1u << 2;
const korva_uint32 B_INTEGER = 1u << 3;
const korva_uint32 B_SMALLINT = 1u << 4;
const korva_uint32 B_FLOAT = 1u << 5;
const korva_uint32 B_REAL = 1u << 6;
const korva_uint32 B_DOUBLE = 1u << 7;
const korva_uint32 B_VARCHAR = 1u << 8;
const korva_uint32 B_LONGVARCHAR = 1u << 9;
const korva_uint32 B_BINARY = 1u << 10;
const korva_uint32 B_VARBINARY = 1u << 11;
const korva_uint32 B_BIT = 1u << 12;
const korva_uint32 B_TINYINT = 1u << 13;
const korva_uint32 B_BIGINT = 1u << 14;
const korva_uint32 B_DATE = 1u << 15;
const korva_uint32 B_TIME = 1u << 16;
const korva_uint32 B_TIMESTAMP = 1u << 17;
const korva_uint32 B_LONGVARBINARY = 1u << 18;
const korva_uint32 B_YEAR_MONTH = 1u << 19;
const korva_uint32 B_DAY_TIME = 1u << 20;
const korva_uint32 B_WCHAR = 1u << 21;
const korva_uint32 B_WLONGVARCHAR = 1u << 22;
const korva_uint32 B_WVARCHAR = 1u << 23;
const korva_uint32 B_GUID = 1u << 24;

const korva_uint32 ANY_TYPE = (1u << 25) - 1;
const korva_uint32 CHARACTERS = B_CHAR | B_VARCHAR | B_LONGVARCHAR | B_WCHAR | B_WVARCHAR | B_WLONGVARCHAR;
const korva_uint32 BINARIES = B_BINARY | B_VARBINARY | B_LONGVARBINARY;
const korva_uint32 INTEGERS = B_TINYINT | B_SMALLINT | B_INTEGER | B_BIGINT;
const korva_uint32 NUMBERS = INTEGERS | B_BIT | B_NUMERIC | B_DECIMAL | B_FLOAT | B_REAL | B_DOUBLE;
const korva_uint32 INTERVALS = B_YEAR_MONTH | B_DAY_TIME;

struct TypeGroup
{
    korva_int16 m_sqlType;
    korva_uint32 m_bit;
};

const TypeGroup TYPE_GROUPS[] = {
    {SQL_CHAR, B_CHAR},
    {SQL_NUMERIC, B_NUMERIC},
    {SQL_DECIMAL, B_DECIMAL},
    {SQL_INTEGER, B_INTEGER},
    {SQL_SMALLINT, B_SMALLINT},
    {SQL_FLOAT, B_FLOAT},
    {SQL_REAL, B_REAL},
    {SQL_DOUBLE, B_DOUBLE},
    {SQL_VARCHAR, B_VARCHAR},
    {SQL_LONGVARCHAR, B_LONGVARCHAR},
    {SQL_BINARY, B_BINARY},
    {SQL_VARBINARY, B_VARBINARY},
    {SQL_BIT, B_BIT},
    {SQL_TINYINT, B_TINYINT},
    {SQL_BIGINT, B_BIGINT},
    {SQL_DATE, B_DATE},
    {SQL_TYPE_DATE, B_DATE},
    {SQL_TIME, B_TIME},
    {SQL_TYPE_TIME, B_TIME},
    {SQL_TIMESTAMP, B_TIMESTAMP},
    {SQL_TYPE_TIMESTAMP, B_TIMESTAMP},
    {SQL_LONGVARBINARY, B_LONGVARBINARY},
    {SQL_INTERVAL_YEAR, B_YEAR_MONTH},
    {SQL_INTERVAL_MONTH, B_YEAR_MONTH},
    {SQL_INTERVAL_YEAR_TO_MONTH, B_YEAR_MONTH},
    {SQL_INTERVAL_DAY, B_DAY_TIME},
    {SQL_INTERVAL_HOUR, B_DAY_TIME},
    {SQL_INTERVAL_MINUTE, B_DAY_TIME},
    {SQL_INTERVAL_SECOND, B_DAY_TIME},
    {SQL_INTERVAL_DAY_TO_HOUR, B_DAY_TIME},
    {SQL_INTERVAL_DAY_TO_MINUTE, B_DAY_TIME},
    {SQL_INTERVAL_DAY_TO_SECOND, B_DAY_TIME},
    {SQL_INTERVAL_HOUR_TO_MINUTE, B_DAY_TIME},
    {SQL_INTERVAL_HOUR_TO_SECOND, B_DAY_TIME},
    {SQL_INTERVAL_MINUTE_TO_SECOND, B_DAY_TIME},
    {SQL_WCHAR, B_WCHAR},
    {SQL_WLONGVARCHAR, B_WLONGVARCHAR},
    {SQL_WVARCHAR, B_WVARCHAR},
    {SQL_GUID, B_GUID},
};

// The groups a source group may be converted to.
struct LegalTargets
{
    korva_uint32 m_sources;
    korva_uint32 m_targets;
};

const LegalTargets LEGAL_TARGETS[] = {
    {B_CHAR | B_VARCHAR | B_WCHAR | B_WVARCHAR, ANY_TYPE},
    {B_LONGVARCHAR | B_WLONGVARCHAR, ANY_TYPE & ~BINARIES},
    {INTEGERS | B_FLOAT | B_REAL | B_DOUBLE, CHARACTERS | NUMBERS | B_BINARY | B_VARBINARY | INTERVALS},
    {B_NUMERIC | B_DECIMAL, CHARACTERS | (NUMBERS & ~B_BIT) | INTERVALS},
    {B_BIT, CHARACTERS | NUMBERS | BINARIES},
    {B_DATE, CHARACTERS | B_BINARY | B_VARBINARY | B_DATE | B_TIMESTAMP},
    {B_TIME, CHARACTERS | B_BINARY | B_VARBINARY | B_TIME | B_TIMESTAMP},
    {B_TIMESTAMP, CHARACTERS | B_BINARY | B_VARBINARY | B_DATE | B_TIME | B_TIMESTAMP},
    {B_YEAR_MONTH, CHARACTERS | B_NUMERIC | B_DECIMAL | INTEGERS | B_BINARY | B_VARBINARY | B_YEAR_MONTH},
    {B_DAY_TIME, CHARACTERS | B_NUMERIC | B_DECIMAL | INTEGERS | B_BINARY | B_VARBINARY | B_DAY_TIME},
    {BINARIES, CHARACTERS | BINARIES},
    {B_GUID, CHARACTERS | B_BINARY | B_VARBINARY | B_GUID},
};

// Of two operand types, the one first in this list wins.
const korva_int16 PRECEDENCE[] = {
    SQL_TYPE_TIMESTAMP,
    SQL_TIMESTAMP,
    SQL_TYPE_DATE,
    SQL_DATE,
    SQL_TYPE_TIME,
    SQL_TIME,
    SQL_INTERVAL_DAY_TO_SECOND,
    SQL_INTERVAL_HOUR_TO_SECOND,
    SQL_INTERVAL_DAY_TO_MINUTE,
    SQL_INTERVAL_MINUTE_TO_SECOND,
    SQL_INTERVAL_DAY_TO_HOUR,
    SQL_INTERVAL_HOUR_TO_MINUTE,
    SQL_INTERVAL_YEAR_TO_MONTH,
    SQL_INTERVAL_SECOND,
    SQL_INTERVAL_DAY,
    SQL_INTERVAL_HOUR,
    SQL_INTERVAL_MINUTE,
    SQL_INTERVAL_MONTH,
    SQL_INTERVAL_YEAR,
    SQL_WLONGVARCHAR,
    SQL_LONGVARCHAR,
    SQL_GUID,
    SQL_NUMERIC,
    SQL_DECIMAL,
    SQL_DOUBLE,
    SQL_FLOAT,
    SQL_REAL,
    SQL_BIGINT,
    SQL_INTEGER,
    SQL_SMALLINT,
    SQL_TINYINT,
    SQL_BIT,
    SQL_WVARCHAR,
    SQL_WCHAR,
    SQL_VARCHAR,
};
} // namespace

korva_int16 AEUtils::ComputeTypeUsingPrecedence(korva_int16 in_firstType, korva_int16 in_secondType)
{
    for (korva_int16 sqlType : PRECEDENCE)
    {
        if ((sqlType == in_firstType) || (sqlType == in_secondType))
        {
            return sqlType;
        }
    }
    return in_firstType;
}

bool AEUtils::IsConversionLegal(korva_int16 in_sourceType, korva_int16 in_targetType)
{
    const korva_uint32 source = SqlTypeToBitMask(in_sourceType);
    const korva_uint32 target = SqlTypeToBitMask(in_targetType);
    for (const LegalTargets& legal : LEGAL_TARGETS)
    {
        if (0 != (legal.m_sources & source))
        {
            return 0 != (legal.m_targets & target);
        }
    }
    return false;
}

korva_uint32 AEUtils::SqlTypeToBitMask(korva_int16 in_sqlType)
{
    for (const TypeGroup& group : TYPE_GROUPS)
    {
        if (group.m_sqlType == in_sqlType)
        {
            return group.m_bit;
        }
    }
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE),
                              {TypeUtilities().GetStringForSqlType(in_sqlType), korva_wstring(SOURCE_PATH),
                               Support::NumberConverter::ConvertIntNativeToWString(__LINE__)});
}

bool AEUtils::IsTypeNumeric(korva_int16 in_sqlType)
{
    const SqlDataTypeUtilities& utilities = TypeUtilities();
    return utilities.IsIntegerType(in_sqlType) || utilities.IsApproximateNumericType(in_sqlType) ||
           utilities.IsExactNumericType(in_sqlType) || (SQL_BIT == in_sqlType);
}

bool AEUtils::IsCoercedTypeUnsigned(korva_int16 in_coercedType, bool in_isLeftUnsigned,
                                    bool in_isRightUnsigned)
{
    if (TypeUtilities().IsIntegerType(in_coercedType))
    {
        return in_isLeftUnsigned && in_isRightUnsigned;
    }
    return true;
}

AutoPtr<SqlTypeMetadata> AEUtils::CloneMetadata(const SqlTypeMetadata& in_source)
{
    AutoPtr<SqlTypeMetadata> clone(
        SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_source.GetSqlType(), in_source.IsUnsigned(), Support::TDW_BUFFER_OWNED));
    clone->SetLengthOrIntervalPrecision(in_source.GetLengthOrIntervalPrecision());
    clone->SetScale(in_source.GetScale());
    clone->SetPrecision(in_source.GetPrecision());
    clone->SetEncoding(in_source.GetEncoding());
    clone->SetOctetLength(in_source.GetOctetLength());
    return clone;
}

void AEUtils::CopyColMetadata(const DSI::DSIColumnMetadata& in_source, DSI::DSIColumnMetadata& io_target)
{
    io_target.m_columnLength = in_source.m_columnLength;
    io_target.m_nullable = in_source.m_nullable;
    io_target.m_collatingCoercibility = in_source.m_collatingCoercibility;
    io_target.m_collatingSequence = in_source.m_collatingSequence;
}

void AEUtils::CopyColMetadata(DSI::IColumn& in_source, DSI::DSIColumnMetadata& io_target)
{
    io_target.m_columnLength = in_source.GetColumnSize();
    io_target.m_nullable = in_source.IsNullable();
    io_target.m_collatingCoercibility = in_source.GetCollatingCoercibility();
    io_target.m_collatingSequence = in_source.GetCollatingSequence();
}
Support::korva_wstring AEUtils::StripCharFromEnds(const Support::korva_wstring& in_text,
                                                  const Support::korva_wstring& in_char)
{
    const korva_int32 length = in_text.GetLength();
    if ((0 == length) || !(in_text.Substr(0, 1) == in_char))
    {
        return in_text;
    }
    if (1 == length)
    {
        return Support::korva_wstring("");
    }
    if (in_text.Substr(length - 1, 1) == in_char)
    {
        return in_text.Substr(1, length - 2);
    }
    return in_text;
}

korva_wstring AEUtils::GetQualifier(const AEQTableName& in_name)
{
    korva_wstring qualifier("");
    if (0 < in_name.m_catalogName.GetLength())
    {
        qualifier += in_name.m_catalogName;
        qualifier += korva_wstring(".");
    }
    if (0 < in_name.m_schemaName.GetLength())
    {
        qualifier += in_name.m_schemaName;
        qualifier += korva_wstring(".");
    }
    else if (0 < qualifier.GetLength())
    {
        // Keeps the place of the missing schema: c..t.
        qualifier += korva_wstring(".");
    }
    if (0 < in_name.m_tableName.GetLength())
    {
        qualifier += in_name.m_tableName;
    }
    return qualifier;
}

korva_wstring AEUtils::GetQColString(const AEQColumnName& in_name)
{
    if (0 == in_name.m_columnName.GetLength())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    korva_wstring text = GetQualifier(in_name);
    if (0 < text.GetLength())
    {
        text += korva_wstring(".");
    }
    text += in_name.m_columnName;
    return text;
}

korva_wstring AEUtils::GetQColString(DSI::IColumn* in_column)
{
    if (nullptr == in_column)
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    AEQColumnName name;
    in_column->GetCatalogName(name.m_catalogName);
    in_column->GetSchemaName(name.m_schemaName);
    in_column->GetTableName(name.m_tableName);
    in_column->GetName(name.m_columnName);
    return GetQColString(name);
}

namespace
{
const char* const UTILS_NAMING_PATH = "AETree/AEUtils";

// A connection property's text, empty when the connection has none.
korva_wstring ConnectionText(DSIExtDataEngineContext* in_context, DSI::DSIConnPropertyKey in_key)
{
    const Support::AttributeData* value = in_context->GetProperty(in_key);
    if ((nullptr == value) || (nullptr == value->GetWStringValue()))
    {
        return korva_wstring("");
    }
    return *value->GetWStringValue();
}
} // namespace

bool AEUtils::IsDynamicParameter(const AENode* in_node)
{
    if (nullptr == in_node)
    {
        return false;
    }
    if (AE_NT_PARAMETER == in_node->GetNodeType())
    {
        return true;
    }
    return (AE_NT_NEGATE == in_node->GetNodeType()) && (0 < in_node->GetChildCount()) &&
           (nullptr != in_node->GetChild(0)) && (AE_NT_PARAMETER == in_node->GetChild(0)->GetNodeType());
}

AENode* AEUtils::FindNextAENodeOfType(AENode* in_start, AENodeType in_type)
{
    AETreeWalker walker(in_start);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (in_type == node->GetNodeType())
        {
            return node;
        }
    }
    return nullptr;
}

PSParseNode* AEUtils::FindNextNTParseNodeOfType(PSParseNode* in_start, PSNonTerminalType in_type)
{
    PSTreeWalker walker(in_start);
    while (walker.HasMore())
    {
        PSParseNode* node = walker.GetNext();
        if ((PS_DT_NON_TERMINAL == node->GetDataType()) && (in_type == node->GetNonTerminalType()))
        {
            return node;
        }
    }
    return nullptr;
}

PSParseNode* AEUtils::FindNextParseNodeOfType(PSParseNode* in_start, PSDataType in_type,
                                              const korva_wstring& in_text)
{
    PSTreeWalker walker(in_start);
    while (walker.HasMore())
    {
        PSParseNode* node = walker.GetNext();
        if ((in_type == node->GetDataType()) &&
            ((PS_DT_IDENTIFIER != in_type) || (node->ToString() == in_text)))
        {
            return node;
        }
    }
    return nullptr;
}

SEComparisonType AEUtils::TranslatePTComparisonType(PSNonTerminalType in_type)
{
    switch (in_type)
    {
    case PS_NT_EQUALS_OP:
        return SE_COMP_EQ;
    case PS_NT_NOT_EQUALS_OP:
        return SE_COMP_NE;
    case PS_NT_GREATER_THAN_OP:
        return SE_COMP_GT;
    case PS_NT_GREATER_THAN_OR_EQUALS_OP:
        return SE_COMP_GE;
    case PS_NT_LESS_THAN_OP:
        return SE_COMP_LT;
    case PS_NT_LESS_THAN_OR_EQUALS_OP:
        return SE_COMP_LE;
    default:
        PSThrow::InvalidArgument(UTILS_NAMING_PATH, __LINE__);
    }
}

SEQuantifierType AEUtils::TranslatePTQuantifierFlag(PSFlagValue in_flag)
{
    if (PS_FLAG_ALL == in_flag)
    {
        return SE_QUANT_ALL;
    }
    if (PS_FLAG_ANY == in_flag)
    {
        return SE_QUANT_ANY;
    }
    PSThrow::InvalidArgument(UTILS_NAMING_PATH, __LINE__);
}

void AEUtils::GetColumnNames(PSParseNode* in_columnRef, AEQColumnName& out_name)
{
    if ((nullptr == in_columnRef) || (4 != in_columnRef->GetChildCount()))
    {
        PSThrow::InvalidParseTree(UTILS_NAMING_PATH, __LINE__);
    }
    korva_wstring parts[4];
    for (korva_uint32 i = 0; i < 4; ++i)
    {
        PSParseNode* child = in_columnRef->GetChild(i);
        parts[i] = korva_wstring("");
        if ((nullptr != child) && (PS_DT_IDENTIFIER == child->GetDataType()))
        {
            parts[i] = child->ToString();
        }
        else if ((3 == i) && (nullptr != child) && (PS_DT_FLAG == child->GetDataType()) &&
                 (0 < parts[2].GetLength()))
        {
            parts[i] = korva_wstring("*");
        }
    }
    out_name.m_catalogName = parts[0];
    out_name.m_schemaName = parts[1];
    out_name.m_tableName = parts[2];
    out_name.m_columnName = parts[3];
}

korva_wstring AEUtils::StripAllChar(const korva_wstring& in_text, const korva_wstring& in_char)
{
    korva_wstring text = in_text;
    if (0 == in_char.GetLength())
    {
        return text;
    }
    for (korva_int32 position = text.Find(in_char); 0 <= position; position = text.Find(in_char))
    {
        text = text.Substr(0, position) + text.Substr(position + 1);
    }
    return text;
}

void AEUtils::AdjustCatalogAndSchema(DSIExtDataEngineContext* in_context, korva_wstring& io_catalog,
                                     korva_wstring& io_schema, bool in_useCurrentCatalog)
{
    const bool catalogsSupported = ConnectionText(in_context, DSI::DSI_CATALOG_NAME).IsEqualAscii("Y", true);
    const bool schemasSupported = 0 < ConnectionText(in_context, DSI::DSI_SCHEMA_TERM).GetLength();
    korva_wstring catalog = io_catalog;
    korva_wstring schema = io_schema;
    if ((0 < catalog.GetLength()) && !catalogsSupported)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_CATALOG_NOT_SUPPORTED));
    }
    if ((0 < schema.GetLength()) && !schemasSupported)
    {
        if ((0 < catalog.GetLength()) || !catalogsSupported)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_SCHEMA_NOT_SUPPORTED));
        }
        catalog = schema;
        schema = korva_wstring("");
    }
    if (in_useCurrentCatalog && (0 == catalog.GetLength()) && catalogsSupported)
    {
        korva_wstring current = ConnectionText(in_context, DSI::DSI_CONN_CURRENT_CATALOG);
        if (0 < current.GetLength())
        {
            catalog = current;
        }
    }
    io_catalog = catalog;
    io_schema = schema;
}

void AEUtils::CheckReadOnly(DSIExtDataEngineContext* in_context, const korva_wstring& in_objectName)
{
    const Support::AttributeData* mode = in_context->GetProperty(DSI::DSI_CONN_ACCESS_MODE);
    if ((nullptr != mode) && (SQL_MODE_READ_ONLY == mode->GetUInt32Value()))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_OP_DRIVER_READ_ONLY), {in_objectName});
    }
}

} // namespace SQLEngine
} // namespace Korva
