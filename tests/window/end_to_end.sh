#!/usr/bin/env bash
# The real program under a virtual X server: open a saved chart with a fixed
# present moment, check that the window shows a drawn chart, switch the page
# and the chart style with the keyboard, open the help with F1, type a birth
# key by key into Chart Data and save it under a new name (checked with
# vantaro-cli), quit with the keyboard, and check the settings file the
# program wrote at exit.
#
#   end_to_end.sh VANTARO VANTARO_CLI      (run under xvfb-run)
set -euo pipefail
vantaro=$1
cli=$2
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
# Under the sanitizers the X client libraries report their own allocations
# at exit; the leak checks belong to the offscreen widget tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/../support/help_window.sh"

"$cli" save -o "$work/kestrel.vto" --name Kestrel --place "New Delhi" --date 1947-08-15 --time 00:00 \
  --utc-offset +05:30 --lon 77E13 --lat 28N40 > /dev/null
"$vantaro" "$work/kestrel.vto" --now 2026-12-13T10:00:00 > "$work/out.log" 2>&1 &
pid=$!

# A sanitizer build on a busy machine starts slowly: wait up to a minute.
window=""
for _ in $(seq 1 600); do
  window=$(xdotool search --name '^Kestrel - Vantaro$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled 'Kestrel - Vantaro'"

# The main view's area as raw pixels, and the share of it that is not
# white: a drawn chart, not a blank window.
area() { import -window root "$work/$1.png" && convert "$work/$1.png" -crop 560x420+0+60 +repage "$work/$1.rgb"; }
ink() { convert "$work/$1.png" -crop 560x420+0+60 +repage -fill black +opaque white -format '%[fx:1-mean]' info:; }
drawn() { awk -v v="$1" 'BEGIN { exit !(v > 0.02) }'; }
# Takes pictures until the area differs from picture $2 and then holds
# still (a menu closing or a repaint under way is not the result); up to 20 s.
changed_from() {
  for _ in $(seq 1 100); do
    area "$1"
    if ! cmp -s "$work/$1.rgb" "$work/$2.rgb"; then
      for _ in $(seq 1 50); do
        sleep 0.3
        cp "$work/$1.rgb" "$work/previous.rgb"
        area "$1"
        cmp -s "$work/$1.rgb" "$work/previous.rgb" && return 0
      done
      return 1
    fi
    sleep 0.2
  done
  return 1
}

first=0
for _ in $(seq 1 100); do
  area chart
  first=$(ink chart)
  drawn "$first" && break
  sleep 0.2
done
drawn "$first" || fail "the main view looks blank (ink $first)"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# Chart > Large Chart, then View > South.
xdotool key --delay 150 alt+c l
changed_from large chart || fail "the page did not change"
large=$(ink large)
drawn "$large" || fail "the Large Chart page looks blank"
xdotool key --delay 150 alt+v o
changed_from south large || fail "the chart style did not change"

# F1 opens the help beside the window, at a page with text on it.
problem=$(press_f1_for_help "Vantaro Help" "$work/help.png") || fail "$problem"

# Waits up to 10 s for a window whose title matches $1 and prints its id.
window_named() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
keys() { xdotool key --delay 100 "$@"; }
text() { xdotool type --delay 100 "$1"; }

# Chart > Chart Data, typed by keyboard alone as a person types a birth: a
# full field moves the focus on, so the digits of day, hour, minute and
# second follow one another, and so do the degrees and minutes.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
keys alt+c d
window_named '^Chart Data$' > /dev/null || fail "Chart > Chart Data opened no dialog"
sleep 0.5
keys ctrl+a; text "Typed Birth"
keys Tab; text 1990                           # the year; full, on to the month list
keys Home Down Down Down Down Down Down       # July
keys Tab; text 04143007                       # 4, 14:30:07; the full second moves on to the place
keys ctrl+a; text Pune
keys Tab Tab; text 07352                      # longitude 73 52 (East kept)
keys Tab; text 1831                           # latitude 18 31 (North kept)
import -window root "$work/chart_data.png" 2>/dev/null || true
keys Return
for _ in $(seq 1 50); do xdotool search --name '^Chart Data$' > /dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name '^Chart Data$' > /dev/null 2>&1 && fail "Chart Data stayed open after Enter"

# File > Save As, the file name typed.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
keys alt+f a
window_named '^Save As$' > /dev/null || fail "File > Save As opened no dialog"
sleep 0.5
keys ctrl+a; text "$work/typed.vto"; keys Return
for _ in $(seq 1 100); do [ -s "$work/typed.vto" ] && break; sleep 0.1; done
[ -s "$work/typed.vto" ] || fail "the typed chart was not saved"
saved=$("$cli" chart --file "$work/typed.vto" --json | python3 -c '
import json, sys
d = json.load(sys.stdin)
print(d["name"], d["place"], "%04d-%02d-%02d" % (d["year"], d["month"], d["day"]),
      "%02d:%02d:%02d" % (d["hour"], d["minute"], d["second"]), d["longitude"], d["latitude"], d["zoneOffset"])')
[ "$saved" = "Typed Birth Pune 1990-07-04 14:30:07 -4432 1111 -330" ] || fail "the saved chart holds: $saved"

# An emptied day is refused with a titled message box, not read as day 1;
# Esc then leaves the chart as it was.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
keys alt+c d
window_named '^Chart Data$' > /dev/null || fail "Chart > Chart Data opened no dialog the second time"
sleep 0.5
keys Tab Tab Tab BackSpace Return             # name, year, month, day: emptied; OK
window_named '^Vantaro$' > /dev/null || fail "an empty day gave no message box titled Vantaro"
keys Return Escape
for _ in $(seq 1 50); do xdotool search --name '^Chart Data$' > /dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name '^Chart Data$' > /dev/null 2>&1 && fail "Chart Data stayed open after Esc"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key ctrl+q
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not quit"
wait "$pid" || fail "the program exited with an error"

conf="$XDG_CONFIG_HOME/Vantaro/Vantaro.conf"
[ -f "$conf" ] || fail "no settings file at $conf"
grep -q '^Chart%20Style=2$' "$conf" || fail "the chart style was not saved: $(cat "$conf")"
grep -q "kestrel.vto" "$conf" || fail "the chart is not in the recent-file list"
grep -q "typed.vto" "$conf" || fail "the typed chart is not in the recent-file list"
echo "end-to-end: the window drew the chart, switched page and style, opened its help, took a birth typed key by key and saved it, quit and saved its settings"
