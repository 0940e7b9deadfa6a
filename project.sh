#!/usr/bin/env bash
# Sets up, builds and runs Mensora on Debian.
#   ./project.sh start   install what is missing, build, start the calculator
#   ./project.sh test    install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libjpeg-dev libgtest-dev
    fonts-liberation fonts-dejavu-core fonts-wine
    desktop-file-utils appstream dpkg-dev file
)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$(nproc)"
}

case "${1:-}" in
start)
    install_missing "${packages[@]}"
    build
    exec build/shell/mensora
    ;;
test)
    install_missing "${packages[@]}"
    build
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
esac
