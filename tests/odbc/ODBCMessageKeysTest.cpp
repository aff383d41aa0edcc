// The message file of the ODBC, DSI and support layers against their sources: every key that a raise
// or a warning of these layers names has a text in the package of the component it is raised under
// (ODBC 1, DSI 2, support 3, all in ODBCMessages.xml), and where the site passes its parameters as a
// list the text takes that many. A key without a text reaches the user as "Error message not found".
//
// The walk knows the raise forms of these layers (the exception classes, ErrorException, PostWarning,
// LoadMessage): where each names its component, its key and its parameters. A key is a literal, a
// constant defined with its text, an error kind of the support table (SI_ERR_...), or a local set
// from those; where it is a parameter of the function around the site, that function is a helper and
// its callers name the key (and the component or the parameters, when those are parameters too). A
// site it cannot follow fails the test, so that a new form is taught to it rather than skipped; an
// exception class of these layers that the walk does not know fails it too.
#include "tests/support/MessageKeySources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace MessageKeySources;

// Where a raise form names its component, key and parameters.
struct RaiseForm
{
    const char* m_name;
    // The package, or 0 when the argument at m_componentArg names it.
    int m_component;
    int m_componentArg;
    // The key's argument; -1: the first, or the second when a state leads.
    int m_keyArg;
    // How many arguments follow the key in the overload that takes parameters (just after the key);
    // -1 when no overload does or the count is not told by position.
    int m_afterKeyWithParams;
};

const RaiseForm RAISE_FORMS[] = {
    {"ErrorException", 0, 1, 2, 3},
    {"PostWarning", 0, 1, 2, 3},
    {"LoadMessage", 0, 2, 1, -1},
    {"ODBCInternalException", 1, 0, 0, 1},
    {"NoDataException", 1, 0, 0, 1},
    {"InvalidTypeException", 1, 0, 0, 1},
    {"InvalidSQLTypeException", 1, 0, 0, 1},
    {"InvalidCTypeException", 1, 0, 0, 1},
    {"DataWarningOrError", 1, 0, 2, -1},
    {"DSIException", 2, 0, -1, 3},
    {"BadColumnException", 2, 0, -1, 3},
    {"BadDefaultParamException", 2, 0, -1, 3},
    {"CallbackException", 0, 0, 1, 3},
    {"BadStateException", 0, 0, 1, 3},
    {"ReadFromOutputParamException", 0, 0, 1, 3},
    {"WriteToDefaultParamException", 0, 0, 1, 3},
    {"WriteToInputParamException", 0, 0, 1, 3},
    {"FixedStateException", 0, 0, 1, 1},
    {"NoDataInputParamException", 0, 0, 1, 1},
    {"InvalidCatalogException", 0, 0, 1, 1},
    {"InvalidSchemaException", 0, 0, 1, 1},
    {"OperationCanceledException", 0, 0, 1, 1},
    // A support error (SupportError(SI_ERR_...)) under the support component, or, with four
    // arguments, (state, component, error or key, parameters).
    {"SupportException", 3, 0, 0, 1},
    {"InvalidArgumentException", 3, 0, 0, 1},
    {"InvalidOperationException", 3, 0, 0, 1},
    {"BadTypeMetadataException", 3, 0, 0, 1},
    {"BadPrecisionException", 3, 0, 0, 1},
    {"BadScaleException", 3, 0, 0, 1},
    {"InvalidTypeConversionException", 3, 0, 0, 1},
    {"ProductException", 3, 0, 0, 1},
    {"NumberConversionException", 3, 0, 0, 1},
    {"NumberConversionInvalidDataException", 3, 0, 0, 1},
    {"NumberConversionOutOfRangeException", 3, 0, 0, 1},
    {"StartupInitException", 3, 0, 0, 1},
    {"ThreadInterruptException", 3, 0, 0, 1},
    // A converter's result, raised or posted later under its component by ConversionUtilities.
    {"ConversionResult", 3, 0, 0, -1},
};

const char* const LAYERS[] = {"odbc", "dsi", "support"};

struct KeyRaise
{
    std::string m_site;
    int m_component;
    std::string m_key;
    // -1 when the site does not tell the count.
    int m_params;
};

// What an expression of a raise site comes to.
struct Resolved
{
    enum Kind
    {
        VALUES,    // m_values hold the keys, the component or the count
        PARAMETER, // the function's parameter m_index
        PASSED_ON, // a caught error raised again: its own raise site was checked
        UNKNOWN
    };
    Kind m_kind;
    std::vector<std::string> m_values;
    size_t m_index;
};

struct SourceFile
{
    std::string m_path;
    std::string m_text;
};

std::string Trim(const std::string& in_text)
{
    const size_t first = in_text.find_first_not_of(" \t\n");
    return (std::string::npos == first)
               ? std::string()
               : in_text.substr(first, in_text.find_last_not_of(" \t\n") + 1 - first);
}

