#!/usr/bin/env bash
# Runs every fuzz target for a bounded time: run-fuzzers.sh BUILD_DIR SECONDS_EACH [TARGET...]
# Each target starts from its seed corpus in the tree (fuzz/<target>/corpus, never written) and
# keeps what it finds in BUILD_DIR/corpus/<target>; a crash, hang or sanitizer report leaves its
# input in BUILD_DIR/artifacts/ and fails the run.
set -uo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:?build dir}"
seconds="${2:?seconds per target}"
shift 2
targets=("$@")
# Without names: every target, one per folder of fuzz/ with a seed corpus.
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/*/corpus; do
    t="${corpus#fuzz/}"
    targets+=("${t%/corpus}")
  done
fi

# Input size caps: deep nesting and many keys are bounded by the readers' own limits; the caps
# keep each run's inputs small enough to explore quickly.
declare -A max_len=([event_store]=16384)
# The JSON readers' targets add the JSON tokens to their own dictionary.
declare -A json_dict=([record]=1 [save]=1 [prefs]=1 [event_json]=1 [translations]=1 [economy_saves]=1 [economy_config]=1 [version]=1 [level_progress]=1 [game_data]=1 [notifications]=1 [cache_record]=1 [ads_config]=1)

mkdir -p "$build_dir/artifacts" "$build_dir/dict"
failed=()
for t in "${targets[@]}"; do
  bin="$build_dir/fuzz/fuzz_$t"
  [ -x "$bin" ] || { echo "fuzz: $bin is not built" >&2; failed+=("$t"); continue; }
  work="$build_dir/corpus/$t"
  mkdir -p "$work"
  log="$build_dir/artifacts/$t.log"
  dict="$build_dir/dict/$t.dict"
  cat ${json_dict[$t]:+fuzz/common/json.dict} "fuzz/$t/dict" >"$dict"
  echo "== fuzz_$t (${seconds}s)"
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$t]:-4096}" \
      -dict="$dict" -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$t-" "$work" "fuzz/$t/corpus" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^#[0-9]+ *DONE" "$log" | tr '\n' ' '
    echo
  else
    echo "fuzz_$t FAILED; its output (last lines, all in $log):"
    tail -40 "$log"
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets clean"
