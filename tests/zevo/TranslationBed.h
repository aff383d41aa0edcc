// Translates ODBC SQL to ZevoQL as the Zevo data engine does, without a server: the statement is
// parsed, built into an algebraic tree over tables declared by the caller (Zevo columns made from
// ODBC type names, as the Zevo layer makes them), and written by the ZevoQL generator; each
// parameter set is written again with its values, the parameters registered as the generated
// query executor registers them.
#ifndef KORVA_TESTS_ZEVO_TRANSLATIONBED_H
#define KORVA_TESTS_ZEVO_TRANSLATIONBED_H

#include "FakeZevoClient.h"
#include "SQLizerTreeFixture.h"
#include "TranslationCaseFile.h"

#include "tests/sqlengine/AEContextDoubles.h"

#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IParameterManager.h"
#include "dsi/Data/IParameterSource.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIDriverFactory.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IEnvironment.h"
#include "sqlengine/AEBuilder/AEAetBuilder.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/WideStringConverter.h"
#include "zevo/DataEngine/DravoDataEngine.h"
#include "zevo/DataEngine/DravoQueryExecutor.h"
#include "zevo/DataEngine/DravoResultTyping.h"
#include "zevo/SQLizer/DravoEscapeRewriter.h"
#include "zevo/SQLizer/DravoFallbackText.h"
#include "zevo/SQLizer/DravoSQLizer.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TranslationBed
{
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;
using namespace Korva::TranslationCases;

// A log that writes nothing.
class QuietLogger : public Korva::Support::ILogger
{
public:
    const std::string& GetLocale() const override { return m_locale; }
    Korva::Support::LogLevel GetLogLevel() const override { return Korva::Support::LOG_OFF; }
    void SetLocale(const std::string& in_locale) override { m_locale = in_locale; }
    void SetLogLevel(Korva::Support::LogLevel) override {}
    void LogFunctionEntrance(const char*, const char*, const char*) override {}
    void LogError(const char*, const char*, const char*, const Korva::Support::ErrorException&) override {}
    void LogDebug(const char*, const char*, const char*, const char*, ...) override {}
    void LogError(const char*, const char*, const char*, const char*, ...) override {}
    void LogFatal(const char*, const char*, const char*, const char*, ...) override {}
    void LogInfo(const char*, const char*, const char*, const char*, ...) override {}
    void LogTrace(const char*, const char*, const char*, const char*, ...) override {}
    void LogWarning(const char*, const char*, const char*, const char*, ...) override {}

private:
    std::string m_locale = "en-US";
};

// Case files are UTF-8.
inline korva_wstring TranslationText(const std::string& in_utf8)
{
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_utf8.data()),
                         static_cast<korva_int32>(in_utf8.size()), Korva::Support::ENC_UTF8);
}

// The ODBC SQL type of an ODBC type name; 0 for a name it does not know.
inline korva_int16 TranslationSqlType(const std::string& in_name)
{
    static const std::map<std::string, korva_int16> types = {
        {"BIT", SQL_BIT},           {"BOOLEAN", SQL_BIT},         {"TINYINT", SQL_TINYINT},
        {"SMALLINT", SQL_SMALLINT}, {"INTEGER", SQL_INTEGER},     {"BIGINT", SQL_BIGINT},
        {"REAL", SQL_REAL},         {"FLOAT", SQL_FLOAT},         {"DOUBLE", SQL_DOUBLE},
        {"DECIMAL", SQL_DECIMAL},   {"NUMERIC", SQL_NUMERIC},     {"CHAR", SQL_CHAR},
        {"VARCHAR", SQL_VARCHAR},   {"WVARCHAR", SQL_WVARCHAR},   {"LONGVARCHAR", SQL_LONGVARCHAR},
        {"DATE", SQL_TYPE_DATE},    {"TIME", SQL_TYPE_TIME},      {"TIMESTAMP", SQL_TYPE_TIMESTAMP},
        {"BINARY", SQL_BINARY},     {"VARBINARY", SQL_VARBINARY},
    };
    const auto found = types.find(in_name);
    return (types.end() == found) ? 0 : found->second;
}

