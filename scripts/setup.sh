#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: it installs only what is missing.
# With --test-peers (the test command) it also installs what only the tests use: the servers they talk to
# (Node.js and pouchdb-server, chrony with faketime for the trusted-clock tests), the install validators
# and clang for the fuzz targets.
set -euo pipefail

TEST_PEERS=0
if [ "${1:-}" = "--test-peers" ]; then
  TEST_PEERS=1
fi

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-dejavu-core
  nlohmann-json3-dev zlib1g-dev libcurl4-openssl-dev libsodium-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth nginx-light
  curl
)
# npm comes with Node.js; Debian's packages are used only where no Node.js is installed yet.
if [ "$TEST_PEERS" = 1 ] && ! command -v npm >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
fi
# A real NTP server the time tests start on a loopback port (never as the system's clock service), and
# faketime, which moves the wall clock of one game process.
if [ "$TEST_PEERS" = 1 ]; then
  PACKAGES+=(chrony faketime)
fi
# What only the test command uses: the validators and packager of the install tests, and clang with
# libFuzzer for the fuzz targets.
if [ "$TEST_PEERS" = 1 ]; then
  PACKAGES+=(desktop-file-utils appstream dpkg-dev clang-14 libclang-rt-14-dev)
fi

# The CouchDB-compatible database the cloud tests talk to, installed into tests/peers (ignored by git).
install_test_peers() {
  if [ "$TEST_PEERS" = 0 ] || [ -x tests/peers/node_modules/.bin/pouchdb-server ]; then
    return
  fi
  echo "setup: installing pouchdb-server for the tests (npm, about a minute)"
  (cd tests/peers && npm install --no-audit --no-fund --loglevel=error)
}

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

cd "$(dirname "$0")/.."
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  install_test_peers
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
install_test_peers
