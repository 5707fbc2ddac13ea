#!/bin/sh
# The Debian package agrees with the build: debian/changelog carries the
# project's version, and every Build-Depends is in the play set of
# scripts/install-deps.sh, so scripts/play.sh can build what the package builds.
#   debian_test.sh SOURCE-DIR VERSION
set -eu
source=$1
version=$2
status=0

changelog=$(sed -n '1s/^lexigrid (\([^)]*\)).*/\1/p' "$source/debian/changelog")
if [ "$changelog" != "$version" ]; then
  echo "debian/changelog is at '$changelog', the project at $version"
  status=1
fi

play=$(sed -n '/^play="$/,/^"$/p' "$source/scripts/install-deps.sh" | sed '1d;$d')
[ -n "$play" ] || { echo "no play set in scripts/install-deps.sh"; exit 1; }
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$source/debian/control" | sed '$d' |
  sed 's/^Build-Depends://' | tr ',' '\n' | sed 's/[[:space:]]*([^)]*)//; s/[[:space:]]//g' | sed '/^$/d')
for package in $build_depends; do
  case $package in debhelper-compat) continue ;; esac
  if ! printf '%s\n' "$play" | grep -qx "$package"; then
    echo "Build-Depends $package is not in the play set"
    status=1
  fi
done
[ "$status" -ne 0 ] || echo "changelog at $version; Build-Depends:" $build_depends
exit "$status"
