#!/usr/bin/env bash
# A new user's first hour, in a copy of the source tree as a clone holds it: the README's install
# block (all but its sudo line) builds the driver and its package in a folder of its own, a second
# configure leaves that build with nothing to do, and scripts/test, run after it, fails or runs
# tests, never passing on none; a build/ configured without the tests (as the install once did)
# has them again after scripts/test's configure, and their run says why a test was skipped.
# Usage: check-readme-install.sh SOURCE_DIR WORK_DIR (the work folder is emptied first; inside the
# build folder, the shared compiler cache finds the driver's objects there).
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(realpath -m "$2")

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
step() { echo "== $* ($(date +%T))"; }

# The copy's own tests would run this check again, inside itself.
if [ -n "${ZEVO_IN_README_INSTALL_CHECK:-}" ]; then
  echo "skipped: runs inside the README install check"
  exit 77
fi
export ZEVO_IN_README_INSTALL_CHECK=1
unset KORVAINI ODBCINI ODBCINSTINI ODBCSYSINI

step "a copy of the source tree"
rm -rf "$work"
clone="$work/clone"
mkdir -p "$clone"
# What git holds and what it would add (a change not yet committed included), as they are now.
git -C "$source" ls-files -z --cached --others --exclude-standard |
  (cd "$source" && tar --null --no-recursion --ignore-failed-read -T - -cf - 2>/dev/null) | tar -xf - -C "$clone"
[ -x "$clone/scripts/test" ] || fail "the copy has no scripts/test"
cd "$clone"

block=$(awk '/^## Install/ { section = 1 } section && /^```sh$/ { inside = 1; next }
  inside && /^```$/ { exit } inside { print }' README.md)
[ -n "$block" ] || fail "README.md has no install block"
commands=$(grep -v '^sudo ' <<<"$block")
folder=$(sed -n 's/^cmake --build \([^ ]*\).*/\1/p' <<<"$commands" | head -1)
[ -n "$folder" ] || fail "the install block builds nothing: $block"
[ "$folder" != build ] || fail "the install block builds in build/, where scripts/test builds and tests"

step "the README's install block"
echo "$commands"
# Two jobs: the other tests run beside this one.
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} bash -euo pipefail -c "$commands" >"$work/install.log" 2>&1 ||
  { tail -n 40 "$work/install.log" >&2; fail "the install block failed"; }
ls "$folder"/zevoodbc_*_amd64.deb >/dev/null 2>&1 || fail "the install block made no package in $folder"
[ ! -e build ] || fail "the install block wrote build/"

step "its configure again: nothing to rebuild"
configure_line=$(grep '^cmake -S' <<<"$commands" | head -1)
bash -c "$configure_line" >/dev/null || fail "the second configure failed"
again=$(cmake --build "$folder" 2>&1) || fail "the build after the second configure failed: $again"
if grep -Eq 'Building|Linking' <<<"$again"; then
  fail "a configure alone made the build compile or link again: $again"
fi

step "scripts/test after the install"
status=0
output=$(scripts/test plain_tests 2>&1) || status=$?
echo "$output" | tail -n 5
if [ "$status" -eq 0 ] && ! grep -Eq '^[0-9]+% tests passed, 0 tests failed out of [1-9]' <<<"$output"; then
  fail "scripts/test passed without running a test"
fi

step "build/ configured without the tests, then scripts/test's configure"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEVO_BUILD_TESTS=OFF -DZEVO_BUILD_BENCH=OFF \
  >/dev/null || fail "configuring build/ without the tests failed"
scripts/test plain_configure >/dev/null || fail "scripts/test's configure failed"
listed=$(ctest --test-dir build -N)
grep -Eq '^Total Tests: [1-9]' <<<"$listed" || fail "after scripts/test's configure build/ holds no test: $listed"

step "scripts/test's tests, none built: they fail, and a skipped one says why"
# The copy's own README check skips itself (see the top); the tests of programs not built fail.
status=0
output=$(scripts/test plain_tests 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "scripts/test passed with no test program built: $(tail -n 20 <<<"$output")"
grep -q '^ *ReadmeInstall: skipped: runs inside the README install check$' <<<"$output" ||
  fail "scripts/test did not say why ReadmeInstall was skipped: $(tail -n 20 <<<"$output")"
cd /
rm -rf "$work"
echo "README install check passed"
