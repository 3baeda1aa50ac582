#!/usr/bin/env python3
"""Writes the table of the program's system ISO presets (docks/postprocessing/resources/
iso_presets.txt): one denoise preset (category 2) and one sharpen preset (category 3) for each of
the 51 ISO steps of the post-processing dock.

The rule. Step i (0..50) covers the measured noise v = estimate x 100 from the upper bound of
step i-1 to below its own upper bound b(i) (step 50: from 153.65 on; b(50) is taken as 170).
A preset of step i removes the noise a picture of that step holds:

  strength  d(i) = min(1, 0.01 + 0.99 * (b(i) / 170) ** 0.65)
  quality   q(i) = 0.3 + 0.4 * i / 50   (wider patches for noisier steps)

for both non-local-means operators (luminance MP_calcPixelDeNoiseLumHD, then colour
MP_calcPixelDeNoiseHD). Every value rises strictly with the step, so on one picture the result
noise falls with the step: the automatic search in the dock walks these presets and depends on
that order (checked by tests/postprocessing on photographs with added noise). The exponent 0.65
puts the result of the preset of a picture's own step near the middle strength level's target
(0.011) on those photographs: the preset of the measured ISO removes about 60 % of the noise.
The sharpen preset of step i is the denoise preset followed by MP_calcPixelHDLumSharpen with strength s(i) = 0.5 - 0.35 * i / 50
(less sharpening the noisier the picture) and quality 0.5.

Usage: scripts/make_iso_presets.py [OUT]  (default: the table in the source tree).
"""
import os
import sys

ISO = [10, 20, 25, 40, 50, 80, 100, 125, 160, 200, 250, 320, 400, 500, 640, 800, 1000, 1250,
       1600, 2000, 2500, 3200, 4000, 5000, 6400, 8000, 10000, 12800, 16000, 19200, 25600, 32000,
       38400, 51200, 64000, 76800, 102400, 128000, 153600, 204800, 256000, 307200, 409600,
       512000, 614400, 819200, 1000000, 2000000, 3000000, 4000000, 5000000]
BOUND = [0.04, 0.08, 0.13, 0.24, 0.37, 0.76, 1.01, 1.32, 1.72, 2.15, 2.65, 3.27, 3.92, 4.64,
         5.54, 6.44, 7.43, 8.52, 9.84, 11.15, 12.56, 14.25, 15.91, 17.68, 19.79, 21.83, 24.01,
         26.57, 29.04, 31.17, 34.72, 37.66, 40.17, 44.36, 47.79, 50.73, 55.59, 59.57, 62.95,
         68.54, 73.09, 76.95, 83.32, 88.48, 92.85, 100.03, 105.23, 124.62, 136.97, 153.65, 170.0]


def values(i):
    d = min(1.0, 0.01 + 0.99 * (BOUND[i] / 170.0) ** 0.65)
    c = d
    q = 0.3 + 0.4 * i / 50.0
    s = 0.5 - 0.35 * i / 50.0
    return d, c, q, s


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, '..', 'docks', 'postprocessing', 'resources', 'iso_presets.txt')
    assert len(ISO) == 51 and len(BOUND) == 51
    lines = ['# System ISO presets: <category> <ISO> <kernel>:<strength>:<quality> ...',
             '# Written by scripts/make_iso_presets.py (the rule is documented there).']
    last = None
    for i in range(51):
        d, c, q, s = values(i)
        if last is not None:
            assert all(a > b for a, b in zip((d, q), last)), 'values must rise with the step'
        last = (d, q)
        den = 'MP_calcPixelDeNoiseLumHD:%.4f:%.4f MP_calcPixelDeNoiseHD:%.4f:%.4f' % (d, q, c, q)
        lines.append('2 %d %s' % (ISO[i], den))
        lines.append('3 %d %s MP_calcPixelHDLumSharpen:%.4f:0.5000' % (ISO[i], den, s))
    with open(out, 'w', encoding='ascii') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
