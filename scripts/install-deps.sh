#!/bin/sh
# Installs the Debian packages that building, playing and testing need,
# where they are missing. Run as root.
set -eu
packages="cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev scowl wamerican-insane xvfb xauth xdotool fonts-dejavu-core"
missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
if [ -n "$missing" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
