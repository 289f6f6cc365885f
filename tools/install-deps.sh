#!/bin/sh
# Installs the Debian packages Polyvane needs to build, test and run;
# `install-deps.sh windows` also those of the Windows cross build and its tests
# under Wine. Does nothing when every package is already present.
set -eu

PACKAGES="
g++
make
cmake
pkg-config
googletest
libgtest-dev
libgmock-dev
libbenchmark-dev
libwxgtk3.2-dev
wx-common
libgl1-mesa-dev
libglu1-mesa-dev
libgl1-mesa-dri
xvfb
xauth
xdotool
python3
procps
libcli11-dev
nlohmann-json3-dev
"

if [ "${1:-}" = windows ]; then
    PACKAGES="$PACKAGES
g++-mingw-w64-x86-64
mingw-w64-tools
libz-mingw-w64-dev
dpkg-dev
wine
wine64
openbox
x11-utils
imagemagick
zip
nsis
"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "Installing:$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
