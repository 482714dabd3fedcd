#!/usr/bin/env bash
# The game played as players would, in the optimised build: `make play`'s run and a second run
# on the same data folder (a returning player), seeds 1..6 of twelve levels each on a fresh
# folder, and one run each taking the roulette and the doubled reward. The runs are independent
# (but the returning player's), so they go in parallel; each must exit 0, win its levels and
# print no warning or error line but the stand-ins' own.
# usage: scripts/play-runs.sh GAME_BINARY
set -uo pipefail
game="${1:?usage: play-runs.sh GAME_BINARY}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
start=$SECONDS

# One run: NAME DATA_DIR LEVELS ARGS...; its output in $work/NAME.log.
play() {
    local name="$1" dir="$2" levels="$3"
    shift 3
    "$game" --data-dir "$dir" --levels "$levels" "$@" >"$work/$name.log" 2>&1
    local rc=$?
    local won
    won="$(grep -c '^level .*: won in' "$work/$name.log")"
    # Lines a clean run never prints: warnings and errors, but a stand-in saying it is one (the
    # offer walls' "add SDK_... symbol") and the event SDK's retries while the collector is left
    # at its placeholder address, which no upload reaches.
    local noisy
    noisy="$(grep -E '^\[(warning|error)\]' "$work/$name.log" |
        grep -vE 'stand-in|stands in|add SDK_[A-Z_]+ symbol to project settings|Event upload (failed -|already in progress,) try again later' ||
        true)"
    if [[ $rc -ne 0 || $won -lt $levels || -n "$noisy" ]]; then
        echo "play $name: FAILED (exit $rc, $won of $levels levels won)"
        [[ -n "$noisy" ]] && echo "$noisy" | head -20
        tail -40 "$work/$name.log"
        return 1
    fi
    echo "play $name: $(grep '^levels: [0-9]* won' "$work/$name.log")"
}

returning() {
    play first "$work/returning" 10 --lose-every 3 && play second "$work/returning" 10 --lose-every 3
}

pids=()
returning & pids+=($!)
for seed in 1 2 3 4 5 6; do
    play "seed$seed" "$work/seed$seed" 12 --seed "$seed" --lose-every 3 & pids+=($!)
done
play roulette "$work/roulette" 10 --autoplay-reward roulette & pids+=($!)
play double "$work/double" 10 --autoplay-reward double & pids+=($!)

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
echo "plays: $((SECONDS - start)) s"
exit $failed
