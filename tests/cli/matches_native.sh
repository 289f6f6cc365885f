#!/bin/sh
# Runs every command of the cross-built polyvane-cli and of the native one on
# copies of the sample pair and expects the same status, the same output byte
# for byte (LF line ends included) and the same files written.
# Usage: matches_native.sh SAMPLES WORK NATIVE_CLI CROSS_CLI...
set -u
samples=$1
work=$2
native=$3
shift 3

cases='--version
info --help
info weathervane_d.3d
info --json weathervane_a.3d
info --strict weathervane_d.3d
faces weathervane_d.3d
faces weathervane_a.3d --format csv
faces weathervane_d.3d --format json
set weathervane_d.3d --faces all --style masked --dry-run
set weathervane_d.3d --faces 0-3,9 --material 7 --unlit on --output copy_d.3d
set weathervane_a.3d --faces style=normal --style translucent
frame weathervane_d.3d 2 --obj frame.obj
seq weathervane_d.3d
uc weathervane_a.3d
frame weathervane_d.3d 100000 --obj frame.obj
set weathervane_d.3d --faces 0
info missing_d.3d
explode'

# Runs one case in a fresh copy of the pair; leaves status, out, err and the
# folder's files under dir.
run_case() {
    dir=$1
    args=$2
    shift 2
    rm -rf "$dir"
    mkdir -p "$dir/files"
    cp "$samples/weathervane_d.3d" "$samples/weathervane_a.3d" "$dir/files/"
    # shellcheck disable=SC2086
    (cd "$dir/files" && "$@" $args >../out 2>../err)
    echo $? >"$dir/status"
}

failed=0
n=0
echo "$cases" | while IFS= read -r args; do
    n=$((n + 1))
    run_case "$work/$n/native" "$args" "$native"
    run_case "$work/$n/cross" "$args" "$@"
    if ! diff -r "$work/$n/native" "$work/$n/cross" >"$work/$n/diff"; then
        echo "differs: polyvane-cli $args"
        cat "$work/$n/diff"
        exit 1
    fi
    echo "same: polyvane-cli $args"
done || failed=1
exit $failed
