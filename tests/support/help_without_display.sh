#!/bin/sh
# A windowed program answers --help and --version without a display:
#   help_without_display.sh PROGRAM NAME
# runs PROGRAM with no display and no platform chosen, and expects exit
# status 0 with its usage text and "NAME <version>" on the standard output.
set -u
program=$1
name=$2
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help 2>&1)
status=$?
[ "$status" -eq 0 ] || { echo "--help ended with status $status: $out"; exit 1; }
echo "$out" | grep -q "^Usage: " || { echo "--help printed no usage: $out"; exit 1; }
echo "$out" | grep -q -- "--now" || { echo "--help does not list --now: $out"; exit 1; }
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>&1)
status=$?
[ "$status" -eq 0 ] || { echo "--version ended with status $status: $out"; exit 1; }
echo "$out" | grep -q "^$name [0-9]" || { echo "--version printed: $out"; exit 1; }
exit 0
