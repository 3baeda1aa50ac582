#!/usr/bin/env bash
# The filter plug-in's whole round trip on a virtual screen (xvfb-run): a temporary HOME gets its
# plugin.ini from "Quietra -InitializeAndExit", filter_host hands a picture to the plug-in library,
# the library starts the program in filter mode; a screenshot is taken, the denoise level raised
# with the keyboard and "Export -> Photoshop" clicked (or, with CANCEL=1, "Abbrechen"), and the
# host's result code and picture are checked.
#   scripts/filter_host_roundtrip.sh PICTURE OUT SHOTDIR [filter_host options...]
# BUILD names the build folder (default build/test); EXPORT_POINT and CANCEL_POINT the screen points
# of the two buttons in the default layout of a 1920 x 1080 screen; LEVEL_POINT (default 1633,793,
# the fourth denoise level) is clicked first.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/test}
PICTURE=$1; OUT=$2; SHOTS=$3; shift 3
POINT=${EXPORT_POINT:-1584,282}
LEVEL=${LEVEL_POINT:-1633,793}
[ "${CANCEL:-0}" = 1 ] && POINT=${CANCEL_POINT:-1584,330}
WORK=$(mktemp -d)
mkdir -p "$SHOTS" "$WORK/home" "$WORK/tmp"
HOME="$WORK/home" QT_QPA_PLATFORM=offscreen "$BUILD/app/Quietra" -InitializeAndExit > /dev/null 2>&1
cat "$WORK/home/Quietra/plugin.ini"
cat > "$WORK/session.sh" <<SESSION
#!/usr/bin/env bash
export HOME="$WORK/home" TMPDIR="$WORK/tmp"
unset XDG_RUNTIME_DIR
"$BUILD/plugin/testhost/filter_host" "$BUILD/plugin/libQuietraPlugin.so" "$PICTURE" "$OUT" $* > "$WORK/host.log" 2>&1 &
host=\$!
for i in \$(seq 1 600); do
  grep -q "Set ImportApplication" "$WORK/host.log" 2>/dev/null && break
  sleep 1
done
# The load and the first denoise follow the list.
sleep 25
# A picture under 500 px is enlarged on load ("ReScaling Image" in the log) and the program says
# so in a note: it is closed first, once it shows.
if grep -q "ReScaling Image" "$WORK/host.log"; then
  for i in \$(seq 1 60); do
    note=\$(xdotool search --name '^Note\$' 2>/dev/null | head -1)
    if [ -n "\$note" ]; then xdotool windowfocus --sync \$note key Return || true; break; fi
    sleep 1
  done
  sleep 10
fi
import -window root "$SHOTS/\$(basename "$OUT").filter_mode.png"
xdotool mousemove \${2%,*} \${2#*,} click 1
sleep 8
import -window root "$SHOTS/\$(basename "$OUT").level_raised.png"
xdotool mousemove \${1%,*} \${1#*,} click 1
rc=0
wait \$host || rc=\$?
echo \$rc > "$WORK/exit.txt"
SESSION
chmod +x "$WORK/session.sh"
xvfb-run -a -s "-screen 0 1920x1080x24" "$WORK/session.sh" "$POINT" "$LEVEL"
grep -v TIFFFieldWithTag "$WORK/host.log" || true
echo "host exit code: $(cat "$WORK/exit.txt"); leftovers in the temporary folder: $(ls -A "$WORK/tmp" | wc -l)"
