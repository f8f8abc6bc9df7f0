#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# Release build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "== Release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" | tee "$logs/release.log"

echo "== Sanitizer build (ASan + UBSan) and tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTARO_SANITIZE=ON > /dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" | tee "$logs/asan.log"

echo "== File readers over their corpora under libFuzzer (regression run)"
fuzz/run_fuzzers.sh regress

scripts/check_layers.sh

# Both test runs passed (set -e stops at a failure): one closing line for both.
total=0
for n in $(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$logs"/*.log); do total=$((total + n)); done
skipped=$(cat "$logs"/*.log | grep -c '(Skipped)' || true)
echo "tests: $((total - skipped)) passed, 0 failed, $skipped skipped"
