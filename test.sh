#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs every test; then
# builds the engine, its tests and kernel_run twice more and runs those tests again:
#   1. with AddressSanitizer + UndefinedBehaviorSanitizer (float-cast-overflow and
#      float-divide-by-zero included; any finding fails its test),
#   2. with ThreadSanitizer.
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

run_tests() {  # run_tests DIR [CTEST-OPTIONS...]
    local dir=$1
    shift
    (cd "$dir" && ctest --output-on-failure -j "$JOBS" --timeout 900 "$@")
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
    # The bad-value sweep over every kernel is for the ASan + UBSan run (it makes the program's
    # textures anew in every test, minutes each under the thread sanitizer); the thread checks
    # are the rest.
    step "TSan tests" run_tests build/tsan -E "ParamSanitize/EveryBuiltKernel"
fi

section "Summary: every step passed"
printf '%s\n' "${SUMMARY[@]}"
printf '%-58s %5d s\n' "Total" $((SECONDS - START))