// The lines of in_text that hold in_needle: regular expressions run over those only, as a search
// of every offset of every file is slow.
std::string LinesWith(const std::string& in_text, const std::string& in_needle)
{
    std::string lines;
    for (size_t at = in_text.find(in_needle); std::string::npos != at; at = in_text.find(in_needle, at + 1))
    {
        const size_t start = in_text.rfind('\n', at) + 1;
        const size_t end = std::min(in_text.find('\n', at), in_text.size());
        lines += in_text.substr(start, end - start) + "\n";
        at = end;
    }
    return lines;
}

bool IsIdentifier(const std::string& in_text)
{
    return !in_text.empty() && !std::isdigit(static_cast<unsigned char>(in_text[0])) &&
           std::all_of(in_text.begin(), in_text.end(), IsWordCharacter);
}

// An argument that declares a parameter ("const korva_wstring& in_key"): the list is a declaration.
bool IsDeclaredParameter(const std::string& in_argument)
{
    static const std::regex declared(
        "^(?:const\\s+)?(?:[A-Za-z_]\\w*::)*[A-Za-z_]\\w*(?:<[^()]*>)?"
        "(?:\\s+const)?(?:\\s*[&*]+\\s*(?:[A-Za-z_]\\w*)?|\\s+[A-Za-z_]\\w*)(?:\\[\\])?(?:\\s*=.*)?$");
    return (std::string::npos == in_argument.find("new ")) &&
           (std::string::npos == in_argument.find("return ")) && std::regex_match(in_argument, declared);
}

class ODBCMessageKeysWalker
{
public:
    void Walk()
    {
        const std::filesystem::path root(ZEVO_SOURCE_DIR);
        for (const char* layer : LAYERS)
        {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layer))
            {
                const std::string extension = entry.path().extension().string();
                if (entry.is_regular_file() && ((".cpp" == extension) || (".h" == extension)))
                {
                    m_files.push_back({entry.path().lexically_relative(root).string(),
                                       WithoutComments(ReadMessageKeysFile(entry.path()))});
                }
            }
        }
        ReadSupportErrorTable();
        ReadConstants();
        ReadKindFields();
        FindExceptionClasses();
        for (size_t f = 0; f < m_files.size(); ++f)
        {
            // The classes' own definitions pass their constructors' keys on: the forms stand for them.
            const std::string stem = std::filesystem::path(m_files[f].m_path).stem().string();
            if (m_exceptionClasses.count(stem) || ("ErrorException" == stem))
            {
                continue;
            }
            for (const RaiseForm& form : RAISE_FORMS)
            {
                FindFormSites(f, form);
            }
        }
    }

    std::vector<KeyRaise> m_raises;
    std::vector<std::string> m_unfollowed;
    // Kind (SI_ERR_...) to its key, from the support table.
    std::map<std::string, std::string> m_supportKeys;
    // Classes of these layers derived from ErrorException.
    std::set<std::string> m_exceptionClasses;

