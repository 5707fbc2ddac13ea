#!/bin/sh
# Installs what is missing, builds, and runs every test: the whole suite,
# the core's tests again under AddressSanitizer and UBSan, the fuzz corpora
# as regression tests where clang is there, the Windows build under wine,
# and the page in Chromium, Firefox and WebKit. Every suite runs even when
# one before it fails; the end names each one that failed, with the end of
# its output.
set -eu
cd "$(dirname "$0")/.."
tmp=${TMPDIR:-/tmp}
cat <<EOF
test.sh adds to this machine (the sizes are in README.md's table of the scripts):
- the Debian packages of the tests that are missing, with the i386 architecture for wine32
  (install-deps.sh says what apt downloads and installs before it installs them)
- Qt for Windows, for 64 and 32 bits, in /var/cache/lexigrid unless it is there, built in $tmp
- the build folders here, and files in $tmp while the Windows tests run
EOF
sh scripts/install-deps.sh test
jobs=$(nproc)
# The Windows and web suites take the tools built for this machine (the
# word list's compiler, the WordNet reader) from the native suite's build/
# instead of building them twice more.
LEXIGRID_HOST_BUILD=build LEXIGRID_DIC_TOOL=$PWD/build/tools/lexigrid-dic
export LEXIGRID_HOST_BUILD LEXIGRID_DIC_TOOL

native() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIGRID_BUILD_TESTS=ON -DLEXIGRID_BUILD_BENCH=ON
  cmake --build build
  QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
}

sanitize() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXIGRID_SANITIZE=ON \
    -DLEXIGRID_BUILD_APP=OFF -DLEXIGRID_BUILD_BENCH=OFF
  cmake --build build-sanitize
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
}

fuzz() {
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLEXIGRID_BUILD_FUZZ=ON -DLEXIGRID_BUILD_APP=OFF -DLEXIGRID_BUILD_BENCH=OFF -DLEXIGRID_BUILD_TESTS=OFF
  cmake --build build-fuzz
  ctest --test-dir build-fuzz --output-on-failure
}

# The Windows builds, 64-bit and 32-bit, under wine: the core's and the
# window's suites, the game from its zip on an X server, the installer. One
# wine prefix of the run's own serves them all (making one takes a while).
windows() {
  sh scripts/windows.sh -DLEXIGRID_BUILD_TESTS=ON
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/lexigrid-wine.XXXXXX")
  export WINEPREFIX
  trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
  WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot -i
  /usr/lib/wine/wineserver -w  # the prefix is on the disk once its server has ended
  # One server for the whole run, and wine's own services started before the
  # tests: tests that start together then never race to start a server, nor
  # meet one that is shutting down between the two builds' runs. The services
  # write to /dev/null, so no test's output stays open behind them.
  /usr/lib/wine/wineserver -p >/dev/null 2>&1
  WINEDEBUG=-all /usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1 ||
    { echo "wine could not run a program in its new prefix $WINEPREFIX"; return 1; }
  status=0
  ctest --test-dir build-windows --output-on-failure -j "$jobs" || status=1
  ctest --test-dir build-windows-x86 --output-on-failure -j "$jobs" || status=1
  return $status
}

# The page: the core as WebAssembly and its binding under Node.js, then the
# page itself in Debian's Chromium, Firefox ESR and WebKitGTK, served on a
# free port of 127.0.0.1. With Debian 12's Node.js and npm, whatever this
# machine has.
web() {
  node18=$(sh scripts/node18.sh)
  PATH=$node18:$PATH
  echo "The page with Node.js $(node -v) and npm $(npm -v)"
  sh scripts/web_build.sh
  node --test tests/web/
}

logs=$(mktemp -d "${TMPDIR:-/tmp}/lexigrid-test-logs.XXXXXX")
failed=""
# Each suite runs in a shell of its own that stops at its first failing step
# (which ends that shell, not this one); its output goes to the terminal and
# to its log.
for suite in native sanitize fuzz windows web; do
  if [ $suite = fuzz ] && ! command -v clang++ >/dev/null 2>&1; then
    continue
  fi
  echo "=== $suite, from $(date +%T)"
  { set +e; (set -e; $suite) 2>&1; echo $? >"$logs/$suite.status"; } | tee "$logs/$suite.log"
  [ "$(cat "$logs/$suite.status")" = 0 ] || failed="$failed $suite"
done

if [ -n "$failed" ]; then
  for suite in $failed; do
    echo
    echo "=== $suite FAILED; the end of its output ($logs/$suite.log):"
    tail -n 60 "$logs/$suite.log"
  done
  echo
  echo "=== Failed:$failed"
  exit 1
fi
rm -rf "$logs"
echo "=== Every suite passed"
