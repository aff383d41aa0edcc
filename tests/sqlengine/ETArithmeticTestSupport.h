// Shared pieces of the arithmetic node tests: value nodes that deliver one fixed-size value (or
// NULL), type descriptions by SQL type, and a helper that evaluates a node into a request of the
// result type.
#ifndef KORVA_TESTS_SQLENGINE_ETARITHMETICTESTSUPPORT_H
#define KORVA_TESTS_SQLENGINE_ETARITHMETICTESTSUPPORT_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "tests/support/TypeSingletons.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace ETArithTest
{
using Korva::SQLEngine::ETDataRequest;
using Korva::SQLEngine::ETValueExpr;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;
using Korva::Support::SqlTypeMetadata;

// Delivers one fixed-size value, or NULL, and records the order of the calls it gets.
template <typename T> class FixedValue : public ETValueExpr
{
public:
    // Neither the log nor the name is copied: the node keeps both pointers, so they must outlive
    // it. A null log switches recording off.
    FixedValue(std::optional<T> in_value, std::vector<std::string>* io_log = nullptr,
               const char* in_name = "")
        : m_value(in_value), m_log(io_log), m_name(in_name)
    {
    }

    void AcceptVisitor(Korva::SQLEngine::ETNodeVisitor* in_visitor) override
    {
        in_visitor->DefaultVisit(this);
    }
    Korva::SQLEngine::ETNodeType GetNodeType() const override { return Korva::SQLEngine::ET_NT_LITERAL; }
    korva_uint32 GetChildCount() const override { return 0; }
    Korva::SQLEngine::ETNode* GetChild(korva_uint32) override { return nullptr; }
    korva_wstring GetLogString() const override { return korva_wstring("FixedValue"); }
    void Open() override { Note("open"); }
    void Close() override { Note("close"); }
    // Reports open whatever Open and Close were called, so a caller that consults this state gets
    // the same answer before and after either.
    bool IsOpen() const override { return true; }
    void Update() override { Note("update"); }

    // Returns false on both paths, so a caller learns of NULL from the request's data and not from
    // the return value. The value path leaves the NULL flag as it finds it and therefore counts on
    // a request that is not already NULL, such as the new one Evaluate builds for each call.
    bool RetrieveData(ETDataRequest& io_request) override
    {
        Note("retrieve");
        if (!m_value)
        {
            io_request.GetSqlData()->SetNull(true);
            return false;
        }
        // Copies the raw bytes of T, so T must have the size and layout the request's SQL type
        // stores; a wider T would run past the buffer.
        std::memcpy(io_request.GetSqlData()->GetBuffer(), &*m_value, sizeof(T));
        return false;
    }

    std::optional<T> m_value;

private:
    // Entries read "name what": a node named "left" adds "left retrieve". Nodes that share one log
    // show how their calls interleave.
    void Note(const char* in_what)
    {
        if (nullptr != m_log)
        {
            m_log->push_back(std::string(m_name) + " " + in_what);
        }
    }

    std::vector<std::string>* m_log;
    const char* m_name;
};

template <typename T>
SharedPtr<ETValueExpr> Value(std::optional<T> in_value, std::vector<std::string>* io_log = nullptr,
                             const char* in_name = "")
{
    // T is deduced from a std::optional, so a plain number or std::nullopt needs it spelled out,
    // as in Value<korva_int32>(5).
    return SharedPtr<ETValueExpr>(new FixedValue<T>(in_value, io_log, in_name));
}

// The standard description of a type; a precision, scale or leading precision of -1 keeps the
// default.
inline AutoPtr<SqlTypeMetadata> Meta(korva_int16 in_sqlType, bool in_isUnsigned = false,
                                     korva_int16 in_precision = -1, korva_int16 in_scale = -1,
                                     korva_int32 in_leading = -1)
{
    // Must come first: the metadata factory instance is dereferenced below without a null check.
    InstallTypeSingletons();
    // Installed when absent, so later calls keep the instance that earlier data may have come
    // from.
    if (nullptr == Korva::Support::SingletonWrapperT<Korva::Support::SqlDataFactory>::s_instance)
    {
        Korva::Support::SingletonWrapperT<Korva::Support::SqlDataFactory>::SetInstance(
            new Korva::Support::SqlDataFactory());
    }
    AutoPtr<SqlTypeMetadata> type(
        Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
            ->CreateNewSqlTypeMetadata(in_sqlType, in_isUnsigned, Korva::Support::TDW_BUFFER_OWNED));
    // Zero counts as a given value, so a scale of 0 is set explicitly while -1 skips the setter.
    if (in_precision >= 0)
    {
        type->SetPrecision(in_precision);
    }
    if (in_scale >= 0)
    {
        type->SetScale(in_scale);
    }
    if (in_leading >= 0)
    {
        type->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(in_leading));
    }
    return type;
}

// Evaluates in_node into a fresh request of in_resultType; nullopt for NULL.
template <typename R> std::optional<R> Evaluate(ETValueExpr& in_node, SqlTypeMetadata* in_resultType)
{
    ETDataRequest out(in_resultType, true);
    out.SetMaxSize(-1);
    // The returned flag is dropped; the outcome is read from the request's data alone.
    in_node.RetrieveData(out);
    if (out.GetSqlData()->IsNull())
    {
        return std::nullopt;
    }
    // R is filled bytewise, so it must be default constructible, trivially copyable and no larger
    // than the result type's buffer.
    R result;
    std::memcpy(static_cast<void*>(&result), out.GetSqlData()->GetBuffer(), sizeof(R));
    return result;
}

} // namespace ETArithTest

#endif
