#!/bin/sh
# Builds the release preset, runs every benchmark and prints one table: each
# figure, what it is compared with, the ratio, and whether its target holds.
# Core figures come from Google Benchmark, window figures from the real
# windows under Xvfb, and the command-line figure from polyvane-cli beside
# assimp. Each harness's own output is kept in build/release/bench-results/.
set -eu
cd "$(dirname "$0")/.."

tools/install-deps.sh
# assimp is the yardstick of the command-line figure only, not a dependency
# of the build.
if ! command -v assimp >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends assimp-utils
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" >/dev/null

build=build/release
out=$build/bench-results
data=$build/bench-data
mkdir -p "$out" "$data"
rm -f "$out"/*.txt

# The models are generated here at every run, never committed.
$build/tools/make_large_pair "$data" largest
# assimp's Unreal importer takes the frame size for a signed 16-bit number
# and refuses frames of 8,192 vertices or more, the largest pair among them:
# it is compared on the largest pair it reads.
$build/tools/make_large_pair "$data" assimp_readable 65535 8191 200
# A mod's worth for check: 1,000 pairs of 100 to 2,000 faces in ten packages.
rm -rf "$data/check_corpus"
$build/tools/make_check_corpus "$data/check_corpus" 1000

on_xvfb() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
}

# Runs one harness into its log; a failure is told and the rest still run.
failures=0
harness() {
    log=$out/$1.txt
    shift
    if ! "$@" >"$log" 2>&1; then
        echo "failed: $* (see $log)" >&2
        failures=$((failures + 1))
    fi
}

echo "core figures ..." >&2
harness core $build/bench/core/polyvane_core_bench
echo "an open in a hostile package folder ..." >&2
harness package $build/bench/core/polyvane_package_bench
echo "package-file figures ..." >&2
harness package_file $build/bench/core/polyvane_package_file_bench
echo "main window on the largest pair ..." >&2
harness empty on_xvfb $build/bench/gui/polyvane_shell_bench --empty
empty_kb=$(sed -n 's/^EMPTY_PEAK_KB //p' "$out/empty.txt")
harness shell on_xvfb $build/bench/gui/polyvane_shell_bench "$data/largest_d.3d" "${empty_kb:-0}"
harness shell_faces_hidden on_xvfb $build/bench/gui/polyvane_shell_bench "$data/largest_d.3d" "${empty_kb:-0}" \
    --faces-hidden
echo "view on generated models ..." >&2
harness view on_xvfb $build/bench/gui/polyvane_view_bench

# Median wall time in ms of two commands run alternately, 11 times each:
# prints "a b".
alternate_ms() {
    : >"$out/a.times"
    : >"$out/b.times"
    i=0
    while [ $i -lt 11 ]; do
        for side in a b; do
            if [ $side = a ]; then command=$1; else command=$2; fi
            start=$(date +%s%N)
            eval "$command" >/dev/null 2>&1 || true
            end=$(date +%s%N)
            echo $((end - start)) >>"$out/$side.times"
        done
        i=$((i + 1))
    done
    a=$(sort -n "$out/a.times" | sed -n 6p | awk '{ printf "%.2f", $1 / 1e6 }')
    b=$(sort -n "$out/b.times" | sed -n 6p | awk '{ printf "%.2f", $1 / 1e6 }')
    rm -f "$out/a.times" "$out/b.times"
    echo "$a $b"
}

echo "command line beside assimp ..." >&2
cli=$build/cli/polyvane-cli
{
    # info reads no frame, so the whole process costs less than reading both files.
    times=$(alternate_ms "$cli info $data/largest_d.3d" "cat $data/largest_d.3d $data/largest_a.3d")
    awk -v a="${times% *}" -v b="${times#* }" 'BEGIN {
        printf "ROW\tpolyvane-cli info, largest pair, whole process\t%s ms\tcat of both files, whole process\t%s ms\t%.2fx\t<= 1.50x\t%s\n",
            a, b, a / b, a / b <= 1.5 ? "holds" : "MISSED"
    }'
    if assimp info "$data/assimp_readable_d.3d" >"$out/assimp.txt" 2>&1; then
        times=$(alternate_ms "$cli info $data/assimp_readable_d.3d" "assimp info $data/assimp_readable_d.3d")
        ours=${times% *}
        theirs=${times#* }
        ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2fx", a / b }')
        printf 'ROW\tpolyvane-cli info, 65535 faces, 8191 vertices, 200 frames\t%s ms\tassimp info, same pair (one frame)\t%s ms\t%s\treport the ratio\treported\n' \
            "$ours" "$theirs" "$ratio"
    else
        printf 'ROW\tassimp info, 65535 faces, 8191 vertices\tfailed\t-\t-\t-\treport the ratio\treported\n'
    fi
    # check of a whole mod: median of three runs.
    : >"$out/check.times"
    for run in 1 2 3; do
        start=$(date +%s%N)
        $cli check "$data/check_corpus" >"$out/check.txt" 2>&1 || true
        end=$(date +%s%N)
        echo $((end - start)) >>"$out/check.times"
    done
    ms=$(sort -n "$out/check.times" | sed -n 2p | awk '{ printf "%.0f", $1 / 1e6 }')
    rm -f "$out/check.times"
    awk -v a="$ms" 'BEGIN {
        printf "ROW\tpolyvane-cli check, 1,000 models in 10 package folders, whole process\t%s ms\t-\t-\t-\t< 10000 ms\t%s\n",
            a, a < 10000 ? "holds" : "MISSED"
    }'
} >"$out/cli.txt"

cat "$out/core.txt" "$out/package.txt" "$out/package_file.txt" "$out/shell.txt" "$out/shell_faces_hidden.txt" "$out/view.txt" "$out/cli.txt" |
    sed 's/\x1b\[[0-9;]*m//g' | grep '^ROW' | awk -F '\t' '
    BEGIN {
        heading[2] = "What"; heading[3] = "Figure"; heading[4] = "Compared with"; heading[5] = "Comparison"
        heading[6] = "Ratio"; heading[7] = "Target"; heading[8] = "Result"
        for (c = 2; c <= 8; c++) width[c] = length(heading[c])
    }
    {
        rows++
        for (c = 2; c <= 8; c++) {
            cell[rows, c] = $c
            if (length($c) > width[c]) width[c] = length($c)
        }
        if ($8 == "MISSED") missed++
    }
    function line(values,    c, text) {
        text = "|"
        for (c = 2; c <= 8; c++) text = text sprintf(" %-" width[c] "s |", values[c])
        print text
    }
    END {
        line(heading)
        for (c = 2; c <= 8; c++) { rule[c] = ""; for (i = 0; i < width[c]; i++) rule[c] = rule[c] "-" }
        line(rule)
        for (r = 1; r <= rows; r++) { for (c = 2; c <= 8; c++) values[c] = cell[r, c]; line(values) }
        printf "\n%d targets missed; details in '"$out"'/\n", missed
    }'
[ "$failures" -eq 0 ]
