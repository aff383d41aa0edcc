/*
 * Maps a scalar-function call to a new evaluation node through a table of maker functions indexed
 * by function id. The overload for an algebraic call gathers its id and types into an
 * ETScalarFnCall and passes it to the other overload, which checks the id and calls the maker. The
 * two ETThrow functions raise the errors for a type without an instance and for a function without
 * a node, adding this factory's name and the given line.
 */
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnFactory.h"

#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNumericFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETDateTimeFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETMathFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETStringFn.h"
#include "sqlengine/ETree/Value/ScalarFn/ETSystemFn.h"
#include "sqlengine/SELogicErrorException.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sqlext.h>

#include <array>
#include <string>
#include <utility>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SqlTypeMetadata;

namespace
{
const char* const ET_FACTORY_FILE = "ETree/Value/ETScalarFnFactory";

korva_wstring FactoryLine(int in_line)
{
    return korva_wstring(std::to_string(in_line).c_str());
}

using ETMakeFn = ETScalarFn* (*)(const ETScalarFnCall&, DSIExtDataEngineContext*, AutoPtr<ETValueList>&);

// The maker of every function id, at the id's place.
template <std::size_t... Ids>
constexpr std::array<ETMakeFn, sizeof...(Ids)> MakersOf(std::index_sequence<Ids...>)
{
    // Expands to one Make address per id in ascending order, so position and id value agree.
    return {{&ETScalarFnMaker<static_cast<SEScalarFnID>(Ids)>::Make...}};
}
// SE_FN_UNKNOWN sets the size, so function ids must run from 0 without gaps and stay below it. An
// id whose maker has no usable Make stops the build here.
constexpr std::array<ETMakeFn, SE_FN_UNKNOWN> ET_MAKERS = MakersOf(std::make_index_sequence<SE_FN_UNKNOWN>());
} // namespace

void ETThrowNoScalarFnInstance(const SqlTypeMetadata* in_type, int in_line)
{
    std::vector<korva_wstring> params;
    Support::SqlDataTypeUtilities* utilities =
        Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
    // A null type is reported as SQL type 0, and if the utilities singleton is null the number
    // stands in for the type's name.
    const korva_int16 sqlType = (nullptr == in_type) ? 0 : in_type->GetSqlType();
    params.push_back((nullptr == utilities) ? korva_wstring(std::to_string(sqlType).c_str())
                                            : utilities->GetStringForSqlType(sqlType));
    params.push_back(korva_wstring(ET_FACTORY_FILE));
    params.push_back(FactoryLine(in_line));
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE), params);
}

void ETThrowNoScalarFnNode(int in_line)
{
    throw SELogicErrorException(SE_EK_LOGIC_ERROR, {korva_wstring(ET_FACTORY_FILE), FactoryLine(in_line)});
}

ETScalarFn* ETScalarFnFactory::MakeNewScalarFn(AEScalarFn* in_call, DSIExtDataEngineContext* in_context,
                                               AutoPtr<ETValueList>& io_args)
{
    if (nullptr == in_call)
    {
        PSThrow::InvalidArgument(ET_FACTORY_FILE, __LINE__);
    }
    ETScalarFnCall call{in_call->GetScalarFnID(), in_call->GetExpectedArgMetadata(), in_call->GetMetadata(),
                        nullptr};
    AEValueList* arguments = in_call->GetArguments();
    // Without arguments m_firstArgExprType stays null, so a maker that reads it must belong to a
    // function that has arguments.
    if ((nullptr != arguments) && (0 < arguments->GetChildCount()))
    {
        // This is the argument expression's own type, which can differ from the expected type in
        // the metadata list; LENGTH chooses its instance by it.
        call.m_firstArgExprType = arguments->GetChild(0)->GetAsValueExpr()->GetMetadata();
    }
    return MakeNewScalarFn(call, in_context, io_args);
}

ETScalarFn* ETScalarFnFactory::MakeNewScalarFn(const ETScalarFnCall& in_call,
                                               DSIExtDataEngineContext* in_context,
                                               AutoPtr<ETValueList>& io_args)
{
    // Indexing the array does no bounds check, so negative ids, SE_FN_UNKNOWN and anything above
    // it must be refused first.
    if ((in_call.m_id < 0) || (in_call.m_id >= SE_FN_UNKNOWN))
    {
        PSThrow::InvalidArgument(ET_FACTORY_FILE, __LINE__);
    }
    // The list goes on by reference, so it leaves the caller only if the maker takes it over.
    return ET_MAKERS[in_call.m_id](in_call, in_context, io_args);
}

} // namespace SQLEngine
} // namespace Korva
