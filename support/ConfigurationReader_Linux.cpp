/*
 * Finds an ini file, reads it line by line and stores its key/value pairs by section. OpenIniFile
 * takes the first candidate path that opens, and ParseLine classifies each line. A pair belongs to
 * the last header seen, or to the empty section name above the first header. The single-section
 * overload runs the other one with a filter and takes the one map it needs from the result.
 */
#include "support/ConfigurationReader.h"

#include "support/AutoPtr.h"
#include "support/ErrorException.h"
#include "support/NumberConverter.h"
#include "support/ProductException.h"
#include "support/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace Korva::Support;

namespace
{
enum LineKind
{
    // Also the kind of a line that holds only blanks or a comment.
    LINE_EMPTY = 0,
    LINE_SECTION = 1,
    LINE_KEY_VALUE = 2
};

const char* const BLANKS = " \t\n\r\v\f";

void Trim(std::string& io_text)
{
    std::string::size_type first = io_text.find_first_not_of(BLANKS);
    // Empty or all-blank text has no first character to keep, and substr at npos would throw.
    if (std::string::npos == first)
    {
        io_text.clear();
        return;
    }
    std::string::size_type last = io_text.find_last_not_of(BLANKS);
    io_text = io_text.substr(first, last - first + 1);
}

void ToUpper(std::string& io_text)
{
    for (char& c : io_text)
    {
        // toupper is undefined for negative values other than EOF, and a byte above 0x7F may be
        // negative as a plain char.
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    }
}

// Classifies one line; throws std::exception for a line that is neither empty, a section
// header nor a key/value pair.
int ParseLine(std::string in_line, std::string& out_key, std::string& out_value)
{
    // A comment starts at the first '#' or ';', inside quotes too.
    std::string::size_type comment = in_line.find_first_of("#;");
    if (std::string::npos != comment)
    {
        in_line.erase(comment);
    }
    Trim(in_line);

    if (in_line.empty())
    {
        return LINE_EMPTY;
    }
    if (('[' == in_line.front()) && (']' == in_line.back()) && (2 <= in_line.size()))
    {
        // The name is not trimmed again, so "[ a ]" yields " a " with its blanks. "[]" yields the
        // empty name, the same as that of keys above the first header.
        out_key = in_line.substr(1, in_line.size() - 2);
        return LINE_SECTION;
    }

    // Only the first '=' separates: "a=b=c" gives key "a" and value "b=c". A line that starts with
    // '=' has no key and is refused.
    std::string::size_type equals = in_line.find('=');
    if ((std::string::npos == equals) || (0 == equals))
    {
        throw std::runtime_error("line is neither a section header nor a key/value pair");
    }
    out_key = in_line.substr(0, equals);
    out_value = in_line.substr(equals + 1);
    Trim(out_key);
    Trim(out_value);

    // A single quote character on its own is too short to be a quoted value and stays as text.
    if ((2 <= out_value.size()) && (('"' == out_value.front()) || ('\'' == out_value.front())))
    {
        // The closing quote must be the first repetition of the opening one.
        if (out_value.find(out_value.front(), 1) != out_value.size() - 1)
        {
            // Reached without a closing quote, and with text after it: in "a"b the second quote is
            // at index 2, but the last index is 3.
            throw std::runtime_error("unbalanced quotes");
        }
        // Trimming came before the quotes are removed, so blanks inside them survive.
        out_value = out_value.substr(1, out_value.size() - 2);
    }
    return LINE_KEY_VALUE;
}

// The most a configuration file may hold.
const korva_uint64 MAX_CONFIGURATION_FILE_BYTES = 1024 * 1024;

[[noreturn]] void ThrowParseError(const korva_wstring& in_fileName, korva_uint32 in_lineNumber)
{
    std::vector<korva_wstring> params;
    params.push_back(in_fileName);
    params.push_back(NumberConverter::ConvertUInt32ToWString(in_lineNumber));
    throw ProductException(korva_wstring("IniParseError"), params);
}

// Only a regular file is a configuration file: a folder, a FIFO or a device is passed over as a
// missing file is (the connect says so for the file KORVAINI names). O_NONBLOCK: a FIFO without a
// writer must not hold the open.
TextFile* TryOpen(const std::string& in_path)
{
    const int descriptor = open(in_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
    {
        return nullptr;
    }
    struct stat info;
    // Checks the descriptor already opened, not the path, so the file tested is the file that is
    // read.
    if (0 != fstat(descriptor, &info) || !S_ISREG(info.st_mode))
    {
        close(descriptor);
        return nullptr;
    }
    FILE* stream = fdopen(descriptor, "r");
    if (nullptr == stream)
    {
        // fdopen takes over the descriptor only when it succeeds.
        close(descriptor);
        return nullptr;
    }
    return new TextFile(korva_wstring(in_path), stream, true);
}

// The folder first, then the hidden file in the home folder, then /etc; null when none
// opens.
TextFile* OpenIniFile(const korva_wstring& in_folder, const korva_wstring& in_fileName)
{
    std::string fileName = in_fileName.GetAsPlatformString();
    const korva_wstring homeWord("$HOME");
    const korva_wstring etcWord("$ETC");

    bool tryHome = true;
    if (in_folder == etcWord)
    {
        tryHome = false;
    }
    else if (in_folder != homeWord)
    {
        // An empty folder leaves the bare file name, which open resolves against the working
        // directory.
        std::string path =
            (0 == in_folder.GetLength()) ? fileName : in_folder.GetAsPlatformString() + "/" + fileName;
        if (TextFile* file = TryOpen(path))
        {
            return file;
        }
    }

    if (tryHome)
    {
        const char* home = getenv("HOME");
        // With HOME=/home/u, app.ini is looked for as /home/u/.app.ini.
        std::string path = std::string((nullptr == home) ? "" : home) + "/." + fileName;
        if (TextFile* file = TryOpen(path))
        {
            return file;
        }
    }
    return TryOpen("/etc/" + fileName);
}
} // namespace

ConfigurationReader::ConfigurationReader(bool in_keepKeyCase) : m_keepKeyCase(in_keepKeyCase) {}

ConfigurationReader::~ConfigurationReader() {}

void ConfigurationReader::SplitFilePath(const std::string& in_path, korva_wstring& out_folder,
                                        korva_wstring& out_fileName)
{
    // "/opt/app/x.ini" splits into "/opt/app" and "x.ini"; the slash itself goes to neither part.
    const std::string::size_type slash = in_path.rfind('/');
    if (std::string::npos == slash)
    {
        out_folder = korva_wstring("");
        out_fileName = korva_wstring(in_path);
        return;
    }
    out_folder = korva_wstring(in_path.substr(0, slash));
    out_fileName = korva_wstring(in_path.substr(slash + 1));
}

void ConfigurationReader::LoadConfiguration(SectionConfigurationMap& io_sections,
                                            const korva_wstring& in_folder, const korva_wstring& in_fileName,
                                            const korva_wstring* in_section)
{
    bool hasFilter = (nullptr != in_section);
    std::string filter;
    if (hasFilter)
    {
        filter = in_section->GetAsPlatformString();
        // Headers are upper-cased as they are read and compared as plain strings, so the filter
        // needs the same form.
        ToUpper(filter);
    }

    // The AutoPtr deletes the TextFile on each way out, exceptions included.
    AutoPtr<TextFile> file(OpenIniFile(in_folder, in_fileName));
    if (file.IsNull())
    {
        return;
    }

    std::string section;
    korva_uint32 lineNumber = 0;
    try
    {
        std::string line;
        std::string key;
        std::string value;
        korva_uint64 bytesRead = 0;
        // The limit is what remains of the cap plus one, so a line that is too long can still push
        // the count over it. The unsigned subtraction cannot wrap, because a count above the cap
        // has already thrown.
        while (file->ReadLine(line, MAX_CONFIGURATION_FILE_BYTES - bytesRead + 1))
        {
            ++lineNumber;
            // An endless or huge file (a device, a log named by mistake) is refused at the cap
            // instead of being read into memory for ever.
            bytesRead += line.size() + 1;
            // Each line counts one more than its length, so a file of nothing but line breaks
            // reaches the cap too.
            if (bytesRead > MAX_CONFIGURATION_FILE_BYTES)
            {
                file->Close();
                throw ProductException(
                    korva_wstring("IniFileTooLarge"),
                    {file->GetName(), korva_wstring(std::to_string(MAX_CONFIGURATION_FILE_BYTES))});
            }
            switch (ParseLine(line, key, value))
            {
            case LINE_SECTION:
                ToUpper(key);
                section = key;
                break;
            case LINE_KEY_VALUE:
                // Lines of other sections are skipped only after parsing, so a malformed line
                // anywhere in the file still fails a filtered load.
                if (hasFilter && (section != filter))
                {
                    break;
                }
                if (!m_keepKeyCase)
                {
                    ToUpper(key);
                }
                // The section is created by its first stored key, so a header without keys leaves
                // no entry. A repeated header continues its section, and a repeated key replaces
                // the earlier value.
                io_sections[korva_wstring(section)][korva_wstring(key)] = Variant(value);
                break;
            default:
                break;
            }
        }
    }
    catch (ProductException& e)
    {
        // The size error has its own message and has closed the file already, so it passes
        // through; other product errors become a parse error.
        if (e.GetMessageKeyOrText() == korva_wstring("IniFileTooLarge"))
        {
            throw;
        }
        file->Close();
        ThrowParseError(in_fileName, lineNumber);
    }
    catch (std::exception&)
    {
        file->Close();
        ThrowParseError(in_fileName, lineNumber);
    }
    catch (ErrorException&)
    {
        file->Close();
        ThrowParseError(in_fileName, lineNumber);
    }
    file->Close();
}

void ConfigurationReader::LoadConfiguration(ConfigurationMap& out_keys, const korva_wstring& in_folder,
                                            const korva_wstring& in_fileName, const korva_wstring* in_section)
{
    std::string name;
    if (nullptr != in_section)
    {
        name = in_section->GetAsPlatformString();
        ToUpper(name);
    }
    // A null section gives the empty name here. The filter is passed on even then, because a null
    // pointer would make the other overload load every section.
    korva_wstring filter(name);

    SectionConfigurationMap sections;
    // Loading into a local map keeps out_keys untouched if this throws.
    LoadConfiguration(sections, in_folder, in_fileName, &filter);

    SectionConfigurationMap::iterator found = sections.find(filter);
    if (found == sections.end())
    {
        out_keys.clear();
    }
    else
    {
        // The swap avoids copying the keys; the old contents of out_keys go away with the local
        // map.
        out_keys.swap(found->second);
    }
}
