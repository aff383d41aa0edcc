#!/usr/bin/env bash
# Installs the built driver into a temporary prefix and uses it with nothing but the installed
# files and a data source made from the installed template: isql, iusql and pyodbc through
# unixODBC, iODBC's library and iodbctest, then builds the Debian package and checks it, its
# /etc file through isql and iodbctest too.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d /tmp/zevo-install-XXXXXX)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
step() { echo "== $*"; }
# Runs a program built without the sanitizers that loads the driver: a sanitized driver needs their
# runtime loaded first (ZEVO_SANITIZER_PRELOAD, set by the test for a sanitized build).
loads_driver() { env ${ZEVO_SANITIZER_PRELOAD:-} "$@"; }

# Nothing of the caller's ODBC or driver configuration may leak in.
unset KORVAINI ODBCINI ODBCINSTINI ODBCSYSINI
export HOME="$work/home"
mkdir -p "$HOME" "$work/run"
cd "$work/run"

step "cmake --install --strip into a temporary prefix"
prefix="$work/prefix"
share="$prefix/share/zevoodbc"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
for file in lib/libzevoodbc.so share/zevoodbc/register-driver share/zevoodbc/odbcinst.ini \
  share/zevoodbc/odbc.ini share/zevoodbc/unixodbc/korva.zevoodbc.ini \
  share/zevoodbc/iodbc/korva.zevoodbc.ini share/zevoodbc/messages/en-US/ODBCMessages.xml \
  share/zevoodbc/messages/en-US/KorvaZevoODBCMessages.xml share/zevoodbc/messages/en-US/SQLEngineMessages.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$share/register-driver" ] || fail "the registration helper is not executable"
if readelf -S "$prefix/lib/libzevoodbc.so" | grep -q '\.symtab'; then
  fail "the installed library is not stripped"
fi
grep -qx "Driver=$prefix/lib/libzevoodbc.so" "$share/odbcinst.ini" || fail "odbcinst.ini does not name the installed library"
for manager in unixodbc iodbc; do
  grep -qx "ErrorMessagesPath=$share/messages" "$share/$manager/korva.zevoodbc.ini" ||
    fail "the $manager driver-wide file does not name the installed messages"
done
# The driver chooses the installer library and the wide encoding of the driver manager that loaded
# it: the files leave both out and name each driver manager's values in their comments.
for manager in unixodbc iodbc; do
  if grep -Eq '^ *(DriverManagerEncoding|ODBCInstLib) *=' "$share/$manager/korva.zevoodbc.ini"; then
    fail "the $manager driver-wide file sets what the driver chooses"
  fi
done
grep -qx "# DriverManagerEncoding=UTF-16" "$share/unixodbc/korva.zevoodbc.ini" || fail "unixODBC encoding"
grep -qx "# ODBCInstLib=libodbcinst.so.2" "$share/unixodbc/korva.zevoodbc.ini" || fail "unixODBC installer library"
grep -qx "# DriverManagerEncoding=UTF-32" "$share/iodbc/korva.zevoodbc.ini" || fail "iODBC encoding"
grep -qx "# ODBCInstLib=libiodbcinst.so.2" "$share/iodbc/korva.zevoodbc.ini" || fail "iODBC installer library"

step "the test ZevoServer2"
/usr/bin/python3 "$source/testing/zevoserver2/zevoserver2.py" --gen-dir "$build/testing/zevoserver2/gen-py" \
  --port-file "$work/port" --record "$work/record.jsonl" --lifetime 240 >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1 150); do
  [ -s "$work/port" ] && break
  sleep 0.1
done
[ -s "$work/port" ] || { cat "$work/server.log" >&2; fail "the test ZevoServer2 did not start"; }
port=$(cat "$work/port")

step "register the driver and a data source in a private odbcinst.ini and odbc.ini"
export ODBCSYSINI="$work/etc" ODBCINSTINI=odbcinst.ini ODBCINI="$work/etc/user-odbc.ini"
mkdir -p "$ODBCSYSINI"
touch "$ODBCSYSINI/odbc.ini" "$ODBCINI"
"$share/register-driver" install >/dev/null
again=$("$share/register-driver" install)
grep -q "registered already ($prefix/lib/libzevoodbc.so)" <<<"$again" || fail "a second registration did not say so: $again"
grep -qx "UsageCount=1" "$ODBCSYSINI/odbcinst.ini" || fail "a second registration changed the usage count"
odbcinst -q -d -n Zevo | grep -qx "Driver=$prefix/lib/libzevoodbc.so" || fail "the driver is not registered"
# The data source is the installed template with this server's host and port.
sed -e "s/^Host=.*/Host=127.0.0.1/" -e "s/^Port=.*/Port=$port/" "$share/odbc.ini" >"$work/dsn.ini"
odbcinst -i -s -l -f "$work/dsn.ini" >/dev/null
odbcinst -q -s | grep -qx "\[ZevoDSN\]" || fail "the data source is not registered"
grep -qx "\[ZevoDSN\]" "$ODBCSYSINI/odbc.ini" || fail "odbcinst -l did not write the system odbc.ini"
# -h writes a data source of the user's own (the README gives both).
sed "s/ZevoDSN/ZevoUserDSN/" "$work/dsn.ini" >"$work/user-dsn.ini"
odbcinst -i -s -h -f "$work/user-dsn.ini" >/dev/null
grep -qx "\[ZevoUserDSN\]" "$ODBCINI" || fail "odbcinst -h did not write the user's odbc.ini"

