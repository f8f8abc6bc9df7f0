# Sourced by the end-to-end tests of both programs.
#
# press_f1_for_help TITLE PICTURE: presses F1, waits for the window whose
# title starts with TITLE and for a picture of it (saved as PICTURE) with
# text on it.  On failure it prints what went wrong and returns 1.
press_f1_for_help() {
  local title=$1 picture=$2 help="" dark=0
  xdotool key F1
  for _ in $(seq 1 200); do
    help=$(xdotool search --name "^$title" 2>/dev/null | head -n 1 || true)
    [ -n "$help" ] && break
    sleep 0.1
  done
  [ -n "$help" ] || { echo "F1 opened no window titled '$title'"; return 1; }
  for _ in $(seq 1 50); do
    # The window may not be mapped yet: try again.
    if import -window "$help" "$picture" 2>/dev/null; then
      dark=$(convert "$picture" -colorspace Gray -threshold 50% -format '%[fx:int(1000*(1-mean))]' info:)
      [ "$dark" -ge 5 ] && return 0
    fi
    sleep 0.2
  done
  echo "the help window looks blank ($dark per thousand dark pixels)"
  return 1
}
