#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for the Goldfinch Analyzer and builds it.
#   ./build.sh run    install the packages, build, start the program
#   ./build.sh test   install the packages, check that every include points down, build
#                     with sanitizers, run every test headless, make the Debian package of a
#                     release build and test it (as root also installing and removing it),
#                     then fuzz the history file loader and the CSV importer for a minute each
#   ./build.sh install [PREFIX]   build a release and install it (default /usr/local)
#   ./build.sh package   build a release and make the Debian package of it in build/release
# JOBS=N caps the builds and test runs at N jobs (default: every core), as in
# JOBS=4 ./build.sh test. The test builds turn every compiler warning into an error.
set -euo pipefail
cd "$(dirname "$0")"

# libcsv-dev splits the CSV histories into fields; xvfb, xdotool and imagemagick run the
# program on a virtual X server in the tests, and openbox is the window manager of one of
# those sessions; libxcb1-dev lets the tests send the close message a window manager
# would and read what the X server knows of the windows; clang
# and its runtime build the fuzz targets; python3 runs the include check. dpkg-dev and
# file let CPack find the package's dependencies from the binary's shared libraries; the
# validators and lintian check the package in the tests, fakeroot lets lintian unpack it
# when not run as root. libcli11-dev parses the command line; man-db lets a test read the
# manual page; devscripts brings hardening-check, which a test runs on the packaged program.
# libpcg-cpp-dev is the generator of the report's simulated fair histories. weston (its
# headless backend) and qt6-wayland run the program on a Wayland compositor in the tests;
# clang-format checks the layout of the C++; libfontconfig-dev lets the screen font ask
# fontconfig which files it offers.
packages=(python3 build-essential cmake qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core
          libboost-math-dev libcsv-dev xvfb xdotool imagemagick libxcb1-dev openbox clang libclang-rt-14-dev
          dpkg-dev file fakeroot desktop-file-utils appstream lintian libcli11-dev man-db devscripts libpcg-cpp-dev weston qt6-wayland
          clang-format libfontconfig-dev)

install_packages() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=${JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "$0: JOBS must be a whole number of jobs, 1 or more (not '$jobs')" >&2
  exit 2
fi
case "${1:-run}" in
  run)
    install_packages
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    exec ./build/release/goldfinch
    ;;
  test)
    install_packages
    scripts/check_includes
    cmake --preset debug
    cmake --build --preset debug -j "$jobs"
    ctest --preset debug -j "$jobs"
    cmake --preset release -DGOLDFINCH_WARNINGS_AS_ERRORS=ON
    cmake --build --preset release -j "$jobs"
    ctest --preset package
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$jobs"
    ctest --preset fuzz -j "$jobs"
    ;;
  package)
    install_packages
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    (cd build/release && cpack -G DEB)
    ;;
  install)
    install_packages
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    cmake --install build/release --prefix "${2:-/usr/local}"
    ;;
  *)
    echo "usage: $0 run|test|package|install [PREFIX]" >&2
    exit 2
    ;;
esac
