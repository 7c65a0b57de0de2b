#!/usr/bin/env bash
# Builds, runs and tests the Vx forms suite on Debian.
#   ./vx.sh run [FILE]   install what is missing, build, open FILE (default: the sample form)
#   ./vx.sh design [FILE] install what is missing, build, open the template FILE in the designer
#   ./vx.sh test         install what is missing, build, run every test headless
#   ./vx.sh build        install what is missing and build
#   ./vx.sh install      build and install the viewer and the designer for this user (.vxf opens the viewer, .vxt the designer)
#   ./vx.sh deps         install the Debian packages the suite needs
#   ./vx.sh bench        build and print the figures against their baselines
#   ./vx.sh fuzz [SECS]  build the fuzzers and run each for its share of SECS (default 300)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${VX_BUILD_DIR:-$here/build}"
export VX_NODE_DIR="${VX_NODE_DIR:-$build/node}"
node_dir="$VX_NODE_DIR"
jobs=$(nproc 2>/dev/null || echo 2)
# The release, sanitized and fuzzing builds (and other clones of the tree)
# share compiled objects through ccache when it is installed.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
export CCACHE_NOHASHDIR=1

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libpugixml-dev zlib1g-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev
  xvfb xauth fonts-liberation2 fonts-dejavu-core xdg-utils
  python3 python3-pyftpdlib poppler-utils
  shared-mime-info desktop-file-utils libfile-mimeinfo-perl
)
# The HTML wizard's browser tests: headless Chromium driven by puppeteer-core (npm).
packages+=(chromium nodejs)
puppeteer_version=23.11.1
# Benchmarks (Google Benchmark, Qt's UI loader as a baseline) and fuzzing (libFuzzer).
packages+=(libbenchmark-dev qt6-tools-dev libqt6opengl6-dev libxkbcommon-dev clang-14 libclang-rt-14-dev ccache)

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
  node_deps
}

