#!/usr/bin/env bash
# Sets up, builds and runs Mensora on Debian.
#   ./project.sh start   install what is missing, build, start the calculator
#   ./project.sh test    install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

# What building and starting the program needs.
start_packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libjpeg-dev libgtest-dev libboost-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation fonts-dejavu-core fonts-wine
)
# And what the tests need besides: the package tools, clang for the fuzz
# targets, MinGW-w64 and Wine for the Windows build, Emscripten for the
# WebAssembly build (node comes with it), a display and the accessibility bus.
test_packages=(
    "${start_packages[@]}"
    desktop-file-utils appstream dpkg-dev file
    clang libclang-rt-14-dev
    g++-mingw-w64-x86-64-posix googletest wine wine64
    emscripten
    xvfb xauth dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool poppler-utils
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

# Each build tree is a configure preset of CMakePresets.json.
build() {
    cmake --preset normal
    cmake --build build -j"$(nproc)"
}

# The core, the page tables and their tests cross-built for 64-bit Windows
# with MinGW-w64 and run under Wine (label windows), checked against this
# machine's answers.
windows_tests() {
    cmake --preset windows
    cmake --build build-windows -j"$(nproc)"
    ctest --test-dir build-windows --output-on-failure -j"$(nproc)" -L windows
}

# The same for WebAssembly with Emscripten, run under node (label
# emscripten), checked against this machine's answers.
wasm_tests() {
    cmake --preset wasm
    cmake --build build-wasm -j"$(nproc)"
    ctest --test-dir build-wasm --output-on-failure -j"$(nproc)" -L emscripten
}

# Every test again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; any report ends the test program with a
# failure. The package tests need the normal build and are left out, and so
# is the accessibility-bus test, whose D-Bus and GLib libraries are not
# built with the sanitizers.
sanitizer_tests() {
    cmake --preset sanitizers
    cmake --build build-asan -j"$(nproc)"
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE 'package|atspi'
}

# The fuzz targets, built with clang's libFuzzer, each for
# MENSORA_FUZZ_SECONDS (default 60).
fuzz_tests() {
    cmake --preset fuzz
    cmake --build build-fuzz -j"$(nproc)" --target fuzzers
    ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)" -L fuzz
}

case "${1:-}" in
start)
    install_missing "${start_packages[@]}"
    build
    exec build/shell/mensora
    ;;
test)
    install_missing "${test_packages[@]}"
    build
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    windows_tests
    wasm_tests
    sanitizer_tests
    fuzz_tests
    ;;
*)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
esac
