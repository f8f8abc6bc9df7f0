#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang and runs them.
#   fuzz/run_fuzzers.sh regress          every target once over its corpus
#   fuzz/run_fuzzers.sh fuzz [SECONDS]   every target fuzzed for SECONDS (default 60)
# Corpora: the valid fixtures and the broken files of tests/data/document/;
# new inputs found while fuzzing go to $BUILD/fuzz/corpus/<kind>, crashes to
# $BUILD/fuzz/ (BUILD defaults to build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-regress}
seconds=${2:-60}
build=${VANTARO_FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTARO_FUZZ=ON -DVANTARO_GUI=OFF -DVANTARO_TESTS=OFF > /dev/null
cmake --build "$build" --target fuzz_targets -j"${JOBS:-2}"

for kind in vto tlv qck pdb csv tlv_small vta places place_index temp_name; do
  target="$build/fuzz/${kind}_reader_fuzz"
  if [ "$kind" = temp_name ]; then
    target="$build/fuzz/temp_name_fuzz"
    seeds=("tests/data/document/temp_names")
  elif [ "$kind" = place_index ]; then
    target="$build/fuzz/place_index_fuzz"
    seeds=("tests/data/atlas/place_index/valid" "tests/data/atlas/place_index/broken"
           "tests/data/atlas/place_index/forged")
  elif [ "$kind" = tlv_small ]; then
    seeds=("tests/data/tilvara/good" "tests/data/tilvara/broken")
  elif [ "$kind" = vta ]; then
    seeds=("tests/data/atlas/valid" "tests/data/atlas/broken")
  elif [ "$kind" = places ]; then
    seeds=("tests/data/atlas/places/valid" "tests/data/atlas/places/broken")
  else
    seeds=("tests/data/document/valid/$kind" "tests/data/document/broken/$kind")
  fi
  case "$mode" in
    regress)
      log="$build/fuzz/${kind}_regress.log"
      if ! "$target" -runs=0 -artifact_prefix="$build/fuzz/" "${seeds[@]}" > "$log" 2>&1; then
        cat "$log"
        echo "fuzz regression failed: $kind" >&2
        exit 1
      fi
      echo "fuzz regression passed: $kind ($(find "${seeds[@]}" -type f | wc -l) inputs)"
      ;;
    fuzz)
      work="$build/fuzz/corpus/$kind"
      mkdir -p "$work"
      "$target" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$build/fuzz/" \
        -print_final_stats=1 "$work" "${seeds[@]}"
      ;;
    *)
      echo "usage: $0 regress | fuzz [SECONDS]" >&2
      exit 2
      ;;
  esac
done
