// The call frame every exported ODBC function runs around the one call it makes on a handle
// object: lazy start-up, entry log, handle look-up, the data store's event hook, and escaped
// exceptions turned into a diagnostic record and SQL_ERROR. No exception leaves an export.
#ifndef KORVA_ODBC_CINTERFACE_H
#define KORVA_ODBC_CINTERFACE_H

#include "dsi/Driver/IDriver.h"
#include "odbc/ANSIInputText.h"
#include "odbc/ANSIOutputText.h"
#include "odbc/CallFrame.h"
#include "odbc/Driver.h"
#include "odbc/Environment.h"
#include "odbc/HandleObjects.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"

#include <cstdint>
#include <cxxabi.h>
#include <limits>
#include <type_traits>

#include <sql.h>

namespace Korva
{
namespace ODBC
{
// What the frame needs of each kind of handle object.
template <typename T> struct HandleKind;

template <> struct HandleKind<Environment>
{
    static constexpr DSI::DSIEventCode START_EVENT = DSI::EVENT_START_ENVIRONMENT_FUNCTION;
    static constexpr const char* INVALID_TEXT = "Invalid environment handle.";
    static Environment* Find(SQLHANDLE in_handle) { return Driver::s_driver.GetEnvironment(in_handle); }
    static Environment* Hold(SQLHANDLE in_handle, ThreadHoldSlot*&) { return Find(in_handle); }
    static void Release(SQLHANDLE, ThreadHoldSlot*) {}
    static void* GetEventValue(Environment* in_object) { return in_object->GetDSIEnvironment(); }
    static DiagManager* GetDiagManager(Environment* in_object) { return in_object->GetDiagManager(); }
};

template <> struct HandleKind<Connection>
{
    static constexpr DSI::DSIEventCode START_EVENT = DSI::EVENT_START_CONNECTION_FUNCTION;
    static constexpr const char* INVALID_TEXT = "Invalid connection handle.";
    static Connection* Find(SQLHANDLE in_handle)
    {
        return Driver::s_driver.GetConnectionHandleMap().MapConnectionHandle(in_handle);
    }
    static Connection* Hold(SQLHANDLE in_handle, ThreadHoldSlot*&) { return Find(in_handle); }
    static void Release(SQLHANDLE, ThreadHoldSlot*) {}
    static void* GetEventValue(Connection* in_object) { return HandleObjects::GetDSIConnection(in_object); }
    static DiagManager* GetDiagManager(Connection* in_object)
    {
        return HandleObjects::GetDiagManager(in_object);
    }
};

template <> struct HandleKind<Statement>
{
    static constexpr DSI::DSIEventCode START_EVENT = DSI::EVENT_START_STATEMENT_FUNCTION;
    static constexpr const char* INVALID_TEXT = "Invalid statement handle.";
    static Statement* Find(SQLHANDLE in_handle)
    {
        return Driver::s_driver.GetStatementHandleMap().MapStatementHandle(in_handle);
    }
    // A statement is held for the whole call, so that no other thread frees it meanwhile.
    static Statement* Hold(SQLHANDLE in_handle, ThreadHoldSlot*& out_slot)
    {
        return Driver::s_driver.GetStatementHandleMap().HoldStatement(in_handle, out_slot);
    }
    static void Release(SQLHANDLE in_handle, ThreadHoldSlot* in_slot)
    {
        Driver::s_driver.GetStatementHandleMap().ReleaseStatement(in_handle, in_slot);
    }
    static Statement* HoldCached(SQLHANDLE in_handle, ThreadHoldSlot*& out_slot)
    {
        return Driver::s_driver.GetStatementHandleMap().HoldCachedStatement(in_handle, out_slot);
    }
    static void* GetEventValue(Statement* in_object) { return HandleObjects::GetDSIStatement(in_object); }
    static DiagManager* GetDiagManager(Statement* in_object)
    {
        return HandleObjects::GetDiagManager(in_object);
    }
};

template <> struct HandleKind<Descriptor>
{
    // Descriptor calls report the descriptor's connection.
    static constexpr DSI::DSIEventCode START_EVENT = DSI::EVENT_START_CONNECTION_FUNCTION;
    static constexpr const char* INVALID_TEXT = "Invalid descriptor handle.";
    static Descriptor* Find(SQLHANDLE in_handle) { return Driver::s_driver.GetDescriptor(in_handle); }
    static Descriptor* Hold(SQLHANDLE in_handle, ThreadHoldSlot*&) { return Find(in_handle); }
    static void Release(SQLHANDLE, ThreadHoldSlot*) {}
    static void* GetEventValue(Descriptor* in_object)
    {
        Connection* connection = HandleObjects::GetParentConnection(in_object);
        return (nullptr != connection) ? HandleObjects::GetDSIConnection(connection) : nullptr;
    }
    static DiagManager* GetDiagManager(Descriptor* in_object)
    {
        return HandleObjects::GetDiagManager(in_object);
    }
};

class CInterface
{
public:
    // Which escaped exceptions an export reports as they are; all others become "GenErr".
    enum Catches
    {
        CATCH_GENERAL = 0,
        CATCH_MEMORY = 1, // out of memory becomes "MemAllocErr" (HY001)
        CATCH_ERROR = 2   // an ErrorException is posted unchanged
    };

