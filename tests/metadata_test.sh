#!/bin/sh
# The desktop entry and the AppStream metainfo validate, and the metainfo
# launches that desktop entry and carries the project's version.
#   metadata_test.sh DESKTOP-FILE METAINFO VERSION
set -eu
desktop=$1
metainfo=$2
version=$3
desktop-file-validate "$desktop"
# Pedantic hints stay out: the id's last part is capitalised, as is usual.
appstreamcli validate --no-net --explain "$metainfo"
grep -qF "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  { echo "metainfo does not launch $(basename "$desktop")"; exit 1; }
grep -qF "<release version=\"$version\"" "$metainfo" ||
  { echo "metainfo has no release $version"; exit 1; }
