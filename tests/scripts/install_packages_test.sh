#!/usr/bin/env bash
# scripts/install-packages on a Debian that lacks packages, run by a user who isn't root: with sudo
# it installs them through sudo; without it, it names them and the one command that installs them,
# and fails. dpkg-query, apt-get and sudo are stand-ins that write down how they were called.
set -euo pipefail
script=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

# Runs the script as a user who isn't root, on a PATH of the stand-ins and what the script needs.
as_user() {
  local path=$1
  shift
  if ((EUID == 0)); then
    setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH="$path" "$script" "$@"
  else
    env -i PATH="$path" "$script" "$@"
  fi
}

fail() {
  echo "FAIL: $1" >&2
  [[ -f ${2:-} ]] && sed 's/^/  | /' "$2" >&2
  exit 1
}

tools=$scratch/bin
mkdir "$tools"
for tool in bash cat dirname env grep; do ln -s "$(command -v "$tool")" "$tools/$tool"; done
calls=$scratch/calls
touch "$calls"
chmod 666 "$calls"
# Every package but cmake is missing.
cat >"$tools/dpkg-query" <<STUB
#!/bin/bash
echo "installed cmake"
STUB
cat >"$tools/apt-get" <<STUB
#!/bin/bash
echo "apt-get \$*" >>"$calls"
STUB
chmod 755 "$tools/dpkg-query" "$tools/apt-get"

# Without sudo: told, and nothing installed.
status=0
as_user "$tools" >"$scratch/out" 2>&1 || status=$?
((status == 1)) || fail "exited with $status without sudo, not 1" "$scratch/out"
grep -q "aren't installed: .*ninja-build" "$scratch/out" || fail "no missing package named" "$scratch/out"
grep -q "aren't installed: .*cmake" "$scratch/out" && fail "an installed package named" "$scratch/out"
grep -q "^  su -c 'apt-get update && apt-get install --no-install-recommends .*ninja-build.*'$" \
  "$scratch/out" || fail "no command to install them" "$scratch/out"
grep -q 'command not found' "$scratch/out" && fail "a command was missing" "$scratch/out"
[[ -s $calls ]] && fail "apt-get ran without root" "$calls"

# With sudo: installed through it.
with_sudo=$scratch/with-sudo
mkdir "$with_sudo"
cp -P "$tools"/* "$with_sudo"
cat >"$with_sudo/sudo" <<STUB
#!/bin/bash
echo "sudo \$1" >>"$calls"
exec "\$@"
STUB
chmod 755 "$with_sudo/sudo"
as_user "$with_sudo" >"$scratch/out" 2>&1 || fail "exited with $? with sudo" "$scratch/out"
grep -q '^apt-get install -y -qq --no-install-recommends .*ninja-build' "$calls" ||
  fail "nothing installed through sudo" "$calls"
grep -q '^sudo env$' "$calls" || fail "apt-get ran without sudo" "$calls"
echo "1 passed, 0 failed"
