// Real clients through unixODBC against the test ZevoServer2's value tables: node's `odbc`, R's
// RODBC, Erlang's odbc and PHP's odbc each read a binary value of 70,000 bytes, longer than any
// buffer they start with, whole and without crashing (they size their next buffer by the length
// the driver tells). Each script runs with a time limit; a client that is not installed skips its
// test, naming what is missing.
#include "ShellCommand.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <fstream>
#include <string>

namespace
{
using ZevoDriverManager::ZevoDriverManagerFixture;

class ClientsDriverManagerTest : public ZevoDriverManagerFixture
{
protected:
    std::vector<std::string> ServerArguments() const override { return {"--value-tables"}; }

    std::string ConnectionString(const std::string& in_settings) const
    {
        return "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" +
               std::to_string(m_server.Port()) + ";UseNativeQuery=1;" + in_settings;
    }

    // Runs the script twice: with the default BinaryColumnLength (32767), which the clients size
    // their buffers by, so the values come cut (the clients' own reading of the cut) but the
    // client must not crash; and with it raised above the values' hexadecimal text (Erlang's
    // odbc reads binary as text), when every byte must come ("exact").
    void ExpectBothRuns(const std::string& in_program, const std::string& in_name, const std::string& in_text,
                        const std::string& in_expected, bool in_overReadsACutValue = false)
    {
        for (const char* mode : {"any", "exact"})
        {
            if (in_overReadsACutValue && (std::string("any") == mode) && ('\0' != ZEVO_SANITIZER_PRELOAD[0]))
            {
                // The client copies the whole length the indicator tells out of its smaller buffer:
                // its own over-read, which AddressSanitizer reports in its process.
                continue;
            }
            SCOPED_TRACE(mode);
            const ShellCommandRun run =
                RunScript(in_program, in_name, in_text,
                          (std::string("exact") == mode) ? "BinaryColumnLength=200000;" : "", mode);
            EXPECT_EQ(0, run.m_status) << run.m_output;
            EXPECT_NE(std::string::npos, run.m_output.find(in_expected)) << run.m_output;
        }
    }

    // Writes the script and runs "in_program script connection-string" with a time limit;
    // clients are not built with the sanitizers, so a sanitized driver needs their runtime first.
    ShellCommandRun RunScript(const std::string& in_program, const std::string& in_name,
                              const std::string& in_text, const std::string& in_settings,
                              const std::string& in_mode)
    {
        const std::string script = m_configuration->Folder() + "/" + in_name;
        std::ofstream(script) << in_text;
        return RunShellCommand(std::string(ZEVO_SANITIZER_PRELOAD) + " timeout 120 " + in_program + " " +
                               script + " '" + ConnectionString(in_settings) + "' " + in_mode + " 2>&1");
    }

