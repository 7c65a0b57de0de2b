#!/usr/bin/env bash
# Builds, runs and tests the Vx forms suite on Debian.
#   ./vx.sh run [FILE]   install what is missing, build, open FILE (default: the sample form)
#   ./vx.sh test         install what is missing, build, run every test headless
#   ./vx.sh build        install what is missing and build
#   ./vx.sh install      build and install the viewer for this user, so that opening a .vxf starts it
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
  shared-mime-info desktop-file-utils libfile-mimeinfo-perl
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

# Into the user's own folders, no root needed: the programs into ~/.local/bin,
# the desktop entry and the MIME types of forms and templates into the XDG data
# folder, and the viewer made the default program for forms.
install_user() {
  local bin="$HOME/.local/bin"
  local data="${XDG_DATA_HOME:-$HOME/.local/share}"
  mkdir -p "$bin" "$data/applications" "$data/mime/packages"
  install -m 755 "$build/programs/vxform" "$build/programs/vxtool" "$bin/"
  # xdg-open's own launcher splits Exec at blanks and does not read quotes:
  # the path is quoted only when it must be.
  local exec="$bin/vxform"
  case "$exec" in *[[:space:]]*) exec="\"$exec\"" ;; esac
  sed "s|^Exec=.*|Exec=$exec %f|" "$here/resources/vxform.desktop" >"$data/applications/vxform.desktop"
  install -m 644 "$here/resources/vx-forms.xml" "$data/mime/packages/"
  if command -v update-mime-database >/dev/null 2>&1; then update-mime-database "$data/mime"; fi
  if command -v update-desktop-database >/dev/null 2>&1; then update-desktop-database "$data/applications"; fi
  if command -v xdg-mime >/dev/null 2>&1; then xdg-mime default vxform.desktop application/x-vxform; fi
  echo "Installed $bin/vxform; opening a .vxf file now starts it."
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
  install) deps; build; install_user ;;
  *) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 1 ;;
esac
