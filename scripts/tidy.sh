#!/bin/bash
# Runs clang-tidy with the project's .clang-tidy over every source file of a
# configured build tree (default: build/, which must have been configured, so
# that compile_commands.json exists).  Exits non-zero on any finding.
#   scripts/tidy.sh [BUILD_DIR] [-- FILE...]
# Compiler warnings are left to the compiler build (-w here): the build runs
# GCC with warnings as errors, and some of its options mean nothing to clang.
# It is slow (the Qt files take one to several minutes each; well over half
# an hour for the tree on two busy cores), so test.sh does not run it: run it
# before a merge, or on the files you changed:  scripts/tidy.sh build -- FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
shift || true
[[ ${1:-} == -- ]] && shift
if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy.sh: $build/compile_commands.json not found; configure the build first" >&2
    exit 2
fi

CLANG_TIDY=${CLANG_TIDY:-clang-tidy}
jobs=${TIDY_JOBS:-$(nproc)}

if (( $# > 0 )); then
    files=("$@")
else
    # The project's own sources; the files Qt's moc and uic generate are not ours.
    mapfile -t files < <(python3 - "$build" <<'PY'
import json, os, sys
build = sys.argv[1]
root = os.getcwd()
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(os.path.abspath(build) + os.sep) or "_autogen" in path:
        continue
    print(os.path.relpath(path, root))
PY
)
fi

printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$jobs" "$CLANG_TIDY" -p "$build" --quiet --extra-arg=-w 2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
