#!/bin/sh
# Builds the Debian package from a built folder (build-ci/ unless named) and checks it as it will
# be installed: the programs extracted from it run (taldor-calc on the examples, taldor
# --version), the menu entry, AppStream metainfo and file type pass their own validators, and
# lintian reports no error and no warning beyond those accepted in packaging/CMakeLists.txt.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "${1:-build-ci}" && pwd)

rm -f "$build"/package/taldor_*.deb
# The package target builds what is out of date, then runs cpack.
cmake --build "$build" --target package >"$build/package-cpack.log" 2>&1 || {
  cat "$build/package-cpack.log" >&2
  exit 1
}
set -- "$build"/package/taldor_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "package-check: no single package in $build/package" >&2; exit 1; }
deb=$1
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "taldor_${version}_amd64.deb" ] ||
  { echo "package-check: unexpected file name $(basename "$deb")" >&2; exit 1; }
echo "package-check: $deb"
dpkg-deb -f "$deb" Depends

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr

fail() {
  echo "package-check: $*" >&2
  exit 1
}

for f in bin/taldor bin/taldor-calc bin/taldor-study share/man/man1/taldor.1.gz share/man/es/man1/taldor.1.gz share/man/es/man1/taldor-study.1.gz \
  share/man/man1/taldor-calc.1.gz share/man/man1/taldor-study.1.gz \
  share/doc/taldor/copyright share/doc/taldor/changelog.gz \
  share/icons/hicolor/scalable/apps/*.svg share/icons/hicolor/48x48/apps/*.png \
  share/applications/*.desktop share/metainfo/*.metainfo.xml share/mime/packages/*.xml; do
  # shellcheck disable=SC2086
  ls "$usr"/$f >/dev/null 2>&1 || fail "missing /usr/$f"
done

# The extracted programs: the calculator answers the examples exactly as the built one does, and
# both tell the package's version.
"$usr/bin/taldor-calc" examples/cases.jsonl >"$work/packaged.jsonl" || fail "taldor-calc failed"
"$build/bin/taldor-calc" examples/cases.jsonl >"$work/built.jsonl"
[ -s "$work/packaged.jsonl" ] || fail "taldor-calc answered nothing"
cmp -s "$work/packaged.jsonl" "$work/built.jsonl" || fail "the packaged taldor-calc answers differently"
[ "$("$usr/bin/taldor-calc" --version)" = "taldor-calc $version" ] || fail "taldor-calc --version"
"$usr/bin/taldor-study" examples/inputs-tornado.study.json examples/cases.jsonl \
  >"$work/packaged-study.csv" || fail "taldor-study failed"
"$build/bin/taldor-study" examples/inputs-tornado.study.json examples/cases.jsonl >"$work/built-study.csv"
[ "$(wc -l <"$work/packaged-study.csv")" -gt 1 ] || fail "taldor-study answered nothing"
cmp -s "$work/packaged-study.csv" "$work/built-study.csv" || fail "the packaged taldor-study answers differently"
[ "$("$usr/bin/taldor-study" --version)" = "taldor-study $version" ] || fail "taldor-study --version"
[ "$(QT_QPA_PLATFORM=offscreen "$usr/bin/taldor" --version)" = "taldor $version" ] ||
  fail "taldor --version"
echo "package-check: taldor-calc answered $(wc -l <"$work/packaged.jsonl") cases; taldor $version"

# Desktop integration, each by its own validator.
desktop-file-validate "$usr"/share/applications/*.desktop
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml
mkdir -p "$work/mime/packages"
cp "$usr"/share/mime/packages/*.xml "$work/mime/packages/"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || {
  cat "$work/mime.log" >&2
  fail "update-mime-database refused the case file type"
}
grep -q '^[0-9]*:application/x-taldor:\*\.taldor\.json$' "$work/mime/globs2" ||
  fail "the case file type is not registered for *.taldor.json"

# lintian: no error; a warning fails too unless the package's overrides accept it (each one is
# justified beside the package settings).
lintian --fail-on error,warning --display-level '>=warning' "$deb" || fail "lintian"
echo "package-check: lintian passed"
