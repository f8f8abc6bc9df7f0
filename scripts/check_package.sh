#!/usr/bin/env bash
# Checks the Debian packages as they will be installed: lintian finds no
# error in them; both are unpacked into a temporary folder and the
# command-line programs run from there (so they must find their data in the
# unpacked tree, nowhere else); the desktop entries, the AppStream metadata,
# the chart file types and the manual pages are validated, and the help
# pages, icons, licence and source archive must be there.
#
# usage: scripts/check_package.sh PACKAGE.deb [DATA.deb]
#   (DATA.deb: by default the vantaro-data package beside PACKAGE.deb)
set -euo pipefail

usage="usage: check_package.sh PACKAGE.deb [DATA.deb]"
deb=${1:?$usage}
[ -f "$deb" ] || { echo "check_package: no package $deb" >&2; exit 1; }
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
data=${2:-$(ls "$(dirname "$deb")"/vantaro-data_*_all.deb 2>/dev/null | head -n 1)}
[ -n "$data" ] && [ -f "$data" ] || { echo "check_package: no vantaro-data package beside $deb" >&2; exit 1; }
root=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
dpkg-deb -x "$data" "$tree"

failures=0
check() {  # check NAME COMMAND...: runs the command, reports its outcome
  local name=$1
  shift
  if out=$("$@" 2>&1); then
    echo "package: ok    $name"
  else
    echo "package: FAIL  $name"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

# The programs see only the unpacked tree: no data folder from the
# environment, no system data folders, a fresh home.
run_unpacked() {
  env -u VANTARO_DATA_DIR -u TILVARA_DATA_DIR \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_DATA_DIRS="$work/none" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$@"
}

vantaro_chart() {
  local out
  out=$(run_unpacked "$tree/usr/bin/vantaro-cli" chart --name "Package Check" --date 1970-01-01 --time 12:00 \
        --birth-place "Chicago" --now 2026-01-01T12:00:00 2>&1)
  echo "$out"
  # The world atlas of the unpacked tree found the place and its zone.
  grep -q "America/Chicago" <<<"$out" && grep -q "Package Check" <<<"$out" && grep -q "^Sun " <<<"$out"
}
tilvara_chart() {
  local out
  out=$(run_unpacked "$tree/usr/bin/tilvara-cli" chart --first-name Package --last-name Check --date 1970-01-01 \
        --time 12:00 --zone 6:00W --lon 87W39 --lat 41N51 --now 2026-01-01T12:00 2>&1)
  echo "$out"
  grep -q "Current Period" <<<"$out"
}
# Debian's own checks: any error fails (warnings are shown).
lintian_errors() {
  command -v lintian >/dev/null || { echo "lintian is not installed (scripts/install_deps.sh installs it)"; return 1; }
  lintian --fail-on error --tag-display-limit 0 "$deb" "$data"
}
check "lintian finds no error" lintian_errors
data_package() {
  local architecture
  architecture=$(dpkg-deb -f "$data" Architecture)
  [ "$architecture" = all ] || { echo "vantaro-data is for $architecture, not all"; return 1; }
  dpkg-deb -f "$deb" Depends | grep -q "vantaro-data (= " || { echo "vantaro does not depend on vantaro-data"; return 1; }
  # The programs' package holds no data, the data package no programs.
  ! dpkg-deb -c "$deb" | grep -q "usr/share/vantaro/" || { echo "data in the programs' package"; return 1; }
  ! dpkg-deb -c "$data" | grep -q "usr/bin/" || { echo "programs in the data package"; return 1; }
}
check "vantaro-data: architecture-independent, depended on, data only" data_package

check "vantaro-cli chart from the unpacked tree, with its world atlas" vantaro_chart
check "tilvara-cli chart from the unpacked tree" tilvara_chart
check "vantaro --version (windowed program starts)" run_unpacked "$tree/usr/bin/vantaro" --version
check "tilvara --version (windowed program starts)" run_unpacked "$tree/usr/bin/tilvara" --version

# Every screenshot an AppStream file names is one of the repository's.
screenshots_there() {
  local image
  for image in $(sed -n 's|.*<image[^>]*>[^<]*/\([^/<]*\)</image>.*|\1|p' "$1"); do
    [ -s "$root/docs/screenshots/$image" ] || { echo "no docs/screenshots/$image"; return 1; }
  done
}

for app in org.vantaro.Vantaro org.vantaro.Tilvara; do
  check "desktop entry $app" desktop-file-validate "$tree/usr/share/applications/$app.desktop"
  check "AppStream metadata $app" appstreamcli validate --no-net "$tree/usr/share/metainfo/$app.metainfo.xml"
  check "screenshots of $app are in docs/screenshots" screenshots_there "$tree/usr/share/metainfo/$app.metainfo.xml"
  for icon in scalable/apps/$app.svg 16x16/apps/$app.png 48x48/apps/$app.png 256x256/apps/$app.png; do
    check "icon $icon" test -s "$tree/usr/share/icons/hicolor/$icon"
  done
done

# The chart file types: well-formed, accepted by the MIME database, and
# telling chart files by their contents (names without the extension) and
# by their extension.
mime_types() {
  xmllint --noout "$tree/usr/share/mime/packages/vantaro.xml"
  mkdir -p "$work/mime"
  cp -r "$tree/usr/share/mime" "$work/mime/"
  update-mime-database "$work/mime/mime"
  cp "$root/tests/data/document/valid/vto/sample.vto" "$work/vantaro-chart"
  cp "$root/tests/data/tilvara/good/paris_1990.tlv" "$work/tilvara-chart"
  head -c 16 /dev/zero >"$work/zeros.vto"
  local expect
  for expect in "vantaro-chart application/x-vantaro-chart" "tilvara-chart application/x-tilvara-chart" \
                "zeros.vto application/x-vantaro-chart"; do
    set -- $expect
    local found
    found=$(XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$work/mime" gio info -a standard::content-type "$work/$1" 2>/dev/null |
            sed -n 's/.*standard::content-type: //p')
    [ "$found" = "$2" ] || { echo "$1: $found, not $2"; return 1; }
  done
}
check "chart file types (MIME)" mime_types

man_pages() {
  local page
  for page in vantaro vantaro-cli tilvara tilvara-cli; do
    local file=$tree/usr/share/man/man1/$page.1.gz
    [ -s "$file" ] || { echo "no manual page $page"; return 1; }
    local warnings
    warnings=$(zcat "$file" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || { echo "$page: $warnings"; return 1; }
  done
  # Every subcommand's options are in the page.
  local text
  text=$(zcat "$tree/usr/share/man/man1/vantaro-cli.1.gz")
  grep -q '^\.SS "vantaro-cli chart"' <<<"$text" && grep -q '^\.SS "vantaro-cli places search"' <<<"$text"
}
check "manual pages" man_pages

help_pages() {
  local program
  for program in vantaro tilvara; do
    local folder=$tree/usr/share/$program/help
    [ -s "$folder/contents.txt" ] && [ -s "$folder/index.html" ] || { echo "$program: help pages missing"; return 1; }
  done
  test -s "$tree/usr/share/vantaro/Atlas.vta" && test -s "$tree/usr/share/vantaro/places.tsv.gz"
}
check "help pages and program data" help_pages

# The licence: the copyright file names it and holds its text, and the
# complete source the About boxes point to is where they say.
licence() {
  local doc=$tree/usr/share/doc/vantaro
  grep -q "^License: AGPL-3+" "$doc/copyright" && grep -q "GNU AFFERO GENERAL PUBLIC LICENSE" "$doc/copyright" ||
    { echo "copyright: no AGPL-3+ licence"; return 1; }
  local listing
  listing=$(tar -tJf "$doc/vantaro-source.tar.xz") || { echo "no readable source archive"; return 1; }
  local file
  for file in vantaro/LICENSE vantaro/CMakeLists.txt vantaro/engine/chart_engine.cpp vantaro/app/main_frame.cpp; do
    grep -qx "$file" <<<"$listing" || { echo "source archive: no $file"; return 1; }
  done
  ! grep -q "^vantaro/build" <<<"$listing" || { echo "source archive holds a build folder"; return 1; }
}
check "licence and complete source" licence

if [ "$failures" -ne 0 ]; then
  echo "package: $failures check(s) failed"
  exit 1
fi
echo "package: every check passed ($(basename "$deb"))"