private:
    struct Call
    {
        size_t m_offset;
        size_t m_open;
        std::vector<std::string> m_arguments;
    };

    // Each call of in_name in the file ("Name(" or "Name variable("), declarations left out.
    std::vector<Call> CallsIn(const std::string& in_text, const std::string& in_name)
    {
        std::vector<Call> calls;
        for (size_t at = in_text.find(in_name); std::string::npos != at; at = in_text.find(in_name, at + 1))
        {
            if (((0 < at) && (IsWordCharacter(in_text[at - 1]) || ('~' == in_text[at - 1]))) ||
                ((at + in_name.size() < in_text.size()) && IsWordCharacter(in_text[at + in_name.size()])))
            {
                continue;
            }
            size_t open = in_text.find_first_not_of(" \t\n", at + in_name.size());
            const bool isNamed = (std::string::npos != open) && IsWordCharacter(in_text[open]);
            if (isNamed)
            {
                // "ErrorException error(...)": a named object built in place.
                while ((open < in_text.size()) && IsWordCharacter(in_text[open]))
                {
                    ++open;
                }
                open = in_text.find_first_not_of(" \t\n", open);
            }
            if ((std::string::npos == open) || ('(' != in_text[open]))
            {
                continue;
            }
            const size_t close = PastClosing(in_text, open);
            if (std::string::npos == close)
            {
                continue;
            }
            Call call{at, open, TopLevelItems(in_text.substr(open + 1, close - open - 2))};
            bool isDeclaration = false;
            for (const std::string& argument : call.m_arguments)
            {
                isDeclaration = isDeclaration || IsDeclaredParameter(argument);
            }
            const size_t after = in_text.find_first_not_of(" \t\n", close);
            if (call.m_arguments.empty() &&
                (isNamed ||
                 ((std::string::npos != after) &&
                  (('{' == in_text[after]) || (':' == in_text[after]) || (';' == in_text[after])))))
            {
                isDeclaration = true;
            }
            if (!isDeclaration)
            {
                calls.push_back(call);
            }
        }
        return calls;
    }

    void FindFormSites(size_t in_file, const RaiseForm& in_form)
    {
        const std::string& text = m_files[in_file].m_text;
        for (const Call& call : CallsIn(text, in_form.m_name))
        {
            const std::vector<std::string>& arguments = call.m_arguments;
            const std::string site = Site(in_file, call.m_offset);
            if (arguments.empty())
            {
                m_unfollowed.push_back(site + ": " + in_form.m_name + " without arguments");
                continue;
            }
            const std::string first = Unqualified(arguments[0]);
            if (("true" == first) || ("false" == first) || ("in_isPreformatted" == first))
            {
                continue; // a finished text, no key
            }
            if (("PostWarning" == std::string(in_form.m_name)) && (arguments.size() < 5))
            {
                continue; // PostWarning(exception, state) or a converter's result: raised at their own sites
            }
            if (("ErrorException" == std::string(in_form.m_name)) && (1 == arguments.size()))
            {
                continue; // a copy
            }
            if (("LoadMessage" == std::string(in_form.m_name)) && (arguments.size() <= 2))
            {
                continue; // error.LoadMessage(source, locale): the error's own key
            }
            if ((0 == in_form.m_component) &&
                (arguments.size() <= static_cast<size_t>(in_form.m_componentArg)))
            {
                m_unfollowed.push_back(site + ": " + in_form.m_name + " with too few arguments");
                continue;
            }
            const EnclosingFunctionInfo function = Enclosing(in_file, call.m_offset);
            if (IsFormName(function.m_name))
            {
                continue; // a form passing its own key on (a listener's overloads)
            }
            std::string component;
            size_t keyArg;
            size_t afterKey = std::string::npos;
            const bool isSupportForm = (3 == in_form.m_component) && (0 == in_form.m_keyArg);
            if (isSupportForm && (4 == arguments.size()))
            {
                component = arguments[1];
                keyArg = 2;
                afterKey = 1;
            }
            else
            {
                component = (0 == in_form.m_component) ? arguments[in_form.m_componentArg]
                                                       : std::to_string(in_form.m_component);
                keyArg = (0 <= in_form.m_keyArg) ? static_cast<size_t>(in_form.m_keyArg)
                                                 : (StateLeads(arguments[0]) ? 1 : 0);
                afterKey = (0 <= in_form.m_afterKeyWithParams)
                               ? static_cast<size_t>(in_form.m_afterKeyWithParams)
                               : std::string::npos;
            }
            if (arguments.size() <= keyArg)
            {
                m_unfollowed.push_back(site + ": " + in_form.m_name + " with too few arguments");
                continue;
            }
            std::string parameters = "{}";
            if (std::string::npos == afterKey)
            {
                parameters = UNTOLD;
            }
            else if (arguments.size() == keyArg + 1 + afterKey)
            {
                parameters = arguments[keyArg + 1];
            }
            Raise(in_file, call.m_offset, site, component, arguments[keyArg], parameters, 0);
        }
    }

    // One raise site, or a call of a helper with the helper's expressions substituted.
    void Raise(size_t in_file, size_t in_offset, const std::string& in_site, const std::string& in_component,
               const std::string& in_key, const std::string& in_parameters, int in_depth)
    {
        if (10 < in_depth)
        {
            m_unfollowed.push_back(in_site + ": helpers nested too deep");
            return;
        }
        const Resolved component = ResolveComponent(in_file, in_offset, in_component);
        const Resolved key = ResolveKey(in_file, in_offset, in_key);
        const Resolved parameters = ResolveParameterCount(in_file, in_offset, in_parameters);
        if ((Resolved::PASSED_ON == key.m_kind) &&
            ((Resolved::PASSED_ON == component.m_kind) || (Resolved::VALUES == component.m_kind)))
        {
            return;
        }
        if ((Resolved::UNKNOWN == component.m_kind) || (Resolved::PASSED_ON == component.m_kind))
        {
            m_unfollowed.push_back(in_site + ": component " + in_component);
            return;
        }
        if ((Resolved::UNKNOWN == key.m_kind) || (Resolved::PASSED_ON == key.m_kind))
        {
            m_unfollowed.push_back(in_site + ": key " + in_key);
            return;
        }
        if ((Resolved::PARAMETER == component.m_kind) || (Resolved::PARAMETER == key.m_kind) ||
            (Resolved::PARAMETER == parameters.m_kind))
        {
            // The function around the site raises what its callers give it.
            const EnclosingFunctionInfo function = Enclosing(in_file, in_offset);
            if (function.m_name.empty())
            {
                m_unfollowed.push_back(in_site + ": a parameter outside a function");
                return;
            }
            if (IsFormName(function.m_name))
            {
                return; // a form's own overloads: the form stands for them
            }
            const std::string helperKey = function.m_name + "|" + Describe(component) + "|" + Describe(key) +
                                          "|" + Describe(parameters);
            if (!m_helpersDone.insert(helperKey).second)
            {
                return;
            }
            size_t callers = 0;
            for (size_t f = 0; f < m_files.size(); ++f)
            {
                if (function.m_isLambda && (f != in_file))
                {
                    continue;
                }
                for (const Call& call : CallsIn(m_files[f].m_text, function.m_name))
                {
                    const std::string site = Site(f, call.m_offset);
                    const std::string callerComponent = Substitute(component, call.m_arguments, COMPONENT);
                    const std::string callerKey = Substitute(key, call.m_arguments, KEY);
                    const std::string callerParameters = Substitute(parameters, call.m_arguments, COUNT);
                    if (callerComponent.empty() || callerKey.empty() || callerParameters.empty())
                    {
                        continue; // another overload, or another function of the name
                    }
                    ++callers;
                    Raise(f, call.m_offset, site, callerComponent, callerKey, callerParameters, in_depth + 1);
                }
            }
            if (0 == callers)
            {
                m_unfollowed.push_back(in_site + ": no caller of " + function.m_name + " names the key");
            }
            return;
        }
        const int component_id = std::stoi(component.m_values[0]);
        const int count = (Resolved::VALUES == parameters.m_kind) ? std::stoi(parameters.m_values[0]) : -1;
        for (const std::string& name : key.m_values)
        {
            m_raises.push_back({in_site, component_id, name, count});
        }
    }

    // The expression a caller gives for a resolved part: the argument, or the values written out.
    enum Part
    {
        COMPONENT,
        KEY,
        COUNT
    };

    static std::string Substitute(const Resolved& in_resolved, const std::vector<std::string>& in_arguments,
                                  Part in_part)
    {
        if (Resolved::PARAMETER == in_resolved.m_kind)
        {
            return (in_resolved.m_index < in_arguments.size()) ? in_arguments[in_resolved.m_index]
                                                               : std::string();
        }
        if (Resolved::UNKNOWN == in_resolved.m_kind)
        {
            return UNTOLD;
        }
        if (COUNT == in_part)
        {
            return "{" +
                   std::string(static_cast<size_t>(std::max(0, std::stoi(in_resolved.m_values[0]) - 1)),
                               ',') +
                   ((0 < std::stoi(in_resolved.m_values[0])) ? "x}" : "}");
        }
        std::string written;
        for (const std::string& value : in_resolved.m_values)
        {
            written += (written.empty() ? "" : " : ") + ((KEY == in_part) ? ("\"" + value + "\"") : value);
        }
        return written;
    }

    static std::string Describe(const Resolved& in_resolved)
    {
        return std::to_string(in_resolved.m_kind) + ":" + std::to_string(in_resolved.m_index) + ":" +
               Substitute(in_resolved, {}, KEY);
    }

    Resolved ResolveComponent(size_t in_file, size_t in_offset, const std::string& in_expression)
    {
        const std::string expression = Unqualified(Trim(in_expression));
        if (!expression.empty() && (std::string::npos == expression.find_first_not_of("0123456789")))
        {
            return {Resolved::VALUES, {expression}, 0};
        }
        if (std::string::npos != expression.find("GetComponentId()"))
        {
            return {Resolved::PASSED_ON, {}, 0};
        }
        if (IsIdentifier(expression))
        {
            const auto local = m_componentConstants.find(m_files[in_file].m_path + "|" + expression);
            if (m_componentConstants.end() != local)
            {
                return {Resolved::VALUES, {local->second}, 0};
            }
            const auto global = m_componentConstants.find(expression);
            if (m_componentConstants.end() != global)
            {
                return {Resolved::VALUES, {global->second}, 0};
            }
            return ParameterOrUnknown(in_file, in_offset, expression);
        }
        return {Resolved::UNKNOWN, {}, 0};
    }

    Resolved ResolveKey(size_t in_file, size_t in_offset, const std::string& in_expression)
    {
        std::string expression = Trim(in_expression);
        std::vector<std::string> keys = KeysWritten(expression);
        if (!keys.empty())
        {
            return {Resolved::VALUES, keys, 0};
        }
        // Unwrap korva_wstring(x), SupportError(x, ...) and x.GetMsgKey() down to x.
        static const std::regex wrapped("^(?:[A-Za-z_]\\w*::)*(?:korva_wstring|SupportError)\\s*\\((.*)\\)$");
        std::smatch match;
        while (std::regex_match(expression, match, wrapped))
        {
            const std::vector<std::string> items = TopLevelItems(match[1].str());
            expression = items.empty() ? std::string() : items[0];
        }
        if ((std::string::npos != expression.find("GetMessageKeyOrText()")) ||
            (std::string::npos != expression.find("GetMessageKey()")))
        {
            return {Resolved::PASSED_ON, {}, 0};
        }
        static const std::regex field("\\.\\s*(m_\\w+)$");
        if (std::regex_search(expression, match, field) && m_kindFields.count(match[1].str()))
        {
            // A kind held by a field of constant descriptions: each kind they are written with.
            return {Resolved::VALUES, m_kindFields[match[1].str()], 0};
        }
        static const std::regex member("^([A-Za-z_]\\w*)\\s*\\.\\s*GetMsgKey\\(\\)$");
        const bool isMember = std::regex_match(expression, match, member);
        if (isMember)
        {
            expression = match[1].str();
        }
        expression = Unqualified(expression);
        if (!IsIdentifier(expression))
        {
            return {Resolved::UNKNOWN, {}, 0};
        }
        const auto local = m_keyConstants.find(m_files[in_file].m_path + "|" + expression);
        if (m_keyConstants.end() != local)
        {
            return {Resolved::VALUES, {local->second}, 0};
        }
        const auto global = m_keyConstants.find(expression);
        if (m_keyConstants.end() != global)
        {
            return {Resolved::VALUES, {global->second}, 0};
        }
        const Resolved parameter = ParameterOrUnknown(in_file, in_offset, expression);
        if (Resolved::PARAMETER == parameter.m_kind)
        {
            return parameter;
        }
        // A local set from keys or kinds before the site.
        const EnclosingFunctionInfo function = Enclosing(in_file, in_offset);
        const std::string body =
            m_files[in_file].m_text.substr(function.m_start, in_offset - function.m_start);
        const std::regex assigned("\\b" + expression + "\\s*(?:=|\\(|\\{)([^;]*);");
        for (std::sregex_iterator it(body.begin(), body.end(), assigned), end; it != end; ++it)
        {
            for (const std::string& key : KeysWritten((*it)[1].str()))
            {
                keys.push_back(key);
            }
        }
        if (!keys.empty())
        {
            return {Resolved::VALUES, keys, 0};
        }
        // A local built from a parameter of the function.
        const std::regex built("\\b" + expression + "\\b[^;]*\\b(in_\\w+)");
        std::smatch from;
        if (std::regex_search(body, from, built))
        {
            const Resolved source = ParameterOrUnknown(in_file, in_offset, from[1].str());
            if (Resolved::PARAMETER == source.m_kind)
            {
                return source;
            }
        }
        // A caught error's key raised again.
        return isMember ? Resolved{Resolved::PASSED_ON, {}, 0} : Resolved{Resolved::UNKNOWN, {}, 0};
    }

    // The keys an expression writes: its literals that are words, and the keys of its SI_ERR_ kinds.
    std::vector<std::string> KeysWritten(const std::string& in_expression)
    {
        std::vector<std::string> keys;
        static const std::regex literal("L?\"(\\w+)\"");
        static const std::regex kind("\\bSI_ERR_[A-Z0-9_]+");
        for (std::sregex_iterator it(in_expression.begin(), in_expression.end(), literal), end; it != end;
             ++it)
        {
            keys.push_back((*it)[1].str());
        }
        for (std::sregex_iterator it(in_expression.begin(), in_expression.end(), kind), end; it != end; ++it)
        {
            const auto found = m_supportKeys.find((*it)[0].str());
            keys.push_back((m_supportKeys.end() == found) ? ("<unknown kind " + (*it)[0].str() + ">")
                                                          : found->second);
        }
        return keys;
    }

    // The count of parameters an expression passes.
    Resolved ResolveParameterCount(size_t in_file, size_t in_offset, const std::string& in_expression)
    {
        const std::string expression = Trim(in_expression);
        if (UNTOLD == expression)
        {
            return {Resolved::UNKNOWN, {}, 0};
        }
        static const std::regex braced("^(?:std::vector<[^{}()]*>\\s*)?\\{(.*)\\}$");
        static const std::regex empty("^(?:std::vector<[^{}()]*>\\s*)?\\(\\s*\\)$");
        std::smatch match;
        if (std::regex_match(expression, match, braced))
        {
            return {Resolved::VALUES, {std::to_string(TopLevelItems(match[1].str()).size())}, 0};
        }
        if (std::regex_match(expression, empty))
        {
            return {Resolved::VALUES, {"0"}, 0};
        }
        if (!IsIdentifier(expression))
        {
            return {Resolved::UNKNOWN, {}, 0};
        }
        const Resolved parameter = ParameterOrUnknown(in_file, in_offset, expression);
        if (Resolved::PARAMETER == parameter.m_kind)
        {
            return parameter;
        }
        // A vector of the function filled by a braced list or by push_back before the site.
        const EnclosingFunctionInfo function = Enclosing(in_file, in_offset);
        const std::string body =
            m_files[in_file].m_text.substr(function.m_start, in_offset - function.m_start);
        const std::regex initialised("\\b" + expression + "\\s*(?:=\\s*)?\\{([^;]*)\\}\\s*;");
        if (std::regex_search(body, match, initialised))
        {
            return {Resolved::VALUES, {std::to_string(TopLevelItems(match[1].str()).size())}, 0};
        }
        const std::regex declared("std::vector<[^;]*>\\s+" + expression + "\\s*;");
        size_t declaredAt = std::string::npos;
        for (std::sregex_iterator it(body.begin(), body.end(), declared), end; it != end; ++it)
        {
            declaredAt = static_cast<size_t>(it->position()); // the last vector of the name before the site
        }
        if (std::string::npos != declaredAt)
        {
            const std::string pushed = expression + ".push_back(";
            int count = 0;
            for (size_t at = body.find(pushed, declaredAt); std::string::npos != at;
                 at = body.find(pushed, at + 1))
            {
                ++count;
            }
            return {Resolved::VALUES, {std::to_string(count)}, 0};
        }
        return {Resolved::UNKNOWN, {}, 0};
    }

    struct EnclosingFunctionInfo
    {
        size_t m_start;
        std::string m_name;
        std::vector<std::string> m_parameters;
        bool m_isLambda;
    };

    // The innermost function or lambda around in_offset: the unmatched opening brace before it whose
    // head ends in a parameter list (blocks of if, for, while, switch, catch are passed over).
    EnclosingFunctionInfo Enclosing(size_t in_file, size_t in_offset)
    {
        static const std::set<std::string> blocks = {"if", "for", "while", "switch", "catch"};
        const std::string& text = m_files[in_file].m_text;
        size_t at = in_offset;
        while (0 < at)
        {
            int depth = 0;
            size_t brace = std::string::npos;
            while (0 < at)
            {
                const char c = text[--at];
                if ('}' == c)
                {
                    ++depth;
                }
                else if ('{' == c)
                {
                    if (0 == depth)
                    {
                        brace = at;
                        break;
                    }
                    --depth;
                }
            }
            if (std::string::npos == brace)
            {
                break;
            }
            size_t end = HeadEnd(text, brace);
            if ((std::string::npos == end) || (')' != text[end]))
            {
                continue; // a class, a namespace or a plain block
            }
            size_t open = OpeningOf(text, end);
            size_t before = (0 < open) ? text.find_last_not_of(" \t\n", open - 1) : std::string::npos;
            // A constructor's initializers stand between its parameters and its body.
            while ((std::string::npos != before) && IsWordCharacter(text[before]))
            {
                size_t word = before;
                while ((0 < word) && IsWordCharacter(text[word - 1]))
                {
                    --word;
                }
                const size_t separator =
                    (0 < word) ? text.find_last_not_of(" \t\n", word - 1) : std::string::npos;
                const bool isInitializer =
                    (std::string::npos != separator) &&
                    ((',' == text[separator]) ||
                     ((':' == text[separator]) && ((0 == separator) || (':' != text[separator - 1]))));
                if (!isInitializer)
                {
                    break;
                }
                const size_t previous = text.find_last_of(')', separator);
                if (std::string::npos == previous)
                {
                    break;
                }
                end = previous;
                open = OpeningOf(text, end);
                before = (0 < open) ? text.find_last_not_of(" \t\n", open - 1) : std::string::npos;
            }
            if (std::string::npos == before)
            {
                break;
            }
            EnclosingFunctionInfo info{brace, std::string(), {}, false};
            info.m_parameters = TopLevelItems(text.substr(open + 1, end - open - 1));
            if (']' == text[before])
            {
                // A lambda: named by the variable it is stored in, called in this file only.
                const size_t capture = text.rfind('[', before);
                const size_t equals = (0 < capture) ? text.find_last_not_of(" \t\n", capture - 1) : capture;
                if ((std::string::npos != equals) && ('=' == text[equals]))
                {
                    info.m_name = WordBefore(text, equals);
                }
                info.m_isLambda = true;
                return info;
            }
            info.m_name = WordBefore(text, before + 1);
            if (blocks.count(info.m_name))
            {
                continue;
            }
            return info;
        }
        return {0, std::string(), {}, false};
    }

    // The last character of a body's head (its parameter list's bracket), past const, override,
    // noexcept, mutable and a trailing return type.
    static size_t HeadEnd(const std::string& in_text, size_t in_brace)
    {
        size_t end = (0 < in_brace) ? in_text.find_last_not_of(" \t\n", in_brace - 1) : std::string::npos;
        while ((std::string::npos != end) && IsWordCharacter(in_text[end]))
        {
            const std::string word = WordBefore(in_text, end + 1);
            if (("const" != word) && ("override" != word) && ("noexcept" != word) && ("mutable" != word) &&
                ("final" != word))
            {
                return end;
            }
            if (end < word.size())
            {
                return std::string::npos;
            }
            end = in_text.find_last_not_of(" \t\n", end - word.size());
        }
        return end;
    }

    static size_t OpeningOf(const std::string& in_text, size_t in_close)
    {
        int depth = 0;
        for (size_t i = in_close + 1; 0 < i--;)
        {
            depth += (')' == in_text[i]) ? 1 : 0;
            if (('(' == in_text[i]) && (0 == --depth))
            {
                return i;
            }
        }
        return 0;
    }

    // The word that ends just before in_end.
    static std::string WordBefore(const std::string& in_text, size_t in_end)
    {
        size_t last = in_text.find_last_not_of(" \t\n", in_end - 1);
        if ((std::string::npos == last) || !IsWordCharacter(in_text[last]))
        {
            return std::string();
        }
        size_t first = last;
        while ((0 < first) && IsWordCharacter(in_text[first - 1]))
        {
            --first;
        }
        return in_text.substr(first, last + 1 - first);
    }

    Resolved ParameterOrUnknown(size_t in_file, size_t in_offset, const std::string& in_name)
    {
        const EnclosingFunctionInfo function = Enclosing(in_file, in_offset);
        for (size_t i = 0; i < function.m_parameters.size(); ++i)
        {
            std::string parameter = function.m_parameters[i];
            parameter = parameter.substr(0, parameter.find('='));
            parameter = Trim(parameter);
            if ((parameter.size() > in_name.size()) &&
                (0 == parameter.compare(parameter.size() - in_name.size(), in_name.size(), in_name)) &&
                !IsWordCharacter(parameter[parameter.size() - in_name.size() - 1]))
            {
                return {Resolved::PARAMETER, {}, i};
            }
        }
        return {Resolved::UNKNOWN, {}, 0};
    }

    static bool StateLeads(const std::string& in_argument)
    {
        const std::string argument = Unqualified(in_argument);
        return (0 == argument.rfind("DIAG_", 0)) || (0 == argument.rfind("in_state", 0));
    }

    static bool IsFormName(const std::string& in_name)
    {
        for (const RaiseForm& form : RAISE_FORMS)
        {
            if (in_name == form.m_name)
            {
                return true;
            }
        }
        return false;
    }

    static std::string Unqualified(const std::string& in_name)
    {
        std::string name = Trim(in_name);
        for (bool stripped = true; stripped;)
        {
            stripped = false;
            for (const char* space : {"Korva::", "ODBC::", "DSI::", "Support::"})
            {
                if (0 == name.rfind(space, 0))
                {
                    name.erase(0, std::string(space).size());
                    stripped = true;
                }
            }
        }
        return name;
    }

    std::string Site(size_t in_file, size_t in_offset) const
    {
        return m_files[in_file].m_path + ":" + std::to_string(LineOf(m_files[in_file].m_text, in_offset));
    }

    void ReadSupportErrorTable()
    {
        for (const SourceFile& file : m_files)
        {
            if ("support/SupportError.cpp" != file.m_path)
            {
                continue;
            }
            static const std::regex row(
                "\\{\\s*(SI_ERR_[A-Z0-9_]+)\\s*,\\s*DIAG_\\w+\\s*,\\s*\"(\\w+)\"\\s*\\}");
            const std::string rows = LinesWith(file.m_text, "SI_ERR_");
            for (std::sregex_iterator it(rows.begin(), rows.end(), row), end; it != end; ++it)
            {
                m_supportKeys[(*it)[1].str()] = (*it)[2].str();
            }
        }
    }

    // Key texts and component ids held by named constants: "korva_wstring NAME("Key")", "NAME = "Key"",
    // "korva_int32 NAME = 1". Each by file and, where no other file differs, by name alone.
    void ReadConstants()
    {
        static const std::regex key(
            "(?:\\bkorva_wstring\\s+|\\bchar\\s*\\*\\s*(?:const\\s+)?|\\bchar\\s+)"
            "([A-Za-z_]\\w*)(?:\\[\\])?\\s*(?:=\\s*|\\(\\s*|\\{\\s*)L?\"(\\w+)\"\\s*[)};]");
        static const std::regex component("\\bkorva_int32\\s+([A-Z][A-Z0-9_]+)\\s*=\\s*([0-9]+)\\s*;");
        for (const SourceFile& file : m_files)
        {
            const std::string quoted = LinesWith(file.m_text, "\"");
            for (std::sregex_iterator it(quoted.begin(), quoted.end(), key), end; it != end; ++it)
            {
                m_keyConstants[file.m_path + "|" + (*it)[1].str()] = (*it)[2].str();
                m_keyConstants.emplace((*it)[1].str(), (*it)[2].str());
            }
            const std::string numbers = LinesWith(file.m_text, "korva_int32");
            for (std::sregex_iterator it(numbers.begin(), numbers.end(), component), end; it != end; ++it)
            {
                m_componentConstants[file.m_path + "|" + (*it)[1].str()] = (*it)[2].str();
                m_componentConstants.emplace((*it)[1].str(), (*it)[2].str());
            }
        }
    }

    // Fields that hold a support kind ("SupportErrorType m_invalidKey;" of a struct), with the kinds that
    // the constants of that struct are written with.
    void ReadKindFields()
    {
        static const std::string FIELD = "SupportErrorType m_";
        for (const SourceFile& file : m_files)
        {
            for (size_t at = file.m_text.find(FIELD); std::string::npos != at;
                 at = file.m_text.find(FIELD, at + 1))
            {
                const size_t nameAt = at + FIELD.size() - 2;
                size_t nameEnd = nameAt;
                while ((nameEnd < file.m_text.size()) && IsWordCharacter(file.m_text[nameEnd]))
                {
                    ++nameEnd;
                }
                const size_t structAt = file.m_text.rfind("struct ", at);
                if (std::string::npos == structAt)
                {
                    continue;
                }
                const std::string name =
                    WordBefore(file.m_text, file.m_text.find_first_of("{:\n", structAt + 7));
                std::vector<std::string>& kinds = m_kindFields[file.m_text.substr(nameAt, nameEnd - nameAt)];
                const std::string constant = "const " + name + " ";
                for (const SourceFile& other : m_files)
                {
                    for (size_t c = other.m_text.find(constant); std::string::npos != c;
                         c = other.m_text.find(constant, c + 1))
                    {
                        const size_t open = other.m_text.find_first_of("{;(", c);
                        const size_t equals = other.m_text.find('=', c);
                        if ((std::string::npos == open) || ('{' != other.m_text[open]) || (equals > open))
                        {
                            continue; // a parameter or a declaration, not a constant written out
                        }
                        const std::string body =
                            other.m_text.substr(open, PastClosing(other.m_text, open) - open);
                        for (const std::string& key : KeysWritten(body))
                        {
                            kinds.push_back(key);
                        }
                    }
                }
            }
        }
    }

    // The classes of these layers that derive, at any depth, from ErrorException.
    void FindExceptionClasses()
    {
        static const std::regex derived("\\bclass\\s+([A-Za-z_]\\w*)\\s*(?:final\\s*)?:\\s*public\\s+(?:[A-"
                                        "Za-z_]\\w*::)*([A-Za-z_]\\w*)");
        std::map<std::string, std::string> bases;
        for (const SourceFile& file : m_files)
        {
            const std::string heads = LinesWith(file.m_text, "class ");
            for (std::sregex_iterator it(heads.begin(), heads.end(), derived), end; it != end; ++it)
            {
                bases[(*it)[1].str()] = (*it)[2].str();
            }
        }
        for (const auto& entry : bases)
        {
            std::string base = entry.second;
            for (int depth = 0; (depth < 10) && ("ErrorException" != base) && bases.count(base); ++depth)
            {
                base = bases[base];
            }
            if ("ErrorException" == base)
            {
                m_exceptionClasses.insert(entry.first);
            }
        }
    }

    static const std::string UNTOLD;

    std::vector<SourceFile> m_files;
    std::map<std::string, std::string> m_keyConstants;
    std::map<std::string, std::string> m_componentConstants;
    std::map<std::string, std::vector<std::string>> m_kindFields;
    std::set<std::string> m_helpersDone;
};