// The Zevo columns of a declared table, of the declared types.
inline std::unique_ptr<Korva::DSI::DSIResultSetColumns>
TranslationColumns(const CaseTable& in_table, const Korva::Dravo::DravoSettings& in_settings)
{
    std::unique_ptr<Korva::DSI::DSIResultSetColumns> columns(new Korva::DSI::DSIResultSetColumns());
    for (const CaseColumn& column : in_table.m_columns)
    {
        columns->AddColumn(
            Korva::Dravo::DravoZevoResultSetUtilities::CreateResultSetColumn(
                "ZEVO", in_table.m_schema, in_table.m_name,
                Korva::Dravo::DravoColumnDescription{column.m_name, TranslationSqlType(column.m_type)},
                in_settings)
                .Detach());
    }
    return columns;
}

// A Zevo table as the engine reads it: columns kept by the engine for the statement, as the Zevo data
// engine's metadata cache keeps a table's columns once it has asked for them; no rows.
class TranslationTable : public SQLizerTreeFixture::GenStoreTable
{
public:
    TranslationTable(const CaseTable& in_table, Korva::DSI::DSIResultSetColumns& in_columns)
        : GenStoreTable(in_table.m_schema, in_table.m_name, {}), m_columns(in_columns)
    {
    }

    Korva::DSI::IColumns* GetSelectColumns() override { return &m_columns; }

private:
    Korva::DSI::DSIResultSetColumns& m_columns;
};

// Opens the declared tables as the Zevo data engine opens its tables: names without regard to
// case, no schema meaning the default one; a table's columns are made at its first opening within a
// statement (the Zevo data engine, and its metadata cache, live for one prepare).
class TranslationEngine : public AEContextDoubles::ContextEngine
{
public:
    TranslationEngine(Korva::DSI::IStatement* in_statement, const Korva::Dravo::DravoSettings& in_settings)
        : ContextEngine(in_statement), m_settings(in_settings)
    {
    }

    SharedPtr<Korva::SQLEngine::DSIExtResultSet> OpenTable(const korva_wstring&,
                                                           const korva_wstring& in_schema,
                                                           const korva_wstring& in_table,
                                                           Korva::SQLEngine::DSIExtTableOpenType) override
    {
        const korva_wstring schema =
            (0 == in_schema.GetLength()) ? korva_wstring(m_settings.m_schema) : in_schema;
        // The first declaration of a name wins.
        for (Declared& table : m_tables)
        {
            if (schema.IsEqual(table.m_schema, false) && in_table.IsEqual(table.m_name, false))
            {
                if (!table.m_columns)
                {
                    table.m_columns = TranslationColumns(table.m_table, m_settings);
                }
                return SharedPtr<Korva::SQLEngine::DSIExtResultSet>(
                    new TranslationTable(table.m_table, *table.m_columns));
            }
        }
        return SharedPtr<Korva::SQLEngine::DSIExtResultSet>();
    }

    // The next statement makes the columns of the tables it opens anew.
    void ForgetColumns()
    {
        for (Declared& table : m_tables)
        {
            table.m_columns.reset();
        }
    }

    // Forgets the tables declared before, and their columns.
    void SetTables(const std::vector<CaseTable>& in_tables)
    {
        m_tables.clear();
        for (const CaseTable& table : in_tables)
        {
            m_tables.push_back(
                {table, TranslationText(table.m_schema), TranslationText(table.m_name), nullptr});
        }
    }

private:
    struct Declared
    {
        CaseTable m_table;
        korva_wstring m_schema;
        korva_wstring m_name;
        std::unique_ptr<Korva::DSI::DSIResultSetColumns> m_columns;
    };

    const Korva::Dravo::DravoSettings& m_settings;
    std::vector<Declared> m_tables;
};

