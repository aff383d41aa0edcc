/*
 * Answers reads and writes of one statement's attributes by routing each to the place that holds
 * it: the map m_values, the data store's statement, or a header field of one of the statement's
 * descriptors. Construction fills the map and the data store's statement from the connection's
 * settings or the ODBC defaults, then registers with the connection's attributes so that later
 * changes there arrive through AttributeChanged. SetAttribute checks a value before storing it,
 * and may let the data store substitute a similar one; the value replaced is then cloned into
 * m_savedSettings, from which RevertToSavedSettings puts it back. The public reads and writes run
 * under m_criticalSection and call one another while holding it, so that lock has to be
 * re-entrant.
 */
#include "odbc/Statement/StatementAttributes.h"

#include "dsi/Handles/DSIConnProperties.h"
#include "dsi/Handles/DSIStmtProperties.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IStatement.h"
#include "odbc/Connection/ConnectionAttributes.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/Descriptors/ImplicitAppDescriptor.h"
#include "odbc/Driver.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCLog.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementAttributesInfo.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/NumberConverter.h"

#include <sqlext.h>

#include <memory>

namespace Korva
{
namespace ODBC
{
using Support::AttributeData;
using Support::CriticalSectionGuard;
using Support::ErrorException;
using Support::korva_wstring;

namespace
{
const char* const NAMESPACE = "Korva::ODBC";
const char* const CLASS_NAME = "StatementAttributes";

// Builds the HY092 error with the attribute's number as its message parameter. It returns the
// exception, so the caller has to throw it.
ErrorException InvalidAttribute(korva_int32 in_attribute)
{
    std::vector<korva_wstring> parameters;
    parameters.push_back(Support::NumberConverter::ConvertInt32ToWString(in_attribute));
    return ErrorException(Support::DIAG_HY092, ODBC_COMPONENT_ID, korva_wstring("InvalidAttrIdent"),
                          parameters, -1, -1);
}

// False means that the attribute has no data store property key. Callers then skip it, try it as a
// custom property or refuse it, and out_key must not be read.
bool GetDSIKey(korva_int32 in_attribute, DSI::DSIStmtPropertyKey& out_key)
{
    return DSI::DSIStmtProperties::GetInstance().MapStmtAttrKeyToDSIStmtPropKey(in_attribute, out_key);
}

// The bind types are SQLULEN attributes although the descriptors keep them as 32-bit fields.
bool IsBindType(korva_int32 in_attribute)
{
    return (SQL_ATTR_ROW_BIND_TYPE == in_attribute) || (SQL_ATTR_PARAM_BIND_TYPE == in_attribute);
}

// These header fields are handed to the descriptor as the address of a SQLULEN, unlike the 32-bit
// bind types and the pointer fields, so SetAttribute has to tell the three apart.
bool IsArraySize(korva_int32 in_attribute)
{
    return (SQL_ATTR_ROW_ARRAY_SIZE == in_attribute) || (SQL_ATTR_PARAMSET_SIZE == in_attribute);
}
} // namespace

// The statement must already have its data store statement, because both default steps reach
// through GetDSIStatement. The four descriptor attributes are not set here; SetDescriptorDefaults
// does that separately.
StatementAttributes::StatementAttributes(Statement* in_statement,
                                         ConnectionAttributes* in_connectionAttributes)
    : Attributes(in_statement->GetDiagManager()), m_statement(in_statement),
      m_connectionAttributes(in_connectionAttributes)
{
    SetODBCAttrDefaults();
    SetDSIStmtPropDefaults();
    // Registration comes last: a default step that throws leaves the connection with no pointer to
    // a half-built listener, and no change can arrive before the defaults are in place.
    m_connectionAttributes->RegisterListener(this);
}

StatementAttributes::~StatementAttributes()
{
    // Unregistering goes first, so that the connection cannot report a change to an object whose
    // saved values are already being deleted.
    m_connectionAttributes->UnregisterListener(this);
    for (auto& entry : m_savedSettings)
    {
        delete entry.second;
    }
}

// Takes ownership of in_value and deletes the value it replaces. in_value must not be the pointer
// already in the slot, or the map would keep a deleted object; callers pass a new value or a
// clone.
void StatementAttributes::Keep(korva_int32 in_attribute, AttributeData* in_value)
{
    // Owns the value until the slot exists: inserting a new key into the map can throw, and the
    // value would leak otherwise.
    std::unique_ptr<AttributeData> value(in_value);
    AttributeData*& slot = m_values[in_attribute];
    delete slot;
    slot = value.release();
}

// Reads the connection's SQL_ATTR_AUTO_IPD from the data store's connection. False means that
// there is no key, no property or no value, and out_value is then left as the caller set it.
bool StatementAttributes::GetAutoIPD(korva_uint32& out_value)
{
    DSI::DSIConnPropertyKey key;
    if (!DSI::DSIConnProperties::GetInstance().MapConnAttrKeyToDSIConnPropKey(SQL_ATTR_AUTO_IPD, key))
    {
        return false;
    }
    AttributeData* value = nullptr;
    try
    {
        value = m_statement->GetDSIStatement()->GetParentConnection()->GetProperty(key);
    }
    catch (ErrorException&)
    {
        // A connection without the property answers like one that has no value.
        return false;
    }
    if (nullptr == value)
    {
        return false;
    }
    // Normalizes to 0 or 1: a stored 1 gives 1, and any other number, 2 for instance, counts as
    // off.
    out_value = (1 == value->GetUInt32Value()) ? 1 : 0;
    return true;
}

// Fills m_values for the attributes that the driver keeps itself. A connection value is taken when
// it exists and passes IsValueSupported; otherwise the ODBC default is used, so an unsupported
// connection setting does not make the construction fail.
void StatementAttributes::SetODBCAttrDefaults()
{
    korva_uint32 autoIPD = 0;
    // The result is ignored on purpose of the initial 0: a connection that cannot answer leaves
    // automatic IPD population off.
    GetAutoIPD(autoIPD);
    Keep(SQL_ATTR_ENABLE_AUTO_IPD, AttributeData::MakeNewUIntNativeAttributeData(autoIPD));

    for (korva_int32 attribute : StatementAttributesInfo::s_instance.GetODBCOnlyAttributes())
    {
        if (SQL_ATTR_ENABLE_AUTO_IPD == attribute)
        {
            // Already set above from the connection's SQL_ATTR_AUTO_IPD; going on would overwrite
            // that with the plain default of 0.
            continue;
        }
        AttributeData* connectionValue = m_connectionAttributes->GetODBCAttribute(attribute);
        if ((nullptr == connectionValue) || !IsValueSupported(attribute, connectionValue))
        {
            Keep(attribute, GetNewODBCSpecDefaultValue(attribute));
        }
        else if (SQL_ATTR_METADATA_ID == attribute)
        {
            // The connection keeps it as a 32-bit value, the statement as a native integer.
            Keep(attribute, AttributeData::MakeNewUIntNativeAttributeData(connectionValue->GetUInt32Value()));
        }
        else
        {
            // Cloned because Keep takes ownership, while the original stays with the connection's
            // attributes.
            Keep(attribute, connectionValue->Clone());
        }
    }
}

// Hands the connection's settings to the data store's statement as properties. Attributes without
// a key or without a connection value are passed over, which leaves the data store's own default
// in force.
void StatementAttributes::SetDSIStmtPropDefaults()
{
    DSI::IStatement* dsiStatement = m_statement->GetDSIStatement();
    for (korva_int32 attribute : StatementAttributesInfo::s_instance.GetDSIOnlyAttributes())
    {
        DSI::DSIStmtPropertyKey key;
        if (!GetDSIKey(attribute, key))
        {
            continue;
        }
        // A statement option set on the connection is every later statement's default.
        AttributeData* connectionValue = m_connectionAttributes->GetStatementDefault(attribute);
        // Second source: only when no statement default was recorded, and only for an attribute
        // that was really set on the connection.
        if ((nullptr == connectionValue) && m_connectionAttributes->IsConnectionAttributeSet(attribute))
        {
            connectionValue = m_connectionAttributes->GetAttribute(attribute);
        }
        if (nullptr == connectionValue)
        {
            continue;
        }
        std::unique_ptr<AttributeData> copy(connectionValue->Clone());
        // A value the data store does not support is dropped without an error or a warning, and
        // the unique_ptr deletes the copy. On support, release gives the copy to the data store's
        // statement.
        if (dsiStatement->IsValueSupported(key, copy.get()))
        {
            dsiStatement->SetProperty(key, copy.release());
        }
    }
}

// Copies the connection's defaults for the bind types and array sizes into the current ARD and
// APD. It goes through SetAttribute, which writes to those descriptors, so they must exist before
// this is called.
void StatementAttributes::SetDescriptorDefaults()
{
    for (korva_int32 attribute :
         {SQL_ATTR_ROW_BIND_TYPE, SQL_ATTR_ROW_ARRAY_SIZE, SQL_ATTR_PARAM_BIND_TYPE, SQL_ATTR_PARAMSET_SIZE})
    {
        if (AttributeData* connectionValue = m_connectionAttributes->GetStatementDefault(attribute))
        {
            // SetAttribute expects an integer attribute in the pointer argument itself, as
            // SQLSetStmtAttr passes it: an array size of 100 travels as a pointer whose value is
            // 100, not as the address of a variable.
            SetAttribute(attribute, reinterpret_cast<SQLPOINTER>(connectionValue->GetUIntNativeValue()), 0);
        }
    }
}

// Decides for the attributes kept in m_values. Whatever is not listed accepts any value here. The
// values from GetNewODBCSpecDefaultValue have to pass this test, so that an application can set an
// attribute back to its default.
bool StatementAttributes::IsValueSupported(korva_int32 in_attribute, const AttributeData* in_value)
{
    switch (in_attribute)
    {
    case SQL_ATTR_CURSOR_TYPE:
        return SQL_CURSOR_FORWARD_ONLY == in_value->GetUIntNativeValue();
    case SQL_ATTR_USE_BOOKMARKS:
        return SQL_UB_OFF == in_value->GetUIntNativeValue();
    case SQL_ATTR_CURSOR_SCROLLABLE:
        return SQL_NONSCROLLABLE == in_value->GetUIntNativeValue();
    case SQL_ATTR_CONCURRENCY:
        return SQL_CONCUR_READ_ONLY == in_value->GetUIntNativeValue();
    case SQL_ATTR_CURSOR_SENSITIVITY:
    {
        // The attribute's own default must stay settable.
        const korva_unsigned_native value = in_value->GetUIntNativeValue();
        // SQL_UNSPECIFIED is the default and SQL_INSENSITIVE is also accepted; SQL_SENSITIVE gives
        // false, which SetAttribute turns into HY024.
        return (SQL_UNSPECIFIED == value) || (SQL_INSENSITIVE == value);
    }
    // Their defaults: calls run synchronously, and a forward-only cursor has no keyset and
    // updates nothing.
    case SQL_ATTR_ASYNC_ENABLE:
        return SQL_ASYNC_ENABLE_OFF == in_value->GetUIntNativeValue();
    case SQL_ATTR_KEYSET_SIZE:
        return 0 == in_value->GetUIntNativeValue();
    case SQL_ATTR_SIMULATE_CURSOR:
        return SQL_SC_UNIQUE == in_value->GetUIntNativeValue();
    default:
        return true;
    }
}

// Picks the error for a refused value: for these attributes SetAttribute reports HYC00, a valid
// but unsupported option, instead of HY024, an invalid value.
bool StatementAttributes::IsOnlyItsDefault(korva_int32 in_attribute)
{
    return (SQL_ATTR_ASYNC_ENABLE == in_attribute) || (SQL_ATTR_KEYSET_SIZE == in_attribute) ||
           (SQL_ATTR_SIMULATE_CURSOR == in_attribute);
}

// Returns a new object that the caller owns. An attribute added to the driver-kept list needs a
// case here too, or constructing a statement throws whenever the connection has no supported value
// for it.
AttributeData* StatementAttributes::GetNewODBCSpecDefaultValue(korva_int32 in_attribute)
{
    switch (in_attribute)
    {
    case SQL_ATTR_CURSOR_SENSITIVITY:
    case SQL_ATTR_CURSOR_SCROLLABLE:
    case SQL_ATTR_QUERY_TIMEOUT:
    case SQL_ATTR_MAX_ROWS:
    case SQL_ATTR_NOSCAN:
    case SQL_ATTR_MAX_LENGTH:
    case SQL_ATTR_ASYNC_ENABLE:
    case SQL_ATTR_CURSOR_TYPE:
    case SQL_ATTR_USE_BOOKMARKS:
    case SQL_ATTR_ROW_NUMBER:
    case SQL_ATTR_ENABLE_AUTO_IPD:
    case SQL_ATTR_METADATA_ID:
    case SQL_ATTR_KEYSET_SIZE:
        // Zero is the named default for several of these: SQL_UNSPECIFIED, SQL_NONSCROLLABLE,
        // SQL_CURSOR_FORWARD_ONLY and SQL_UB_OFF. For the query timeout and the maximum row count
        // it means no limit.
        return AttributeData::MakeNewUIntNativeAttributeData(0);
    case SQL_ATTR_SIMULATE_CURSOR:
        return AttributeData::MakeNewUIntNativeAttributeData(SQL_SC_UNIQUE);
    case SQL_ATTR_FETCH_BOOKMARK_PTR:
        // Kept for SQLGetStmtAttr; a forward-only cursor refuses SQL_FETCH_BOOKMARK itself.
        return AttributeData::MakeNewPointerAttributeData(0);
    case SQL_ATTR_CONCURRENCY:
    case SQL_ATTR_RETRIEVE_DATA:
        // One is SQL_CONCUR_READ_ONLY for the concurrency and SQL_RD_ON for retrieving data.
        return AttributeData::MakeNewUIntNativeAttributeData(1);
    case SQL_ROWSET_SIZE:
        return AttributeData::MakeNewUIntNativeAttributeData(1);
    default:
        throw ODBCInternalException(korva_wstring("ObtainDefaultStmtAttrValueFailed"));
    }
}

bool StatementAttributes::IsCustomAttribute(korva_int32 in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    return m_statement->GetDSIStatement()->IsCustomProperty(in_attribute);
}

Support::AttributeType StatementAttributes::GetCustomAttributeType(korva_int32 in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    // Takes the same lock a second time on this thread. The check comes first so that an unknown
    // attribute ends in HY092 instead of reaching the data store's type lookup.
    if (!IsCustomAttribute(in_attribute))
    {
        throw InvalidAttribute(in_attribute);
    }
    return m_statement->GetDSIStatement()->GetCustomPropertyType(in_attribute);
}

// Called when an attribute changes on the connection. Attributes outside the tested groups,
// descriptor handles among them, are ignored. An error from SetAttribute is not caught here and
// reaches the code that made the change.
void StatementAttributes::AttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length)
{
    const StatementAttributesInfo& info = StatementAttributesInfo::s_instance;
    // An option set on the connection is set on every statement of it; the descriptors' pointers
    // stay each statement's own.
    if (info.IsNonDSIAttribute(in_attribute) || info.IsDSIOnlyAttribute(in_attribute) ||
        (info.IsDescHeaderAttribute(in_attribute) &&
         (Support::ATTR_POINTER != info.GetAttributeType(in_attribute))))
    {
        SetAttribute(in_attribute, in_value, in_length);
    }
}

// Returns the stored object itself, not a copy. For a value from m_values the pointer is valid
// only until the attribute is next set, because Keep deletes the old object. Descriptor attributes
// are handled by the other overload before it calls this one.
AttributeData* StatementAttributes::GetAttribute(korva_int32 in_attribute)
{
    CriticalSectionGuard guard(m_criticalSection);
    if (StatementAttributesInfo::s_instance.IsNonDSIAttribute(in_attribute))
    {
        std::map<korva_int32, AttributeData*>::iterator it = m_values.find(in_attribute);
        if ((m_values.end() == it) || (nullptr == it->second))
        {
            // An attribute the driver keeps but that has no value ends in NoDataException,
            // distinct from the HY092 given for an unknown attribute.
            throw NoDataException(korva_wstring("AttrValNotFound"));
        }
        return it->second;
    }
    DSI::IStatement* dsiStatement = m_statement->GetDSIStatement();
    DSI::DSIStmtPropertyKey key;
    if (GetDSIKey(in_attribute, key))
    {
        return dsiStatement->GetProperty(key);
    }
    if (dsiStatement->IsCustomProperty(in_attribute))
    {
        return dsiStatement->GetCustomProperty(in_attribute);
    }
    throw InvalidAttribute(in_attribute);
}

// Translates a statement attribute into a descriptor and its header field. One field serves
// different attributes by descriptor: SQL_DESC_ARRAY_STATUS_PTR is the row operation array on the
// ARD but the row status array on the IRD. GetARD and GetAPD give the current descriptors, so with
// an explicit descriptor in use the field read or written is that descriptor's.
Descriptor* StatementAttributes::GetHeaderDescriptor(korva_int32 in_attribute, SQLSMALLINT& out_field)
{
    switch (in_attribute)
    {
    case SQL_ATTR_ROW_BIND_TYPE:
        out_field = SQL_DESC_BIND_TYPE;
        return m_statement->GetARD();
    case SQL_ATTR_PARAM_BIND_OFFSET_PTR:
        out_field = SQL_DESC_BIND_OFFSET_PTR;
        return m_statement->GetAPD();
    case SQL_ATTR_PARAM_BIND_TYPE:
        out_field = SQL_DESC_BIND_TYPE;
        return m_statement->GetAPD();
    case SQL_ATTR_PARAM_OPERATION_PTR:
        out_field = SQL_DESC_ARRAY_STATUS_PTR;
        return m_statement->GetAPD();
    case SQL_ATTR_PARAM_STATUS_PTR:
        out_field = SQL_DESC_ARRAY_STATUS_PTR;
        return m_statement->GetIPD();
    case SQL_ATTR_PARAMS_PROCESSED_PTR:
        out_field = SQL_DESC_ROWS_PROCESSED_PTR;
        return m_statement->GetIPD();
    case SQL_ATTR_PARAMSET_SIZE:
        out_field = SQL_DESC_ARRAY_SIZE;
        return m_statement->GetAPD();
    case SQL_ATTR_ROW_BIND_OFFSET_PTR:
        out_field = SQL_DESC_BIND_OFFSET_PTR;
        return m_statement->GetARD();
    case SQL_ATTR_ROW_OPERATION_PTR:
        out_field = SQL_DESC_ARRAY_STATUS_PTR;
        return m_statement->GetARD();
    case SQL_ATTR_ROW_STATUS_PTR:
        out_field = SQL_DESC_ARRAY_STATUS_PTR;
        return m_statement->GetIRD();
    case SQL_ATTR_ROWS_FETCHED_PTR:
        out_field = SQL_DESC_ROWS_PROCESSED_PTR;
        return m_statement->GetIRD();
    case SQL_ATTR_ROW_ARRAY_SIZE:
        out_field = SQL_DESC_ARRAY_SIZE;
        return m_statement->GetARD();
    default:
        throw InvalidAttribute(in_attribute);
    }
}

// The lock is held until the value has been copied out, so that another thread's SetAttribute
// cannot delete the object in between.
void StatementAttributes::GetAttribute(korva_int32 in_attribute, SQLPOINTER out_value,
                                       SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    CriticalSectionGuard guard(m_criticalSection);
    const StatementAttributesInfo& info = StatementAttributesInfo::s_instance;
    if (info.IsDescHeaderAttribute(in_attribute))
    {
        SQLSMALLINT field = 0;
        Descriptor* descriptor = GetHeaderDescriptor(in_attribute, field);
        if (IsBindType(in_attribute))
        {
            // The descriptor fills 32 bits while the application's buffer is a SQLULEN. Reading
            // into a local and widening it sets the whole buffer; a direct read would leave the
            // upper half of a 64-bit value untouched.
            SQLUINTEGER bindType = 0;
            descriptor->GetHeaderField(field, &bindType, nullptr);
            const SQLULEN value = bindType;
            Attributes::ExtractAttrData(
                nullptr,
                std::unique_ptr<AttributeData>(AttributeData::MakeNewUIntNativeAttributeData(value)).get(),
                in_bufferLength, out_value, out_stringLength);
            return;
        }
        // The remaining header fields already have the width of the statement attribute, so the
        // descriptor writes straight into the application's buffer.
        descriptor->GetHeaderField(field, out_value, out_stringLength);
        return;
    }
    if (info.IsDescHandleAttribute(in_attribute))
    {
        SQLHANDLE handle = nullptr;
        switch (in_attribute)
        {
        case SQL_ATTR_APP_ROW_DESC:
            handle = m_statement->GetARD()->GetHandle();
            break;
        case SQL_ATTR_APP_PARAM_DESC:
            handle = m_statement->GetAPD()->GetHandle();
            break;
        case SQL_ATTR_IMP_ROW_DESC:
            handle = m_statement->GetIRD()->GetHandle();
            break;
        // Reached for SQL_ATTR_IMP_PARAM_DESC, the handle attribute the cases above leave over.
        default:
            handle = m_statement->GetIPD()->GetHandle();
            break;
        }
        // Either output may be null and is then skipped; asking for the length alone works.
        if (nullptr != out_value)
        {
            *static_cast<SQLHANDLE*>(out_value) = handle;
        }
        if (nullptr != out_stringLength)
        {
            *out_stringLength = static_cast<SQLINTEGER>(sizeof(SQLHANDLE));
        }
        return;
    }
    Attributes::ExtractAttrData(m_warningListener, GetAttribute(in_attribute), in_bufferLength, out_value,
                                out_stringLength);
}

// Works in a fixed order: attributes that can never be set, descriptor fields, descriptor handles,
// then values kept by the driver, custom properties and data store properties. A refused value
// throws before anything is stored. The descriptor branches return early, so no listener hears of
// them through this method.
void StatementAttributes::SetAttribute(korva_int32 in_attribute, SQLPOINTER in_value, SQLINTEGER in_length)
{
    Support::ILogger* log = m_statement->GetLog();
    LogEntrance(log, NAMESPACE, CLASS_NAME, "SetAttribute");
    CriticalSectionGuard guard(m_criticalSection);
    const StatementAttributesInfo& info = StatementAttributesInfo::s_instance;

    switch (in_attribute)
    {
    case SQL_ATTR_IMP_ROW_DESC:
    case SQL_ATTR_IMP_PARAM_DESC:
        throw ErrorException(Support::DIAG_HY017, ODBC_COMPONENT_ID, korva_wstring("CannotSetImpDescHandle"),
                             -1, -1);
    case SQL_ATTR_ASYNC_ENABLE:
        // Off goes on to be stored like any other value; anything else ends here with HYC00.
        if (SQL_ASYNC_ENABLE_OFF != reinterpret_cast<SQLULEN>(in_value))
        {
            throw ErrorException(Support::DIAG_HYC00, ODBC_COMPONENT_ID,
                                 korva_wstring("SetAsyncEnabNotSupported"), -1, -1);
        }
        break;
    case SQL_ATTR_ROW_NUMBER:
        throw ErrorException(Support::DIAG_HY092, ODBC_COMPONENT_ID, korva_wstring("CannotSetReadOnlyAttr"),
                             -1, -1);
    default:
        break;
    }

    if (info.IsDescHeaderAttribute(in_attribute))
    {
        SQLSMALLINT field = 0;
        Descriptor* descriptor = GetHeaderDescriptor(in_attribute, field);
        if (IsBindType(in_attribute))
        {
            // in_value carries the number itself, while SetHeaderField wants the address of a
            // 32-bit variable, so the number is narrowed into a local first.
            SQLUINTEGER bindType = static_cast<SQLUINTEGER>(reinterpret_cast<SQLULEN>(in_value));
            descriptor->SetHeaderField(field, &bindType);
        }
        else if (IsArraySize(in_attribute))
        {
            // The same step at full width: a row array size of 100 arrives as a pointer of value
            // 100 and is passed on as the address of a SQLULEN holding 100.
            SQLULEN size = reinterpret_cast<SQLULEN>(in_value);
            descriptor->SetHeaderField(field, &size);
        }
        else
        {
            // Here in_value really is an address, such as that of a status array, and goes to the
            // descriptor unchanged.
            descriptor->SetHeaderField(field, in_value);
        }
        return;
    }
    if (info.IsDescHandleAttribute(in_attribute))
    {
        SetDescHandleAttr(in_attribute, in_value);
        return;
    }
    if (SQL_ATTR_ENABLE_AUTO_IPD == in_attribute)
    {
        korva_uint32 autoIPD = 0;
        // Unlike the defaults, where a missing connection value counts as off, setting the
        // attribute requires the connection to answer. A permitted value then continues to the
        // common path below and is stored there.
        if (!GetAutoIPD(autoIPD))
        {
            throw ODBCInternalException(korva_wstring("ObtainCheckingConnAttrFailed"));
        }
        // Off, as the connection has it, stays settable.
        if ((0 == autoIPD) && (SQL_FALSE != reinterpret_cast<SQLULEN>(in_value)))
        {
            throw ErrorException(Support::DIAG_HYC00, ODBC_COMPONENT_ID,
                                 korva_wstring("AutoPopIpdNotSupported"), -1, -1);
        }
    }

    DSI::IStatement* dsiStatement = m_statement->GetDSIStatement();
    // The type tells MakeNewAttrData how to read in_value. The driver's own table is asked before
    // the data store, so a custom property cannot take over the number of a standard attribute.
    Support::AttributeType type = Support::ATTR_UINT_NATIVE;
    if (info.IsStatementAttribute(in_attribute))
    {
        type = info.GetAttributeType(in_attribute);
    }
    else if (dsiStatement->IsCustomProperty(in_attribute))
    {
        type = dsiStatement->GetCustomPropertyType(in_attribute);
    }
    else
    {
        if (nullptr != log)
        {
            log->LogInfo(NAMESPACE, CLASS_NAME, "SetAttribute", "Invalid attribute: %d",
                         static_cast<int>(in_attribute));
        }
        throw InvalidAttribute(in_attribute);
    }
    // Owned here until a branch below releases it to its new holder; on every throw in between it
    // is deleted.
    std::unique_ptr<AttributeData> value(MakeNewAttrData(in_value, type, in_length));

    if (info.IsNonDSIAttribute(in_attribute))
    {
        if (IsValueSupported(in_attribute, value.get()))
        {
            Keep(in_attribute, value.release());
            // Sent only after the value is stored, and with the lock still held, so a listener
            // runs inside this statement's attribute lock.
            NotifyAttributeChanged(in_attribute, in_value, in_length);
            return;
        }
        // An unsupported cursor type is not an error: asking for SQL_CURSOR_STATIC posts warning
        // 01S02, and the attribute stays SQL_CURSOR_FORWARD_ONLY. Nothing is stored and no
        // listener is told.
        if (SQL_ATTR_CURSOR_TYPE == in_attribute)
        {
            m_statement->GetDiagManager()->PostWarning(Support::DIAG_01S02, ODBC_COMPONENT_ID,
                                                       korva_wstring("OptAttrValChangedWarn"), -1, -1);
            return;
        }
        // For example, a keyset size of 10 gives HYC00 with the attribute and the 10 as message
        // parameters, whereas turning bookmarks on falls through to HY024 below.
        if (IsOnlyItsDefault(in_attribute))
        {
            // A valid attribute whose other values the driver does not support.
            std::vector<korva_wstring> parameters;
            parameters.push_back(Support::NumberConverter::ConvertInt32ToWString(in_attribute));
            parameters.push_back(Support::NumberConverter::ConvertUInt64ToWString(
                static_cast<korva_uint64>(value->GetUIntNativeValue())));
            throw ErrorException(Support::DIAG_HYC00, ODBC_COMPONENT_ID,
                                 korva_wstring("AttrValueNotSupported"), parameters, -1, -1);
        }
        throw ErrorException(Support::DIAG_HY024, ODBC_COMPONENT_ID, korva_wstring("InvalidAttrVal"), -1, -1);
    }

    DSI::DSIStmtPropertyKey key;
    // Without a property key the attribute goes to the data store as a custom property. No support
    // check is made here, so any refusal has to come from SetCustomProperty.
    if (!GetDSIKey(in_attribute, key))
    {
        dsiStatement->SetCustomProperty(in_attribute, value.release());
        NotifyAttributeChanged(in_attribute, in_value, in_length);
        return;
    }
    if (dsiStatement->IsValueSupported(key, value.get()))
    {
        dsiStatement->SetProperty(key, value.release());
        NotifyAttributeChanged(in_attribute, in_value, in_length);
        return;
    }
    std::unique_ptr<AttributeData> similar;
    // Only attributes marked modifiable may be replaced by a similar value. For the others, and
    // when the data store offers none, similar stays null and the value is refused with HY024.
    if (info.IsModifiableAttribute(in_attribute))
    {
        similar.reset(dsiStatement->GetNewSimilarValue(key, value.get()));
    }
    if (nullptr == similar)
    {
        throw ErrorException(Support::DIAG_HY024, ODBC_COMPONENT_ID, korva_wstring("InvalidAttrVal"), -1, -1);
    }
    // Cloned before SetProperty below replaces the current value; afterwards there would be
    // nothing left to revert to.
    std::unique_ptr<AttributeData> saved(dsiStatement->GetProperty(key)->Clone());
    AttributeData*& slot = m_savedSettings[in_attribute];
    delete slot;
    slot = saved.release();
    m_statement->GetDiagManager()->PostWarning(Support::DIAG_01S02, ODBC_COMPONENT_ID,
                                               korva_wstring("OptAttrValChangedWarn"), -1, -1);
    dsiStatement->SetProperty(key, similar.release());
    NotifyAttributeChanged(in_attribute, in_value, in_length);
}

// Changes which descriptor is the current ARD or APD. The checks all come before the switch, so a
// refused handle leaves the current descriptor in use.
void StatementAttributes::SetDescHandleAttr(korva_int32 in_attribute, SQLPOINTER in_handle)
{
    // SetAttribute has already refused the implementation descriptors with HY017, so any other
    // attribute arriving here is an internal error.
    if ((SQL_ATTR_APP_ROW_DESC != in_attribute) && (SQL_ATTR_APP_PARAM_DESC != in_attribute))
    {
        std::vector<korva_wstring> parameters;
        parameters.push_back(Support::NumberConverter::ConvertInt32ToWString(in_attribute));
        throw ODBCInternalException(korva_wstring("InvalidAttrIdent"), parameters);
    }
    const bool isRowDescriptor = (SQL_ATTR_APP_ROW_DESC == in_attribute);
    // A null handle detaches an explicit descriptor: the statement returns to its own implicit
    // one.
    if (nullptr == in_handle)
    {
        if (isRowDescriptor)
        {
            m_statement->SetARDExplicitDescriptor(m_statement->GetImplicitARD());
        }
        else
        {
            m_statement->SetAPDExplicitDescriptor(m_statement->GetImplicitAPD());
        }
        return;
    }
    AppDescriptor* descriptor = Driver::GetDriver()->GetAppDescriptor(in_handle);
    if (nullptr == descriptor)
    {
        // No descriptor has that handle: the value is refused and nothing changes.
        throw ErrorException(Support::DIAG_HY024, ODBC_COMPONENT_ID, korva_wstring("InvalidAttrVal"), -1, -1);
    }
    // An explicit descriptor may be used by any statement of the connection it was allocated on,
    // but by none of another connection (HY024).
    if (descriptor->IsExplicit())
    {
        if (descriptor->GetParentConnection() != m_statement->GetParentConnection())
        {
            throw ErrorException(Support::DIAG_HY024, ODBC_COMPONENT_ID,
                                 korva_wstring("ExplAppDescHandleNotFromSameConn"), -1, -1);
        }
    }
    else if (isRowDescriptor ? !m_statement->IsOriginalImplicitARD(descriptor)
                             : !m_statement->IsOriginalImplicitAPD(descriptor))
    {
        // An implicit descriptor is accepted only as the statement's own original for the same
        // role. Another statement's implicit ARD, for instance, is refused with HY017.
        throw ErrorException(Support::DIAG_HY017, ODBC_COMPONENT_ID,
                             korva_wstring("ImplicitAppDescHandleNotOrig"), -1, -1);
    }
    if (isRowDescriptor)
    {
        m_statement->SetARDExplicitDescriptor(descriptor);
    }
    else
    {
        m_statement->SetAPDExplicitDescriptor(descriptor);
    }
}

// Puts back the values that SetAttribute saved before storing a substitute. With nothing saved it
// does nothing, and a second call in a row finds the map empty.
void StatementAttributes::RevertToSavedSettings()
{
    CriticalSectionGuard guard(m_criticalSection);
    DSI::IStatement* dsiStatement = m_statement->GetDSIStatement();
    std::map<korva_int32, AttributeData*> savedSettings;
    // Emptying the member first means that no saved value can be applied twice, even when the loop
    // below throws.
    savedSettings.swap(m_savedSettings);
    // Deletes what the loop did not reach if it throws. It is declared after savedSettings and so
    // destroyed before it, which keeps the reference valid.
    struct Release
    {
        std::map<korva_int32, AttributeData*>& m_map;
        ~Release()
        {
            for (auto& entry : m_map)
            {
                delete entry.second;
            }
        }
    } release{savedSettings};
    for (auto& entry : savedSettings)
    {
        std::unique_ptr<AttributeData> saved(entry.second);
        // Ownership has moved to saved; without this the Release destructor would delete the same
        // object again.
        entry.second = nullptr;
        if (StatementAttributesInfo::s_instance.IsNonDSIAttribute(entry.first))
        {
            std::map<korva_int32, AttributeData*>::iterator it = m_values.find(entry.first);
            if ((m_values.end() == it) || (nullptr == it->second))
            {
                throw ODBCInternalException(korva_wstring("RevertAttrValueToOrigFailed"));
            }
            Keep(entry.first, saved.release());
            continue;
        }
        DSI::DSIStmtPropertyKey key;
        if (!GetDSIKey(entry.first, key))
        {
            throw ODBCInternalException(korva_wstring("RevertAttrValueToOrigFailed"));
        }
        // The data store's statement takes over the clone, so nothing is left for saved to delete.
        dsiStatement->SetProperty(key, saved.release());
    }
}
} // namespace ODBC
} // namespace Korva
