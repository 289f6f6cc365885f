#!/bin/sh
# Starts the built editor, waits for both of its windows, presses Escape in
# the main window and expects the editor to end with status 0.
set -u
editor=$1
# The editor remembers its settings: keep them away from the user's own.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

"$editor" &
pid=$!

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

if ! main=$(find_window '^Polyvane$') || ! find_window '^View of Model$' >/dev/null; then
    echo "the editor's windows did not appear"
    kill "$pid" 2>/dev/null
    exit 1
fi

xdotool windowfocus --sync "$main" key Escape

i=0
while kill -0 "$pid" 2>/dev/null; do
    if [ $i -ge 100 ]; then
        echo "the editor did not end after Escape"
        kill "$pid"
        exit 1
    fi
    sleep 0.1
    i=$((i + 1))
done
wait "$pid"
status=$?
echo "editor exit status: $status"
[ "$status" -eq 0 ]