// One parameter as the ODBC layer hands it over: described at registration, then given the
// value of one set in the SQL type registered.
class TranslationParameter : public Korva::DSI::IParameterSource
{
public:
    korva_int32 GetIntervalPrecision() override { return 0; }
    korva_uint32 GetLength() override { return m_length; }
    korva_wstring GetName() override { return korva_wstring(); }
    korva_int32 GetNumPrecRadix() override { return 10; }
    Korva::DSI::DSIParameterType GetParameterType() override { return m_parameterType; }
    korva_int16 GetPrecision() override { return m_precision; }
    korva_int16 GetScale() override { return m_scale; }
    Korva::Support::EncodingType GetEncoding() override { return m_encoding; }
    korva_int16 GetSqlType() override { return m_sqlType; }
    Korva::DSI::DSINullable IsNullable() override { return Korva::DSI::DSI_NULLABLE; }
    bool IsUnsigned() override { return m_isUnsigned; }
    korva_uint16 GetParameterNumber() override { return m_number; }
    bool IsCaseSensitive() override { return false; }
    bool IsUnnamed() override { return true; }
    void SetCaseSensitive(bool) override {}
    void SetIntervalPrecision(korva_int32) override {}
    void SetLength(korva_uint32 in_length) override { m_length = in_length; }
    void SetName(const korva_wstring&) override { m_wasNamed = true; }
    void SetParameterType(Korva::DSI::DSIParameterType in_type) override { m_parameterType = in_type; }
    void SetPrecision(korva_int16 in_precision) override { m_precision = in_precision; }
    void SetScale(korva_int16 in_scale) override { m_scale = in_scale; }
    void SetEncoding(Korva::Support::EncodingType in_encoding) override { m_encoding = in_encoding; }
    void SetNullable(Korva::DSI::DSINullable) override {}
    void SetSQLType(korva_int16 in_sqlType) override
    {
        m_sqlType = in_sqlType;
        // Wide values come as the driver manager's UTF-16, narrow ones as UTF-8.
        const bool isWide =
            (SQL_WCHAR == in_sqlType) || (SQL_WVARCHAR == in_sqlType) || (SQL_WLONGVARCHAR == in_sqlType);
        m_encoding = isWide ? Korva::Support::ENC_UTF16_LE : Korva::Support::ENC_UTF8;
    }
    void SetUnnamed(bool in_isUnnamed) override { m_wasNamed = m_wasNamed || !in_isUnnamed; }
    korva_uint32 GetOctetLength() override { return static_cast<korva_uint32>(m_bytes.size()); }
    bool HasBindingChanged() override { return false; }
    void SetUnsigned(bool in_isUnsigned) override { m_isUnsigned = in_isUnsigned; }
    Korva::Support::SqlData* GetSqlDataForOutput() override { return nullptr; }
    bool IsPushedValue() override { return false; }
    bool IsNull() override { return m_isNull; }
    bool IsInputDefaultValue() override { return false; }
    const void* GetInputData(korva_uint32& out_length) override
    {
        if (m_isNull)
        {
            return nullptr;
        }
        out_length = static_cast<korva_uint32>(m_bytes.size());
        return m_bytes.data();
    }
    Korva::Support::SqlData* GetInputSqlData() override { return nullptr; }

