#!/usr/bin/env bash
# Builds a static Qt and libjpeg for 64-bit Windows (MinGW-w64) from Debian's
# own source packages, for the Windows build of the window, and installs them
# into a machine-wide cache folder that outlives any clone:
#   tools/mingw-qt/build.sh          build unless the cache already holds them
#   tools/mingw-qt/build.sh --print  print the cache folder and build nothing
#   tools/mingw-qt/build.sh --cached succeed if the cache holds them, build nothing
#   tools/mingw-qt/build.sh --key    print only the cache key
# The folder's name is a hash of the source versions, the options and the
# recipe number below, the patches, the toolchain file and the compiler version,
# so a change to any of them builds anew. Prints the folder on success; it
# holds qt/ (with bin/qt-cmake) and libjpeg/ (include/, lib/libjpeg.a).
# MENSORA_CACHE moves the cache (default ~/.cache/mensora).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
cache="${MENSORA_CACHE:-$HOME/.cache/mensora}"

qt_version=6.4.2+dfsg-10
jpeg_version=1:2.1.5-2
jobs="${MENSORA_QT_JOBS:-$(nproc)}"
# Raised whenever a build step below changes what gets installed.
recipe=1

# Only what the program and its window tests use. The offscreen platform
# needs freetype; Debian's repack lacks src/3rdparty/wintab, so no tablet
# events; QPrintDialog is named ON so that a feature it rests on cannot
# silently switch it off. No OpenGL at all, not even the dynamic loader,
# whose code in the windows plugin does not build without OpenGL.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
    -DFEATURE_printdialog=ON -DFEATURE_printer=ON
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
    -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_sql_sqlite=OFF
    -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_mdiarea=OFF -DFEATURE_splashscreen=OFF
    -DFEATURE_toolbox=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF -DFEATURE_undoview=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_columnview=OFF
    -DFEATURE_printpreviewdialog=OFF -DFEATURE_printpreviewwidget=OFF
)
jpeg_options=(-DCMAKE_BUILD_TYPE=Release -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF)

cache_key() {
    {
        echo "qt6-base $qt_version libjpeg-turbo $jpeg_version"
        echo "recipe $recipe" "${qt_options[@]}" "${jpeg_options[@]}"
        cat "$toolchain"
        find "$here/patches" -type f -name '*.patch' 2>/dev/null | sort | xargs -r cat
        x86_64-w64-mingw32-g++-posix --version | head -n1
        x86_64-w64-mingw32-gcc-posix -dumpfullversion
        dpkg-query -W -f='${Version}\n' qt6-base-dev-tools mingw-w64-x86-64-dev 2>/dev/null || true
    } | sha256sum | cut -c1-16
}

key="$(cache_key)"
prefix="$cache/mingw-qt-$key"
case "${1:-}" in
--key) echo "$key"; exit 0 ;;
--print) echo "$prefix"; exit 0 ;;
--cached) [ -f "$prefix/complete" ]; exit ;;
"") ;;
*) echo "usage: $0 [--key|--print]" >&2; exit 2 ;;
esac
if [ -f "$prefix/complete" ]; then
    echo "$prefix"
    exit 0
fi
# What the build says goes to stderr; stdout gets the folder alone.
exec 3>&1 1>&2

# deb-src lines for the release the host Qt tools come from.
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $qt_version"; then
    "${sudo[@]}" tee /etc/apt/sources.list.d/mensora-deb-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${sudo[@]}" apt-get update -qq
fi

sources="$cache/sources"
work="$cache/work-$key"
mkdir -p "$sources"
(cd "$sources" && apt-get source --download-only -qq "qt6-base=$qt_version" "libjpeg-turbo=$jpeg_version")
rm -rf "$work" "$prefix"
mkdir -p "$work"
dpkg-source -x "$sources/qt6-base_${qt_version#*:}.dsc" "$work/qtbase" >/dev/null
dpkg-source -x "$sources/libjpeg-turbo_${jpeg_version#*:}.dsc" "$work/libjpeg-turbo" >/dev/null
for patch in $(find "$here/patches" -type f -name '*.patch' 2>/dev/null | sort); do
    patch -d "$work/qtbase" -p1 --forward <"$patch"
done

# libjpeg: only the static library, without SIMD (which needs nasm for
# Windows). Its install step wants every target, so the files are copied.
cmake -S "$work/libjpeg-turbo" -B "$work/jpeg-build" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix/libjpeg" "${jpeg_options[@]}"
cmake --build "$work/jpeg-build" -j"$jobs" --target jpeg-static
mkdir -p "$prefix/libjpeg/include" "$prefix/libjpeg/lib"
cp "$work/jpeg-build/libjpeg.a" "$prefix/libjpeg/lib/"
cp "$work/jpeg-build/jconfig.h" "$work/libjpeg-turbo/jerror.h" "$work/libjpeg-turbo/jmorecfg.h" \
   "$work/libjpeg-turbo/jpeglib.h" "$prefix/libjpeg/include/"

cmake -S "$work/qtbase" -B "$work/qt-build" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix/qt" "${qt_options[@]}"
cmake --build "$work/qt-build" -j"$jobs"
cmake --install "$work/qt-build" >/dev/null

# The build tree (about 2 GB) is not needed any more.
rm -rf "$work"
touch "$prefix/complete"
echo "$prefix" >&3