    // Sends the end event with the function's id however the export leaves.
    class EndEvent
    {
    public:
        explicit EndEvent(SQLUSMALLINT in_functionId)
            : m_handler(Driver::s_dsiEventHandler), m_functionId(in_functionId)
        {
        }
        ~EndEvent()
        {
            if (nullptr != m_handler)
            {
                m_handler(DSI::EVENT_END_ODBC_FUNCTION, m_functionId);
            }
        }
        EndEvent(const EndEvent&) = delete;
        EndEvent& operator=(const EndEvent&) = delete;

        void SendStart(korva_int32 in_event, void* in_value)
        {
            if (nullptr != m_handler)
            {
                m_handler(in_event,
                          static_cast<korva_unsigned_native>(reinterpret_cast<std::uintptr_t>(in_value)));
            }
        }

    private:
        DSI::DSIEventHandler m_handler;
        SQLUSMALLINT m_functionId;
    };

    // Starts the driver on first use; false while start-up keeps failing.
    static bool StartUp() { return Driver::s_driver.EnsureInitialized(); }

    // The entry line, written only at TRACE.
    static void LogEntry(const char* in_functionName);

    // The ERROR line of a handle no map holds.
    static void LogInvalidHandle(const char* in_functionName, const char* in_text);

    // Logs an error of an export.
    static void LogError(const char* in_functionName, const Support::ErrorException& in_error);

    // The error an escaped exception is reported as; call only inside a catch block.
    static Support::ErrorException TranslateEscaped(int in_catches);

    // Clears the diagnostics and posts the error; never throws.
    static void Post(DiagManager* in_diagManager, const Support::ErrorException& in_error);

    // Adds the error to the records the handle already holds; never throws.
    static void PostKeepingRecords(DiagManager* in_diagManager, const Support::ErrorException& in_error);

    // Posts "StrRightTruncWarn" (01004) on the handle, unless the call posted it already: an ANSI
    // output was cut.
    static void PostTruncation(DiagManager* in_diagManager);

    // The bytes per code unit of the driver-manager encoding.
    static korva_int32 GetDriverManagerCodeUnitSize();

    // A 32-bit length stored into a narrower length, clamped instead of wrapped.
    template <typename L> static L Clamp(korva_int64 in_length)
    {
        if (in_length > std::numeric_limits<L>::max())
        {
            return std::numeric_limits<L>::max();
        }
        return (in_length < std::numeric_limits<L>::min()) ? std::numeric_limits<L>::min()
                                                           : static_cast<L>(in_length);
    }

    // One ANSI text input through a wide buffer. False after the failure was reported on the handle
    // (the result is then in out_result): the text did not fit, or its length was negative and not
    // SQL_NTS.
    template <typename T>
    static bool ConvertInput(const char* in_functionName, T* in_object, ANSIInputText& io_text,
                             const SQLCHAR* in_input, korva_int32 in_length, bool in_isLengthInBytes,
                             SQLRETURN& out_result)
    {
        ANSIInputText::Result converted = io_text.Convert(in_input, in_length, in_isLengthInBytes);
        if (ANSIInputText::CONVERTED == converted)
        {
            return true;
        }
        out_result =
            InputConversionFailed(in_functionName, in_object, ANSIInputText::INVALID_LENGTH == converted);
        return false;
    }

