/*
 * Turns the parse node of one scalar-function call into an AEScalarFn value expression.
 * BuildScalarFn resolves the name and argument count to an id, builds the arguments in the query
 * scope, has AEScalarFnMetadataFactory work out the types and then creates the node. The arguments
 * are validated after the node exists, so typing errors surface before validation errors. The node
 * is left in m_result, and a refused call leaves by exception.
 */
#include "sqlengine/AEBuilder/Value/AEScalarFnBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnMetadataFactory.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnRule.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;
using Support::SqlTypeMetadata;

namespace
{
const char* const SCALAR_FN_BUILDER_PATH = "AEBuilder/Value/AEScalarFnBuilder";

// Frees the expected types the catalogue made when the call's node never takes them.
class SfbExpectedTypes
{
public:
    // After a successful build the vector has been swapped empty and nothing is deleted. The loop
    // matters when an exception leaves BuildScalarFn while the guard still holds types.
    ~SfbExpectedTypes()
    {
        for (SqlTypeMetadata* type : m_types)
        {
            delete type;
        }
    }
    std::vector<SqlTypeMetadata*> m_types;
};
} // namespace

void AEScalarFnBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    BuildScalarFn(in_node);
}

SEScalarFnID AEScalarFnBuilder::GetScalarFnID(const korva_wstring& in_name, korva_uint32 in_argCount)
{
    // The catalogue's rows carry the names that identify the functions; the first equal one
    // decides, and a function of two forms takes the form of the call's argument count.
    const AEScalarFnRule* rules = AEGetScalarFnRules();
    for (korva_uint32 i = 0; i < AE_SCALAR_FN_RULE_COUNT; ++i)
    {
        if (!in_name.IsEqualAscii(rules[i].m_name, false))
        {
            continue;
        }
        const SEScalarFnID otherForm = AEGetOtherScalarFnForm(rules[i].m_id);
        // A function with one form is accepted here whatever its argument count; the metadata
        // factory compares the count with the row later.
        if ((SE_FN_UNKNOWN == otherForm) || (rules[i].m_argCount == in_argCount))
        {
            return rules[i].m_id;
        }
        // Using an id as an index relies on the rows standing in id order. With forms of 2 and 3
        // arguments, a call with 3 that met the 2-argument row first is settled here, and a call
        // with 4 reaches the throw.
        if (rules[otherForm].m_argCount == in_argCount)
        {
            return otherForm;
        }
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_ARG_COUNT),
                                  {korva_wstring(rules[i].m_name)});
    }
    // The name is not refused here. The factory raises the error, after the arguments have been
    // built, so a fault inside an argument is reported first.
    return SE_FN_UNKNOWN;
}

PSParseNode* AEScalarFnBuilder::TypeNameArgument(SEScalarFnID in_id, PSParseNode* in_argument)
{
    if ((PS_DT_LITERAL == in_argument->GetDataType()) || (PS_DT_IDENTIFIER == in_argument->GetDataType()))
    {
        return in_argument;
    }
    // A type written as a delimited name reaches the parser as a column reference.
    if (IsNonTerminalOfType(in_argument, PS_NT_COLUMN_REFERENCE) && (4 == in_argument->GetChildCount()))
    {
        // Child 3 is the column name; the other three children are ignored.
        return in_argument->GetChild(3);
    }
    throw SESqlErrorException(SESqlError((SE_FN_CONVERT == in_id) ? SE_ERR_INVALID_SECOND_ARG_FOR_CONVERT_FN
                                                                  : SE_ERR_INVALID_SECOND_ARG_FOR_CAST_FN));
}

void AEScalarFnBuilder::BuildScalarFn(PSNonTerminalParseNode* in_node)
{
    if ((1 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)))
    {
        PSThrow::InvalidParseTree(SCALAR_FN_BUILDER_PATH, __LINE__);
    }
    PSParseNode* function = in_node->GetChild(0);
    if (!IsNonTerminalOfType(function, PS_NT_FUNC) || (2 != function->GetChildCount()) ||
        !IsPresentParseNode(function->GetChild(0)))
    {
        PSThrow::InvalidParseTree(SCALAR_FN_BUILDER_PATH, __LINE__);
    }
    const korva_wstring name = function->GetChild(0)->ToString();
    PSParseNode* argumentList = function->GetChild(1);
    const bool hasArguments = IsPresentParseNode(argumentList);
    // The count comes from the parse tree, before CAST's attributes are spread out: CAST(x AS
    // DECIMAL(10, 2)) counts 3 here and ends with 4 arguments.
    const SEScalarFnID id = GetScalarFnID(name, hasArguments ? argumentList->GetChildCount() : 0);

    AutoPtr<AEValueList> arguments;
    if (hasArguments)
    {
        arguments = AutoPtr<AEValueList>(new AEValueList());
        AEValueExprBuilder builder(m_scope);
        const bool namesType = (SE_FN_CONVERT == id) || (SE_FN_CAST == id);
        for (korva_uint32 i = 0; i < argumentList->GetChildCount(); ++i)
        {
            PSParseNode* argument = argumentList->GetChild(i);
            if (nullptr == argument)
            {
                PSThrow::InvalidArgument("./AEBuilder/AEBuilderBaseT", __LINE__);
            }
            if (namesType && (1 == i))
            {
                argument = TypeNameArgument(id, argument);
            }
            if ((SE_FN_CAST == id) && (2 == i) &&
                IsNonTerminalOfType(argument, PS_NT_DATA_TYPE_ATTRIBUTE_LIST))
            {
                // CAST(x AS DECIMAL(10, 2)): the type's attributes follow its name as arguments.
                for (korva_uint32 a = 0; a < argument->GetChildCount(); ++a)
                {
                    PSParseNode* attribute = argument->GetChild(a);
                    if ((nullptr == attribute) || (PS_DT_LITERAL != attribute->GetDataType()))
                    {
                        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SECOND_ARG_FOR_CAST_FN));
                    }
                    arguments->AddNode(builder.Build(attribute));
                }
                continue;
            }
            arguments->AddNode(builder.Build(argument));
        }
    }

    DSIExtDataEngineContext* context = m_scope->GetContext();
    AutoPtr<SqlTypeMetadata> metadata;
    AutoPtr<DSI::DSIColumnMetadata> columnMetadata;
    SfbExpectedTypes expected;
    AEScalarFnMetadataFactory::MakeNewMetadata(context, name, id, arguments.Get(), metadata, columnMetadata,
                                               expected.m_types);
    // The constructor below is given the AutoPtr itself, so the raw pointer is taken first for the
    // validation that follows. The node in m_result keeps the list alive until then.
    AEValueList* argumentsRead = arguments.Get();
    std::vector<SqlTypeMetadata*> handedOver;
    // Emptying the guard keeps it from deleting types that the node has been given.
    handedOver.swap(expected.m_types);
    m_result =
        SharedPtr<AEValueExpr>(new AEScalarFn(name, id, metadata, columnMetadata, arguments, handedOver));
    AEScalarFnMetadataFactory::ValidateMetadata(context, name, id, argumentsRead);
}

} // namespace SQLEngine
} // namespace Korva
