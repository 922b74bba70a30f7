#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The part of check-clean-install.sh that runs inside the fresh Debian 12 tree.
set -eu
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
apt-get update -q
# Without recommends, so the package's own Depends must be enough.
apt-get install -y -q --no-install-recommends /tmp/kalvio.deb
apt-get install -y -q --no-install-recommends xvfb xauth x11-utils x11-apps xdotool

# A stand-in browser: it records the address the window asks for (the package recommends the
# desktop's opener, which is not installed here).
cat >/usr/local/bin/xdg-open <<'BROWSER'
#!/bin/sh
echo "$1" >/tmp/opened.txt
BROWSER
chmod 755 /usr/local/bin/xdg-open

kalvio --version
kalvio-cli --version
[ "$(kalvio-cli '1+2*3')" = 7 ]
fc-list :lang=ja family | grep -q . || { echo "no Japanese font installed" >&2; exit 1; }
echo "Japanese font: $(fc-match -f '%{family}' 'Noto Sans CJK JP')"

id tester >/dev/null 2>&1 || useradd --create-home tester
su tester -s /bin/sh -c '
    set -eu
    cd
    # A display number no other X server uses: the chroot shares the abstract sockets of the host.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display.txt >/tmp/xvfb.log 2>&1 &
    xvfb=$!
    tries=0
    until [ -s /tmp/display.txt ]; do
        tries=$((tries + 1)); [ $tries -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    export DISPLAY=:$(cat /tmp/display.txt)
    tries=0
    until xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1)); [ $tries -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    kalvio >/tmp/kalvio.log 2>&1 &
    kalvio=$!
    tries=0
    until xwininfo -name Kalvio 2>/dev/null | grep -q "Map State: IsViewable"; do
        tries=$((tries + 1))
        if [ $tries -ge 300 ] || ! kill -0 $kalvio 2>/dev/null; then
            echo "kalvio mapped no window; its output:" >&2; cat /tmp/kalvio.log >&2
            echo "Xvfb said:" >&2; cat /tmp/xvfb.log >&2
            kill $xvfb; exit 1
        fi
        sleep 0.1
    done
    xwininfo -name Kalvio | grep -E "Window id|Width|Height|Map State"
    xprop -name Kalvio WM_CLASS | tee /tmp/wm_class.txt
    sleep 1
    xwd -root -silent >/tmp/window.xwd
    # Menu, the right button of the top bar, then its home page entry by its key, H.
    window=$(xdotool search --name "^Kalvio\$" | head -n 1)
    xdotool mousemove --window "$window" 305 10 click 1
    sleep 1
    xdotool key h
    tries=0
    until [ -s /tmp/opened.txt ]; do
        tries=$((tries + 1)); [ $tries -lt 50 ] || break
        sleep 0.1
    done
    kill $kalvio; wait $kalvio || true
    kill $xvfb; wait $xvfb || true
    echo "kalvio mapped its window"
'

# The home page is the user guide installed with the package.
guide=/usr/share/kalvio/guide/guide.ja.html
[ "$(cat /tmp/opened.txt 2>/dev/null)" = "file://$guide" ] ||
    { echo "the home page opened '$(cat /tmp/opened.txt 2>/dev/null)', not $guide" >&2; exit 1; }
grep -q '<html lang="ja">' "$guide" && grep -q 'guide.en.html' "$guide" ||
    { echo "$guide is not the Japanese guide" >&2; exit 1; }
echo "The home page opened the installed guide: $guide"

# The desktop ties the window to its entry (and icon) by this class on X11.
wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.orvelle.Kalvio.desktop)
grep -q "\"$wm_class\"" /tmp/wm_class.txt ||
    { echo "window class is not StartupWMClass=$wm_class" >&2; exit 1; }
