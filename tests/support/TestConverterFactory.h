// A converter factory for the value holders' own tests: its hooks hand out one test
// converter for every pair, which writes a fixed text (or null) into the target and returns
// the result the test asks for. Installed as the process-wide factory for a test's scope.
#ifndef ZEVO_TESTS_SUPPORT_TESTCONVERTERFACTORY_H
#define ZEVO_TESTS_SUPPORT_TESTCONVERTERFACTORY_H

#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>
#include <string>

class TestConverter : public Korva::Support::ISqlToCConverter, public Korva::Support::ICToSqlConverter
{
public:
    // in_code < 0: a clean conversion.
    TestConverter(const std::string& in_text, bool in_null, int in_code)
        : m_text(in_text), m_null(in_null), m_code(in_code)
    {
        ++s_live;
    }
    ~TestConverter() override { --s_live; }

    // Into an application buffer: the text at buffer plus offset, within the buffer length.
    Korva::Support::ConversionResult* Convert(Korva::Support::SqlData&,
                                              Korva::Support::SqlCData& io_target) override
    {
        io_target.SetNull(m_null);
        if (!m_null)
        {
            std::size_t room = io_target.GetMetadata()->GetBufferLength();
            std::size_t count = std::min(room, m_text.size());
            std::memcpy(static_cast<char*>(io_target.GetBuffer()) + io_target.GetOffset(), m_text.data(),
                        count);
            io_target.SetConvertedLength(static_cast<korva_uint32>(m_text.size()));
        }
        return MakeResult();
    }

    // Into a SQL value: sets the length first, then writes the bytes.
    Korva::Support::ConversionResult* Convert(Korva::Support::SqlCData&,
                                              Korva::Support::SqlData& io_target) override
    {
        io_target.SetNull(m_null);
        if (!m_null)
        {
            io_target.SetLength(static_cast<korva_uint32>(m_text.size()));
            std::memcpy(io_target.GetBuffer(), m_text.data(), m_text.size());
            io_target.SetConvertedLength(static_cast<korva_uint32>(m_text.size()));
        }
        return MakeResult();
    }

    // Converters alive; 0 when every one handed out was deleted.
    static inline int s_live = 0;

private:
    Korva::Support::ConversionResult* MakeResult() const
    {
        if (m_code < 0)
        {
            return nullptr;
        }
        return new Korva::Support::ConversionResult(
            Korva::Support::korva_wstring(L"TestKey"),
            static_cast<Korva::Support::TypeConversionResult>(m_code));
    }

    std::string m_text;
    bool m_null;
    int m_code;
};

class TestConverterFactory : public Korva::Support::SqlConverterFactory
{
public:
    std::string m_text = "abc";
    bool m_null = false;
    int m_code = -1;
    Korva::Support::IWarningListener* m_lastListener = nullptr;
    int m_requests = 0;

    Korva::Support::AutoPtr<Korva::Support::ISqlToCConverter>
    CreateNewCustomSqlToCConverter(const Korva::Support::SqlData&, const Korva::Support::SqlCData&,
                                   Korva::Support::IWarningListener* in_listener) override
    {
        Note(in_listener);
        return Korva::Support::AutoPtr<Korva::Support::ISqlToCConverter>(
            new TestConverter(m_text, m_null, m_code));
    }

    Korva::Support::AutoPtr<Korva::Support::ICToSqlConverter>
    CreateNewCustomCToSqlConverter(const Korva::Support::SqlCData&, const Korva::Support::SqlData&,
                                   Korva::Support::IWarningListener* in_listener) override
    {
        Note(in_listener);
        return Korva::Support::AutoPtr<Korva::Support::ICToSqlConverter>(
            new TestConverter(m_text, m_null, m_code));
    }

private:
    void Note(Korva::Support::IWarningListener* in_listener)
    {
        m_lastListener = in_listener;
        ++m_requests;
    }
};

// Makes a TestConverterFactory the process-wide factory for the holder's lifetime.
class ScopedTestConverterFactory
{
public:
    ScopedTestConverterFactory() : m_factory(new TestConverterFactory())
    {
        Korva::Support::SingletonWrapperT<Korva::Support::SqlConverterFactory>::SetInstance(m_factory);
    }
    ~ScopedTestConverterFactory()
    {
        Korva::Support::SingletonWrapperT<Korva::Support::SqlConverterFactory>::Destroy();
    }

    ScopedTestConverterFactory(const ScopedTestConverterFactory&) = delete;
    ScopedTestConverterFactory& operator=(const ScopedTestConverterFactory&) = delete;

    TestConverterFactory& operator*() const { return *m_factory; }
    TestConverterFactory* operator->() const { return m_factory; }

private:
    TestConverterFactory* m_factory;
};

#endif
