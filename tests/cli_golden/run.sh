#!/bin/bash
# Runs every command of commands.txt and compares what it prints and writes with expected/,
# byte for byte.  "record" rewrites expected/ instead (after a deliberate change of an output).
# Usage: run.sh check|record BUILD_DIR
set -u
mode=$1
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
vantaro="$build/cli/vantaro-cli"
tilvara="$build/tilvara/cli/tilvara-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work" TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen

B='--name Golden --place Delhi --date 1970-05-15 --time 14:30:20 --utc-offset +05:30 --zone-name IST --lon 77E13 --lat 28N40'
D='--now 2026-01-10T09:15:00 --default-lon 72E50 --default-lat 18N58 --default-utc-offset +05:30 --default-place Mumbai --default-zone-name IST'
T='--first-name Golden --last-name Chart --place Paris --date 1985-11-02 --time 7:45PM --zone 1:00E --dst 0 --lon 2E20 --lat 48N51 --now 2026-01-10T09:15 --prasna-lon 2E20 --prasna-lat 48N51 --prasna-zone 1:00E'
TP='--now 2026-01-10T09:15 --prasna-lon 2E20 --prasna-lat 48N51 --prasna-zone 1:00E --prasna-place Paris'

failed=0
[ "$mode" = record ] && rm -rf "$here/expected" && mkdir -p "$here/expected"
while IFS=$'\t' read -r name program args; do
  case "$name" in ''|'#'*) continue ;; esac
  out="$work/$name"
  mkdir -p "$out"
  O="$out"
  case "$program" in vantaro-cli) exe=$vantaro ;; tilvara-cli) exe=$tilvara ;; esac
  eval "set -- $args"
  (cd "$out" && "$exe" "$@" >"$out/stdout" 2>"$out/stderr"; echo "exit $?" >"$out/status")
  if [ "$mode" = record ]; then
    cp -r "$out" "$here/expected/$name"
  elif ! diff -r "$here/expected/$name" "$out" >"$work/$name.diff"; then
    echo "DIFFERS: $name ($program $args)"
    head -20 "$work/$name.diff"
    failed=1
  fi
done <"$here/commands.txt"
[ "$mode" = record ] && echo "recorded in $here/expected"
exit $failed
