#!/bin/sh
# Installs what is missing, checks the house style, the layers of the includes and that the
# generated test tables are current, builds everything and runs every test: once in the test
# build (build-ci/, warnings as errors), then clang-tidy (tools/tidy.sh: every folder but
# output/), and the Debian package built from it and checked; then again built with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), where any report fails the run.
# Each build's tests run beside a throwaway PostgreSQL server of their own
# (tools/with-postgres.sh), so that the library's tests run on a team library as well as on a
# file.
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh
sh tools/check-format.sh
python3 tools/check-layers.py
python3 tools/check-generated.py
sh tools/with-postgres.sh cmake --workflow --preset ci
sh tools/tidy.sh build-ci
sh tools/package-check.sh build-ci
sh tools/with-postgres.sh cmake --workflow --preset asan
