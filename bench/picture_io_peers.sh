#!/usr/bin/env bash
# Picture read and write, each timed on its own, for the engine (picture_io) beside OpenCV
# (cv2.imread / cv2.imwrite through Debian's python3-opencv) and libvips (`vips copy`, from
# libvips-tools). Makes a 24 MP test picture from a scikit-image sample (upscaled, with noise
# like a photograph's) as 16-bit PNG, 16-bit TIFF and 8-bit JPEG in a scratch folder, which is
# removed afterwards.
#
#   bench/picture_io_peers.sh BUILD_DIR [ROUNDS] [BASELINE_BUILD_DIR]
#
# BASELINE_BUILD_DIR: another build's picture_io (an older commit) timed in the same run.
# Prints the best of ROUNDS (default 3) per row; the load average is printed first and last,
# because other work on the machine shifts every figure (compare ratios within one run).
set -euo pipefail
build=${1:?usage: picture_io_peers.sh BUILD_DIR [ROUNDS] [BASELINE_BUILD_DIR]}
rounds=${2:-3}
baseline=${3:-}
py=/usr/bin/python3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"

"$py" - "$dir" <<'PY'
import sys, cv2, numpy as np
d = sys.argv[1]
a = cv2.imread('/usr/lib/python3/dist-packages/skimage/data/astronaut.png', cv2.IMREAD_COLOR)
b = cv2.resize(a, (6000, 4000), interpolation=cv2.INTER_CUBIC).astype(np.float32) * 257.0
b += np.random.default_rng(1).normal(0, 600, b.shape).astype(np.float32)
b16 = np.clip(b, 0, 65535).astype(np.uint16)
cv2.imwrite(d + '/src16.png', b16)
cv2.imwrite(d + '/src16.tif', b16, [cv2.IMWRITE_TIFF_COMPRESSION, 1])
cv2.imwrite(d + '/src.jpg', (b16 >> 8).astype(np.uint8), [cv2.IMWRITE_JPEG_QUALITY, 90])
PY

best() {  # best wall time in seconds of ROUNDS runs of the command
    local b=""
    for ((i = 0; i < rounds; ++i)); do
        local t0 t1
        t0=$(date +%s.%N)
        "$@" >/dev/null 2>&1
        t1=$(date +%s.%N)
        b=$(echo "$t0 $t1 ${b:-1e9}" | awk '{d = $2 - $1; print (d < $3 ? d : $3)}')
    done
    echo "$b"
}

# OpenCV, each half in one Python process (the import is not timed).
"$py" - "$dir" "$rounds" <<'PY'
import sys, time, cv2
d, rounds = sys.argv[1], int(sys.argv[2])
rows = [('png', 'src16.png', 'cv.png', []), ('tif', 'src16.tif', 'cv.tif', []),
        ('jpg', 'src.jpg', 'cv.jpg', [cv2.IMWRITE_JPEG_QUALITY, 75])]
for name, src, dst, params in rows:
    r, w = 1e9, 1e9
    for _ in range(rounds):
        t = time.perf_counter(); img = cv2.imread(d + '/' + src, cv2.IMREAD_UNCHANGED); r = min(r, time.perf_counter() - t)
    for _ in range(rounds):
        t = time.perf_counter(); cv2.imwrite(d + '/' + dst, img, params); w = min(w, time.perf_counter() - t)
    print(f'opencv {name}: read {r:.3f} s, write {w:.3f} s')
PY

# libvips: read = decode into its own uncompressed format, write = encode from it.
for f in png:src16.png tif:src16.tif jpg:src.jpg; do
    name=${f%%:*} src=${f#*:}
    vips copy "$dir/$src" "$dir/v_$name.v"
    r=$(best vips copy "$dir/$src" "$dir/v_$name.v")
    case $name in
        jpg) w=$(best vips copy "$dir/v_$name.v" "$dir/v.jpg[Q=75]") ;;
        *) w=$(best vips copy "$dir/v_$name.v" "$dir/v.$name") ;;
    esac
    echo "vips $name: read $r s, write $w s"
done

# The engine: load, then save (temporary file, flush to disk, rename). FreeImage's TIFF reader
# complains about the EXIF tags OpenCV writes on stderr; that is left out.
for f in png:src16.png tif:src16.tif jpg:src.jpg; do
    name=${f%%:*} src=${f#*:}
    echo "engine $name:"
    "$build/picture_io" --rounds="$rounds" "$dir/$src" "$dir/e.$name" 2>/dev/null | sed 's/^/  /'
    if [ -n "$baseline" ]; then
        echo "baseline engine $name:"
        "$baseline/picture_io" --rounds="$rounds" "$dir/$src" "$dir/b.$name" 2>/dev/null | sed 's/^/  /'
    fi
done
ls -l "$dir" | awk 'NR > 1 {print "  " $5, $9}'
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
