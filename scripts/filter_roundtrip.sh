#!/usr/bin/env bash
# The image editor's filter round trip without the editor, on a virtual screen (xvfb-run):
# writes a photograph with added noise as the plug-in's exchange image (16-bit PPM) and a
# Data.lif as the plug-in writes it ("FILTER", "Photoshop"), starts the program on the list,
# takes a screenshot, clicks "Export -> Photoshop" and checks that the program ended with 0 and
# that the result has the picture's size and less noise.
#   scripts/filter_roundtrip.sh [SHOTDIR]
# QUIETRA names the program to start (default ./quietra.sh); EXPORT_POINT the screen point of
# the export button in the default layout of a 1920 x 1080 screen (default 1582,282).
set -euo pipefail
cd "$(dirname "$0")/.."
QUIETRA=${QUIETRA:-./quietra.sh}
POINT=${EXPORT_POINT:-1582,282}
WORK=$(mktemp -d)
SHOTS=${1:-$WORK}
mkdir -p "$SHOTS" "$WORK/home"
PHOTO=/usr/lib/python3/dist-packages/skimage/data/astronaut.png
convert "$PHOTO" -depth 16 -attenuate 0.4 +noise Gaussian "$WORK/input.ppm"
cat > "$WORK/Data.lif" <<LIST
<?xml version="1.0" encoding="UTF-8"?>
<ImageList>
<SourceApplication>Photoshop</SourceApplication>
<ImageCount>1</ImageCount>
<ImportPath>$WORK</ImportPath>
<ExportPath>$WORK</ExportPath>
<PluginType>FILTER</PluginType>
<ExportImage>output.ppm</ExportImage>
<SourcePath>NA</SourcePath>
<Image0000>input.ppm</Image0000>
</ImageList>
LIST
cat > "$WORK/session.sh" <<SESSION
#!/usr/bin/env bash
export HOME="$WORK/home"
"$QUIETRA" "$WORK/Data.lif" > "$WORK/quietra.log" 2>&1 &
pid=\$!
# The window shows its title once built; the load and the first denoise follow.
for i in \$(seq 1 600); do
  xdotool search --name "Quietra" > /dev/null 2>&1 && grep -q "Set ImportApplication" "$WORK/quietra.log" && break
  sleep 1
done
sleep 5
import -window root "$SHOTS/filter_mode.png"
xdotool mousemove \${1%,*} \${1#*,} click 1
rc=0
wait \$pid || rc=\$?
echo \$rc > "$WORK/exit.txt"
SESSION
chmod +x "$WORK/session.sh"
xvfb-run -a -s "-screen 0 1920x1080x24" "$WORK/session.sh" "$POINT"
rc=$(cat "$WORK/exit.txt")
echo "program exit code: $rc"
[ "$rc" = 0 ] || { echo "FAILED: the program did not end with 0"; exit 1; }
[ -f "$WORK/output.ppm" ] || { echo "FAILED: no output.ppm"; exit 1; }
python3 - "$WORK/input.ppm" "$WORK/output.ppm" <<'PY'
import sys
def read(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace(): pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos); continue
        end = pos
        while not data[end:end + 1].isspace(): end += 1
        fields.append(data[pos:end]); pos = end
    pos += 1
    w, h = int(fields[1]), int(fields[2])
    px = data[pos:pos + w * h * 6]
    green = [(px[i] << 8 | px[i + 1]) for i in range(2, len(px), 6)]
    return w, h, green
def roughness(w, h, g):
    s = 0
    for y in range(1, h - 1, 2):
        for x in range(1, w - 1, 2):
            c = g[y * w + x]
            s += abs(c - (g[y * w + x - 1] + g[y * w + x + 1] + g[(y - 1) * w + x] + g[(y + 1) * w + x]) / 4)
    return s / (((w - 2) // 2) * ((h - 2) // 2))
wi, hi, gi = read(sys.argv[1]); wo, ho, go = read(sys.argv[2])
print(f"input {wi} x {hi}, output {wo} x {ho}")
ri, ro = roughness(wi, hi, gi), roughness(wo, ho, go)
print(f"noise (mean |green - mean of 4 neighbours|): input {ri:.1f}, output {ro:.1f}")
sys.exit(0 if (wi, hi) == (wo, ho) and ro < ri * 0.8 else 1)
PY
echo "round trip ok: $WORK/output.ppm"
