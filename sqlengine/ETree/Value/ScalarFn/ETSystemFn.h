// DATABASE and USER (the connection's texts, fixed when the node is built), IFNULL and NULL.
#ifndef KORVA_SQLENGINE_ETSYSTEMFN_H
#define KORVA_SQLENGINE_ETSYSTEMFN_H

#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnMaker.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnWithArgs.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtDataEngineContext;

// The text of one connection property, read once from the statement's context.
class ETConnectionTextFn : public ETNullaryFn
{
public:
    bool RetrieveData(ETDataRequest& io_request) override;

protected:
    // A null context raises "InvalidArgument".
    ETConnectionTextFn(DSIExtDataEngineContext* in_context, korva_int32 in_key);

private:
    Support::korva_wstring m_text;
};

class ETDatabaseFn : public ETConnectionTextFn
{
public:
    explicit ETDatabaseFn(DSIExtDataEngineContext* in_context);
    Support::korva_wstring GetLogString() const override;
};

class ETUserFn : public ETConnectionTextFn
{
public:
    explicit ETUserFn(DSIExtDataEngineContext* in_context);
    Support::korva_wstring GetLogString() const override;
};

// IFNULL(value, replacement): the first argument asked for no bytes, only to learn whether it
// is NULL; then the chosen argument fills the caller's request itself, piece by piece if long.
class ETIfNullFn : public ETBinaryFnT<unsigned char, unsigned char>
{
public:
    ETIfNullFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
               Support::AutoPtr<ETValueList> in_args);
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

class ETNullFn : public ETNullaryFn
{
public:
    Support::korva_wstring GetLogString() const override;
    bool RetrieveData(ETDataRequest& io_request) override;
};

// The maker of each function of this family (ETScalarFnMaker.h).
template <> struct ETScalarFnMaker<SE_FN_DATABASE> : ETMakeWithContext<ETDatabaseFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_USER> : ETMakeWithContext<ETUserFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_IFNULL> : ETMakeWithArgs<ETIfNullFn>
{
};
template <> struct ETScalarFnMaker<SE_FN_NULL> : ETMakeNullary<ETNullFn>
{
};

} // namespace SQLEngine
} // namespace Korva

#endif