    // Runs in_wide(text) on one ANSI text input converted through a wide buffer; a text that cannot
    // be converted is reported on the handle as ConvertInput does.
    template <typename T, typename Wide>
    static SQLRETURN WithInputText(const char* in_functionName, T* in_object, const SQLCHAR* in_input,
                                   korva_int32 in_length, bool in_isLengthInBytes, Wide&& in_wide)
    {
        ANSIInputText text;
        SQLRETURN result = SQL_ERROR;
        if (!ConvertInput(in_functionName, in_object, text, in_input, in_length, in_isLengthInBytes, result))
        {
            return result;
        }
        return in_wide(text);
    }

    // The ANSI form of a setter whose value may be text: a value that is not null and that
    // in_isText() says is text goes in through a wide buffer, its length in bytes; any other value
    // goes to in_set(value, length) as it is.
    template <typename T, typename IsText, typename Set>
    static SQLRETURN SetPossibleText(const char* in_functionName, T* in_object, SQLPOINTER in_value,
                                     SQLINTEGER in_length, IsText&& in_isText, Set&& in_set)
    {
        if ((nullptr == in_value) || !in_isText())
        {
            return in_set(in_value, in_length);
        }
        return WithInputText(
            in_functionName, in_object, static_cast<const SQLCHAR*>(in_value), in_length, true,
            [&](ANSIInputText& in_text) { return in_set(in_text.GetText(), in_text.GetLength()); });
    }

    // The ANSI form of a getter whose value may be text: text (in_isText) comes back as
    // ConvertByteOutput brings it; any other value is read by in_get(value, bufferLength) as it is.
    template <typename T, typename L, typename Get>
    static SQLRETURN GetPossibleText(T* in_object, bool in_isText, SQLPOINTER io_value, L in_bufferLength,
                                     L* io_length, Get&& in_get)
    {
        if (!in_isText)
        {
            return in_get(io_value, in_bufferLength);
        }
        return ConvertByteOutput(in_object, io_value, in_bufferLength, io_length, in_get);
    }

    // One ANSI text output counted in characters: in_wide (wide buffer, its capacity in characters)
    // runs the wide operation, which stores the text's length through io_length; the text then comes
    // back into the application's buffer, and a cut posts 01004. A negative BufferLength with a
    // buffer is refused with HY090 on top of the handle's records. With in_acceptsNeedData
    // SQL_NEED_DATA is converted too.
    template <typename T, typename L, typename Wide>
    static SQLRETURN ConvertCharacterOutput(T* in_object, SQLCHAR* io_buffer, L in_bufferLength, L* io_length,
                                            bool in_acceptsNeedData, Wide&& in_wide)
    {
        if ((in_bufferLength < 0) && (nullptr != io_buffer))
        {
            return InvalidBufferLength(in_object);
        }
        ANSIOutputText text(io_buffer, in_bufferLength, false);
        SQLRETURN result =
            in_wide(static_cast<SQLWCHAR*>(text.GetWideBuffer()), Clamp<L>(text.GetWideLength()));
        if ((SQL_SUCCESS != result) && (SQL_SUCCESS_WITH_INFO != result) &&
            !(in_acceptsNeedData && (SQL_NEED_DATA == result)))
        {
            return result;
        }
        return FinishOutput(in_object, text, io_length, result);
    }

    // One ANSI text output counted in bytes; the wide operation's byte length is turned into
    // characters before the text comes back.
    template <typename T, typename L, typename Wide>
    static SQLRETURN ConvertByteOutput(T* in_object, SQLPOINTER io_buffer, L in_bufferLength, L* io_length,
                                       Wide&& in_wide)
    {
        if (in_bufferLength < 0)
        {
            return InvalidBufferLength(in_object);
        }
        ANSIOutputText text(static_cast<SQLCHAR*>(io_buffer), in_bufferLength, true);
        SQLRETURN result = in_wide(text.GetWideBuffer(), Clamp<L>(text.GetWideLength()));
        if (nullptr != io_length)
        {
            *io_length = static_cast<L>(*io_length / GetDriverManagerCodeUnitSize());
        }
        if ((SQL_SUCCESS != result) && (SQL_SUCCESS_WITH_INFO != result))
        {
            return result;
        }
        return FinishOutput(in_object, text, io_length, result);
    }

