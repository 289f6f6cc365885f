#!/bin/sh
# Runs the model fuzzer (clang's libFuzzer, with the address and undefined-
# behaviour sanitizers) for the given number of seconds (default 600) on all
# cores but one. New inputs collect in build/fuzz-run/corpus; an input that
# crashes it lands in build/fuzz-run/artifacts: copy it into
# tests/fuzz/crashes/, where the normal tests replay it.
set -eu
cd "$(dirname "$0")/.."

tools/install-deps.sh
# clang and its runtime are for the fuzzer only, not for the build.
if ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed' ||
   ! command -v clang++ >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
fi

seconds=${1:-600}
workers=$(( $(nproc 2>/dev/null || echo 2) - 1 ))
[ "$workers" -ge 1 ] || workers=1

cmake --preset fuzz
cmake --build --preset fuzz --target polyvane_model_fuzzer -j "$(nproc 2>/dev/null || echo 2)"

run=build/fuzz-run
mkdir -p "$run/corpus" "$run/artifacts"
# The fuzzer writes a model pair per input; memory-backed files keep it fast.
tmp=${TMPDIR:-/tmp}
[ -d /dev/shm ] && tmp=/dev/shm
cd "$run"
TMPDIR=$tmp ../fuzz/tests/fuzz/polyvane_model_fuzzer -max_total_time="$seconds" -max_len=8192 \
    -jobs="$workers" -workers="$workers" -artifact_prefix=artifacts/ corpus ../../tests/fuzz/corpus
