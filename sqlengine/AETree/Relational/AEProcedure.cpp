#include "SQLEngine/AETree/Relational/AEProcedure.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtParameterMetadata.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;
using Support::SqlTypeMetadata;

namespace
{
const char* const PROCEDURE_SOURCE_PATH = "AETree/Relational/AEProcedure";

korva_wstring ProcedureNumberText(korva_int64 in_number)
{
    return korva_wstring(std::to_string(in_number));
}

bool IsOutputKind(DSI::DSIParameterType in_type)
{
    return (DSI::DSI_PARAM_OUTPUT == in_type) || (DSI::DSI_PARAM_RETURN_VALUE == in_type);
}

void DeleteArgMetadata(const std::vector<SqlTypeMetadata*>& in_metadata)
{
    for (SqlTypeMetadata* metadata : in_metadata)
    {
        delete metadata;
    }
}
} // namespace

AEProcedure::AEProcedure(Support::SharedPtr<DSIExtProcedure> in_procedure, AutoPtr<AEValueList> in_arguments,
                         bool in_hasReturnValue)
    : m_procedure(in_procedure), m_hasReturnValue(in_hasReturnValue)
{
    ScopeGuard undo([this]() { DeleteArgMetadata(m_expectedArgMetadata); });
    if (!in_arguments.IsNull())
    {
        SetArguments(in_arguments);
    }
    InitializeExpectedArgMetadata();
    Validate();
    undo.Dismiss();
}

AEProcedure::AEProcedure(const AEProcedure& in_other)
    : AERelationalExpr(in_other), m_arguments(AEOperandPtr::CloneOf(in_other.m_arguments)),
      m_procedure(in_other.m_procedure), m_hasReturnValue(in_other.m_hasReturnValue)
{
    if (!m_arguments.IsNull())
    {
        m_arguments->SetParent(this);
    }
    ScopeGuard undo([this]() { DeleteArgMetadata(m_expectedArgMetadata); });
    InitializeExpectedArgMetadata();
    undo.Dismiss();
}

AEProcedure::~AEProcedure()
{
    DeleteArgMetadata(m_expectedArgMetadata);
}

void AEProcedure::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitProcedure(this);
}

AEProcedure* AEProcedure::Clone() const
{
    return new AEProcedure(*this);
}

korva_wstring AEProcedure::GetLogString() const
{
    return korva_wstring("AEProcedure: ");
}

korva_uint32 AEProcedure::GetChildCount() const
{
    return m_arguments.IsNull() ? 0 : 1;
}

AENode* AEProcedure::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(static_cast<const AEProcedure*>(this)->AEProcedure::GetChild(in_index));
}

const AENode* AEProcedure::GetChild(korva_uint32 in_index) const
{
    if (0 != in_index)
    {
        PSThrow::InvalidArgument(PROCEDURE_SOURCE_PATH, __LINE__);
    }
    if (m_arguments.IsNull())
    {
        PSThrow::InvalidOperation("GetChild", PROCEDURE_SOURCE_PATH, __LINE__);
    }
    return m_arguments.Get();
}

bool AEProcedure::HasArguments() const
{
    return !m_arguments.IsNull() && (0 < m_arguments->GetChildCount());
}

AEValueList* AEProcedure::GetArguments()
{
    if (m_arguments.IsNull())
    {
        PSThrow::InvalidOperation("GetArguments", PROCEDURE_SOURCE_PATH, __LINE__);
    }
    return m_arguments.Get();
}

AutoPtr<AEValueList> AEProcedure::TakeArguments()
{
    if (m_arguments.IsNull())
    {
        PSThrow::InvalidOperation("TakeArguments", PROCEDURE_SOURCE_PATH, __LINE__);
    }
    return AEOperandPtr::Take(m_arguments);
}

DSIExtProcedure* AEProcedure::GetProcedure()
{
    if (m_procedure.IsNull())
    {
        PSThrow::InvalidOperation("GetProcedure", PROCEDURE_SOURCE_PATH, __LINE__);
    }
    return m_procedure.Get();
}

DSI::IResult* AEProcedure::GetCurrentResult()
{
    return GetProcedure()->GetResults()->GetCurrentResult();
}

void AEProcedure::SetArguments(AutoPtr<AEValueList> in_arguments)
{
    if (in_arguments.IsNull())
    {
        PSThrow::InvalidArgument(PROCEDURE_SOURCE_PATH, __LINE__);
    }
    if (HasArguments())
    {
        PSThrow::InvalidOperation("SetArguments", PROCEDURE_SOURCE_PATH, __LINE__);
    }
    m_arguments = in_arguments;
    m_arguments->SetParent(this);
}

