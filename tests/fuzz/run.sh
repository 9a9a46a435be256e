#!/usr/bin/env bash
# Builds the fuzz targets (clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz and runs each for SECONDS on a
# copy of its corpus in tests/fuzz/corpus, so that the checkout stays as it is.
# Fails when a target crashes, leaks, times out or finds a broken property;
# the input that did it is kept in build-fuzz/artifacts.
#
# Usage: tests/fuzz/run.sh SECONDS
set -euo pipefail

seconds=${1:?usage: run.sh SECONDS}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build-fuzz
# scripts/test.sh installs them with everything else.
if ! command -v clang++ > /dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a > /dev/null 2>&1; then
  echo "Fuzzing needs clang and libFuzzer: apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi
targets=(string_list number_text win1252 document)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPEGELWART_GUI=OFF -DBUILD_TESTING=OFF -DPEGELWART_FUZZ=ON -DPEGELWART_WERROR=ON
cmake --build "$build" -j "$(nproc)"

# The files the targets write go to a RAM disk where there is one: each file
# the program replaces is flushed to disk first, which on a real disk costs a
# hundred times the input itself.
scratch=/dev/shm
[ -d "$scratch" ] && [ -w "$scratch" ] || scratch=${TMPDIR:-/tmp}
work=$(mktemp -d "$scratch/pegelwart-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A small quarantine keeps the memory low and the inputs fast: every file read
# takes a fresh 64 KiB buffer.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}

artifacts=$build/artifacts
mkdir -p "$artifacts"
failed=()
for target in "${targets[@]}"; do
  dir=$work/$target
  mkdir -p "$dir/tmp"
  cp -R "$root/tests/fuzz/corpus/$target" "$dir/corpus"
  echo "== fuzz $target: $seconds s"
  if TMPDIR=$dir/tmp "$build/tests/fuzz/pegelwart_fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$dir/corpus" 2> "$dir/log"; then
    grep -E '^#[0-9]+[[:space:]]+DONE' "$dir/log" || true
  else
    tail -n 60 "$dir/log"
    echo "Again with: $build/tests/fuzz/pegelwart_fuzz_$target $artifacts/$target-<input>" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (the inputs are in $artifacts)" >&2
  exit 1
fi
echo "Fuzzing: no faults in ${targets[*]}"