const std::string ODBCMessageKeysWalker::UNTOLD = "#untold";

// The walk is read-only once done: the tests share one.
const ODBCMessageKeysWalker& Walked()
{
    static const ODBCMessageKeysWalker walker = []
    {
        ODBCMessageKeysWalker walked;
        walked.Walk();
        return walked;
    }();
    return walker;
}

TEST(ODBCMessageKeysTest, EveryRaisedKeyHasATextTakingItsParameters)
{
    std::map<int, std::map<std::string, MessageKeysText>> packages;
    for (int package : {1, 2, 3})
    {
        packages[package] = MessageTextsOf("ODBCMessages.xml", package);
    }
    const ODBCMessageKeysWalker& walker = Walked();
    for (const std::string& site : walker.m_unfollowed)
    {
        ADD_FAILURE() << "a raise the walk cannot follow (teach it the form): " << site;
    }
    // A walk that finds nothing proves nothing.
    ASSERT_LT(300u, walker.m_raises.size());
    std::set<std::string> raised;
    for (const KeyRaise& raise : walker.m_raises)
    {
        raised.insert(std::to_string(raise.m_component) + ":" + raise.m_key);
        const auto package = packages.find(raise.m_component);
        if (packages.end() == package)
        {
            ADD_FAILURE() << raise.m_site << ": \"" << raise.m_key << "\" raised under component "
                          << raise.m_component << ", whose texts are not in this file";
            continue;
        }
        ExpectTextTakingParameters(package->second, raise.m_site, raise.m_key, raise.m_params,
                                   " in package " + std::to_string(raise.m_component));
    }
    // Raises of each form the walk claims to follow: a literal, a key constant, a constant of another
    // file, a support kind, a helper passing its key on, a DSI form, a forwarded component.
    for (const char* key :
         {"1:InvalidDescFieldIdent", "1:InvalidDiagIdent", "1:StrRightTruncWarn", "1:FeatureNotSupported",
          "3:InvalidTimestampValue", "3:InvalidArgument", "2:InvalidArgument", "2:DSIReqSettingNotFound",
          "1:InvalidParamRegistIndex", "2:InvalidCurrentCatalog", "1:ParamRegistNotPermit"})
    {
        EXPECT_EQ(1u, raised.count(key)) << "the walk missed a known raise of " << key;
    }
}