    static bool IsInstalled(const std::string& in_check)
    {
        return 0 == RunShellCommand(in_check + " >/dev/null 2>&1").m_status;
    }
};

// Each script prints the lengths read, "read 40000 70000"; with "exact" it first checks that
// every byte is its offset modulo 256.
TEST_F(ClientsDriverManagerTest, NodeOdbcReadsALongBinaryValue)
{
    if (!IsInstalled("command -v node && command -v npm"))
    {
        GTEST_SKIP() << "node and npm are not installed";
    }
    // The package is installed once into the build folder, compiled against unixODBC's headers.
    const std::string folder = std::string(ZEVO_BINARY_DIR) + "/clients/node";
    if (!IsInstalled("test -f " + folder + "/node_modules/odbc/package.json && node -e \"require('" + folder +
                     "/node_modules/odbc')\""))
    {
        const ShellCommandRun install = RunShellCommand(
            "mkdir -p " + folder + " && cd " + folder +
            " && npm_config_build_from_source=true timeout 600 npm install --no-audit --no-fund "
            "--no-save --foreground-scripts odbc@2.6.0 2>&1");
        if (0 != install.m_status)
        {
            GTEST_SKIP() << "the npm package odbc could not be installed:\n" << install.m_output;
        }
    }
    ExpectBothRuns(
        "env NODE_PATH=" + folder + "/node_modules node", "blobs.js",
        "const odbc = require('odbc');\n"
        "(async () => {\n"
        "  const connection = await odbc.connect(process.argv[2]);\n"
        "  const rows = await connection.query('select blob_size, blob_value from blobs');\n"
        "  const sizes = [];\n"
        "  for (const row of rows) {\n"
        "    const bytes = Buffer.from(row.blob_value);\n"
        "    if (process.argv[3] === 'exact') {\n"
        "      if (bytes.length !== Number(row.blob_size)) throw new Error('length ' + bytes.length);\n"
        "      for (let i = 0; i < bytes.length; ++i) {\n"
        "        if (bytes[i] !== i % 256) throw new Error('byte ' + i + ' is ' + bytes[i]);\n"
        "      }\n"
        "    }\n"
        "    sizes.push(bytes.length);\n"
        "  }\n"
        "  await connection.close();\n"
        "  console.log('read ' + sizes.join(' '));\n"
        "})().catch((error) => { console.error(error); process.exit(1); });\n",
        "read ", true);
}

TEST_F(ClientsDriverManagerTest, RodbcReadsALongBinaryValue)
{
    if (!IsInstalled("command -v Rscript && Rscript -e 'library(RODBC)'"))
    {
        GTEST_SKIP() << "Rscript with the RODBC package (r-cran-rodbc) is not installed";
    }
    // RODBC reads a binary column as a list of raw vectors.
    ExpectBothRuns("Rscript", "blobs.R",
                   "library(RODBC)\n"
                   "arguments <- commandArgs(trailingOnly = TRUE)\n"
                   "connection <- odbcDriverConnect(arguments[1])\n"
                   "rows <- sqlQuery(connection, 'select blob_size, blob_value from blobs', errors = TRUE)\n"
                   "if (!is.data.frame(rows)) stop(paste(rows, collapse = ' '))\n"
                   "sizes <- c()\n"
                   "for (i in seq_len(nrow(rows))) {\n"
                   "  value <- rows$blob_value[[i]]\n"
                   "  if (arguments[2] == 'exact') {\n"
                   "    if (length(value) != rows$blob_size[i]) stop(paste('length', length(value)))\n"
                   "    wrong <- which(as.integer(value) != (seq_along(value) - 1) %% 256)\n"
                   "    if (length(wrong) > 0) stop(paste('byte', wrong[1] - 1, 'is', value[wrong[1]]))\n"
                   "  }\n"
                   "  sizes <- c(sizes, length(value))\n"
                   "}\n"
                   "odbcClose(connection)\n"
                   "cat('read', sizes, '\\n')\n",
                   "read ");
}

TEST_F(ClientsDriverManagerTest, ErlangOdbcReadsALongBinaryValue)
{
    if (!IsInstalled("command -v escript && erl -noshell -eval 'ok = application:load(odbc), halt().'"))
    {
        GTEST_SKIP() << "Erlang with its odbc application (erlang-odbc) is not installed";
    }
    // Erlang's odbc reads a binary column as its hexadecimal text.
    ExpectBothRuns(
        "escript", "blobs.erl",
        "%% escript takes the first line for its own.\n"
        "main([Connection, Mode]) ->\n"
        "    ok = odbc:start(),\n"
        "    {ok, Ref} = odbc:connect(Connection, [{binary_strings, on}, {timeout, 60000}]),\n"
        "    {selected, _, Rows} = odbc:sql_query(Ref, \"select blob_size, blob_value from blobs\"),\n"
        "    Sizes = [check(Mode, Size, Value) || {Size, Value} <- Rows],\n"
        "    ok = odbc:disconnect(Ref),\n"
        "    io:format(\"read ~s~n\", [string:join([integer_to_list(S) || S <- Sizes], \" \")]).\n"
        "\n"
        "check(\"exact\", Size, Value) ->\n"
        "    Bytes = binary:decode_hex(Value),\n"
        "    Size = byte_size(Bytes),\n"
        "    Bytes = list_to_binary([I rem 256 || I <- lists:seq(0, Size - 1)]),\n"
        "    Size;\n"
        "check(_, _, Value) ->\n"
        "    byte_size(Value) div 2.\n",
        "read ", true);
}

TEST_F(ClientsDriverManagerTest, PhpOdbcReadsALongBinaryValue)
{
    if (!IsInstalled("command -v php && php -r 'exit(function_exists(\"odbc_connect\") ? 0 : 1);'"))
    {
        GTEST_SKIP() << "php with its odbc module (php-cli, php-odbc) is not installed";
    }
    if ('\0' != ZEVO_SANITIZER_PRELOAD[0])
    {
        GTEST_SKIP() << "php loads its modules with RTLD_DEEPBIND, which the sanitizer runtime refuses";
    }
    // PHP reads long values in parts, whatever the column size says.
    ExpectBothRuns("php", "blobs.php",
                   "<?php\n"
                   "$connection = odbc_connect($argv[1], '', '');\n"
                   "if (!$connection) { fwrite(STDERR, odbc_errormsg()); exit(1); }\n"
                   "$result = odbc_exec($connection, 'select blob_size, blob_value from blobs');\n"
                   "odbc_binmode($result, ODBC_BINMODE_RETURN);\n"
                   "odbc_longreadlen($result, 1000000);\n"
                   "$sizes = [];\n"
                   "while (odbc_fetch_row($result)) {\n"
                   "  $size = (int) odbc_result($result, 1);\n"
                   "  $value = odbc_result($result, 2);\n"
                   "  if (strlen($value) != $size) { fwrite(STDERR, 'length ' . strlen($value)); exit(1); }\n"
                   "  for ($i = 0; $i < $size; ++$i) {\n"
                   "    if (ord($value[$i]) != $i % 256) { fwrite(STDERR, 'byte ' . $i); exit(1); }\n"
                   "  }\n"
                   "  $sizes[] = $size;\n"
                   "}\n"
                   "odbc_close($connection);\n"
                   "echo 'read ', implode(' ', $sizes), \"\\n\";\n",
                   "read 40000 70000\n");
}

// PHP binds a text column by its column size and reads a longer text's whole length out of that
// buffer (its own over-read): with DefaultStringColumnLength raised, as docs/using.md says, a text
// of 1,000 characters comes whole.
TEST_F(ClientsDriverManagerTest, PhpOdbcReadsALongTextWithTheColumnLengthRaised)
{
    if (!IsInstalled("command -v php && php -r 'exit(function_exists(\"odbc_connect\") ? 0 : 1);'"))
    {
        GTEST_SKIP() << "php with its odbc module (php-cli, php-odbc) is not installed";
    }
    if ('\0' != ZEVO_SANITIZER_PRELOAD[0])
    {
        GTEST_SKIP() << "php loads its modules with RTLD_DEEPBIND, which the sanitizer runtime refuses";
    }
    const ShellCommandRun run = RunScript(
        "php", "text.php",
        "<?php\n"
        "$connection = odbc_connect($argv[1], '', '');\n"
        "if (!$connection) { fwrite(STDERR, odbc_errormsg()); exit(1); }\n"
        "$result = odbc_exec($connection, \"select repeat('abcdefghij', 100)\");\n"
        "odbc_fetch_row($result);\n"
        "$value = odbc_result($result, 1);\n"
        "echo strlen($value), ' ', ($value === str_repeat('abcdefghij', 100)) ? 'whole' : 'garbled', "
        "\"\\n\";\n"
        "odbc_close($connection);\n",
        "DefaultStringColumnLength=65535;", "exact");
    EXPECT_EQ(0, run.m_status) << run.m_output;
    EXPECT_NE(std::string::npos, run.m_output.find("1000 whole\n")) << run.m_output;
}
} // namespace
