#!/usr/bin/env bash
# Installs what is missing, builds the Release programs and runs the main
# program with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh
. scripts/compiler_cache.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTARO_TESTS=OFF > /dev/null
cmake --build build -j"$(nproc)"
# The window when there is a display and the arguments are the window's own
# (nothing, a chart file, --now); the command line otherwise.
window_args=1
case "${1:-}" in
  ""|--now|--now=*|*.vto|*.VTO) ;;
  *) window_args=0 ;;
esac
if [ -x build/app/vantaro ] && [ "${VANTARO_CLI:-0}" != 1 ] && [ "$window_args" = 1 ] &&
   { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/app/vantaro "$@"
fi
exec build/cli/vantaro-cli "$@"