void AEProcedure::InitializeExpectedArgMetadata()
{
    if (m_procedure.IsNull())
    {
        PSThrow::InvalidOperation("InitializeExpectedArgMetadata", PROCEDURE_SOURCE_PATH, __LINE__);
    }
    std::vector<DSIExtParameterMetadata>* parameters = m_procedure->GetParameters();
    if (nullptr == parameters)
    {
        return;
    }
    m_expectedArgMetadata.assign(parameters->size(), nullptr);
    for (DSIExtParameterMetadata& parameter : *parameters)
    {
        const DSI::DSIParameterType kind = parameter.GetParameterType();
        const korva_uint16 number = parameter.GetParameterNumber();
        if (IsOutputKind(kind) && parameter.HasDefaultValue())
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_DEFAULT_PARAM),
                                      {ProcedureNumberText(number)});
        }
        AutoPtr<SqlTypeMetadata> metadata(
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                parameter.GetSqlType(), parameter.IsUnsigned(), Support::TDW_BUFFER_OWNED));
        if ((DSI::DSI_PARAM_RETURN_VALUE == kind) && (0 != number))
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_RETURN_VALUE_INDEX));
        }
        if (number >= parameters->size())
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_PARAMETER_INDEX),
                                      {ProcedureNumberText(number)});
        }
        metadata->SetPrecision(parameter.GetPrecision());
        metadata->SetScale(parameter.GetScale());
        metadata->SetLengthOrIntervalPrecision(parameter.GetLength());
        metadata->SetEncoding(parameter.GetEncoding());
        if (nullptr != m_expectedArgMetadata[number])
        {
            throw SESqlErrorException(SESqlError(SE_ERR_DUPLICATE_PARAMETER_INDEX),
                                      {ProcedureNumberText(number)});
        }
        m_expectedArgMetadata[number] = metadata.Detach();
    }
}

void AEProcedure::Validate()
{
    DSIExtProcedure* procedure = GetProcedure();
    const bool procedureHasReturn = procedure->HasReturnValue();
    const korva_int64 declared =
        static_cast<korva_int64>(m_expectedArgMetadata.size()) - (procedureHasReturn ? 1 : 0);
    const korva_int64 given =
        HasArguments() ? static_cast<korva_int64>(m_arguments->GetChildCount()) - (m_hasReturnValue ? 1 : 0)
                       : 0;
    if (declared != given)
    {
        korva_wstring name;
        procedure->GetProcedureName(name);
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_PROCEDURE_PARAMETERS),
                                  {name, ProcedureNumberText(declared), ProcedureNumberText(given)});
    }

    // Each argument is paired with the parameter whose number it stands at, whatever order the
    // store declares them in; positions in messages count from 1.
    const korva_int64 offset = (m_hasReturnValue ? 1 : 0) - (procedureHasReturn ? 1 : 0);
    const korva_int64 argumentCount = m_arguments.IsNull() ? 0 : m_arguments->GetChildCount();
    std::vector<DSIExtParameterMetadata>* parameters = procedure->GetParameters();
    if (nullptr != parameters)
    {
        for (DSIExtParameterMetadata& parameter : *parameters)
        {
            const DSI::DSIParameterType kind = parameter.GetParameterType();
            if ((DSI::DSI_PARAM_RETURN_VALUE == kind) && !m_hasReturnValue)
            {
                continue;
            }
            const korva_int64 position = static_cast<korva_int64>(parameter.GetParameterNumber()) + offset;
            if ((position < 0) || (position >= argumentCount))
            {
                AEInvalidAetException::Raise(PROCEDURE_SOURCE_PATH, __LINE__);
            }
            const AENode* argument = m_arguments->GetChild(static_cast<korva_uint32>(position));
            if (AE_NT_PARAMETER == argument->GetNodeType())
            {
                const AEParameter* marker = argument->GetAsValueExpr()->GetAsParameter();
                if (!IsOutputKind(marker->GetParameterType()) && marker->UseDefaultValue() &&
                    !parameter.HasDefaultValue())
                {
                    throw SESqlErrorException(SESqlError(SE_ERR_DEFAULT_SPEC_FOR_NON_DEFAULT_PARAM),
                                              {ProcedureNumberText(position + 1)});
                }
                continue;
            }
            if (IsOutputKind(kind))
            {
                throw SESqlErrorException(SESqlError(SE_ERR_INVALID_OUTPUT_PARAMETER),
                                          {ProcedureNumberText(position + 1)});
            }
        }
    }

    if (1 != procedure->GetResults()->GetResultsCount())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_STORED_PROCEDURE_RESULTS));
    }
    AERelationalExpr::Validate();
}

DSI::IColumns& AEProcedure::CurrentColumns()
{
    DSI::IColumns* columns = GetCurrentResult()->GetSelectColumns();
    if (nullptr == columns)
    {
        AEInvalidAetException::Raise(PROCEDURE_SOURCE_PATH, __LINE__);
    }
    return *columns;
}

korva_uint16 AEProcedure::GetColumnCount()
{
    return CurrentColumns().GetColumnCount();
}

DSI::IColumn* AEProcedure::GetColumn(korva_uint16 in_column)
{
    return CurrentColumns().GetColumn(in_column);
}

void AEProcedure::SetDataNeeded(korva_uint16, bool) {}

} // namespace SQLEngine
} // namespace Korva
