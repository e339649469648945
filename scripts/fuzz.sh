#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer harness of tests/fuzz for SECONDS each (60 by
# default), several at once. The seeds and the kept crash inputs start each run from a scratch
# copy, so the repository's corpus stays as it is. A crash stops with the input that caused it;
# keep it under tests/fuzz/regressions/<harness>/ once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

build=build/fuzz
work=$build/fuzz-runs
rm -rf "$work"
harnesses=$(sed -n 's/^set(VELKU_FUZZ_HARNESSES \([A-Za-z ]*\))$/\1/p' tests/fuzz/CMakeLists.txt)
dictionary_of() {
  case "$1" in
    Atlas) echo tests/fuzz/xml.dict ;;
    SaveFile | Layout | Table | WebReply | AssetLibrary) echo tests/fuzz/json.dict ;;
  esac
}

export SDL_AUDIODRIVER=dummy VELKU_LOG=0
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
parallel=$(( $(nproc) < 8 ? $(nproc) : 8 ))
pids=()
names=()
for name in $harnesses; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  mkdir -p "$work/$name/corpus" "$work/$name/crashes"
  cp -r tests/fuzz/corpus/"$name"/. "$work/$name/corpus/"
  [ -d tests/fuzz/regressions/"$name" ] && cp -r tests/fuzz/regressions/"$name"/. "$work/$name/corpus/"
  dict=$(dictionary_of "$name")
  "$build/tests/fuzz/velku_fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$work/$name/crashes/" ${dict:+-dict="$dict"} \
    "$work/$name/corpus" >"$work/$name/log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log")
    echo "fuzz $name: ${runs:-?} runs in ${seconds}s, no crash"
  else
    failed=1
    echo "fuzz $name: FAILED (log: $work/$name/log)" >&2
    tail -n 30 "$work/$name/log" >&2
    ls "$work/$name/crashes" >&2
  fi
done
exit $failed
