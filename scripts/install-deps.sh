#!/usr/bin/env bash
# Installs the Debian 12 packages Quorix needs, but only those that are missing,
# so a machine that already has everything goes on at once.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libboost-serialization-dev libqhull-dev libtbb-dev
  qt6-base-dev libgl-dev
  libqt6svg6 qt6-svg-dev libx11-dev
  fonts-wqy-microhei xvfb xauth
  qt6-translations-l10n desktop-file-utils
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
)

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
