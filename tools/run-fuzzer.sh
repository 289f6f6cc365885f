#!/bin/sh
# Runs a fuzzer (clang's libFuzzer, with the address and undefined-behaviour
# sanitizers) for the given number of seconds (default 600) on all cores but
# one: the model fuzzer, or with "package" as the second argument the
# package-file fuzzer, seeded with the package writer's files. New inputs
# collect in build/fuzz-run[-package]/corpus; an input that crashes it lands
# in build/fuzz-run[-package]/artifacts: copy it into tests/fuzz/crashes/
# (tests/fuzz/package_crashes/), where the normal tests replay it.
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
target=${2:-model}
case "$target" in
model) fuzzer=polyvane_model_fuzzer run=build/fuzz-run seeds=../../tests/fuzz/corpus max_len=8192 ;;
package) fuzzer=polyvane_package_fuzzer run=build/fuzz-run-package seeds=seeds max_len=131072 ;;
*) echo "usage: $0 [SECONDS] [model|package]" >&2; exit 2 ;;
esac
workers=$(( $(nproc 2>/dev/null || echo 2) - 1 ))
[ "$workers" -ge 1 ] || workers=1

cmake --preset fuzz
cmake --build --preset fuzz --target "$fuzzer" make_package -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p "$run/corpus" "$run/artifacts"
[ "$target" = package ] && build/fuzz/tools/make_package "$run/seeds"
# The fuzzer writes a model pair per input; memory-backed files keep it fast.
tmp=${TMPDIR:-/tmp}
[ -d /dev/shm ] && tmp=/dev/shm
cd "$run"
TMPDIR=$tmp ../fuzz/tests/fuzz/$fuzzer -max_total_time="$seconds" -max_len="$max_len" \
    -jobs="$workers" -workers="$workers" -artifact_prefix=artifacts/ corpus "$seeds"
