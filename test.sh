#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# Release build, once under AddressSanitizer and UndefinedBehaviorSanitizer;
# then the tests that run work on several threads once more under
# ThreadSanitizer.  Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
. scripts/compiler_cache.sh
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Each build directory is configured with every option the test runs rely
# on, so that what ./run.sh or a developer left in its cache (tests or the
# Qt programs switched off, sanitizers on) cannot change which tests run.
options=(-G Ninja -DVANTARO_TESTS=ON -DVANTARO_GUI=ON)
failed_runs=0

# run_tests NAME DIR [REGEX]: runs the tests of a build (those whose names
# match REGEX when given); finding none is an error.  A failed run is counted
# and the script goes on, so that every build reports.
run_tests() {
  local status=0
  local only=()
  if [ $# -ge 3 ]; then only=(-R "$3"); fi
  ctest --test-dir "$2" --output-on-failure --no-tests=error -j"$jobs" "${only[@]}" 2>&1 |
    tee "$logs/$1.log" || status=$?
  if [ "$status" -ne 0 ]; then
    failed_runs=$((failed_runs + 1))
    echo "== $1 tests: failed (ctest exit status $status)"
  fi
}

echo "== Release build (with the benchmarks, built but not run) and tests"
cmake -S . -B build "${options[@]}" -DCMAKE_BUILD_TYPE=Release -DVANTARO_SANITIZE=OFF -DVANTARO_BENCH=ON > /dev/null
cmake --build build -j"$jobs"
run_tests release build

echo "== Sanitizer build (ASan + UBSan) and tests"
cmake -S . -B build-asan "${options[@]}" -DCMAKE_BUILD_TYPE=Debug -DVANTARO_SANITIZE=ON > /dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests sanitizer build-asan

echo "== ThreadSanitizer build of the threaded tests and their run"
# Only the targets of the tests that run work on other threads: the engines
# shared by threads, the triple transit scan (casting), the background job,
# the batch conversion (file dialogs), the tool dialogs and the chart
# library's import (charts cast on every core, one writer); the rest of the
# tree is not built here.
tsan_targets=(engine_tests casting_tests background_job_tests file_dialogs_test tools_ttt_dialog_tests
  tools_transit_dialog_tests tools_prefs_dialog_tests library_tests)
tsan_tests='^(ChartEngineTest|TransitChartTest|TripleTransitTest|LibraryTest)[.]|^(background_job_tests|file_dialogs_test|tools_ttt_dialog_tests|tools_transit_dialog_tests|tools_prefs_dialog_tests)$'
cmake -S . -B build-tsan "${options[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTARO_SANITIZE=thread > /dev/null
cmake --build build-tsan -j"$jobs" --target "${tsan_targets[@]}"
# die_after_fork=0: the window tests start the command-line program (a fork)
# while Qt's own threads run.
TSAN_OPTIONS="halt_on_error=1 die_after_fork=0 suppressions=$PWD/tests/tsan.supp" run_tests thread build-tsan "$tsan_tests"

echo "== File readers over their corpora under libFuzzer (regression run)"
fuzz/run_fuzzers.sh regress || failed_runs=$((failed_runs + 1))

scripts/check_layers.sh || failed_runs=$((failed_runs + 1))

echo "== Formatting (.clang-format): files that would change"
scripts/format.sh --check || failed_runs=$((failed_runs + 1))

# One closing line for the three runs, from ctest's own closing lines
# ("100% tests passed, 0 tests failed out of M" or "N tests failed out of M")
# and its list of skipped tests.  A run without such a line (no tests found,
# ctest stopped) counts as one failure.
passed=0
failed=0
skipped=0
for log in "$logs"/release.log "$logs"/sanitizer.log "$logs"/thread.log; do
  line=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    continue
  fi
  run_failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<< "$line")
  run_total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<< "$line")
  run_skipped=$(grep -cE '\(Skipped\)[[:space:]]*$' "$log" || true)
  passed=$((passed + run_total - run_failed - run_skipped))
  failed=$((failed + run_failed))
  skipped=$((skipped + run_skipped))
done
echo "tests: $passed passed, $failed failed, $skipped skipped"
[ "$failed_runs" -eq 0 ] && [ "$failed" -eq 0 ]