    // The value of a case in the registered type, or in the type it names ("DOUBLE:2", bound
    // as the application binds it); false when it does not fit the type.
    bool SetValue(const CaseValue& in_value)
    {
        m_isNull = !in_value.has_value();
        m_bytes.clear();
        if (m_isNull)
        {
            return true;
        }
        std::string text = *in_value;
        const std::string::size_type colon = text.find(':');
        if (('\'' != text.front()) && (std::string::npos != colon))
        {
            const korva_int16 bound = TranslationSqlType(text.substr(0, colon));
            if (0 == bound)
            {
                return false;
            }
            text = text.substr(colon + 1);
            SetSQLType(bound);
            const std::string::size_type point = text.find('.');
            m_scale = static_cast<korva_int16>((std::string::npos == point) ? 0 : text.size() - point - 1);
            m_precision = static_cast<korva_int16>(text.size() - ((std::string::npos == point) ? 0 : 1) -
                                                   (('-' == text.front()) ? 1 : 0));
        }
        const bool isText = (2 <= text.size()) && ('\'' == text.front()) && ('\'' == text.back());
        switch (m_sqlType)
        {
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_LONGVARCHAR:
        case SQL_WCHAR:
        case SQL_WVARCHAR:
        case SQL_WLONGVARCHAR:
        {
            const korva_wstring value = TranslationText(isText ? text.substr(1, text.size() - 2) : text);
            Korva::Support::WideStringConverter converter;
            const korva_int32 length = converter.GetLengthAsEncoding(value, m_encoding);
            m_bytes.resize(static_cast<size_t>(length));
            bool truncated = false;
            if (0 < length)
            {
                converter.ConvertFromWString(value, m_bytes.data(), length, m_encoding, truncated);
            }
            return true;
        }
        case SQL_BIT:
            return !isText && Put<korva_uint8>(std::strtoull(text.c_str(), nullptr, 10));
        case SQL_TINYINT:
            return !isText && PutInteger<korva_int8, korva_uint8>(text);
        case SQL_SMALLINT:
            return !isText && PutInteger<korva_int16, korva_uint16>(text);
        case SQL_INTEGER:
            return !isText && PutInteger<korva_int32, korva_uint32>(text);
        case SQL_BIGINT:
            return !isText && PutInteger<korva_int64, korva_uint64>(text);
        case SQL_REAL:
            return !isText && Put<float>(std::strtof(text.c_str(), nullptr));
        case SQL_DOUBLE:
            return !isText && Put<double>(std::strtod(text.c_str(), nullptr));
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            return !isText && PutParsed<Korva::Support::TDWExactNumericType>(text);
        case SQL_TYPE_DATE:
            return isText && PutParsed<Korva::Support::TDWDate>(text.substr(1, text.size() - 2));
        case SQL_TYPE_TIME:
            return isText && PutParsed<Korva::Support::TDWTime>(text.substr(1, text.size() - 2));
        case SQL_TYPE_TIMESTAMP:
            return isText && PutParsed<Korva::Support::TDWTimestamp>(text.substr(1, text.size() - 2));
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            // The bytes of the quoted text.
            m_bytes.assign(text.begin() + (isText ? 1 : 0), text.end() - (isText ? 1 : 0));
            return true;
        default:
            // The generator writes no value of the other types; the bytes are the text.
            m_bytes.assign(text.begin(), text.end());
            return true;
        }
    }

    korva_uint16 m_number = 0;
    bool m_wasNamed = false;

private:
    template <typename T, typename V> bool Put(V in_value)
    {
        const T value = static_cast<T>(in_value);
        m_bytes.resize(sizeof(T));
        std::memcpy(m_bytes.data(), &value, sizeof(T));
        return true;
    }

    // A value of a class type read strictly from its text; false when the text is not one.
    template <typename T> bool PutParsed(const std::string& in_text)
    {
        try
        {
            const T value(in_text, true);
            m_bytes.resize(sizeof(T));
            std::memcpy(m_bytes.data(), static_cast<const void*>(&value), sizeof(T));
            return true;
        }
        catch (const Korva::Support::ErrorException&)
        {
            return false;
        }
    }

    template <typename S, typename U> bool PutInteger(const std::string& in_text)
    {
        return m_isUnsigned ? Put<U>(std::strtoull(in_text.c_str(), nullptr, 10))
                            : Put<S>(std::strtoll(in_text.c_str(), nullptr, 10));
    }

    korva_int16 m_sqlType = SQL_UNKNOWN_TYPE;
    korva_uint32 m_length = 0;
    korva_int16 m_precision = 0;
    korva_int16 m_scale = 0;
    Korva::DSI::DSIParameterType m_parameterType = Korva::DSI::DSI_PARAM_INPUT;
    Korva::Support::EncodingType m_encoding = Korva::Support::ENC_UTF8;
    bool m_isUnsigned = false;
    bool m_isNull = false;
    std::vector<unsigned char> m_bytes;
};

// Keeps the parameters registered, in number order.
class TranslationParameterManager : public Korva::DSI::IParameterManager
{
public:
    Korva::DSI::IParameterSource* RegisterParameter(korva_uint16 in_number) override
    {
        if (m_parameters.size() < in_number)
        {
            m_parameters.resize(in_number);
        }
        std::unique_ptr<TranslationParameter>& parameter = m_parameters[in_number - 1];
        parameter.reset(new TranslationParameter());
        parameter->m_number = in_number;
        return parameter.get();
    }

