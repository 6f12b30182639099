#!/bin/sh
# Runs clang-tidy, with the checks of .clang-tidy, over the computation core, the case-file
# module, the command-line programs, the library of saved calculations, the catalogues' loading,
# the modal seam, the reference windows, the calculation window, the crossing window and the
# frame's windows, reading the compile commands of the given build folder (default build-ci).
# Any finding fails.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-ci}
files=$(git ls-files 'compute/*.cpp' 'casefile/*.cpp' 'cli/*.cpp' 'library/*.cpp' 'i18n/*.cpp' \
  'ui/*.cpp' 'reference/*.cpp' 'wizard/*.cpp' 'app/*.cpp' 'bridge/*.cpp')
# shellcheck disable=SC2086
printf '%s\n' $files | xargs -P 2 -n 4 clang-tidy -p "$build" --quiet --warnings-as-errors='*'
echo "tidy: no finding"
