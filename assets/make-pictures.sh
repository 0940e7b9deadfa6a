#!/usr/bin/env bash
# Renders every picture listed in pictures.txt from sources/<name>.svg to
# pictures/<name>.jpg (listed size) and pictures/<name>@2x.jpg (twice the size),
# or to PNGs with their transparent ground for the pictures marked so.
set -euo pipefail
cd "$(dirname "$0")"

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
command -v convert >/dev/null || need+=(imagemagick)
fonts=$(fc-list 2>/dev/null || true)
[[ "$fonts" == *DejaVuSans-Bold* ]] || need+=(fonts-dejavu)
[[ "$fonts" == *LiberationSerif* ]] || need+=(fonts-liberation)
if ((${#need[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${need[@]}" fontconfig >/dev/null
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p pictures

render() { # name width height outfile
    rsvg-convert -w "$2" -h "$3" -f png -o "$tmp/p.png" "sources/$1.svg"
    if [[ "$4" == *.png ]]; then
        # -strip drops the time stamps, so the output is byte-for-byte repeatable
        convert "$tmp/p.png" -strip PNG32:"$4"
    else
        # 4:4:4 keeps thin coloured lines crisp; -strip keeps the output byte-for-byte repeatable
        convert "$tmp/p.png" -background white -alpha remove -alpha off -strip \
            -type TrueColor -sampling-factor 1x1 -interlace none -quality 95 "$4"
    fi
}

count=0
while read -r name w h ground _; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    type=jpg
    [[ "$ground" == transparent ]] && type=png
    render "$name" "$w" "$h" "pictures/$name.$type"
    render "$name" $((w * 2)) $((h * 2)) "pictures/$name@2x.$type"
    count=$((count + 1))
done < pictures.txt
echo "rendered $count pictures (1x and 2x) into pictures/"

# The desktop icon: the program icon as the scalable source and at the
# freedesktop sizes.
mkdir -p icons/hicolor/scalable/apps
cp sources/icon.svg icons/hicolor/scalable/apps/mensora.svg
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" -f png -o "$tmp/icon.png" icons/hicolor/scalable/apps/mensora.svg
    convert "$tmp/icon.png" -strip "icons/hicolor/${size}x${size}/apps/mensora.png"
done
echo "rendered the desktop icon into icons/"

# The Windows icon: the same drawings at seven sizes in one .ico file.
convert $(for size in 16 24 32 48 64 128 256; do echo "icons/hicolor/${size}x${size}/apps/mensora.png"; done) \
    -strip mensora.ico
echo "rendered the Windows icon into mensora.ico"
