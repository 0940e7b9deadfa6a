#!/usr/bin/env bash
# Sets up, builds and runs Mensora on Debian.
#   ./project.sh start   install what is missing, build, start the calculator
#   ./project.sh test    install what is missing, build, run every test
#   ./project.sh web     install what is missing, build the browser page
#                        into build-web/site
#   ./project.sh windows-window
#                        the window built for Windows and run under Wine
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

# The browser page's tools; node 20 or later comes from outside Debian.
web_packages=(emscripten chromium cmake g++ make libboost-dev fonts-liberation fonts-liberation2 python3-fonttools python3-brotli
    qt6-l10n-tools qt6-translations-l10n)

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

# The browser page: the model built with Emscripten as one script with its
# WebAssembly inside, the page's data written by a program built for this
# machine, both put together with the page's files in build-web/site.
web() {
    install_missing "${web_packages[@]}"
    # Debian's emcc finds its JavaScript parser among Debian's node modules.
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S web -B build-web/wasm -DCMAKE_BUILD_TYPE=Release
    cmake --build build-web/wasm -j"$(nproc)"
    cmake -S web -B build-web/host -DCMAKE_BUILD_TYPE=Release \
        -DMENSORA_WEB_CORE="$PWD/build-web/wasm/mensora_core.js" -DMENSORA_WEB_SITE="$PWD/build-web/site"
    cmake --build build-web/host -j"$(nproc)"
}

# The page in Debian's Chromium, driven by playwright-core from the
# committed lock file; no browser is ever downloaded.
web_tests() {
    web
    node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)' \
        || { echo "the browser tests need node 20 or later" >&2; return 1; }
    (cd web/tests && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund && node --test --test-concurrency=1)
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

# The window built for Windows with a static Qt and libjpeg for MinGW-w64,
# which tools/mingw-qt/build.sh builds once from Debian's sources into a
# cache outside the clone. The window's tests of the pages, the menus, the
# settings and the Working window run as Windows programs under Wine; then
# the program itself, its settings in the registry, its tape and its NSIS
# installer (tests/windows/program_under_wine.sh).
windows_window_tests() {
    install_missing ninja-build nsis
    local cached tests=(circle_window_test area_window_test surface_area_window_test volume_window_test
        menu_tray_help_test settings_test working_window_test shape_rules_window_test)
    cached="$(tools/mingw-qt/build.sh)"
    "$cached/qt/bin/qt-cmake" -S . -B build-windows-gui -G Ninja \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DMENSORA_BENCH=OFF \
        -DJPEG_INCLUDE_DIR="$cached/libjpeg/include" -DJPEG_LIBRARY="$cached/libjpeg/lib/libjpeg.a" \
        -DQt6LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools
    cmake --build build-windows-gui -j"$(nproc)" --target mensora "${tests[@]}"
    ctest --test-dir build-windows-gui --output-on-failure -R "^($(IFS='|'; echo "${tests[*]}"))\$"
    xvfb-run -a -s '-screen 0 1280x1024x24' tests/windows/program_under_wine.sh build-windows-gui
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
    web_tests
    # The Qt for MinGW takes about 50 minutes to build, too long for a test
    # run; ./project.sh windows-window builds it once into its cache.
    if tools/mingw-qt/build.sh --cached; then
        windows_window_tests
    else
        echo "Not tested: the window on Windows, whose Qt for MinGW is not built yet (./project.sh windows-window)" >&2
    fi
    sanitizer_tests
    fuzz_tests
    ;;
web)
    web
    echo "The page is in build-web/site: open build-web/site/index.html"
    ;;
windows-window)
    install_missing "${test_packages[@]}"
    windows_window_tests
    ;;
*)
    echo "usage: $0 start|test|web|windows-window" >&2
    exit 2
    ;;
esac
