#include "sqlengine/AEBuilder/Relational/AEProcedureBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtParameterMetadata.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

namespace
{
const char* const PROCEDURE_BUILDER_PATH = "AEBuilder/Relational/AEProcedureBuilder";

// The name a missing procedure is reported by: qualified when a schema is written, else bare.
korva_wstring MissingProcedureName(DSIExtDataEngineContext* in_context, const korva_wstring& in_catalog,
                                   const korva_wstring& in_schema, const korva_wstring& in_name)
{
    if (0 == in_schema.GetLength())
    {
        return in_name;
    }
    const Support::AttributeData* separatorValue = in_context->GetProperty(DSI::DSI_CATALOG_NAME_SEPARATOR);
    const korva_wstring separator =
        (nullptr == separatorValue) ? korva_wstring(".") : *separatorValue->GetWStringValue();
    return in_catalog + separator + in_schema + separator + in_name;
}
} // namespace

void AEProcedureBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    BuildProcedureCall(in_node);
}

void AEProcedureBuilder::BuildProcedureCall(PSNonTerminalParseNode* in_node)
{
    if ((2 != in_node->GetChildCount()) || (nullptr == in_node->GetChild(0)) ||
        !IsNonTerminalOfType(in_node->GetChild(1), PS_NT_PROCEDURE) ||
        (2 != in_node->GetChild(1)->GetChildCount()))
    {
        PSThrow::InvalidParseTree(PROCEDURE_BUILDER_PATH, __LINE__);
    }
    AEProcCallInfo info = BuildProcInfo(in_node);
    m_result =
        AutoPtr<AEProcedure>(new AEProcedure(info.m_procedure, info.m_arguments, info.m_hasReturnValue));
}

AEProcCallInfo AEProcedureBuilder::BuildProcInfo(PSParseNode* in_node)
{
    PSParseNode* nameNode = in_node->GetChild(1)->GetChild(0);
    if (!IsNonTerminalOfType(nameNode, PS_NT_PROCEDURE_NAME))
    {
        PSThrow::InvalidParseTree(PROCEDURE_BUILDER_PATH, __LINE__);
    }
    korva_wstring catalog;
    korva_wstring schema;
    korva_wstring name;
    GetQualifiedNameParts(nameNode, catalog, schema, name);
    DSIExtDataEngineContext* context = m_dataEngine->GetContext();
    AEUtils::AdjustCatalogAndSchema(context, catalog, schema, true);

    AEProcCallInfo info;
    info.m_procedure = m_dataEngine->OpenProcedure(catalog, schema, name);
    if (info.m_procedure.IsNull())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_STORED_PROCEDURE_NOT_FOUND),
                                  {MissingProcedureName(context, catalog, schema, name)});
    }
    BuildParamsList(in_node, info);
    return info;
}

void AEProcedureBuilder::BuildParamsList(PSParseNode* in_node, AEProcCallInfo& io_info)
{
    io_info.m_hasReturnValue = false;
    io_info.m_arguments = AutoPtr<AEValueList>(new AEValueList());

    // The arguments see no table.
    AEQueryScope scope(m_dataEngine);
    AEValueExprBuilder builder(&scope);
    PSParseNode* returnValue = in_node->GetChild(0);
    if (IsPresentParseNode(returnValue))
    {
        io_info.m_hasReturnValue = true;
        io_info.m_arguments->AddNode(builder.Build(returnValue));
    }

    PSParseNode* arguments = in_node->GetChild(1)->GetChild(1);
    if (!IsPresentParseNode(arguments))
    {
        return;
    }
    if (0 == arguments->GetChildCount())
    {
        // Empty parentheses: one marker asking for the default value of each parameter, at the
        // parameter's 1-based position with return values counted.
        std::vector<DSIExtParameterMetadata>* parameters = io_info.m_procedure->GetParameters();
        if ((nullptr == parameters) || parameters->empty() ||
            ((1 == parameters->size()) &&
             (DSI::DSI_PARAM_RETURN_VALUE == parameters->front().GetParameterType())))
        {
            return;
        }
        korva_uint16 position = 0;
        for (DSIExtParameterMetadata& parameter : *parameters)
        {
            ++position;
            if (DSI::DSI_PARAM_RETURN_VALUE == parameter.GetParameterType())
            {
                continue;
            }
            SharedPtr<AEParameter> marker(new AEParameter(position, true, m_dataEngine->GetContext()));
            m_dataEngine->GetContext()->AddParameter(marker.Get());
            io_info.m_arguments->AddNode(SharedPtr<AEValueExpr>(marker.Get()));
        }
        return;
    }
    // Every argument is built before any marker is renumbered: the value builder finds a marker
    // it built before by its index, and a renumbered marker would otherwise be taken for a later
    // marker that was parsed with the same index.
    std::vector<SharedPtr<AEValueExpr>> built;
    for (korva_uint32 i = 0; i < arguments->GetChildCount(); ++i)
    {
        built.push_back(builder.Build(arguments->GetChild(i)));
    }
    korva_uint16 position = 0;
    for (const SharedPtr<AEValueExpr>& argument : built)
    {
        // A marker's index is its argument position, whatever it was parsed with.
        ++position;
        if (AE_NT_PARAMETER == argument->GetNodeType())
        {
            AEParameter* marker = argument->GetAsParameter();
            if (position != marker->GetIndex())
            {
                marker->SetIndex(position);
            }
        }
        io_info.m_arguments->AddNode(argument);
    }
}

} // namespace SQLEngine
} // namespace Korva