    template <typename T, typename L>
    static SQLRETURN FinishOutput(T* in_object, ANSIOutputText& io_text, L* io_length, SQLRETURN in_result)
    {
        korva_int32 length = (nullptr != io_length) ? static_cast<korva_int32>(*io_length) : 0;
        const bool isTruncated = io_text.Finish((nullptr != io_length) ? &length : nullptr);
        if (nullptr != io_length)
        {
            *io_length = Clamp<L>(length);
        }
        if (isTruncated)
        {
            PostTruncation(HandleKind<T>::GetDiagManager(in_object));
            if (SQL_SUCCESS == in_result)
            {
                return SQL_SUCCESS_WITH_INFO;
            }
        }
        return in_result;
    }

    // "InvalidStrOrBuffLen" (HY090) on top of the handle's records: a negative buffer length.
    template <typename T> static SQLRETURN InvalidBufferLength(T* in_object)
    {
        PostKeepingRecords(HandleKind<T>::GetDiagManager(in_object),
                           Support::ErrorException(Support::DIAG_HY090, 1,
                                                   Support::korva_wstring("InvalidStrOrBuffLen"), -1, -1));
        return SQL_ERROR;
    }

    // Whether a text input's length is one ODBC allows: SQL_NTS or not negative (a null text's
    // length is not read). The ANSI forms check theirs as they convert.
    template <typename Char, typename L> static bool IsValidInputLength(const Char* in_text, L in_length)
    {
        return (nullptr == in_text) || (in_length >= 0) || (SQL_NTS == in_length);
    }

    // "InvalidStrOrBuffLen" (HY090) for a text input's length, as the ANSI forms report theirs.
    template <typename T> static SQLRETURN InvalidInputLength(const char* in_functionName, T* in_object)
    {
        return InputConversionFailed(in_functionName, in_object, true);
    }

    // "InvalidNullStatementText" (HY009) for SQL text that is a null pointer: logged, posted after
    // clearing, before the statement or its connection does anything for the call.
    template <typename T> static SQLRETURN NullStatementText(const char* in_functionName, T* in_object)
    {
        const Support::ErrorException error(Support::DIAG_HY009, 1,
                                            Support::korva_wstring("InvalidNullStatementText"), -1, -1);
        LogError(in_functionName, error);
        Post(HandleKind<T>::GetDiagManager(in_object), error);
        return SQL_ERROR;
    }

    // Reports an ANSI input that could not be converted: logged, posted after clearing.
    template <typename T>
    static SQLRETURN InputConversionFailed(const char* in_functionName, T* in_object, bool in_isInvalidLength)
    {
        Support::ErrorException error =
            in_isInvalidLength
                ? Support::ErrorException(Support::DIAG_HY090, 1,
                                          Support::korva_wstring("InvalidStrOrBuffLen"), -1, -1)
                : Support::ErrorException(Support::DIAG_HY000, 1,
                                          Support::korva_wstring("InputStringToUnicodeConvErr"), -1, -1);
        LogError(in_functionName, error);
        Post(HandleKind<T>::GetDiagManager(in_object), error);
        return SQL_ERROR;
    }

    // The one frame of an export: start-up, entry line, look-up and hold of the handle, start and
    // end events and in_work(object, frame) (or in_work(object)), with whatever escapes any of them
    // caught here once: by the handle's rules while the handle's part of the call runs (a
    // statement's with its locks still held, a descriptor's), as in_catches says otherwise; the hold lasts
    // until the error is posted. Without START_UP for an export that started the driver and wrote its entry
    // line itself, without LOGS_ENTRY for one that writes none (SQLGetData, called once per value).
    template <typename T, bool START_UP = true, bool LOGS_ENTRY = START_UP, typename Work>
    static SQLRETURN Run(const char* in_functionName, SQLUSMALLINT in_functionId, SQLHANDLE in_handle,
                         int in_catches, Work&& in_work)
    {
        EndEvent endEvent(in_functionId);
        HeldHandle<T> held;
        CallFrame frame;
        try
        {
            if constexpr (START_UP)
            {
                if (!StartUp())
                {
                    return SQL_ERROR;
                }
            }
            if constexpr (LOGS_ENTRY)
            {
                LogEntry(in_functionName);
            }
            T* object = held.Hold(in_handle);
            if (nullptr == object)
            {
                LogInvalidHandle(in_functionName, HandleKind<T>::INVALID_TEXT);
                return SQL_INVALID_HANDLE;
            }
            endEvent.SendStart(HandleKind<T>::START_EVENT, HandleKind<T>::GetEventValue(object));
            if constexpr (std::is_invocable_v<Work, T*, CallFrame&>)
            {
                return in_work(object, frame);
            }
            else
            {
                return in_work(object);
            }
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            if (frame.IsInPart())
            {
                try
                {
                    return frame.ReportInPart();
                }
                catch (const abi::__forced_unwind&)
                {
                    throw;
                }
                catch (...)
                {
                    // What the handle's rules leave to the export (or what their reporting raised).
                    return ReportEscaped<T>(in_functionName, in_handle, in_catches);
                }
            }
            return ReportEscaped<T>(in_functionName, in_handle, in_catches);
        }
    }

