#!/usr/bin/env bash
# Builds the Debian package of a build tree into a scratch folder and checks
# it unpacked (scripts/check_package.sh).
# usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
  cat "$out/cpack.log"
  exit 1
fi
deb=$(ls "$out"/vantaro_*_amd64.deb)
data=$(ls "$out"/vantaro-data_*_all.deb)
echo "built $(basename "$deb") and $(basename "$data")"
"$source/scripts/check_package.sh" "$deb" "$data"
