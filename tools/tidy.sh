#!/bin/sh
# Runs clang-tidy, with the checks of .clang-tidy, over the computation core's sources, reading
# the compile commands of the given build folder (default build-ci). Any finding fails.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-ci}
files=$(git ls-files 'compute/*.cpp')
# shellcheck disable=SC2086
printf '%s\n' $files | xargs -P 2 -n 4 clang-tidy -p "$build" --quiet --warnings-as-errors='*'
echo "tidy: no finding in the computation core"