query="select n from numbers where n <= 3"
expect_rows() { # tool output
  local tool=$1 output=$2
  for n in 1 2 3; do
    grep -Eq "^\| *$n *\|" <<<"$output" || { echo "$output" >&2; fail "$tool did not return row $n"; }
  done
}
# iODBC's iodbctest through the data source, with the system odbc.ini and odbcinst.ini as iODBC
# reads them; its output, which expect_iodbctest_rows checks.
iodbctest_run() { # connection string
  ODBCINSTINI="$ODBCSYSINI/odbcinst.ini" ODBCINI="$ODBCSYSINI/odbc.ini" loads_driver timeout 60 iodbctest "$1" \
    <<<"$query" 2>&1 || true
}
expect_iodbctest_rows() { # what output
  local what=$1 output=$2
  for n in 1 2 3; do
    grep -Eq "^$n +$" <<<"$output" || { echo "$output" >&2; fail "iodbctest with $what did not return row $n"; }
  done
  grep -q "result set 1 returned 3 rows" <<<"$output" || { echo "$output" >&2; fail "iodbctest with $what"; }
}

step "isql and iusql through unixODBC with the installed unixODBC driver-wide file"
export KORVAINI="$share/unixodbc/korva.zevoodbc.ini"
expect_rows isql "$(loads_driver isql -b ZevoDSN <<<"$query" 2>&1)"
expect_rows iusql "$(loads_driver iusql -b ZevoDSN <<<"$query" 2>&1)"

step "pyodbc with autocommit"
loads_driver /usr/bin/python3 "$here/query_check.py" pyodbc ZevoDSN "$query" 1,2,3

step "either installed driver-wide file in the home folder, without KORVAINI: isql and iodbctest"
unset KORVAINI
for manager in unixodbc iodbc; do
  cp "$share/$manager/korva.zevoodbc.ini" "$HOME/.korva.zevoodbc.ini"
  expect_rows "isql with the $manager file" "$(loads_driver isql -b ZevoDSN <<<"$query" 2>&1)"
  expect_iodbctest_rows "the $manager file" "$(iodbctest_run "DSN=ZevoDSN")"
done
rm "$HOME/.korva.zevoodbc.ini"

step "no driver-wide file: messages beside the install, unixODBC's installer library and encoding"
# KORVAINI is unset and neither the current nor the home folder holds a file.
if [ -e /etc/korva.zevoodbc.ini ]; then
  echo "skipped: this machine has /etc/korva.zevoodbc.ini"
else
  expect_rows isql "$(loads_driver isql -b ZevoDSN <<<"$query" 2>&1)"
  expect_rows iusql "$(loads_driver iusql -b ZevoDSN <<<"$query" 2>&1)"
  refused=$(loads_driver isql -v -k "DRIVER=Zevo;ZevoServerType=2;Host=127.0.0.1;Port=abc" </dev/null 2>&1 || true)
  grep -q "The connection setting Port is 'abc', which is not a port number" <<<"$refused" ||
    fail "the error text of a refused connect without a driver-wide file: $refused"
  expect_iodbctest_rows "no driver-wide file" "$(iodbctest_run "DSN=ZevoDSN")"
  refused=$(iodbctest_run "DSN=ZevoDSN;Port=abc")
  grep -q "The connection setting Port is 'abc', which is not a port number" <<<"$refused" ||
    fail "the error text of a refused connect through iODBC without a driver-wide file: $refused"
fi

step "the answers a C program prints, and isql's"
export KORVAINI="$share/unixodbc/korva.zevoodbc.ini"
cc -o "$work/answers" "$here/answers.c" -lodbc || fail "the C program did not build"
table="answers_$$"
statements=("CREATE TABLE $table (n INT)" "INSERT INTO $table VALUES (1), (2)" "DROP TABLE $table")
source_string="DSN=ZevoDSN;UseNativeQuery=1"
answers=$(loads_driver "$work/answers" "$source_string" "$query" "${statements[@]}") || fail "the C program: $answers"
echo "$answers"
# The server counts no rows of these statements: SQLRowCount is -1 (not the 32-bit marker widened).
for line in "autocommit_off=1 01S02" "autocommit=1" "endtran=0,0" "columns=1" "values=1,2,3" "fetched=3" \
  "query_rowcount=-1" "rowcount=-1"; do
  grep -qx "$line" <<<"$answers" || fail "the C program printed no '$line'"
