#!/usr/bin/env bash
# Start-up, memory and response benchmark of Mensora against a bare Qt
# window, on a private Xvfb server. Installs what is missing, builds in
# build-bench/, prints the figures.
#   bench/run-startup.sh [PAIRS [TIME_PAIRS]]
# PAIRS launch pairs are measured in full, memory a second after the map
# (default 20); TIME_PAIRS more are timed only (default 120). UI_PROCESSES
# and UI_REPEATS set the size of the click and page-change run.
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=${1:-20}
time_pairs=${2:-120}
ui_processes=${UI_PROCESSES:-7}
ui_repeats=${UI_REPEATS:-15}
build=build-bench

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libjpeg-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation fonts-dejavu-core fonts-wine
    xvfb libxcb1-dev libxcb-damage0-dev
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The build that ships: the same type as project.sh's.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DMENSORA_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target mensora mensora_floor mensora_startup_bench mensora_ui_bench >/dev/null

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# Other work on a shared machine preempts the launches and stretches their
# times at random; where allowed, the server and the benchmarks run ahead of
# it. Both programs of a pair get the same treatment.
boost=()
nice -n -10 true 2>/dev/null && boost=(nice -n -10)

# A server of our own, on the first free display number it finds.
exec 3>"$scratch/display"
"${boost[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"
unset QT_QPA_PLATFORM

echo "== Start-up: Mensora against the floor; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
"${boost[@]}" "$build/bench/mensora_startup_bench" --pairs "$pairs" --time-pairs "$time_pairs" \
    --csv "$build/bench/startup.csv" "$build/shell/mensora" "$build/bench/mensora_floor"
echo "(each launch: $build/bench/startup.csv)"
echo
echo "== Page change and Calculate, through the real window"
"${boost[@]}" "$build/bench/mensora_ui_bench" --processes "$ui_processes" --repeats "$ui_repeats"
