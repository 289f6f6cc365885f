#!/bin/sh
# Builds Polyvane and runs every test: the windowless core on its own (no
# wxWidgets), then the whole project with its GUI tests under Xvfb.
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
