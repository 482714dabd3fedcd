#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
# `install-deps.sh fuzz` adds clang and its runtime (libFuzzer, sanitizers) for `make fuzz`.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libbullet-dev libcurl4-openssl-dev libssl-dev
  libpugixml-dev libcpp-httplib-dev
  python3-pyftpdlib
)
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg -s "$pkg" >/dev/null 2>&1; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
else
  echo "install-deps: installing needs root or password-less sudo; run as root or install: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
