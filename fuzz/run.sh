#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# then prints its executions per second, its corpus size and the result.
#   fuzz/run.sh [seconds]   seconds per target, 60 by default
# FUZZ_TARGETS (default: "quizfile resultfile integer number fixed") picks targets,
# FUZZ_BUILD_DIR (default: build-fuzz) the build folder. Inputs found to be
# new go to <build folder>/fuzz-corpus/<target>, the seed files in
# fuzz/corpus/<target> stay untouched; a crashing input is saved in
# <build folder>/fuzz-crashes/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
read -r -a targets <<< "${FUZZ_TARGETS:-quizfile resultfile integer number fixed}"

# Longest input worth trying: a quiz of a few dozen questions, a result of
# as many, a numeric
# line, a typed number, a separator choice and one double.
max_len() {
    case $1 in
    quizfile) echo 8192 ;;
    resultfile) echo 8192 ;;
    integer) echo 64 ;;
    number) echo 128 ;;
    fixed) echo 16 ;;
    *) echo "unknown fuzz target: $1" >&2; exit 2 ;;
    esac
}

for target in "${targets[@]}"; do max_len "$target" > /dev/null; done
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DONDASKOR_FUZZ=ON -DONDASKOR_BUILD_TESTS=OFF > /dev/null
cmake --build "$build_dir" --target "${targets[@]/#/fuzz_}"

failed=0
crashed=0
for target in "${targets[@]}"; do
    corpus="$build_dir/fuzz-corpus/$target"
    crashes="$build_dir/fuzz-crashes"
    log="$build_dir/fuzz-logs/$target.log"
    mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
    status=0
    "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$crashes/$target-" \
        "$corpus" "fuzz/corpus/$target" > "$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    # The corpus libFuzzer kept at its last report (the folder also holds
    # the inputs it later replaced by smaller ones).
    kept=$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | cut -d ' ' -f 2)
    if [ "$status" -eq 0 ]; then
        result="no crash"
    else
        result="FAILED (exit $status), see $log"
        failed=1
        crashed=$((crashed + 1))
        grep -E 'invariant broken|ERROR: |runtime error|Test unit written' "$log" | head -n 20 || true
    fi
    printf 'fuzz_%s: %s s, %s runs, %s exec/s, corpus %s inputs: %s\n' \
        "$target" "$seconds" "${runs:-?}" "${rate:-?}" "${kept:-?}" "$result"
done
echo "fuzz: $((${#targets[@]} - crashed)) passed, $crashed failed"
exit "$failed"
