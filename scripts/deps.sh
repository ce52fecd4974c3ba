#!/usr/bin/env bash
# Installs the Debian packages the build needs, once. Sourced by run.sh and test.sh.
GAME_PACKAGES=(
  cmake ninja-build g++ pkg-config
  rapidjson-dev libsqlite3-dev libcurl4-openssl-dev libpugixml-dev libfontconfig-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  openjdk-17-jdk-headless
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-droid-fallback openssl ca-certificates
  librsvg2-dev libcairo2-dev
)

game_missing_packages() {
  local missing=()
  for p in "${GAME_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

game_install_deps() {
  local missing
  missing=$(game_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: $missing" >&2
    echo "As root, install them with this one command, then run this script again:" >&2
    echo "  sudo apt-get install -y --no-install-recommends $missing" >&2
    exit 1
  fi
  echo "Installing: $missing"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# The emoji pictures the art tool draws sweets, ingredients and icons from (CC-BY 4.0), from the
# npm registry into build/.npm; the shipped art is committed, so only the art tool needs them.
GAME_EMOJI_PACKAGE="@twemoji/svg@15.0.0"
game_install_emoji() {
  local dir="$(dirname "${BASH_SOURCE[0]}")/../build/.npm"
  [ -f "$dir/node_modules/@twemoji/svg/1f370.svg" ] && return 0
  command -v npm >/dev/null 2>&1 || { echo "npm not found: the art tool's emoji set is not installed" >&2; return 0; }
  mkdir -p "$dir"
  npm install --no-save --no-audit --no-fund --silent --prefix "$dir" "$GAME_EMOJI_PACKAGE" >/dev/null 2>&1 ||
    echo "npm could not fetch $GAME_EMOJI_PACKAGE: the art tool cannot draw" >&2
}
