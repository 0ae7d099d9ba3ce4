#!/usr/bin/env bash
# Installs the Debian 12 packages the game builds and runs with, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3 git
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libimgui-dev libbullet-dev libglm-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev libcurl4-openssl-dev libstb-dev libfreetype-dev
  libtweeny-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format-14
  libegl-mesa0 libgl1-mesa-dri
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
