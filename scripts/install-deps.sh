#!/usr/bin/env bash
# Installs every Debian package the game, its tools and its tests need.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libgl-dev libgl1-mesa-dri libegl1
  libvorbis-dev libogg-dev zlib1g-dev libstb-dev
  libpng-dev libturbojpeg0-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  libgtk-3-dev
  xvfb xauth xdotool fonts-dejavu-core
  fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# Another apt process (an unattended upgrade, a second build) may hold the
# lock: wait for it rather than failing at once.
lock_wait=(-o DPkg::Lock::Timeout=600)
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get "${lock_wait[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
