#!/bin/sh
# Builds Polyvane for 64-bit Windows on Debian, runs its Windows tests under
# Wine and writes dist/polyvane-<version>-windows-x64.zip and the installer
# dist/polyvane-<version>-windows-x64-setup.exe, tested under Wine as well.
#
# The cross-built libraries are cached outside the repository (see
# tools/windows/build-deps.sh); the Wine prefix is the build tree's own.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

tools/install-deps.sh windows

jobs=$(nproc 2>/dev/null || echo 2)
POLYVANE_WINDOWS_DEPS=$(JOBS=$jobs tools/windows/build-deps.sh)
export POLYVANE_WINDOWS_DEPS

# The native command-line tool, whose output the Windows one must match, and
# the writer of the package files the installed editor is tried with.
cmake --preset core
cmake --build --preset core -j "$jobs" --target polyvane-cli make_package

# A build tree configured against other libraries starts afresh.
cache_file=build/windows/CMakeCache.txt
if [ -f "$cache_file" ] && ! grep -qxF "POLYVANE_WINDOWS_DEPS:PATH=$POLYVANE_WINDOWS_DEPS" "$cache_file"; then
    rm -f "$cache_file"
fi
cmake --preset windows -DPOLYVANE_NATIVE_CLI="$root/build/core/cli/polyvane-cli"
cmake --build --preset windows -j "$jobs"

# The tests: Wine on an Xvfb display of their own, with a window manager
# (without one Wine does not show the GL picture on screen).
export WINEPREFIX="$root/build/windows/wineprefix" WINEDEBUG=-all
display_file=$(mktemp)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$display_file" 2>/dev/null &
xvfb=$!
wm=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
i=0
until [ -s "$display_file" ]; do
    [ $i -lt 100 ] || { echo "build-windows: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
    i=$((i + 1))
done
DISPLAY=:$(head -n 1 "$display_file")
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $i -lt 100 ] || { echo "build-windows: openbox did not start" >&2; exit 1; }
    sleep 0.1
    i=$((i + 1))
done
# One server for the whole run rather than one per test (a server still
# running in the prefix does as well).
wineserver -p 2>/dev/null || true
wineboot -i >/dev/null 2>&1
# A test that crashes fails at once instead of waiting on Wine's crash dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
ctest --preset windows -j "$jobs"

# The package.
version=$(sed -n 's/^project(Polyvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=polyvane-$version-windows-x64
stage=build/windows/package/$name
rm -rf "build/windows/package"
mkdir -p "$stage/licenses" dist
cp build/windows/app/polyvane.exe build/windows/cli/polyvane-cli.exe "$stage/"
# The user guide, where Help finds it: doc/ beside the editor.
cp -r build/windows/app/doc "$stage/doc"
# The sample package: the pairs, their import script and skins.
cp -r samples "$stage/samples"
cp README.md "$stage/README.txt"
cp LICENSE "$stage/LICENSE.txt"
# The licences of everything linked in: the cross-built libraries, the C and
# C++ runtimes, and the header-only CLI11 and nlohmann-json.
cp "$POLYVANE_WINDOWS_DEPS"/share/licenses/* "$stage/licenses/"
cp /usr/share/doc/libcli11-dev/copyright "$stage/licenses/CLI11.txt"
cp /usr/share/doc/nlohmann-json3-dev/copyright "$stage/licenses/nlohmann-json.txt"
rm -f "dist/$name.zip"
(cd build/windows/package && zip -q -r -X "$root/dist/$name.zip" "$name")
echo "build-windows: dist/$name.zip"

# The installer holds the same files; the uninstaller deletes exactly those.
files=build/windows/package/files.nsh
(
    cd "$stage"
    find . -type f | sort | sed 's:^\./::; s:/:\\:g; s:\$:$$:g; s:.*:Delete "$INSTDIR\\&":'
    find . -mindepth 1 -type d | sort -r | sed 's:^\./::; s:/:\\:g; s:\$:$$:g; s:.*:RMDir "$INSTDIR\\&":'
) >"$files"
setup=dist/$name-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$root/$stage" -DFILES="$root/$files" \
    -DICON="$root/build/windows/windows_resources/polyvane.ico" -DOUTFILE="$root/$setup" tools/windows/installer.nsi
sh tools/windows/test-installer.sh "$setup" "$stage" "$root/build/core/tools/make_package"
echo "build-windows: $setup"
