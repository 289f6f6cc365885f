#!/bin/sh
# The installer as a user runs it, under Wine (the prefix and display are the
# caller's: tools/build-windows.sh). For the current user (the default) and
# for all users: a silent install puts every file of the package, the
# uninstaller, the Start-menu shortcuts, the Apps & Features entry and
# "Open with Polyvane" for .3d, .u and .utx in place; the installed editor
# starts with the installed sample model, by its path and by the registered
# command, and lists the meshes of a package file opened by the registered
# command; the uninstaller, run as Apps & Features runs it, takes away all of
# that and leaves what was there before, another program's .3d and .u entries
# and a file the user put in the folder.
# Usage: test-installer.sh SETUP.exe STAGE MAKE_PACKAGE (the folder the
# package was made of, and tools/package_writer's make_package of this machine)
set -eu
setup=$1
stage=$2
make_package=$3
here=$(cd "$(dirname "$0")" && pwd)
smoke=$here/../../tests/gui/smoke_test.sh
# Wine would copy the shortcuts and associations into this machine's menus.
WINEDLLOVERRIDES=winemenubuilder.exe=d
export WINEDLLOVERRIDES
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    printf 'test-installer: %s\n' "$1" >&2
    exit 1
}

# A Windows folder variable as a path of this machine. On a loaded machine,
# and on a prefix Wine is still setting up, a start of cmd now and then fails
# ("Application could not be started"): it is tried again.
folder() {
    tries=0
    while :; do
        windows=$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
        case $windows in
        [A-Za-z]:\\*) break ;;
        esac
        tries=$((tries + 1))
        [ $tries -lt 5 ] || fail "cannot read %$1% from Wine: $windows"
        sleep 1
    done
    winepath -u "$windows" 2>/dev/null | sed 's:/$::'
}

# The data of a value (/ve: the key's default), empty when there is none.
value() {
    if [ -n "$2" ]; then
        set -- "$1" /v "$2"
    else
        set -- "$1" /ve
    fi
    wine reg query "$@" 2>/dev/null | tr -d '\r' |
        sed -n 's/^    [^ ].*    REG_[A-Z_]*    //p' | head -n 1
}

expect_value() {
    got=$(value "$1" "$2")
    [ "$got" = "$3" ] || fail "$1 ${2:-(default)} is '$got', not '$3'"
}

# A value that is there with no data.
expect_empty_value() {
    expect_value "$1" "$2" ""
    wine reg query "$1" /v "$2" 2>/dev/null | grep -qF "    $2    " || fail "no value $2 in $1"
}