# puppeteer-core beside the release build, pointed at the system Chromium: no
# browser download, nothing in the source tree. The sanitized build's tests
# use the same copy.
node_deps() {
  local dir="$node_dir"
  [ -f "$dir/node_modules/puppeteer-core/package.json" ] && return 0
  if ! command -v npm >/dev/null 2>&1; then
    local sudo; sudo=$(need_root)
    $sudo apt-get install -y -qq --no-install-recommends npm >/dev/null
  fi
  mkdir -p "$dir"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$dir" "puppeteer-core@$puppeteer_version" \
    --no-audit --no-fund --silent >/dev/null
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

design() {
  local args=()
  [ $# -gt 0 ] && args=("$(realpath "$1")")
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/programs/vxdesign" "${args[@]}"
  fi
  local shot="$build/designer.png"
  echo "No display: running under Xvfb."
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/programs/vxdesign" --screenshot "$shot" "${args[@]}"
  echo "Screenshot saved to $shot"
}

# Into the user's own folders, no root needed: the programs into ~/.local/bin,
# the desktop entries, icons, help pages and the MIME types of forms and
# templates into the XDG data folder; the viewer made the default program for
# forms, the designer for templates.
install_user() {
  local bin="$HOME/.local/bin"
  local data="${XDG_DATA_HOME:-$HOME/.local/share}"
  mkdir -p "$bin" "$data/applications" "$data/mime/packages" "$data/vx/help"
  # The designer starts its two wizards from its own folder.
  install -m 755 "$build/programs/vxform" "$build/programs/vxdesign" "$build/programs/vxtool" \
    "$build/programs/vxhtmwiz" "$build/programs/vxcodewiz" "$bin/"
  local program size
  for program in vxform vxdesign; do
    # xdg-open's own launcher splits Exec at blanks and does not read quotes:
    # the path is quoted only when it must be.
    local exec="$bin/$program"
    case "$exec" in *[[:space:]]*) exec="\"$exec\"" ;; esac
    sed "s|^Exec=.*|Exec=$exec %f|" "$here/resources/$program.desktop" >"$data/applications/$program.desktop"
    for size in 16 32 48 64 128 256; do
      install -D -m 644 "$here/resources/icons/$program-$size.png" \
        "$data/icons/hicolor/${size}x${size}/apps/$program.png"
    done
  done
  # The designer looks for its help in share/vx/help beside its bin folder.
  install -m 644 "$here"/resources/help/* "$data/vx/help/"
  if [ "$data" != "$HOME/.local/share" ]; then
    echo "Note: the designer finds its help in ~/.local/share/vx/help; set \"Helpfile\" to $data/vx/help/vxdesign.html." >&2
  fi
  install -m 644 "$here/resources/vx-forms.xml" "$data/mime/packages/"
  if command -v update-mime-database >/dev/null 2>&1; then update-mime-database "$data/mime"; fi
  if command -v update-desktop-database >/dev/null 2>&1; then update-desktop-database "$data/applications"; fi
  if command -v xdg-mime >/dev/null 2>&1; then
    xdg-mime default vxform.desktop application/x-vxform
    xdg-mime default vxdesign.desktop application/x-vxtemplate
  fi
  echo "Installed $bin/vxform and $bin/vxdesign; opening a .vxf file now starts the viewer, a .vxt file the designer."
}

test_all() {
  export QT_QPA_PLATFORM=offscreen
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

# The suite built with AddressSanitizer and UndefinedBehaviorSanitizer: the
# first report fails the run, leaks included.
test_sanitized() {
  local dir="${VX_ASAN_BUILD_DIR:-$here/build-asan}"
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_SANITIZE=ON >/dev/null
  cmake --build "$dir" -j "$jobs"
  export QT_QPA_PLATFORM=offscreen
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

fuzz_targets=(fuzz_form_plain fuzz_form_compressed fuzz_textlist fuzz_hex fuzz_store)

# Every fuzzer for its share of SECONDS, from the seeds and what earlier runs
# found (kept in the build folder). A finding stops the run with its input.
fuzz_all() {
  local seconds="${1:-300}"
  local dir="${VX_FUZZ_BUILD_DIR:-$here/build-fuzz}"
  CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVX_FUZZ=ON -DVX_BUILD_TESTS=OFF >/dev/null
  cmake --build "$dir" -j "$jobs" --target fuzzers
  local each=$(( seconds / ${#fuzz_targets[@]} ))
  [ "$each" -ge 1 ] || each=1
  export QT_QPA_PLATFORM=offscreen
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
  for target in "${fuzz_targets[@]}"; do
    local corpus="$dir/corpus/$target"
    mkdir -p "$corpus" "$dir/findings"
    case "$target" in
      fuzz_form_plain) cp "$here"/samples/*.vxt "$corpus/" ;;
      fuzz_form_compressed) cp "$here"/samples/*.vxf "$corpus/" ;;
      fuzz_textlist) cp "$here"/fuzz/seeds/textlist/* "$corpus/" ;;
      fuzz_hex) cp "$here"/fuzz/seeds/hex/* "$corpus/" ;;
      fuzz_store) cp "$here"/fuzz/seeds/store/* "$corpus/" ;;
    esac
    echo "Fuzzing $target for ${each}s"
    "$dir/fuzz/$target" -max_total_time="$each" -max_len=65536 -timeout=20 -rss_limit_mb=2560 \
      -artifact_prefix="$dir/findings/$target-" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "$target found a problem; see $dir/findings" >&2; return 1; }
  done
}

bench() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  local targets; targets=$(cmake --build "$build" --target help)
  if ! grep -q '^vxbench:' <<<"$targets"; then
    echo "The benchmarks cannot be built: Google Benchmark or Qt's UI loader is missing (see the CMake warning; ./vx.sh deps installs them)." >&2
    exit 1
  fi
  cmake --build "$build" -j "$jobs" --target vxbench
  QT_QPA_PLATFORM=offscreen "$build/bench/vxbench" "$@"
}

cmd="${1:-}"
shift || true
case "$cmd" in
  deps) deps ;;
  build) deps; build ;;
  run) deps; build; run "$@" ;;
  design) deps; build; design "$@" ;;
  test) deps; build; test_all; test_sanitized; fuzz_all 60 ;;
  install) deps; build; install_user ;;
  bench) deps; bench "$@" ;;
  fuzz) deps; fuzz_all "${1:-300}" ;;
  *) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 1 ;;
esac
