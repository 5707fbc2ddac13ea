#!/bin/sh
# Builds the page into build-web/, a static folder any web host can serve:
# the core as WebAssembly (Debian's emscripten), the shipped word list, its
# frequencies and definitions, the
# page compiled from TypeScript, its icons and its service worker.
# Expects what `install-deps.sh web` installs.
set -eu
cd "$(dirname "$0")/.."
# Debian's emscripten finds its JavaScript helpers (acorn) here.
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S . -B build-web-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web-wasm
# The word list tool, natively, for the shipped list in its front-coded form:
# in the build folder that LEXIGRID_HOST_BUILD names (the test command's
# build/, which makes the list anyway), else in build-web-tool/.
tool=${LEXIGRID_HOST_BUILD:-build-web-tool}
if [ -z "${LEXIGRID_HOST_BUILD:-}" ]; then
  cmake -S . -B build-web-tool -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIGRID_BUILD_APP=OFF \
    -DLEXIGRID_BUILD_TESTS=OFF -DLEXIGRID_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$tool" --target general_dic general_def frequencies_txt schedule_txt

# npm ci again when the lock changed or another Node.js or npm is on PATH
# (the test command's 18.20.4 and 9.2.0, or the machine's own).
tools="node $(node -v), npm $(npm -v)"
if [ ! -d web/node_modules ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ] ||
  [ "$(cat web/node_modules/.installed-by 2>/dev/null)" != "$tools" ]; then
  (cd web && npm ci --no-audit --no-fund)
  echo "$tools" >web/node_modules/.installed-by
fi

out=build-web
rm -rf "$out"
mkdir -p "$out/icons"
# The page's files, as the build puts them there: the service worker's
# list and the compressed copies are made from this list.
page="index.html style.css"
cp web/index.html web/manifest.webmanifest "$out/"
# The style sheet without its comments and spaces: a third fewer bytes.
esbuild web/style.css --minify --log-level=warning --outfile="$out/style.css"
# The compiler names each file it writes ("TSFILE: /path/to/build-web/main.js").
for word in $(cd web && npx tsc -p tsconfig.json --listEmittedFiles); do
  case $word in "$PWD/$out/"*) page="$page ${word#"$PWD/$out/"}" ;; esac
done
(cd web && npx tsc -p tsconfig.sw.json)
cp build-web-wasm/src/web/lexigrid-core.js build-web-wasm/src/web/lexigrid-core.wasm "$out/"
# The page's declarations of the core (web/src/core.ts) against what the
# binding gives: a change made on one side alone fails the build here.
node tests/web/core_types.mjs "$out"
cp "$tool/General.dic" "$tool/Frequencies.txt" "$out/"
# The icon without its comments and the line breaks between its elements
# (which draw nothing), a quarter fewer bytes.
node -e 'const fs = require("fs"); const [from, to] = process.argv.slice(1);
  fs.writeFileSync(to, fs.readFileSync(from, "utf8").replace(/<!--[^]*?-->/g, "").replace(/>\s*\n\s*</g, "><"))' \
  data/lexigrid.svg "$out/icons/lexigrid.svg"
page="$page lexigrid-core.js lexigrid-core.wasm General.dic Frequencies.txt icons/lexigrid.svg"
# The manifest and its icons at the sizes an installed app needs, fetched
# by the browser when it installs the page, not kept at every first visit.
for size in 192 512; do
  rsvg-convert --width $size --height $size --output "$out/icons/lexigrid-$size.png" data/lexigrid.svg
done
installed="manifest.webmanifest"

# The scripts without their comments, spaces and long local names (a third
# fewer bytes on the wire for the core's loader). The page's modules are
# modules (their own top level); the two classic scripts share the page's.
for file in $page; do
  case $file in
    lexigrid-core.js | early_fetch.js) terser "$out/$file" --compress --mangle --output "$out/$file" ;;
    *.js) terser "$out/$file" --module --compress --mangle --output "$out/$file" ;;
  esac
done

# The words' meanings are fetched when a puzzle first ends, the days'
# schedule when Today's square is first asked for, and kept then (the
# service worker keeps what it fetches), not with every first visit.
cp "$tool/General.def" "$tool/Schedule.txt" "$out/"
later="General.def Schedule.txt"
# The service worker's files and its version, which changes with any file.
version=$(node scripts/web_precache.mjs "$out" $page --later $later $installed)
terser "$out/sw.js" --compress --mangle --output "$out/sw.js"
(cd "$out" && node ../scripts/web_compress.mjs $page $later $installed sw.js)
echo "The page is in $out/ (version $version)"