    // The lean frame of a call made once per row or value, for its common case: the handle held
    // through the thread's cached look-up, and in_work(object), which does the whole call or
    // nothing and catches what it raises (a thread's forced unwinding passes); false when it did
    // nothing, and the call then goes to Run. Only once the driver has started and while no data
    // store event hook is set (Run sends the events), and for a call that logs its entry only
    // while the log leaves entries out; a handle not held so goes to Run too, which holds it
    // otherwise or reports it.
    template <typename T, bool LOGS_ENTRY, typename Work>
    static bool RunLean(SQLHANDLE in_handle, Work&& in_work)
    {
        if ((nullptr != Driver::s_dsiEventHandler) || !Driver::s_driver.IsInitialized())
        {
            return false;
        }
        if constexpr (LOGS_ENTRY)
        {
            const Support::ILogger* log = Driver::s_driver.GetDSILog();
            if ((nullptr != log) && (log->GetLogLevel() > Support::LOG_DEBUG))
            {
                return false;
            }
        }
        ThreadHoldSlot* slot = nullptr;
        T* object = HandleKind<T>::HoldCached(in_handle, slot);
        if (nullptr == object)
        {
            return false;
        }
        struct EndHold
        {
            ThreadHoldSlot* m_slot;
            ~EndHold() { m_slot->Clear(); }
        } endHold{slot};
        return in_work(object);
    }

    // The hold of a Run, ended when the frame ends.
    template <typename T> class HeldHandle
    {
    public:
        HeldHandle() = default;
        ~HeldHandle()
        {
            // Only a handle that is not null can be held.
            if (nullptr != m_handle)
            {
                try
                {
                    HandleKind<T>::Release(m_handle, m_slot);
                }
                catch (...)
                {
                }
            }
        }
        HeldHandle(const HeldHandle&) = delete;
        HeldHandle& operator=(const HeldHandle&) = delete;

        // The object of the handle, held; null (and nothing held) for a handle no map has.
        T* Hold(SQLHANDLE in_handle)
        {
            T* object = HandleKind<T>::Hold(in_handle, m_slot);
            if (nullptr != object)
            {
                m_handle = in_handle;
            }
            return object;
        }

    private:
        SQLHANDLE m_handle = nullptr;
        ThreadHoldSlot* m_slot = nullptr;
    };

    // The error handler of the frame: log, look the handle up again, post there.
    template <typename T>
    static SQLRETURN ReportEscaped(const char* in_functionName, SQLHANDLE in_handle, int in_catches)
    {
        try
        {
            Support::ErrorException error = TranslateEscaped(in_catches);
            if (!StartUp())
            {
                return SQL_ERROR;
            }
            LogError(in_functionName, error);
            T* object = HandleKind<T>::Find(in_handle);
            if (nullptr != object)
            {
                Post(HandleKind<T>::GetDiagManager(object), error);
            }
        }
        catch (...)
        {
            // Reporting never lets an exception cross the C boundary.
        }
        return SQL_ERROR;
    }

    // The answer of an export whose handle object is not part of the driver yet: "NotImplementedYet"
    // (HYC00) on the handle's diagnostics.
    template <typename T> static SQLRETURN NotImplementedYet(T* in_object)
    {
        Post(HandleKind<T>::GetDiagManager(in_object),
             Support::ErrorException(Support::DIAG_HYC00, 1, Support::korva_wstring("NotImplementedYet"), -1,
                                     -1));
        return SQL_ERROR;
    }
};
} // namespace ODBC
} // namespace Korva

#endif
