#!/usr/bin/env bash
# The smaller program's window as a user meets it, on an X display (run under
# xvfb-run): start with a chart file and a fixed present moment, wait for the
# window, check that a chart is drawn, switch to the Maha/Bukti mode with the
# keyboard, check that the picture changed, and quit with the keyboard.
#   window_e2e.sh TILVARA TILVARA-CLI [SHOTS-DIR]
set -euo pipefail
tilvara=$1
cli=$2
work=$(mktemp -d)
shots=${3:-$work}
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/../../support/help_window.sh"

export XDG_CONFIG_HOME=$work/config
export QT_QPA_PLATFORM=xcb
# In a sanitizer build the X libraries' own allocations at exit are not ours
# to report; the widget tests check our leaks on the offscreen platform.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QT_QPA_PLATFORMTHEME || true

"$cli" save --first-name Jean --last-name Dupont --place "Paris, France" --date 1990-07-14 --time 12:05 \
  --zone 1:00 --dst 1 --lon 2E20 --lat 48N51 -o "$work/Jean Dupont.tlv" || fail "the chart file was not written"

"$tilvara" "$work/Jean Dupont.tlv" --now 2026-01-15T10:30 &
pid=$!

wid=
for _ in $(seq 1 150); do
  wid=$(xdotool search --name '^Jean Dupont - Tilvara$' 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  kill -0 "$pid" 2>/dev/null || fail "tilvara exited before showing its window"
  sleep 0.2
done
[ -n "$wid" ] || fail "no window titled 'Jean Dupont - Tilvara'"
# The window's place on the screen.
eval "$(xdotool getwindowgeometry --shell "$wid")"
area="${WIDTH}x${HEIGHT}+${X}+${Y}"
# Dark pixels within the window on a screenshot of the screen, per
# thousand: a drawn chart has many, an empty window (menu bar and status
# bar only) a few.
ink() { convert "$1" -crop "$area" +repage -colorspace Gray -threshold 50% -format '%[fx:int(1000*(1-mean))]' info:; }
# Pixels that differ between two screenshots.
differ() {
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  n=${n%% *}
  echo "${n%.*}"
}

# The first paint may lag behind the window on a busy machine.
echo "window at $area"
first=0
for _ in $(seq 1 50); do
  import -window root "$shots/tilvara-chart.png"
  first=$(ink "$shots/tilvara-chart.png")
  [ "$first" -ge 15 ] && break
  sleep 0.2
done
[ "$first" -ge 15 ] || fail "the window looks blank ($first per thousand dark pixels)"
sleep 0.5
import -window root "$shots/tilvara-chart.png"

xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 0.3
xdotool key ctrl+2
changed=0
for _ in $(seq 1 50); do
  sleep 0.2
  import -window root "$shots/tilvara-maha-bhukti.png"
  changed=$(differ "$shots/tilvara-chart.png" "$shots/tilvara-maha-bhukti.png")
  [ "$changed" -ge 1000 ] && break
done
[ "$changed" -ge 1000 ] || fail "Ctrl+2 did not change the view ($changed pixels differ)"
echo "dark pixels per thousand: chart $first, maha/bukti $(ink "$shots/tilvara-maha-bhukti.png")"

# F1 opens the help at a page with text on it.
problem=$(press_f1_for_help "Tilvara Help" "$shots/tilvara-help.png") || fail "$problem"

xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 0.3
xdotool key ctrl+q
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then fail "Ctrl+Q did not quit"; fi
wait "$pid" || fail "tilvara exited with a failure status"
pid=
[ -f "$XDG_CONFIG_HOME/Tilvara/Tilvara.ini" ] || fail "the settings were not written at exit"
echo "window end-to-end: 1 passed, 0 failed"
