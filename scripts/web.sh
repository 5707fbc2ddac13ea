#!/bin/sh
# Installs what is missing, builds the page into build-web/ and serves it
# on http://127.0.0.1:PORT (8080 unless given; Ctrl+C stops).
#   web.sh [PORT]
set -eu
cd "$(dirname "$0")/.."
port=${1:-8080}
# Said before a minute of installing and building, not after.
case $port in
  '' | *[!0-9]* | ??????*) echo "usage: web.sh [PORT]: PORT is a number from 1 to 65535, not '$port'" >&2; exit 64 ;;
esac
if [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "usage: web.sh [PORT]: PORT is a number from 1 to 65535, not '$port'" >&2
  exit 64
fi
sh scripts/install-deps.sh web
sh scripts/web_build.sh
exec node web/serve.mjs build-web "$port"