// Every exception class of these layers is a form the walk knows, so no raise goes unseen.
TEST(ODBCMessageKeysTest, EveryExceptionClassIsAKnownForm)
{
    const ODBCMessageKeysWalker& walker = Walked();
    EXPECT_LT(20u, walker.m_exceptionClasses.size());
    std::set<std::string> forms;
    for (const RaiseForm& form : RAISE_FORMS)
    {
        forms.insert(form.m_name);
    }
    for (const std::string& name : walker.m_exceptionClasses)
    {
        EXPECT_EQ(1u, forms.count(name)) << name << " raises keys in a form the walk does not know";
    }
}

// Each kind of the support table has a text: any layer may raise it through the support exceptions.
TEST(ODBCMessageKeysTest, EverySupportKindHasAText)
{
    const std::map<std::string, MessageKeysText> texts = MessageTextsOf("ODBCMessages.xml", 3);
    const ODBCMessageKeysWalker& walker = Walked();
    EXPECT_LT(40u, walker.m_supportKeys.size());
    for (const auto& kind : walker.m_supportKeys)
    {
        EXPECT_EQ(1u, texts.count(kind.second)) << kind.first << ": \"" << kind.second << "\" has no text";
    }
}

// Each text of the three packages fills exactly the placeholders its declared count promises.
TEST(ODBCMessageKeysTest, EveryTextHasConsistentPlaceholders)
{
    for (int package : {1, 2, 3})
    {
        ExpectPlaceholdersAsDeclared(MessageTextsOf("ODBCMessages.xml", package),
                                     std::to_string(package) + ":");
    }
}
} // namespace