done
# isql prints each statement's SQLRowCount; the C program's must be the same numbers. A sanitizer
# runtime preloaded into isql may print its warnings on the same line, hence the leading .*.
isql_counts=$(printf '%s\n' "${statements[@]}" | loads_driver isql -b -v -k "$source_string" 2>&1 |
  sed -n 's/.*SQLRowCount returns \(-\{0,1\}[0-9]*\)$/rowcount=\1/p')
[ "$isql_counts" = "$(grep '^rowcount=' <<<"$answers")" ] ||
  fail "SQLRowCount through isql ($isql_counts) and the C program differ"
driver_version=$(sed -n 's/^driver_ver=//p' <<<"$answers")

step "iODBC's library with the installed iODBC driver-wide file"
ODBCINSTINI="$ODBCSYSINI/odbcinst.ini" ODBCINI="$ODBCSYSINI/odbc.ini" KORVAINI="$share/iodbc/korva.zevoodbc.ini" \
  loads_driver /usr/bin/python3 "$here/query_check.py" iodbc ZevoDSN "$query" 1,2,3

step "the Debian package"
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack did not build the package"
}
deb=$(ls "$work"/package/*.deb)
dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
for file in ./usr/lib/libzevoodbc.so ./usr/share/zevoodbc/register-driver ./usr/share/zevoodbc/odbcinst.ini \
  ./usr/share/zevoodbc/odbc.ini ./usr/share/zevoodbc/unixodbc/korva.zevoodbc.ini \
  ./usr/share/zevoodbc/iodbc/korva.zevoodbc.ini ./usr/share/zevoodbc/messages/en-US/ODBCMessages.xml \
  ./usr/share/zevoodbc/messages/en-US/KorvaZevoODBCMessages.xml \
  ./usr/share/zevoodbc/messages/en-US/SQLEngineMessages.xml ./etc/korva.zevoodbc.ini; do
  grep -qx -- "$file" "$work/files" || { cat "$work/files" >&2; fail "the package lacks $file"; }
done
if grep -v -e '^\./usr/' -e '^\./etc/$' -e '^\./etc/korva.zevoodbc.ini$' -e '^\./$' "$work/files" | grep -q .; then
  cat "$work/files" >&2
  fail "the package holds files outside /usr and its /etc file"
fi
# One version: the package's is the driver's SQL_DRIVER_VER (whose last number has four digits).
package_version=$(dpkg-deb -f "$deb" Version)
[ "$(awk -F. '{printf "%d.%d.%d.%d", $1, $2, $3, $4}' <<<"$driver_version")" = "$package_version" ] ||
  fail "the package's version $package_version is not the driver's $driver_version"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in odbcinst libicu libexpat1 libthrift libcurl libsasl2 libssl; do
  grep -q "$dependency" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done
mkdir "$work/control" "$work/root"
dpkg-deb -e "$deb" "$work/control"
dpkg-deb -x "$deb" "$work/root"
# The package's /etc file serves both driver managers (here from the home folder, /etc being the
# system's; its messages folder is not installed here, and the driver falls back to the prefix's).
cp "$work/root/etc/korva.zevoodbc.ini" "$HOME/.korva.zevoodbc.ini"
(
  unset KORVAINI
  expect_rows "isql with the package's /etc file" "$(loads_driver isql -b ZevoDSN <<<"$query" 2>&1)"
  expect_iodbctest_rows "the package's /etc file" "$(iodbctest_run "DSN=ZevoDSN")"
)
rm "$HOME/.korva.zevoodbc.ini"
grep -qx "/etc/korva.zevoodbc.ini" "$work/control/conffiles" || fail "the /etc file is not a conffile"
grep -q "register-driver install" "$work/control/postinst" || fail "postinst does not register the driver"
grep -q "register-driver remove" "$work/control/prerm" || fail "prerm does not unregister the driver"
for script in postinst prerm; do
  sh -n "$work/control/$script" || fail "$script is not a valid shell script"
done
grep -qx "Driver=/usr/lib/libzevoodbc.so" "$work/root/usr/share/zevoodbc/odbcinst.ini" || fail "the package's odbcinst.ini"
# The maintainer scripts, pointed at the unpacked files, register and unregister in the private files.
for script in postinst prerm; do
  sed "s#/usr/share/zevoodbc#$work/root/usr/share/zevoodbc#g" "$work/control/$script" >"$work/$script"
done
rm -f "$ODBCSYSINI/odbcinst.ini"
sh "$work/postinst" configure >/dev/null
odbcinst -q -d -n Zevo | grep -qx "Driver=/usr/lib/libzevoodbc.so" || fail "postinst did not register the driver"
sh "$work/prerm" remove >/dev/null
if odbcinst -q -d -n Zevo >/dev/null 2>&1; then
  fail "prerm did not unregister the driver"
fi
grep -qx "ErrorMessagesPath=/usr/share/zevoodbc/messages" "$work/root/etc/korva.zevoodbc.ini" || fail "the package's /etc file"
if readelf -S "$work/root/usr/lib/libzevoodbc.so" | grep -q '\.symtab'; then
  fail "the packaged library is not stripped"
fi
echo "install check passed"
