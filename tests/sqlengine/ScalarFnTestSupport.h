// Drives scalar-function nodes directly: arguments are literals of given types (or NULL), the
// factory builds the node as the materializer would, and the result is shown as text.
#ifndef KORVA_TESTS_SQLENGINE_SCALARFNTESTSUPPORT_H
#define KORVA_TESTS_SQLENGINE_SCALARFNTESTSUPPORT_H

#include "ETreeTestDoubles.h"
#include "EngineTestDoubles.h"
#include "ErrorExpect.h"

#include "sqlengine/ETree/Value/ETLiteralFactory.h"
#include "sqlengine/ETree/Value/ETNull.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <sqlext.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korva
{
namespace ScalarFnTest
{
using SQLEngine::ETDataRequest;

// One argument: its SQL type (with sign and, for DECIMAL, scale) and literal text; no text is NULL.
struct Arg
{
    korva_int16 m_sqlType;
    std::optional<std::string> m_text;
    bool m_isUnsigned = false;
    korva_int16 m_scale = 0;
};

inline Arg Null(korva_int16 in_sqlType)
{
    return Arg{in_sqlType, std::nullopt};
}

// The result type of a call.
struct ResultType
{
    korva_int16 m_sqlType;
    bool m_isUnsigned = false;
    korva_int16 m_scale = 0;
};

// A request over a new value of the type with its own description.
inline std::unique_ptr<ETDataRequest> MakeTypedRequest(korva_int16 in_sqlType, bool in_isUnsigned,
                                                       korva_int16 in_scale)
{
    std::unique_ptr<ETDataRequest> request(new ETDataRequest(in_sqlType, in_isUnsigned));
    if ((SQL_DECIMAL == in_sqlType) || (SQL_NUMERIC == in_sqlType))
    {
        request->GetMetadata()->SetPrecision(38);
        request->GetMetadata()->SetScale(in_scale);
    }
    request->SetMaxSize(-1);
    return request;
}

inline std::string ShowDouble(double in_value)
{
    if (std::isnan(in_value))
    {
        return "nan";
    }
    if (0.0 == in_value)
    {
        return std::signbit(in_value) ? "-0" : "0";
    }
    char text[64];
    std::snprintf(text, sizeof(text), "%.17g", in_value);
    return text;
}

// The value of a result request as text: numbers as C++ prints them (doubles with 17 digits, -0
// for negative zero), exact values with their scale, character data as UTF-8, NULL as "<null>".
inline std::string ShowResult(const ETDataRequest& in_request)
{
    Support::SqlData* data = in_request.GetSqlData();
    if (data->IsNull())
    {
        return "<null>";
    }
    void* buffer = data->GetBuffer();
    Support::SqlTypeMetadata* type = data->GetMetadata();
    switch (type->GetTDWType())
    {
    case Support::TDW_SQL_STINYINT:
        return std::to_string(*static_cast<korva_int8*>(buffer));
    case Support::TDW_SQL_UTINYINT:
        return std::to_string(*static_cast<korva_uint8*>(buffer));
    case Support::TDW_SQL_SSMALLINT:
        return std::to_string(*static_cast<korva_int16*>(buffer));
    case Support::TDW_SQL_USMALLINT:
        return std::to_string(*static_cast<korva_uint16*>(buffer));
    case Support::TDW_SQL_SINTEGER:
        return std::to_string(*static_cast<korva_int32*>(buffer));
    case Support::TDW_SQL_UINTEGER:
        return std::to_string(*static_cast<korva_uint32*>(buffer));
    case Support::TDW_SQL_SBIGINT:
        return std::to_string(*static_cast<korva_int64*>(buffer));
    case Support::TDW_SQL_UBIGINT:
        return std::to_string(*static_cast<korva_uint64*>(buffer));
    case Support::TDW_SQL_REAL:
        return ShowDouble(*static_cast<float*>(buffer));
    case Support::TDW_SQL_FLOAT:
    case Support::TDW_SQL_DOUBLE:
        return ShowDouble(*static_cast<double*>(buffer));
    case Support::TDW_SQL_NUMERIC:
    case Support::TDW_SQL_DECIMAL:
        return static_cast<Support::TDWExactNumericType*>(buffer)->ToString();
    case Support::TDW_SQL_TYPE_TIMESTAMP:
    {
        const Support::TDWTimestamp* value = static_cast<Support::TDWTimestamp*>(buffer);
        char text[64];
        std::snprintf(text, sizeof(text), "%04d-%02u-%02u %02u:%02u:%02u", value->Year, value->Month,
                      value->Day, value->Hour, value->Minute, value->Second);
        std::string shown(text);
        if (0 != value->Fraction)
        {
            std::snprintf(text, sizeof(text), ".%09u", value->Fraction);
            shown += text;
        }
        return shown;
    }
    default:
        break;
    }
    if (type->IsCharacterType() || type->IsWideCharacterType())
    {
        return Support::korva_wstring(static_cast<const unsigned char*>(buffer),
                                      static_cast<korva_int32>(data->GetLength()), type->GetEncoding())
            .GetAsUTF8();
    }
    return ETreeTest::ValueBytes(in_request);
}

// A call built from literal arguments, its node made by the factory and opened.
class Call
{
public:
    Call(SQLEngine::SEScalarFnID in_id, const ResultType& in_result, const std::vector<Arg>& in_args)
    {
        RowStoreTest::InstallRowStoreSingletons();
        m_result = MakeTypedRequest(in_result.m_sqlType, in_result.m_isUnsigned, in_result.m_scale);
        Support::AutoPtr<SQLEngine::ETValueList> list;
        if (!in_args.empty())
        {
            list.Attach(new SQLEngine::ETValueList());
        }
        for (const Arg& arg : in_args)
        {
            m_argTypes.push_back(MakeTypedRequest(arg.m_sqlType, arg.m_isUnsigned, arg.m_scale));
            Support::SqlTypeMetadata* type = m_argTypes.back()->GetMetadata();
            m_call.m_expectedArgTypes.push_back(type);
            if (arg.m_text)
            {
                list->Append(
                    SQLEngine::ETLiteralFactory::MakeNewLiteral(Support::korva_wstring(*arg.m_text), type));
            }
            else
            {
                list->Append(Support::SharedPtr<SQLEngine::ETValueExpr>(new SQLEngine::ETNull()));
            }
        }
        m_call.m_id = in_id;
        m_call.m_resultType = m_result->GetMetadata();
        m_call.m_firstArgExprType =
            m_call.m_expectedArgTypes.empty() ? nullptr : m_call.m_expectedArgTypes[0];
        m_node.Attach(SQLEngine::ETScalarFnFactory::MakeNewScalarFn(m_call, nullptr, list));
        m_node->Open();
    }

    // Evaluates once into a cleared result and shows it.
    std::string Evaluate()
    {
        m_result->GetSqlData()->SetNull(false);
        m_node->RetrieveData(*m_result);
        return ShowResult(*m_result);
    }

    SQLEngine::ETScalarFn* GetNode() const { return m_node.Get(); }

private:
    EngineTest::TypedDataWorld m_world;
    std::vector<std::unique_ptr<ETDataRequest>> m_argTypes;
    std::unique_ptr<ETDataRequest> m_result;
    SQLEngine::ETScalarFnCall m_call{};
    Support::AutoPtr<SQLEngine::ETScalarFn> m_node;
};

// One table row: a call and either its shown result or the message key it raises.
struct FnCase
{
    SQLEngine::SEScalarFnID m_id;
    ResultType m_result;
    std::vector<Arg> m_args;
    std::string m_expected;
    // Non-empty: the call raises this key and m_expected lists its parameters joined by ",".
    std::string m_errorKey;
};

inline FnCase Ok(SQLEngine::SEScalarFnID in_id, ResultType in_result, std::vector<Arg> in_args,
                 const std::string& in_expected)
{
    return FnCase{in_id, in_result, in_args, in_expected, ""};
}

// in_params: the error's parameters joined by ",".
inline FnCase Fails(SQLEngine::SEScalarFnID in_id, ResultType in_result, std::vector<Arg> in_args,
                    const char* in_key, const char* in_params)
{
    return FnCase{in_id, in_result, in_args, in_params, in_key};
}

inline std::string JoinParams(const ErrorExpect::Raised& in_raised)
{
    std::string joined;
    for (const std::string& param : in_raised.m_params)
    {
        joined += (joined.empty() ? "" : ",") + param;
    }
    return joined;
}

// Runs one case and describes a mismatch; empty when the case holds.
inline std::string RunCase(const FnCase& in_case)
{
    std::string shown;
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&]
        {
            Call call(in_case.m_id, in_case.m_result, in_case.m_args);
            shown = call.Evaluate();
        });
    if (in_case.m_errorKey.empty())
    {
        if (raised.m_raised)
        {
            return "raised " + raised.m_key + " [" + JoinParams(raised) + "]";
        }
        return (shown == in_case.m_expected) ? "" : ("gave " + shown + ", wanted " + in_case.m_expected);
    }
    if (!raised.m_raised)
    {
        return "gave " + shown + ", wanted error " + in_case.m_errorKey;
    }
    if ((raised.m_key != in_case.m_errorKey) || (JoinParams(raised) != in_case.m_expected))
    {
        return "raised " + raised.m_key + " [" + JoinParams(raised) + "], wanted " + in_case.m_errorKey +
               " [" + in_case.m_expected + "]";
    }
    return "";
}

} // namespace ScalarFnTest
} // namespace Korva

#endif
