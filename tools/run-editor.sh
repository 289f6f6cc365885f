#!/bin/sh
# Builds the editor (optimised) and starts it.
set -eu
cd "$(dirname "$0")/.."

tools/install-deps.sh

cmake --preset release
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target polyvane
exec build/release/app/polyvane
