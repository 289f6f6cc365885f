#!/bin/sh
# The built editor as a user starts it: --help, --version and a command line
# in error answer without a display; a model named on the command line opens
# in the main window, also by a name that is not UTF-8, and Escape there ends
# the editor with status 0; a path that cannot be opened is told and ends it
# with status 1. A package file named on the command line lists its meshes,
# and OK there opens the first in the main window.
# Usage: smoke_test.sh MODEL EDITOR... (the editor, or an emulator and the editor)
# MODEL is a _d.3d file of a pair or a package file (.u / .utx) holding the
# sample's mesh WeatherVane.
set -u
model=$1
shift
# The editor remembers its settings: keep them away from the user's own.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

fail() {
    echo "$1"
    exit 1
}

# Wine started without a display leaves the session it shares with the
# programs after it without one: under Wine these two keep the display.
without_display() {
    case "$1" in
    *wine*) "$@" ;;
    *) DISPLAY= "$@" ;;
    esac
}

# Every wait below ends on what it waits for; the limit (a minute) only
# stops a run that hangs, so a loaded machine is slow, not failed.
limit=600

version=$(without_display "$@" --version) || fail "--version failed"
[ "$version" = "Polyvane 1.0" ] || fail "--version printed: $version"
without_display "$@" --help | grep -q '^Usage: polyvane \[MODEL\]' || fail "--help printed no usage"
problem=$(without_display "$@" --bogus 2>&1)
status=$?
[ "$status" -eq 2 ] || fail "--bogus ended with status $status: $problem"
[ "$problem" = "polyvane: unknown option --bogus
Try 'polyvane --help'." ] || fail "--bogus printed: $problem"

find_window() {
    i=0
    while [ $i -lt $limit ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# The first visible window titled exactly $1: xdotool's own search cannot
# match a title outside ASCII, nor a path's dots and brackets as they are.
find_titled() {
    i=0
    while [ $i -lt 100 ]; do
        for id in $(xdotool search --onlyvisible --classname '.' 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# Running, and not just ended and waiting to be reaped.
running() {
    state=$(ps -o stat= -p "$1" 2>/dev/null | tr -d ' ')
    [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}

# Waits for the process to end and sets status to its exit status.
wait_end() {
    i=0
    while running "$1"; do
        if [ $i -ge $limit ]; then
            kill "$1"
            return 1
        fi
        sleep 0.1
        i=$((i + 1))
    done
    wait "$1"
    status=$?
}

"$@" "$model" &
pid=$!
title="Polyvane - $model"
package=false
case "$model" in
*.[uU] | *.[uU][tT][xX])
    package=true
    if ! list=$(find_titled "Meshes in ${model##*[/\\]}"); then
        kill "$pid" 2>/dev/null
        fail "the package file's list of meshes did not appear"
    fi
    # OK is there only for a mesh that opens, chosen at the start.
    xdotool windowfocus --sync "$list" key Return
    title="$title - WeatherVane"
    ;;
esac
if ! main=$(find_titled "$title") || ! find_window '^View of Model' >/dev/null; then
    kill "$pid" 2>/dev/null
    fail "the editor's windows did not appear with the model open"
fi
xdotool windowfocus --sync "$main" key Escape
wait_end "$pid" || fail "the editor did not end after Escape"
echo "editor exit status: $status"
[ "$status" -eq 0 ] || fail "Escape ended the editor with status $status"

# A Linux file name in Latin-1 (café, the é one byte 0xE9), in a UTF-8 locale
# and in the C locale: the model opens, its frames in the view's title.
case "$1:$package" in
*wine*:* | *:true) ;;
*)
    folder=$(mktemp -d)
    trap 'rm -rf "$XDG_CONFIG_HOME" "$folder"' EXIT
    latin1_data="$folder/$(printf 'caf\351')_d.3d"
    cp "$model" "$latin1_data"
    cp "${model%_d.3d}_a.3d" "$folder/$(printf 'caf\351')_a.3d"
    for locale in C.UTF-8 C; do
        LC_ALL=$locale "$@" "$latin1_data" &
        pid=$!
        # xdotool's search cannot match a title outside Latin-1: each is read back whole.
        if ! main=$(find_titled "Polyvane - $folder/$(printf 'caf\357\277\275')_d.3d") ||
            ! find_window '^View of Model - frame 0 of' >/dev/null; then
            kill "$pid" 2>/dev/null
            fail "a model named in Latin-1 did not open in the $locale locale"
        fi
        xdotool windowfocus --sync "$main" key Escape
        wait_end "$pid" || fail "the editor did not end after Escape"
        [ "$status" -eq 0 ] || fail "Escape ended the editor with status $status"
    done
    ;;
esac

# Neither file of the pair is there: two messages, then status 1.
"$@" /nonexistent/missing_d.3d &
pid=$!
for message in data animation; do
    box=$(find_window '^Polyvane Error$') || { kill "$pid"; fail "no message for the missing $message file"; }
    xdotool windowfocus --sync "$box" key Return
    # The next box only once this one has gone: it has the same title.
    i=0
    while xdotool search --onlyvisible --name '^Polyvane Error$' 2>/dev/null | grep -qx "$box"; do
        [ $i -lt $limit ] || { kill "$pid"; fail "the message for the missing $message file stayed"; }
        sleep 0.1
        i=$((i + 1))
    done
done
wait_end "$pid" || fail "the editor did not end after a path that cannot be opened"
echo "exit status after a missing model: $status"
[ "$status" -eq 1 ]
