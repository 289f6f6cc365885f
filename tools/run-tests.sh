#!/bin/sh
# Builds Polyvane and runs every test: the windowless core on its own (no
# wxWidgets), the whole project with its GUI tests under Xvfb, and the whole
# suite again built with the address and undefined-behaviour sanitizers, and
# then the Windows build with its tests under Wine (tools/build-windows.sh).
set -eu
cd "$(dirname "$0")/.."

tools/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset core
cmake --build --preset core -j "$jobs"
ctest --preset core -j "$jobs"

cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev

# The test preset sets the sanitizers' options and the leak suppressions for
# the system libraries (tests/lsan.supp).
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The Windows build: cross-built, its tests under Wine, and the zip.
tools/build-windows.sh