    std::vector<std::unique_ptr<TranslationParameter>> m_parameters;
};

// What a statement became: its road, the refusal that sent it native, the prepare-time text and
// per parameter set its text or the key of its refusal.
struct Translation
{
    CaseRoad m_road = CASE_TRANSLATED;
    std::string m_errorKey;
    // On the native road: the key of the error that stops the text before it is sent.
    std::string m_nativeErrorKey;
    std::string m_text;
    std::vector<std::pair<std::string, std::string>> m_setTexts;
    // The SQL types the parameters were registered with, in number order.
    std::vector<korva_int16> m_parameterTypes;
};

inline std::string TranslationErrorKey(const Korva::Support::ErrorException& in_error)
{
    return in_error.GetMessageKeyOrText().GetAsUTF8();
}

// A translation world: type singletons, a statement chain whose connection has the Zevo
// connection's properties, the declared tables, and a metadata cache for the generator.
class TranslationWorld
{
public:
    TranslationWorld()
    {
        CopyZevoConnectionProperties();
        m_client.m_schemas = {"default"};
        // A server that knows every type the layer asks about.
        m_settings.m_zevoTypeNames = {Korva::Dravo::ZEVO_TYPE_NAME_TIMESTAMP,
                                      Korva::Dravo::ZEVO_TYPE_NAME_BINARY,
                                      Korva::Dravo::ZEVO_TYPE_NAME_DECIMAL};
    }

    void SetTables(const std::vector<CaseTable>& in_tables) { m_engine.SetTables(in_tables); }