# Where an installer writes: the software keys of both hives and the files of
# the prefix. Wine's own keys change as programs run, and so do the editor's
# own settings, which are no part of the install; the uninstaller's copy of
# itself in the temporary folder is deleted when Windows starts again.
snapshot() {
    for root_key in HKCU HKLM; do
        wine reg export "$root_key\\Software" "$work/$root_key.reg" /y >/dev/null 2>&1 || fail "cannot export $root_key"
        iconv -f UTF-16 -t UTF-8 "$work/$root_key.reg" | tr -d '\r' | awk '
            /^\[/ {
                skip = index($0, "\\Software\\Wine]") || index($0, "\\Software\\Wine\\") ||
                       index($0, "[HKEY_CURRENT_USER\\Software\\Polyvane]") ||
                       index($0, "[HKEY_CURRENT_USER\\Software\\Polyvane\\")
            }
            !skip'
    done >"$1"
    (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -print | sort) >>"$1"
}

wait_for_uninstall() {
    # The uninstaller runs as a copy of itself in the temporary folder, and
    # the first process ends before its copy has finished.
    i=0
    while [ -e "$1/uninstall.exe" ] || [ -n "$(value "$2" DisplayName)" ]; do
        [ $i -lt 300 ] || fail "the uninstaller did not finish"
        sleep 0.1
        i=$((i + 1))
    done
    sleep 1
}

# Windows keeps a per-user programs folder (%LOCALAPPDATA%\Programs) that
# installers share; a fresh Wine prefix has none, and an uninstaller leaves
# that folder as it leaves Program Files.
mkdir -p "$(folder LOCALAPPDATA)/Programs"

# Package files holding the sample's mesh.
"$make_package" "$work/packages" || fail "cannot write the package files"
package=$work/packages/VaneMesh68.u

# Another program's "Open with" entries for .3d and .u (the current user's
# install finds their keys there, the all-users one and .utx do not).
others_keys="HKCU\Software\Classes\.3d\OpenWithProgids HKCU\Software\Classes\.u\OpenWithProgids"
for other in $others_keys; do
    wine reg add "$other" /v Other.Editor /t REG_SZ /d '' /f >/dev/null 2>&1
done

for mode in CurrentUser AllUsers; do
    if [ $mode = CurrentUser ]; then
        hive=HKCU
        dir=$(folder LOCALAPPDATA)/Programs/Polyvane
        menu=$(folder APPDATA)/Microsoft/Windows/Start\ Menu/Programs/Polyvane
    else
        hive=HKLM
        dir=$(folder ProgramW6432)/Polyvane
        menu=$(folder ProgramData)/Microsoft/Windows/Start\ Menu/Programs/Polyvane
    fi
    snapshot "$work/before"
    option=""
    [ $mode = CurrentUser ] || option=/AllUsers
    wine "$setup" /S $option || fail "the $mode install failed"

    # Every file of the package, as it is in the package.
    diff -r "$stage" "$dir" | grep -v '^Only in '"$dir"': uninstall.exe$' >"$work/diff" || true
    [ ! -s "$work/diff" ] || { cat "$work/diff" >&2; fail "the $mode install's files differ from the package"; }
    [ -f "$dir/uninstall.exe" ] || fail "no uninstaller"
    [ -f "$menu/Polyvane.lnk" ] && [ -f "$menu/Polyvane User Guide.lnk" ] || fail "no Start-menu shortcuts in $menu"

    windir=$(winepath -w "$dir")
    key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Polyvane"
    expect_value "$key" DisplayName Polyvane
    expect_value "$key" DisplayVersion "$(sed -n 's/^project(Polyvane VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")"
    expect_value "$key" DisplayIcon "$windir\\polyvane.exe,0"
    expect_value "$key" InstallLocation "$windir"
    expect_value "$key" UninstallString "\"$windir\\uninstall.exe\" /$mode"
    expect_value "$key" QuietUninstallString "\"$windir\\uninstall.exe\" /$mode /S"
    command="\"$windir\\polyvane.exe\" \"%1\""
    classes="$hive\\Software\\Classes"
    for progid in Polyvane.Model Polyvane.Package; do
        expect_value "$classes\\$progid\\shell\\open\\command" "" "$command"
        expect_value "$classes\\$progid\\DefaultIcon" "" "$windir\\polyvane.exe,0"
    done
    expect_value "$classes\\Polyvane.Model" "" "Unreal vertex-mesh model"
    expect_value "$classes\\Polyvane.Package" "" "Unreal package file"
    expect_value "$classes\\Applications\\polyvane.exe" FriendlyAppName Polyvane
    expect_value "$classes\\Applications\\polyvane.exe\\shell\\open\\command" "" "$command"
    for type in .3d:Polyvane.Model .u:Polyvane.Package .utx:Polyvane.Package; do
        ext=${type%%:*}
        expect_empty_value "$classes\\$ext\\OpenWithProgids" "${type#*:}"
        expect_empty_value "$classes\\Applications\\polyvane.exe\\SupportedTypes" "$ext"
        expect_value "$classes\\SystemFileAssociations\\$ext\\shell\\Polyvane" "" "Open with Polyvane"
        expect_value "$classes\\SystemFileAssociations\\$ext\\shell\\Polyvane" Icon "$windir\\polyvane.exe,0"
        expect_value "$classes\\SystemFileAssociations\\$ext\\shell\\Polyvane\\command" "" "$command"
    done

    if [ $mode = CurrentUser ]; then
        # The installed editor with the installed sample, as a path and as
        # Explorer's "Open with Polyvane" runs it (the registered command
        # with the file's Windows path for %1).
        sh "$smoke" "$dir/samples/weathervane_d.3d" wine "$dir/polyvane.exe" >"$work/smoke.log" 2>&1 ||
            { cat "$work/smoke.log" >&2; fail "the installed editor did not open the installed sample"; }
        registered=$(value "$classes\\SystemFileAssociations\\.3d\\shell\\Polyvane\\command" "" | sed 's/^"\([^"]*\)".*/\1/')
        sh "$smoke" "$windir\\samples\\weathervane_d.3d" wine "$registered" >"$work/smoke.log" 2>&1 ||
            { cat "$work/smoke.log" >&2; fail "the registered command did not open the installed sample"; }
        registered=$(value "$classes\\SystemFileAssociations\\.u\\shell\\Polyvane\\command" "" | sed 's/^"\([^"]*\)".*/\1/')
        sh "$smoke" "$(winepath -w "$package")" wine "$registered" >"$work/smoke.log" 2>&1 ||
            { cat "$work/smoke.log" >&2; fail "the registered command did not list the meshes of a package file"; }
    fi

    # A file of the user's own in the program's folder stays.
    echo mine >"$dir/notes.txt"
    uninstall=$(value "$key" QuietUninstallString)
    eval "wine $uninstall" || fail "the $mode uninstall failed"
    wait_for_uninstall "$dir" "$key"
    [ "$(cat "$dir/notes.txt" 2>/dev/null)" = mine ] || fail "the uninstaller removed the user's own file"
    [ "$(ls -A "$dir")" = notes.txt ] || fail "the uninstaller left $(ls -A "$dir" | tr '\n' ' ')in $dir"
    rm -r "$dir"
    snapshot "$work/after"
    diff "$work/before" "$work/after" >"$work/diff" ||
        { cat "$work/diff" >&2; fail "the $mode uninstall did not leave the prefix as it was"; }
    echo "test-installer: $mode: installed, started and uninstalled as expected"
done
for other in $others_keys; do
    expect_empty_value "$other" Other.Editor
    wine reg delete "$other" /v Other.Editor /f >/dev/null 2>&1
done
