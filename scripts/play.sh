#!/bin/sh
# Installs what is missing, builds, and starts the game.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIGRID_BUILD_TESTS=OFF -DLEXIGRID_BUILD_BENCH=OFF
cmake --build build
exec ./build/lexigrid
