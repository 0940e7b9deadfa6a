#!/usr/bin/env bash
# Builds the Debian package, installs it, starts the installed program on
# the offscreen platform and removes the package again.
set -euo pipefail
build=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "installing a package needs root: skipped"
    exit 77
fi

cd "$build"
rm -f mensora_*.deb
cpack -G DEB >/dev/null
deb=$(ls "$build"/mensora_*.deb)
trap 'dpkg -r mensora >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null

for file in /usr/bin/mensora /usr/share/applications/mensora.desktop \
    /usr/share/metainfo/example.quillon.Mensora.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/mensora.png /usr/share/icons/hicolor/scalable/apps/mensora.svg; do
    [ -e "$file" ] || { echo "missing after install: $file"; exit 1; }
done

# Still running after three seconds: it started and showed its window.
status=0
HOME=$(mktemp -d) QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/mensora || status=$?
if [ "$status" -ne 124 ]; then
    echo "the installed program ended with status $status"
    exit 1
fi
echo "installed $(basename "$deb") and started it"
