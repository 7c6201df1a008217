#!/usr/bin/env bash
# Installs what the arm64 cross build needs on a Debian 12 (amd64) machine,
# on top of scripts/install-deps.sh: the cross compiler, qemu-user to run
# arm64 programs, and the arm64 libraries through dpkg multiarch. Skips what
# is already there; safe to run again at any time.
set -euo pipefail

# Host packages (amd64): the compiler and the emulator.
host_packages=(g++-aarch64-linux-gnu qemu-user)
# Target packages (arm64): headers and libraries to build against, and the
# run-time pieces the tests and the program load under qemu.
arm64_packages=(
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev
  # correctly rounded logarithm and exponential
  libmpfr-dev
  # offscreen platform plugin for the window tests, xcb for the real window
  qt6-qpa-plugins
)
if [ -n "${KORVA_EXTRA_ARM64_PACKAGES:-}" ]; then
  # shellcheck disable=SC2206
  arm64_packages+=(${KORVA_EXTRA_ARM64_PACKAGES})
fi

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in "${host_packages[@]}"; do
  installed "$p" || missing+=("$p")
done
for p in "${arm64_packages[@]}"; do
  installed "$p:arm64" || missing+=("$p:arm64")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root, or install sudo, to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo[@]}" dpkg --add-architecture arm64
fi
export DEBIAN_FRONTEND=noninteractive
apt_get=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900)
"${apt_get[@]}" update -q
"${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"
