#!/bin/sh
# Runs one cross-built test program under Wine, as ctest's emulator for the
# test executables. A loaded machine now and then sees Wine end at once with
# a failure and not a line of output: the program never started (a test
# program always prints). That start alone is tried once more, and said so.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
    wine "$@" >"$out" 2>"$err"
    status=$?
    if [ $status -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ $attempt -eq 2 ]; then
        break
    fi
    echo "wine-gtest: wine ended with status $status before the program printed anything; starting it again" >&2
done
cat "$out"
cat "$err" >&2
exit $status