    // Parse, build and generate, then each parameter set (one value per marker).
    Translation Translate(const std::string& in_sql, const std::vector<std::vector<CaseValue>>& in_sets = {})
    {
        Translation translation;
        m_engine.ForgetColumns();
        AutoPtr<Korva::SQLEngine::AEStatement> statement;
        AutoPtr<Korva::Dravo::DravoSQLizer> sqlizer;
        try
        {
            std::unique_ptr<Korva::SQLEngine::PSRootParseNode> tree(
                Korva::SQLEngine::PSParser::Parse(&m_chain.m_connection, TranslationText(in_sql), false));
            Korva::SQLEngine::DSIExtDataEngineContext* context = m_engine.StartContext();
            statement = Korva::SQLEngine::AEAetBuilder::Build(tree->GetRootNode(), &m_engine);
            for (const SharedPtr<Korva::SQLEngine::AEParameter>& parameter :
                 context->GetNonDefaultParameters())
            {
                parameter->GetMetadata();
            }
            const Korva::SQLEngine::AENodeType type = statement->GetNodeType();
            if ((Korva::SQLEngine::AE_NT_CREATE_TABLE == type) || (Korva::SQLEngine::AE_NT_INSERT == type) ||
                (Korva::SQLEngine::AE_NT_DROP_TABLE == type))
            {
                translation.m_road = CASE_ENGINE;
                return translation;
            }
            // The generator reads the tree the statement was built from, as the data engine hands it on.
            AutoPtr<Korva::SQLEngine::PSRootParseNode> parseTree(tree.release());
            sqlizer = new Korva::Dravo::DravoSQLizer(statement.Get(), parseTree, &m_log, m_cache);
            sqlizer->Generate(translation.m_text);
            if (sqlizer->IsSysEnvTableQuery())
            {
                translation.m_road = CASE_ENGINE;
                translation.m_text.clear();
                return translation;
            }
        }
        catch (const Korva::Support::ErrorException& e)
        {
            translation.m_road = CASE_NATIVE;
            translation.m_errorKey = TranslationErrorKey(e);
            // The text the data engine sends instead, SQL_ATTR_NOSCAN off (its markers not needed here).
            try
            {
                std::vector<korva_uint16> markerNumbers;
                const std::string text = Korva::Dravo::DravoFallbackText::WriteQuotedNames(
                    Korva::Dravo::DravoFallbackText::WriteTopAsLimit(
                        Korva::Dravo::DravoEscapeRewriter::Rewrite(
                            Korva::Dravo::DravoDataEngine::RemoveCatalogQualifier(in_sql)),
                        markerNumbers));
                std::vector<size_t> markers;
                translation.m_text = Korva::Dravo::DravoEscapeRewriter::WriteStringLiterals(text, markers);
            }
            catch (const Korva::Support::ErrorException& fallbackError)
            {
                translation.m_nativeErrorKey = TranslationErrorKey(fallbackError);
            }
            return translation;
        }

        TranslationParameterManager manager;
        Korva::Dravo::DravoQueryExecutor::RegisterParameters(
            m_engine.GetContext()->GetNonDefaultParameters(), &manager,
            static_cast<korva_uint32>(m_settings.m_defaultStringColumnLength));
        for (const std::unique_ptr<TranslationParameter>& parameter : manager.m_parameters)
        {
            translation.m_parameterTypes.push_back(parameter ? parameter->GetSqlType() : SQL_UNKNOWN_TYPE);
        }
        for (const std::vector<CaseValue>& set : in_sets)
        {
            std::vector<Korva::DSI::IParameterSource*> sources;
            std::string problem;
            if (set.size() != manager.m_parameters.size())
            {
                problem = "the set has " + std::to_string(set.size()) + " values for " +
                          std::to_string(manager.m_parameters.size()) + " parameters";
            }
            for (size_t i = 0; problem.empty() && (i < set.size()); ++i)
            {
                if (!manager.m_parameters[i] || !manager.m_parameters[i]->SetValue(set[i]))
                {
                    problem = "value " + std::to_string(i + 1) + " does not fit its parameter";
                }
                sources.push_back(manager.m_parameters[i].get());
            }
            if (!problem.empty())
            {
                translation.m_setTexts.emplace_back("", "bed: " + problem);
                continue;
            }
            std::string text;
            try
            {
                if (&set == &in_sets.front())
                {
                    // As an execution does with its first set.
                    Korva::Dravo::DravoResultTyping::TypeMarkersByBinding(
                        m_engine.GetContext()->GetNonDefaultParameters(), sources, m_engine.GetContext());
                }
                sqlizer->SetParamSources(&sources);
                sqlizer->Generate(text);
                translation.m_setTexts.emplace_back(text, "");
            }
            catch (const Korva::Support::ErrorException& e)
            {
                translation.m_setTexts.emplace_back("", TranslationErrorKey(e));
            }
        }
        return translation;
    }

private:
    // The parser and the builder read the connection's limits, quote character and catalog
    // support: those of a Zevo connection, which exist before it connects.
    void CopyZevoConnectionProperties()
    {
        korva_uint32 instanceId = 0;
        std::unique_ptr<Korva::DSI::IDriver> driver(Korva::DSI::DSIDriverFactory(instanceId));
        Korva::DSI::IDriver* previous = Korva::DSI::DSIDriverSingleton::GetDSIDriver();
        Korva::DSI::DSIDriverSingleton::SetInstance(driver.get(), instanceId);
        {
            std::unique_ptr<Korva::DSI::IEnvironment> environment(driver->CreateEnvironment());
            std::unique_ptr<Korva::DSI::IConnection> connection(environment->CreateConnection());
            Korva::DSI::DSIConnPropertyKeyValueMap properties;
            connection->ClonePropertyMap(properties);
            for (auto& property : properties)
            {
                m_chain.m_connection.SetProperty(property.first, property.second);
            }
        }
        Korva::DSI::DSIDriverSingleton::SetInstance(previous, instanceId);
    }

    Korva::EngineTest::TypedDataWorld m_world;
    Korva::EngineTest::Chain m_chain;
    Korva::Dravo::DravoSettings m_settings;
    TranslationEngine m_engine{&m_chain.m_statement, m_settings};
    QuietLogger m_log;
    FakeZevoClient m_client;
    Korva::Dravo::DravoMetadataCache m_cache{m_client};
};
} // namespace TranslationBed

#endif
