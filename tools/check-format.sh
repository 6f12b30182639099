#!/bin/sh
# Fails, naming the files, when the installed clang-format would change any tracked C++ file.
# Run `clang-format -i` on the files it names to fix them.
set -eu
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
# shellcheck disable=SC2086
if ! clang-format --dry-run --Werror $files 2>/tmp/taldor-format.$$; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/taldor-format.$$ | cut -d: -f1 | sort -u >&2
  rm -f /tmp/taldor-format.$$
  echo "check-format: the files above are not in the house clang-format style" >&2
  exit 1
fi
rm -f /tmp/taldor-format.$$
echo "check-format: every tracked C++ file is formatted"
