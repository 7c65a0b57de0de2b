#!/usr/bin/env bash
# Builds, runs and tests the Vx forms suite on Debian.
#   ./vx.sh run [FILE]   install what is missing, build, open FILE (default: the sample form)
#   ./vx.sh test         install what is missing, build, run every test headless
#   ./vx.sh build        install what is missing and build
#   ./vx.sh deps         install the Debian packages the suite needs
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${VX_BUILD_DIR:-$here/build}"
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libpugixml-dev zlib1g-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev
  xvfb xauth fonts-liberation2 fonts-dejavu-core xdg-utils
  python3 python3-pyftpdlib poppler-utils
)

need_root() {
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then echo sudo; else
      echo "Missing packages must be installed as root: ${missing[*]}" >&2; exit 1; fi
  fi
}

deps() {
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo; sudo=$(need_root)
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

build() {
  local type="${1:-Release}"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build "$build" -j "$jobs"
}

run() {
  local file="${1:-$here/samples/sample.vxf}"
  file=$(realpath "$file")
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/programs/vxform" "$file"
  fi
  local shot="$build/screenshot.png"
  echo "No display: running under Xvfb."
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/programs/vxform" --screenshot "$shot" "$file"
  echo "Screenshot saved to $shot"
}

test_all() {
  export QT_QPA_PLATFORM=offscreen
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

cmd="${1:-}"
shift || true
case "$cmd" in
  deps) deps ;;
  build) deps; build ;;
  run) deps; build; run "$@" ;;
  test) deps; build; test_all ;;
  *) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 1 ;;
esac
