#!/usr/bin/env bash
# The real program under a virtual X server, given a chart of the smaller
# program on its command line: the window opens with that chart, imported
# (its name in the title, marked as not saved), not a refusal of the file.
#
#   open_tlv_end_to_end.sh VANTARO TILVARA_CLI      (run under xvfb-run)
set -euo pipefail
vantaro=$1
tilvara_cli=$2
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() { echo "FAIL: $*"; exit 1; }

"$tilvara_cli" save -o "$work/Jean Dupont.tlv" --first-name Jean --last-name Dupont --place "Paris, France" \
  --date 1990-07-14 --time 12:05 --zone 1:00E --dst 1 --lon 2E20 --lat 48N51 > /dev/null
"$vantaro" "$work/Jean Dupont.tlv" --now 2026-12-13T10:00:00 > "$work/out.log" 2>&1 &
pid=$!

# The title names the imported chart, marked as not saved: a refused file
# would leave the prasna chart ("Prasna - Vantaro") behind a message box.
window=""
for _ in $(seq 1 600); do
  window=$(xdotool search --name '^Jean Dupont\* - Vantaro$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  titles=$(xdotool search --name 'Vantaro' getwindowname %@ 2>/dev/null || true)
  fail "no window titled 'Jean Dupont* - Vantaro' (windows: ${titles:-none}; log: $(cat "$work/out.log"))"
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "open-tlv end-to-end: the window opened the smaller program's chart as imported"
