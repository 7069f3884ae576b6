#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Quick when everything is already there.
set -euo pipefail
packages=(build-essential cmake pkg-config
          libsdl2-dev libx11-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-dev xvfb xauth xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
