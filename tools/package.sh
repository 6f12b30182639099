#!/bin/sh
# Installs what is missing, builds the release build (build-release/) and makes the Debian
# package from it, checked as the test command checks it: build-release/package/taldor_*.deb.
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh
cmake --preset release
cmake --build --preset release
sh tools/package-check.sh build-release
