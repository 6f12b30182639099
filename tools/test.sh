#!/bin/sh
# Installs what is missing, checks the house style, builds everything and runs every test: once
# in the test build (build-ci/, warnings as errors), with clang-tidy over the computation core and
# the Debian package built from it and checked, then again built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), where any report fails the run.
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh
sh tools/check-format.sh
cmake --workflow --preset ci
sh tools/tidy.sh build-ci
sh tools/package-check.sh build-ci
cmake --workflow --preset asan
