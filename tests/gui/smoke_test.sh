#!/bin/sh
# The built editor as a user starts it: --help and --version answer without a
# display; a model named on the command line opens in the main window, and
# Escape there ends the editor with status 0; a path that cannot be opened is
# told and ends it with status 1.
# Usage: smoke_test.sh MODEL EDITOR... (the editor, or an emulator and the editor)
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

version=$(without_display "$@" --version) || fail "--version failed"
[ "$version" = "Polyvane 1.0" ] || fail "--version printed: $version"
without_display "$@" --help | grep -q '^Usage: polyvane \[MODEL\]' || fail "--help printed no usage"

find_window() {
    i=0
    while [ $i -lt 100 ]; do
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

# Running, and not just ended and waiting to be reaped.
running() {
    state=$(ps -o stat= -p "$1" 2>/dev/null | tr -d ' ')
    [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}

# Waits for the process to end and sets status to its exit status.
wait_end() {
    i=0
    while running "$1"; do
        if [ $i -ge 100 ]; then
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
if ! main=$(find_window "^Polyvane - $model\$") || ! find_window '^View of Model' >/dev/null; then
    kill "$pid" 2>/dev/null
    fail "the editor's windows did not appear with the model open"
fi
xdotool windowfocus --sync "$main" key Escape
wait_end "$pid" || fail "the editor did not end after Escape"
echo "editor exit status: $status"
[ "$status" -eq 0 ] || fail "Escape ended the editor with status $status"

# Neither file of the pair is there: two messages, then status 1.
"$@" /nonexistent/missing_d.3d &
pid=$!
for message in data animation; do
    box=$(find_window '^Polyvane Error$') || { kill "$pid"; fail "no message for the missing $message file"; }
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
done
wait_end "$pid" || fail "the editor did not end after a path that cannot be opened"
echo "exit status after a missing model: $status"
[ "$status" -eq 1 ]
