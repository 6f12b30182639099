#!/bin/sh
# The command-line contract shared by every program of the project, run on the built program:
#   program_options.sh PROGRAM NAME VERSION
# --help lists the options on standard output; --version prints "NAME VERSION"; both answer with
# no display at hand. An unknown option prints the usage on standard error and exits with 2.
set -u
program=$1
name=$2
version=$3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $program $*" >&2
  failures=$((failures + 1))
}

# Runs the program with no display and no platform chosen; QT_QPA_PLATFORM=offscreen is added by
# the cases that start the windowing system.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err" </dev/null
  echo $? >"$work/status"
}

expect_status() {
  [ "$(cat "$work/status")" = "$1" ] || fail "$2: exit status $(cat "$work/status"), expected $1"
}

for help in --help -h; do
  run "$program" "$help"
  expect_status 0 "$help"
  grep -q -- '--help' "$work/out" || fail "$help: --help not listed"
  grep -q -- '--version' "$work/out" || fail "$help: --version not listed"
  [ -s "$work/err" ] && fail "$help: wrote to standard error: $(cat "$work/err")"
done

run "$program" --version
expect_status 0 --version
[ "$(cat "$work/out")" = "$name $version" ] ||
  fail "--version printed '$(cat "$work/out")', expected '$name $version'"
[ -s "$work/err" ] && fail "--version: wrote to standard error: $(cat "$work/err")"

for wrong in --no-such-option -Z; do
  run QT_QPA_PLATFORM=offscreen "$program" "$wrong"
  expect_status 2 "$wrong"
  [ -s "$work/out" ] && fail "$wrong: wrote to standard output"
  grep -qi 'usage' "$work/err" || fail "$wrong: no usage on standard error"
  grep -q -- "$(echo "$wrong" | sed 's/^-*//')" "$work/err" || fail "$wrong: the option is not named in the message"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed" >&2
  exit 1
fi
echo "options of $name: all passed"
