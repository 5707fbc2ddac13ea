#!/bin/sh
# scripts/install-deps.sh with stand-ins for apt-get, dpkg-query and id
# that note what they ran: as another user than root it names what is
# missing and the commands to run as root, and runs no apt; as root it
# waits while another apt holds the package lists' lock, and stops at any
# other failure of apt-get update.
#   install_deps_test.sh SOURCE-DIR
set -eu
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
fail() { echo "FAIL: $1"; cat "$work/out"; exit 1; }
# Nothing is installed; apt-get's update answers from the file "update"
# (one line a call: the status, then the message).
stand_in() {
  printf '#!/bin/sh\necho "%s $*" >>"%s/ran"\n%s\n' "$1" "$work" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
stand_in dpkg-query 'exit 1'
stand_in id 'echo "$UID_NOW"'
stand_in apt-get '
if [ "$*" != "${*%update}" ]; then
  line=$(head -n 1 "'"$work"'/update"); sed -i 1d "'"$work"'/update"
  echo "${line#* }"; exit "${line%% *}"
fi
exit 0'
run() {
  rm -f "$work/ran"
  status=0
  UID_NOW=$1 PATH="$work/bin:$PATH" sh "$source/scripts/install-deps.sh" play >"$work/out" 2>&1 || status=$?
}

run 1000
[ "$status" = 1 ] || fail "as a user it exited $status"
grep -q '^install-deps.sh: these Debian packages are missing: cmake ninja-build' "$work/out" || fail "no list of what is missing"
grep -q '^    apt-get install --no-install-recommends cmake ninja-build' "$work/out" || fail "no command to run as root"
! grep -q '^apt-get' "$work/ran" || fail "as a user it ran $(grep '^apt-get' "$work/ran")"
! grep -q 'E: ' "$work/out" || fail "as a user it showed apt's errors"

printf '%s\n' "100 E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" "0 Reading package lists..." >"$work/update"
run 0
[ "$status" = 0 ] || fail "as root, after a held lock, it exited $status"
[ "$(grep -c '^apt-get.* update' "$work/ran")" = 2 ] || fail "it did not try the update again once the lock was free"
grep -q 'waiting for it' "$work/out" || fail "it did not say that it waits"
grep -q '^apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends cmake' "$work/ran" || fail "it did not install"

printf '%s\n' "100 E: The repository is not signed." >"$work/update"
run 0
[ "$status" = 1 ] || fail "a failed update exited $status"
! grep -q ' install ' "$work/ran" || fail "it installed after a failed update"
echo "install-deps.sh tells a user what to run as root, and waits for another apt as root"
