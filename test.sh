#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs every test; then
# builds the engine, its tests and kernel_run twice more and runs those tests again:
#   1. with AddressSanitizer + UndefinedBehaviorSanitizer (float-cast-overflow and
#      float-divide-by-zero included; any finding fails its test),
#   2. with ThreadSanitizer (the tests labelled "threads").
# After each test run it prints the wall time, the summed test time and the ten slowest tests.
# The sanitizer builds leave out the benchmarks and the interface (QUIETRA_ENGINE_ONLY).
#
# Environment: QUIETRA_JOBS (parallel jobs, default: all processors),
#              QUIETRA_SANITIZERS=0 (only the normal build and tests).
set -euo pipefail
cd "$(dirname "$0")"

JOBS=${QUIETRA_JOBS:-$(nproc)}
SANITIZERS=${QUIETRA_SANITIZERS:-1}
export QT_QPA_PLATFORM=offscreen
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# The sanitizer builds carry line tables (-g1); without this ccache keys their objects by the
# working folder, and a fresh clone compiles them anew.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
START=$SECONDS
SUMMARY=()

section() {
    echo
    echo "=================================================================================="
    echo "== $*"
    echo "=================================================================================="
}

# step NAME COMMAND...: runs a step, times it and notes it for the summary.
step() {
    local name=$1 t0=$SECONDS
    shift
    section "$name"
    "$@"
    SUMMARY+=("$(printf '%-58s %5d s' "$name" $((SECONDS - t0)))")
}

build() {  # build DIR CMAKE-OPTIONS...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$JOBS"
}

run_tests() {  # run_tests DIR [CTEST-OPTIONS...]: runs the tests, then prints their timing
    local dir=$1 t0=$SECONDS rc=0
    shift
    (cd "$dir" && ctest --output-on-failure -j "$JOBS" --timeout 1800 "$@") | tee "$dir/ctest.log" || rc=$?
    # Wall time and the summed time of the ctest processes, from ctest's own lines; the ten
    # slowest cases from the same lines, or where a process runs a shard of cases (sanitizer
    # builds) from GoogleTest's case times in gtest-xml/.
    awk -v wall=$((SECONDS - t0)) -v dir="$dir" '
        /Test +#[0-9]+: / {
            for (i = 1; i <= NF; ++i) if ($i ~ /^#[0-9]+:$/) name = $(i + 1)
            if ($NF == "sec") { sum += $(NF - 1); ++n; print $(NF - 1), name > (dir "/test-times.txt") }
        }
        END { printf "\nTiming of %s: %d s wall, %.0f s summed over %d ctest processes; the ten slowest tests:\n", dir, wall, sum, n }
    ' "$dir/ctest.log"
    if compgen -G "$dir/gtest-xml/*.xml" > /dev/null; then
        grep -v -E ':(threads|values):[0-9]+$' "$dir/test-times.txt" > "$dir/test-times.tmp" || true
        cat "$dir"/gtest-xml/*.xml | awk '
            /<testcase / {
                name = $0; sub(/.* name="/, "", name); sub(/".*/, "", name)
                cls = $0; sub(/.* classname="/, "", cls); sub(/".*/, "", cls)
                t = $0; sub(/.* time="/, "", t); sub(/".*/, "", t)
                print t, cls "." name
            }' >> "$dir/test-times.tmp"
        mv "$dir/test-times.tmp" "$dir/test-times.txt"
    fi
    sort -rn "$dir/test-times.txt" | awk 'NR <= 10 { printf "  %8.2f s  %s\n", $1, $2 }'
    return $rc
}

step "Set-up: packages" ./scripts/setup.sh
step "Release build: program, tests, benchmarks" build build/test -DCMAKE_BUILD_TYPE=Release
step "Release tests" run_tests build/test

if [[ "$SANITIZERS" != "0" ]]; then
    step "ASan + UBSan build: engine, engine tests, kernel_run" \
        build build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIETRA_SANITIZE=address \
        -DQUIETRA_ENGINE_ONLY=ON -DQUIETRA_BUILD_BENCH=OFF
    step "ASan + UBSan tests" run_tests build/asan
    step "TSan build: engine, engine tests, kernel_run" \
        build build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIETRA_SANITIZE=thread \
        -DQUIETRA_ENGINE_ONLY=ON -DQUIETRA_BUILD_BENCH=OFF
    # The thread sanitizer runs the tests labelled "threads" (task pool, stripes, the thread-count
    # sweeps over every kernel, workers); the single-threaded value tables run in the release
    # and ASan + UBSan builds only (labels: tests/CMakeLists.txt).
    step "TSan tests (label threads)" run_tests build/tsan -L threads
fi

section "Summary: every step passed"
printf '%s\n' "${SUMMARY[@]}"
printf '%-58s %5d s\n' "Total" $((SECONDS - START))
