#!/usr/bin/env bash
# The Windows build of the program as a Windows user meets it, under Wine on
# an X server of its own (run it inside xvfb-run):
#   tests/windows/program_under_wine.sh BUILD_FOLDER
# In the Wine prefix of the build's tests it checks that the window tests
# left neither settings nor a tape behind; starts mensora.exe, calculates
# one circle and ends it with Alt+X; finds the settings in the registry as
# strings and the tape in the application-data folder; then installs the
# NSIS installer silently, starts the program from where it was installed
# and uninstalls it again. MENSORA_SHOTS names a folder for screenshots.
set -euo pipefail
build="$(cd "$1" && pwd)"
export WINEPREFIX="$build/wine-prefix"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all
organisation='HKEY_CURRENT_USER\Software\Quillon Works'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
shot() {
    [ -n "${MENSORA_SHOTS:-}" ] || return 0
    mkdir -p "$MENSORA_SHOTS"
    import -window root "$MENSORA_SHOTS/$1.png"
}
# Starts a Windows program and waits until its main window maps.
start() {
    wine "$@" >/dev/null 2>&1 &
    started=$!
    # Searched for afresh each time: a window that Wine closes during a
    # search makes xdotool give up with an X error.
    window=
    for _ in $(seq 360); do
        window="$(xdotool search --onlyvisible --name '^Mensora v' 2>/dev/null | head -n1)" || true
        [ -n "$window" ] && break
        sleep 0.5
    done
    [ -n "$window" ] || fail "the window of $1 did not map"
    # Xvfb has no window manager to give the focus.
    xdotool windowfocus --sync "$window"
    sleep 2
}
# Ends the program with the menu's Exit, Alt+X, and waits for it.
end() {
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+x
    timeout 60 sh -c "while kill -0 $started 2>/dev/null; do sleep 0.5; done" || fail "Alt+X did not end $1"
    wineserver --wait
}

[ -f "$WINEPREFIX/system.reg" ] || fail "no Wine prefix: run the window tests first"
appdata="$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")"
appdata="${appdata%/}"

# The tests wrote under organisation names of their own and removed them.
if wine reg query 'HKEY_CURRENT_USER\Software' | grep -i 'Quillon'; then
    fail "the window tests left settings in the registry"
fi
if compgen -G "$appdata/Quillon*"; then
    fail "the window tests left data in $appdata"
fi

# What the program writes below is removed again however the script ends,
# so that the check above holds on the next run too.
forget_program() {
    wineserver -k 2>/dev/null || true
    wine reg delete "$organisation" /f >/dev/null 2>&1 || true
    rm -rf "$appdata/Quillon Works"
}
trap forget_program EXIT

start "$build/mensora.exe"
shot circle-start
# The radius has the focus: r = 2, calculated with Alt+U.
xdotool type --delay 100 2
xdotool key --clearmodifiers alt+u
sleep 2
shot circle-answer
if [ -n "${MENSORA_SHOTS:-}" ]; then
    # For a person to look at: every page, a message box, the Working window.
    for page in area surface-area volume about; do
        xdotool key --clearmodifiers ctrl+Tab
        sleep 2
        shot "$page"
    done
    for page in 1 2 3; do xdotool key --clearmodifiers ctrl+shift+Tab; done
    sleep 1
    # Calculate with no entries: the page says what is missing.
    xdotool key --clearmodifiers alt+u
    sleep 2
    shot message-box
    xdotool key Return
    sleep 1
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+w
    sleep 3
    shot working
    # Escape closes the Working window, which has the keys until then.
    xdotool key Escape
    sleep 1
fi
end mensora.exe

settings="$(wine reg query "$organisation\\Mensora" | tr -d '\r')"
echo "$settings"
for value in 'Decimal Number' Left Top; do
    grep -Eq "^ +$value +REG_SZ +[0-9-]+$" <<<"$settings" || fail "no string value \"$value\" in the registry"
done
tape="$appdata/Quillon Works/Mensora/working.csv"
[ -s "$tape" ] || fail "no tape at $tape"
# Its circumference, 4 pi, at no decimal places.
grep -q ',Circumference of a Circle,r = 2,0,13,' "$tape" || fail "the tape holds no circle of radius 2: $(cat "$tape")"

(cd "$build" && cpack -G NSIS >/dev/null)
installer="$(ls "$build"/mensora-*-win64.exe)"
echo "installer: $installer ($(du -h "$installer" | cut -f1))"
wine "$installer" /S
wineserver --wait
folder="$WINEPREFIX/drive_c/Program Files/Mensora"
[ -f "$folder/bin/mensora.exe" ] || fail "the installer put no program into $folder"
installed="$(cd "$folder" && find . -type f | sort | tr '\n' ' ')"
[ "$installed" = "./Uninstall.exe ./bin/mensora.exe " ] || fail "the installer installed more than the program: $installed"
shortcut="$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname 'Mensora.lnk' | head -n1)"
[ -n "$shortcut" ] || fail "no Start-menu entry"

start "$folder/bin/mensora.exe"
shot installed
end "installed mensora.exe"

wine "$folder/Uninstall.exe" /S
# The uninstaller copies itself away and goes on from there.
wineserver --wait
[ ! -e "$folder/bin/mensora.exe" ] || fail "the uninstaller left the program"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
echo "mensora.exe under Wine: settings in the registry, tape in $appdata, installed, started and uninstalled"
