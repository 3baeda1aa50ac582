#!/usr/bin/env python3
"""Writes the operator definition files under pipeline/resources/operators from the design
notes' operator row tables (a folder of Markdown texts given as the first argument) and the
tables below. It is their single source: change a definition here and run it again, then
scripts/make_operator_ts.py for the translations.

The written XML is committed; nothing reads the notes at build or run time:
scripts/make_operator_xml.py <notes folder>

Every kernel of engine/core/KernelTable.cpp gets exactly one definition. Operators that the
existing hand-written files define (the effect groups, the fusion file) keep their definitions.
Rows: the notes' tables where they give them; otherwise the layout the kernel catalogue gives
(curve row, layer row just before the geometry row). Captions the notes leave open are German
words chosen from the row's meaning.
"""
import glob
import os
import re
import sys
from xml.sax.saxutils import quoteattr

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "pipeline", "resources", "operators")

# Output file per group (engine folder): denoise, merge, tone, smooth, effects, overlays.
GROUP_FILES = {
    3: "DenoiseOperators.xml",
    11: "ToneMappingOperators.xml",
    12: "ToneOperators.xml",
    13: "SmoothOperators.xml",
    19: "EffectOperators.xml",
    20: "OverlayOperators.xml",
}
GROUP_NAMES = {
    "Denoise and sharpen operators": 3,
    "Exposure merging, alignment and tone mapping": 11,
    "Colour, exposure and tone operators": 12,
    "Smoothing, lens, colour-effect and mask operators": 13,
    "Artistic and distortion effects": 19,
    "Light and texture overlays": 20,
}
# Hand-written files kept as they are (their operators are not written again).
KEPT_FILES = ["AddonDistortions.xml", "AddonPainting.xml", "AddonPatterns.xml", "AddonStyles.xml",
              "ZyrOperators.xml"]

TYPE_ORDER = ["tonemapping", "mask", "enhance", "geometry", "exposure", "color", "smooth", "artwork"]

# The program's own list, by type in file order; version 14 entries are kept but not offered.
SHIPPED = {
    "tonemapping": ["TMfattal"],
    "mask": ["MaskRemove", "MaskDetail", "MaskLuminance", "MaskSaturation", "MaskColor", "MaskHighlights",
             "MaskShadows", "MaskMinMax", "MaskGradation", "MaskMidtones", "MaskNonDetail", "MaskGradient",
             "MaskVignette", "MaskChannelR!", "MaskChannelG!", "MaskChannelB!", "MaskSkin!", "MaskProtectSkin!",
             "MaskSky!", "MaskGrass!"],
    "enhance": ["MaskDeNoiseLumHD", "MaskHDLumSharpen", "ColorClouds", "DeNoiseLumHD", "DeNoiseLumUHD",
                "DeNoiseLumU2HD", "DeNoiseLumIterHD", "DeNoiseGapfill", "DeNoiseRecover", "DitherFS",
                "DeNoiseColor", "DeNoiseFlatten", "DeNoiseBanding", "GradientSoften", "GradientHDSharpen",
                "HDLumSharpen", "UHDLumSharpen", "DeNoiseMedian", "SkySmooth", "Erode", "Dilate",
                "DeNoiseHD!", "DeNoiseUHD!", "DeNoiseU2HD!", "U2HDLumSharpen!"],
    "geometry": ["Horizon", "Rotate", "Perspective", "Trapez"],
    "exposure": ["HistogramEqualize", "BWcorrection", "percentbwpoint", "WeighedBW", "BalanceShadowLight",
                 "ExposureValue", "MaskLocalContrast", "LuminanceContrast", "FlattenLuminance", "ReduceFog",
                 "HighlightRecover", "SoftDetail", "BasicTools", "LightShadow", "manualbwpoint", "Vignette",
                 "GradationLagrange", "LogGradationLagrange", "AdjustLuminance", "AddGrain", "FractalGrain",
                 "AnalogGrain", "LocalContrast", "SoftContrast"],
    "color": ["BalanceRGBShadowLight", "GammaColor", "ColorFilter", "ColorVibrance", "ChromaticZoom",
              "AutoRGBTransform", "RGBTransform", "ToneCalibrate", "AdjustHSL", "SigmoidColor", "BalanceChroma",
              "ColorGradation", "LogColorGradation", "ColorExchange", "ChromaticAberration", "ColorIntensity",
              "ColorTemperature", "HSL", "HueShift", "HueExpose", "ColorLightShadow", "Whitebalance",
              "ColorBalance", "ColorPalette", "ManualRGBpoint"],
    "smooth": ["GaussSmooth", "GaussAura", "ImageSmooth", "ColorSmooth"],
}
PANO0 = {"MaskDeNoiseLumHD", "MaskHDLumSharpen", "DeNoiseHD", "DeNoiseUHD", "DeNoiseU2HD", "DeNoiseLumHD",
         "DeNoiseLumUHD", "DeNoiseLumU2HD", "DeNoiseLumIterHD", "DitherFS", "GradientSoften", "GradientHDSharpen",
         "HDLumSharpen", "UHDLumSharpen", "U2HDLumSharpen", "Horizon", "Rotate", "Perspective", "Trapez",
         "FlattenLuminance", "Vignette", "AddGrain", "FractalGrain", "ChromaticZoom", "GaussSmooth", "GaussAura"}

# Captions for rows the notes describe only by meaning: first matching English word -> German.
CAPTION_WORDS = [
    ("range", "Bereich"), ("radius", "Radius"), ("kernel size", "Radius"), ("window", "Fenster"), ("strength", "Stärke"),
    ("amount", "Stärke"), ("intensity", "Intensität"), ("threshold", "Schwelle"), ("texture", "Textur"),
    ("size", "Größe"), ("angle", "Winkel"), ("rotation", "Drehung"), ("direction", "Richtung"),
    ("hue", "Farbton"), ("saturation", "Sättigung"), ("brightness", "Helligkeit"), ("contrast", "Kontrast"),
    ("gamma", "Gamma"), ("smooth", "Glättung"), ("detail", "Details"), ("iteration", "Iterationen"),
    ("zoom", "Zoom"), ("opacity", "Deckkraft"), ("quality", "Qualität"), ("mix", "Mischung"),
    ("density", "Dichte"), ("length", "Länge"), ("width", "Breite"), ("height", "Höhe"),
    ("count", "Anzahl"), ("number", "Anzahl"), ("random", "Zufall"), ("seed", "Zufall"),
    ("shadow", "Schatten"), ("highlight", "Lichter"), ("light", "Licht"), ("exposure", "Belichtung"),
    ("blur", "Unschärfe"), ("sharp", "Schärfe"), ("noise", "Rauschen"), ("luminance", "Luminanz"),
    ("white", "Weißpunkt"), ("black", "Schwarzpunkt"), ("red", "Rot"), ("green", "Grün"), ("blue", "Blau"),
    ("temperature", "Temperatur"), ("tint", "Tönung"), ("distance", "Abstand"), ("speed", "Geschwindigkeit"),
    ("scale", "Skalierung"), ("offset", "Versatz"), ("spread", "Streuung"), ("soft", "Weichheit"),
    ("glow", "Leuchten"), ("mask", "Maske"), ("invert", "invertieren"), ("time", "Zeit"),
    ("colour", "Farbe"), ("color", "Farbe"), ("dark", "Abdunkeln"), ("power", "Stärke"),
    ("weight", "Gewichtung"), ("centre", "Zentrum"), ("center", "Zentrum"), ("position", "Position"),
    ("frequency", "Frequenz"), ("phase", "Phase"), ("persistence", "Nachleuchten"), ("base", "Basis"),
]


def read_kernels():
    text = open(os.path.join(ROOT, "engine", "core", "KernelTable.cpp"), encoding="utf-8").read()
    return re.findall(r'\{"(MP_calcPixel\w+)", \w+\}', text)


def read_catalogue():
    text = open(os.path.join(ROOT, "engine", "core", "KernelCatalogue.cpp"), encoding="utf-8").read()
    out = {}
    for m in re.finditer(r'\{"(MP_calcPixel\w+)", [^{}]*?\([^)]*\), (-?\d+), (-?\d+), (\d+)\}', text):
        out[m.group(1)] = (int(m.group(2)), int(m.group(3)))
    return out


def kept_kernels():
    kept = set()
    for f in KEPT_FILES:
        path = os.path.join(OUT, f)
        if os.path.exists(path):
            kept |= set(re.findall(r'kernel="(\w+)"', open(path, encoding="utf-8").read()))
    return kept


def read_parts(folder):
    parts = []
    for path in sorted(glob.glob(os.path.join(folder, "*.md"))):
        cur = None
        for line in open(path, encoding="utf-8"):
            if line.startswith("# Part "):
                cur = {"title": line.strip(), "group": None, "lines": []}
                parts.append(cur)
            elif cur is not None:
                if line.startswith("Subsystem:"):
                    name = line[len("Subsystem:"):].split(".")[0].strip()
                    cur["group"] = GROUP_NAMES.get(name)
                cur["lines"].append(line.rstrip("\n"))
    return parts


ROW_RE = re.compile(r"^\s*(?:row\s+)?(?:p\[)?(\d+)(?:\])?")


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def classify(text):
    t = text.lower()
    if "geometry" in t:
        return "G"
    if "combo" in t or "layer" in t or "blend type" in t:
        return "M"
    if re.search(r"\bspline\b|curve point|six points|six-point|control points|\bcurve\b.*p\[\d+\]\[0\.\.11\]|\"maskierung\"", t):
        return "C"
    if re.search(r"\bline\b", t) and ("end" in t or "line element" in t):
        return "L"
    if re.search(r"\bposition\b|\(x, y\)|point x, y|p\[\d+\]\[0\], p\[\d+\]\[1\]", t) and "slider" not in t:
        return "P"
    if re.search(r"\bcolou?r\b.*p\[\d+\]\[2\]|colou?r element|\bcolor\b\s*\||^colou?r \"|xml colou?r \"", t):
        return "K"
    return "S"


def parse_row(kind_text, all_text):
    row = {"kind": classify(kind_text)}
    m = re.search(r'(?:slider|spline|position|line|color|colour)\s+"([^"]+)"', all_text) or \
        re.search(r'^"([^"]+)"', all_text.strip())
    if m:
        row["name"] = m.group(1)
    m = re.search(r'"([^"]{0,3})",\s*(-?[\d.]+)\s*\.\.\s*(-?[\d.]+)', all_text)
    if m:
        row["unit"], row["min"], row["max"] = m.group(1), m.group(2), m.group(3)
    m = re.search(r"default\s+(-?[\d.]+)", all_text)
    if m:
        row["default"] = m.group(1).rstrip(".")
    m = re.search(r'low "([^"]*)", high "([^"]*)"', all_text) or re.search(r'\(low "([^"]*)", high "([^"]*)"\)', all_text)
    if m:
        row["low"], row["high"] = m.group(1), m.group(2)
    row["meaning"] = all_text
    # What the cell reading finds besides: captions after "XML", shown ranges, hidden sliders.
    extra = parse_cell(all_text) or {}
    for key in ("name", "min", "max", "unit", "default", "low", "high", "vis", "r", "g", "b"):
        if key not in row and key in extra:
            row[key] = extra[key]
    return row


def tables_of(part):
    """Tables whose first column counts rows: (header cells, [(row index, cells)], start line)."""
    out = []
    for head, body, start in all_tables(part):
        rows = []
        for c in body:
            m = ROW_RE.match(c[0]) if c else None
            if m and c[0][:1] in "0123456789pr" and not c[0].startswith("row or"):
                rows.append((int(m.group(1)), c))
        if head and head[0].lower().startswith(("row", "k", "field")) and rows:
            out.append((head, rows, start))
    return out


def short(kernel):
    return kernel[len("MP_calcPixel"):]


def rows_from_parts(kernel, parts):
    """The row table of the kernel in the notes, or None."""
    best = None
    intro = [p for p in parts if kernel in "\n".join(p["lines"][:10])]
    for part in intro + [p for p in parts if p not in intro]:
        text = "\n".join(part["lines"])
        if kernel not in text and ("`" + short(kernel) + "`") not in text:
            continue
        for head, body, start in tables_of(part):
            col = None
            if len(head) > 2:
                for ci, h in enumerate(head[1:], 1):
                    hs = h.strip("` ")
                    if hs == kernel or hs == short(kernel):
                        col = ci
            before = "\n".join(part["lines"][max(0, start - 40):start])
            mentioned = kernel in before or col is not None
            # One kernel per table: a table with kernel columns must name ours.
            if len(head) > 2 and any(h.strip("` ").startswith("MP_calcPixel") or h in ("GaussSmooth",) for h in head[1:]) and col is None:
                continue
            if col is None and not mentioned and kernel not in "\n".join(part["lines"][:12]):
                continue
            rows = {}
            for idx, c in body:
                if col is not None:
                    if col >= len(c) or c[col] in ("—", "–", "-", ""):
                        continue
                    kt, at = c[col], c[col]
                else:
                    kt = " ".join(c[1:3]) if len(c) > 2 else " ".join(c[1:])
                    at = " | ".join(c[1:])
                r = parse_row(kt, at)
                span = re.match(r"p\[(\d+)\]\[0\]\s*\.\.\s*p\[(\d+)\]\[0\]", c[0])
                names = re.findall(r'"([^"]+)"', at.split("|")[0])
                if span and col is None and len(names) == int(span.group(2)) - int(span.group(1)) + 1:
                    # One line for a run of sliders: "p[0][0] .. p[5][0] | sliders "A", "B", ..., unit ..."
                    for k, n in enumerate(names):
                        one = dict(r, kind="S", name=n)
                        one.pop("low", None), one.pop("high", None)
                        rows.setdefault(int(span.group(1)) + k, one)
                    continue
                if len(head) > 3 and head[1].lower() == "control":
                    # | Row | Control | name | unit | min | max | default | other |
                    r["kind"] = classify(c[1])
                    r["name"] = c[2].strip('"')
                    r["unit"] = c[3].strip('"') if c[3] and not c[3].startswith("(") else " "
                    r["min"], r["max"] = c[4], c[5]
                    r["default"] = c[6]
                    m = re.search(r'low "([^"]*)", high "([^"]*)"', c[7] if len(c) > 7 else "")
                    if m:
                        r["low"], r["high"] = m.group(1), m.group(2)
                    m = re.search(r'isradius "1"', c[7] if len(c) > 7 else "")
                    if m:
                        r["isradius"] = "1"
                rows.setdefault(idx, r)
            if rows and sorted(rows) == list(range(len(rows))):
                cand = [rows[k] for k in range(len(rows))]
                close = kernel in "\n".join(part["lines"][max(0, start - 4):start])
                if close:
                    return cand
                if best is None or (mentioned and len(cand) > len(best)):
                    best = cand
        if best:
            return best
    return best


def parse_cell(text):
    """One row described in a table cell: kind, caption, range, unit, default, end labels."""
    t = text.replace("−", "-")
    low = t.lower()
    r = {"meaning": t}
    if not t or t in ("—", "–", "-"):
        return None
    if re.search(r"\bgeometry\b", low):
        r["kind"] = "G"
    elif re.search(r"\blayer\b|combo", low):
        r["kind"] = "M"
    elif re.search(r"\bspline\b|masking curve|luminance curve", low):
        r["kind"] = "C"
    elif "`line`" in low or re.match(r'^"[^"]*" line', low):
        r["kind"] = "L"
    elif "`position`" in low or re.search(r"\bposition\b.*\(x, y\)|centre x, y", low):
        r["kind"] = "P"
    elif re.search(r"p\[\d+\]\[2\], p\[\d+\]\[3\], p\[\d+\]\[4\]|`color`|xml colou?r \"", low):
        r["kind"] = "K"
    else:
        r["kind"] = "S"
    m = re.match(r'^(?:p\d+\s+)?(?:`\w+`\s+)?"([^"]+)"', t) or \
        re.search(r'XML (?:slider |colou?r |spline )?"([^"]+)"', t)
    if m:
        r["name"] = m.group(1)
    if re.search(r'XML (?:slider )?"[^"]+" \(hidden', t):
        r["vis"] = "0"
    m = re.search(r'(-?\d+)\s*\.\.\s*(-?\d+)\s*("[^"]*"|‰|%|px|°)?', t)
    if m:
        r["min"], r["max"] = m.group(1), m.group(2)
        r["unit"] = (m.group(3) or " ").strip('"') or " "
    m = re.search(r'unit "([^"]*)"', t) or re.search(r"unit ([%‰°]|px)[,;)\s]", t)
    if m:
        r["unit"] = m.group(1) or " "
    m = re.search(r"default (-?\d*\.?\d+)", t)
    if m:
        r["default"] = m.group(1)
    m = re.search(r"r ([\d.]+), g ([\d.]+), b ([\d.]+)", t)
    if m:
        r["r"], r["g"], r["b"] = m.group(1), m.group(2), m.group(3)
    m = re.search(r'from "([^"]*)" to "([^"]*)"', t) or re.search(r'"([^"]*)" / "([^"]*)"', t)
    if m:
        r["low"], r["high"] = m.group(1), m.group(2)
    return r


def norm(text):
    return re.sub(r"[^a-z0-9]", "", text.lower())


def names_kernel(cell, kernel):
    c = cell.strip()
    if ("`" + kernel + "`") in c:
        return True
    n, k = norm(c), norm(short(kernel))
    return bool(n) and "`" not in c and (n == k or (len(n) >= 8 and k.endswith(n)))


def rows_from_kernel_tables(kernel, parts, display):
    """Tables with one line per operator: "| Operator | Row 0 | Row 1 | ..." or "| Kernel | XML name |
    Rows |" or the slider lists "| Operator | Slider | Tooltip key | Range, unit, labels | Default |"."""
    for part in parts:
        for head, line_cells, _ in all_tables(part):
            h = [x.lower() for x in head]
            if len(h) > 2 and h[1] == "slider" and display:
                rows = []
                for c in line_cells:
                    if c[0].strip('"') == display and len(c) >= 5:
                        r = parse_cell(c[3]) or {}
                        r.update(kind="S", name=c[1].strip('"'), default=c[4])
                        if len(c) > 5 and c[5].startswith("stop"):
                            r["style"] = c[5].strip('"')
                        rows.append(r)
                if rows:
                    return rows + [{"kind": "M"}, {"kind": "G"}]
                continue
            if not any(x.startswith("row 0") or x == "rows" for x in h):
                continue
            for c in line_cells:
                if not c or not names_kernel(c[0], kernel):
                    continue
                rows = []
                extra = {}
                for x, cell in zip(h[1:], c[1:]):
                    if x == "rows":
                        for piece in re.split(r";\s*(?=p\d+\s)", cell):
                            r = parse_cell(piece.strip())
                            if r:
                                rows.append(r)
                    elif re.match(r"row \d+$", x):
                        r = parse_cell(cell)
                        if r:
                            rows.append(r)
                    elif x == "further rows" and cell != "none":
                        for piece in re.split(r";\s*", cell):
                            m = re.match(r"rows? ([\d, ]+)", piece)
                            idx = [int(v) for v in re.findall(r"\d+", m.group(1))] if m else []
                            for _ in idx or [0]:
                                r = parse_cell(re.sub(r"^rows? [\d, ]+:?\s*", "", piece))
                                if r:
                                    rows.append(r)
                    elif x in ("spline row", "masking spline row", "layer row", "geometry row"):
                        m = re.match(r"\d+", cell)
                        if m:
                            extra[x] = int(m.group(0))
                for x, kind in (("spline row", "C"), ("masking spline row", "C"), ("layer row", "M"), ("geometry row", "G")):
                    if x in extra:
                        while len(rows) < extra[x]:
                            rows.append({"kind": "S", "meaning": ""})
                        rows.insert(extra[x], {"kind": kind, "meaning": ""})
                if rows:
                    return rows
    return None


def rows_from_prose(kernel, parts):
    """A sentence that lists the rows: "... `kernel` ...: p[0][0] "Name", unit, range, default ...;
    p[1] layer row; p[2] geometry row." """
    for part in parts:
        for line in part["lines"]:
            if ("`" + kernel + "`") not in line or "p[0]" not in line:
                continue
            tail = line[line.index("`" + kernel + "`"):]
            m = re.search(r"p\[0\](?:\[0\])?", tail)
            if not m:
                continue
            rows = []
            for piece in re.split(r";\s*(?=p\[\d+\])", tail[m.start():].rstrip(".")):
                r = parse_cell(re.sub(r"^p\[\d+\](?:\[[\d.]+\])?\s*", "", piece.strip()))
                if r:
                    rows.append(r)
            if len(rows) >= 2:
                return rows
    return None


def all_tables(part):
    """Every table of a part: (header cells, [cells of each line], start line)."""
    lines = part["lines"]
    out = []
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and re.match(r"^\|[-| :]+\|$", lines[i + 1].strip()):
            head = cells(lines[i])
            j = i + 2
            while j < len(lines) and lines[j].startswith("|"):
                j += 1
            out.append((head, [cells(line) for line in lines[i + 2:j]], i))
            i = j
        else:
            i += 1
    return out


ORDER = "SPLCKMG"


def valid_order(kinds):
    return all(ORDER.index(a) <= ORDER.index(b) for a, b in zip(kinds, kinds[1:]))


def layout_from_catalogue(spline, geometry, rows):
    """Block letters from the catalogue's rows, keeping the notes' kinds where they fit."""
    if geometry < 0:
        kinds = [r["kind"] for r in rows] if rows else []
        return kinds if valid_order(kinds) else ["S"] * len(kinds)
    kinds = []
    for i in range(geometry + 1):
        if i == geometry:
            kinds.append("G")
        elif i == geometry - 1:
            kinds.append("M")
        elif i == spline:
            kinds.append("C")
        else:
            k = rows[i]["kind"] if rows and i < len(rows) else "S"
            if k in "GM" or (k == "C" and spline >= 0):
                k = "S"
            if spline >= 0 and i > spline and k in "SPL":
                k = "K"
            kinds.append(k)
    if not valid_order(kinds):
        kinds = ["S" if k in "PLK" else k for k in kinds]
    return kinds


def caption(meaning, index):
    t = (meaning or "").lower()
    for word, de in CAPTION_WORDS:
        if word in t:
            return de
    return "Wert %d" % (index + 1)


def num(text, default):
    if text is None:
        return default
    t = text.replace("−", "-").replace(",", ".").strip()
    try:
        float(t)
        return t
    except ValueError:
        return default


def slider_attrs(r, index):
    name = r.get("name") or caption(r.get("meaning"), index)
    unit = r.get("unit")
    lo = num(r.get("min"), None)
    hi = num(r.get("max"), None)
    if lo is None or hi is None:
        unit, lo, hi = "%", "0", "100"
    if unit is None:
        unit = " "
    lo, hi = str(int(float(lo))), str(int(float(hi)))
    if int(lo) >= int(hi):
        lo, hi = "0", "100"
    d = num(r.get("default"), "0.5")
    if "isradius" in r and r.get("kind") == "S" and "tex" in r:
        return name, unit, lo, hi, d
    if not (0.0 <= float(d) <= 1.0):
        d = "0.5"
    return name, unit, lo, hi, d


def texture_range(meaning):
    m = re.search(r"slots?\s+(\d+)\s*\.\.\s*(\d+)", meaning or "")
    return (int(m.group(1)), int(m.group(2))) if m else None


def operator_xml(kernel, name, typ, visible, version, pano, calc_gradation, kinds, rows):
    a = lambda k, v: "%s=%s" % (k, quoteattr(v))
    head = " ".join([a("visible", visible), a("version", version), a("name", name), a("kernel", kernel),
                     a("type", typ), a("precalcSmooth", "0"), a("readBWpoint", "0"), a("calcBW", "0"),
                     a("calcGradation", calc_gradation), a("pano", pano)])
    out = ["  <operator %s>" % head]
    vis = visible
    for i, k in enumerate(kinds):
        r = rows[i] if rows and i < len(rows) else {"kind": k}
        vis = r.get("vis", visible)
        tip = r.get("tip")
        if k == "S":
            n, unit, lo, hi, d = slider_attrs(r, i)
            tip = tip or "tooltip " + n
            tex = texture_range(r.get("meaning"))
            has_tex = "0"
            if tex and tex[1] < 1280 and "textur" in (r.get("meaning") or "").lower():
                lo, hi, has_tex, d = str(tex[0]), str(tex[1]), "1", "0.0"
            if r.get("tex") == "1":
                has_tex = "1"
            out.append("    <slider %s/>" % " ".join([
                a("visible", vis), a("version", "1"), a("isradius", r.get("isradius", "1" if n == "Radius" else "0")),
                a("style", r.get("style", " ")), a("tooltip", tip), a("name", n), a("low", r.get("low", "")),
                a("high", r.get("high", "")), a("min", lo), a("max", hi), a("unit", unit), a("default", d),
                a("grating", "0"), a("hastexture", has_tex)]))
        elif k == "P":
            tip = tip or "tooltip " + (r.get("name") or "Zentrum")
            out.append("    <position %s/>" % " ".join([a("visible", vis), a("version", "1"), a("tooltip", tip),
                                                       a("name", r.get("name") or "Zentrum"), a("type", r.get("ptype", "0")),
                                                       a("x", "0.5"), a("y", "0.5")]))
        elif k == "L":
            tip = tip or "tooltip " + (r.get("name") or "Linie")
            out.append("    <line %s/>" % " ".join([a("visible", vis), a("version", "1"), a("tooltip", tip),
                                                   a("name", r.get("name") or "Linie"), a("x1", "0.10"),
                                                   a("y1", "0.50"), a("x2", "0.90"), a("y2", "0.50")]))
        elif k == "C":
            tip = tip or "tooltip " + (r.get("name") or "Maskierung")
            out.append("    <spline %s/>" % " ".join([a("visible", vis), a("version", "1"), a("tooltip", tip),
                                                     a("name", r.get("name") or "Maskierung"), a("category", r.get("category", "1")),
                                                     a("default", "1"), a("color", r.get("color", "0"))]))
        elif k == "K":
            tip = tip or "tooltip " + (r.get("name") or "Farbton")
            out.append("    <color %s/>" % " ".join([a("visible", vis), a("version", "1"), a("tooltip", tip),
                                                    a("name", r.get("name") or "Farbton"), a("r", r.get("r", "1.00")),
                                                    a("g", r.get("g", "1.00")), a("b", r.get("b", "1.00"))]))
        elif k == "M":
            out.append("    <combo %s/>" % " ".join([a("visible", r.get("vis", visible)), a("version", "1"),
                                                    a("tooltip", "Ebenenmodus und Deckkraft")]))
        elif k == "G":
            out.append("    <geometry %s/>" % " ".join([a("visible", vis), a("version", "1"),
                                                       a("tooltip", "Selektive Geometrie"), a("name", "Geometrie")]))
    out.append("  </operator>")
    return "\n".join(out)


NAME_PATTERNS = [
    r'name "([^"]+)", kernel `{k}`',
    r'`{k}`[^\n]{{0,300}}?offered as (?:the chain operator )?"([^"]+)"',
    r'`{k}`[^\n]{{0,120}}?offered in the operator XML as "([^"]+)"',
    r'`{k}`[^\n]{{0,300}}?chain operator "([^"]+)"',
    r'`{k}`[^\n]{{0,120}}?operator XML (?:entry )?"([^"]+)"',
    r'`{k}` \(operator XML "([^"]+)"',
    r'`{k}`[^\n]{{0,200}}?operator offered as "([^"]+)"',
    r'`{k}`[^\n]{{0,300}}?offers it as "([^"]+)"',
    r'`{k}`\s*\|\s*(?:operator XML (?:entry )?)?"([^"]+)"',
    r'"([^"]+)",\s*`{k}`',
]

# Operators the notes leave to add-on definitions: built in here, offered like the others.
ADDON = {"DeNoiseVariance": "enhance", "DeNoiseIterative": "enhance", "GradientSharpen": "enhance",
         "KernelSharpen": "enhance", "LocalKernelSharpen": "enhance", "KernelRGBSharpen": "enhance",
         "Negative": "color", "ColorSpectrum": "color", "DirBlur": "smooth", "HorBlur": "smooth",
         "VerBlur": "smooth", "DirSharpen": "enhance", "RadialBlur": "smooth"}


def display_name(kernel, parts):
    intro = [p for p in parts if kernel in "\n".join(p["lines"][:12])]
    for pattern in NAME_PATTERNS:
        rx = re.compile(pattern.format(k=re.escape(kernel)))
        for part in intro + [p for p in parts if p not in intro]:
            m = rx.search("\n".join(part["lines"]))
            if m and m.group(1) and not m.group(1).startswith(("tooltip", "forceCPU")):
                return m.group(1)
    return None


def by_name_only(kernel, parts):
    for part in parts:
        text = "\n".join(part["lines"])
        i = text.find("`" + kernel + "`")
        while i >= 0:
            ctx = text[max(0, i - 400):i + 600]
            if re.search(r"reached only by (?:its |their )?kernel name|not in the operator XML|XML does not offer|"
                         r"offers none of them|no operator definition offers|reachable only by kernel name|"
                         r"nothing else in the system names", ctx):
                if not re.search(r"add-on", ctx):
                    return True
            i = text.find("`" + kernel + "`", i + 1)
    return False


NAMES = {
    # Display names the notes leave open, German from what the operator does.
    "DeNoiseLumHD": "Entrauschen Luminanz (HD)", "DeNoiseLumUHD": "Entrauschen Luminanz (UHD)",
    "DeNoiseLumU2HD": "Entrauschen Luminanz (U2HD)", "DeNoiseLumIterHD": "Entrauschen Luminanz iterativ (HD)",
    "MaskDeNoiseLumHD": "Mask Entrauschen Luminanz (HD)", "DeNoiseVariance": "Entrauschen Varianz",
    "DeNoiseIterative": "Entrauschen iterativ", "GradientSharpen": "Schärfen Gradient",
    "KernelSharpen": "Schärfen Kernel", "KernelRGBSharpen": "Schärfen Kernel RGB",
    "LocalKernelSharpen": "Schärfen Kernel lokal", "DirSharpen": "Bewegungsunschärfe entfernen",
    "Negative": "Negativ", "ColorSpectrum": "Farbspektrum", "DirBlur": "Bewegungsunschärfe",
    "HorBlur": "Unschärfe waagrecht", "VerBlur": "Unschärfe senkrecht", "RadialBlur": "Drehunschärfe",
    "Daytime": "Tageszeit", "Yeartime": "Jahreszeit", "TiltFog": "Nebelschicht", "Flash": "Blitz",
    "Stars": "Sternenhimmel", "Reflection": "Wasserspiegelung", "Moon": "Mond", "LightBorder": "Lichtrand",
    "LightWindow": "Fensterlicht", "FaultExposure": "Lichteinfall", "StructureTone": "Tonstruktur",
    "StructureDust": "Staub", "StructureLight": "Lichtstruktur", "StructureGlow": "Lichtquelle",
    "StructureLaser": "Laser", "StructureSpot": "Spotlicht", "StructureFirework": "Feuerwerk",
    "StructureDouble": "Doppelbelichtung", "StructureFilmframe": "Filmrahmen",
    "StructureProjection": "Camera obscura", "StructureVignette": "Strukturvignette",
    "StructureCloth": "Stoffstruktur", "StructureCrack": "Risse", "StructureStone": "Steinstruktur",
    "StructurePaper": "Papierstruktur", "StructureMetal": "Metallstruktur", "StructureWave": "Wellenstruktur",
    "StructurePuzzle": "Puzzle", "AddMicroStructure": "Mikrostruktur", "LensFlare": "Blendenflecke",
    "LensGlow": "Objektivleuchten", "Rain": "Regen", "Snow": "Schnee", "Regenbogen": "Regenbogen",
    "PolarLight": "Polarlicht",
}


# Kernels the notes mention more often in other groups than in their own.
GROUP_OF = {"MP_calcPixelSepia": 13, "MP_calcPixelLocalContrast": 13, "MP_calcPixelAddGrain": 12,
            "MP_calcPixelLightShadow": 12, "MP_calcPixelColorTemperature": 12, "MP_calcPixelColorPalette": 13}


def padded(rows, geometry, spline=-1):
    """Rows of a table that leaves out the curve, the layer row and the geometry row, completed."""
    if not rows or geometry < 0:
        return rows
    kinds = [r["kind"] for r in rows]
    if spline >= 0 and "C" not in kinds and len(rows) == spline and spline + 3 == geometry + 1:
        return rows + [{"kind": "C"}, {"kind": "M"}, {"kind": "G"}]
    if "G" not in kinds and "M" not in kinds and len(rows) + 2 == geometry + 1:
        return rows + [{"kind": "M"}, {"kind": "G"}]
    if "G" not in kinds and len(rows) + 1 == geometry + 1:
        return rows + [{"kind": "G"}]
    return rows


def group_of(kernel, parts):
    if kernel in GROUP_OF:
        return GROUP_OF[kernel]
    counts = {}
    intro = [p for p in parts if ("`" + kernel + "`") in "\n".join(p["lines"][:6])]
    for part in intro or parts:
        n = "\n".join(part["lines"]).count("`" + kernel + "`")
        if n:
            counts[part["group"]] = counts.get(part["group"], 0) + n
    if short(kernel).startswith("Zyr") or short(kernel).startswith("FastZyr"):
        return 11
    return max(counts, key=counts.get) if counts else 12


def default_type(kernel, group):
    s = short(kernel)
    if s.startswith("TM") or s in ("Retinex", "LumRetinex"):
        return "tonemapping"
    if s.startswith("Mask") and group == 13:
        return "mask"
    return {3: "enhance", 11: "exposure", 12: "exposure", 13: "smooth", 19: "artwork", 20: "artwork"}[group]


# Operators whose rows the notes give element by element: written as they stand.
def S(name, unit, lo, hi, d, low="", high="", radius="0", tex="0", vis="1", tip=None):
    r = dict(kind="S", name=name, unit=unit, min=lo, max=hi, default=d, low=low, high=high, isradius=radius,
             tex=tex, vis=vis)
    if tip:
        r["tip"] = tip
    return r


EXACT = {
    "MP_calcPixelTMfattal": ("Tonemapping Fattal", [
        S("Radius", "px", "1", "500", "0.5", "klein", "groß", radius="1"),
        S("Intensität", "%", "0", "100", "0.65", "niedrig", "hoch"),
        S("Lichtkompression", "%", "0", "100", "0.25", "gering", "stark"),
        S("Makrodetail", "%", "0", "100", "0.5", "gering", "stark"),
        S("Mikrodetail", "%", "0", "100", "0.0", "gering", "stark"),
        dict(kind="C", name="Maskierung"), dict(kind="M"), dict(kind="G")]),
    "MP_calcPixelMaskRemove": ("Maske entfernen", [dict(kind="M", vis="0"), dict(kind="G", vis="0")]),
    "MP_calcPixelMaskGradient": ("Maske - Verlauf", [
        S("Ausdehnung", "%", "1", "100", "0.50", "schmal", "breit"),
        S("Maske invertieren", " ", "0", "1", "0.00"),
        S("Maske anzeigen", "%", "0", "100", "0.00"),
        dict(kind="L", name="Position"), dict(kind="M", vis="0"), dict(kind="G", vis="0")]),
    "MP_calcPixelAnalogGrain": ("Analoges_Korn", [
        S("Typ", " ", "900", "917", "0.00", tex="1"),
        S("ISO", " ", "0", "6400", "0.125"),
        S("Größe", "%", "1", "100", "0.251"),
        S("Zufall", " ", "0", "1000", "0.50"),
        dict(kind="C", name="Maskierung"), dict(kind="K", name="Farbton"), dict(kind="M"), dict(kind="G")]),
}


def _mask(first, extra=(), hidden=(), tail=()):
    """The mask operators: measure, smoothing, luminance addition, invert, show; hidden layer row and
    geometry (masks blend nothing)."""
    rows = list(first) + [
        S("Maske glätten", "px", "0", "50", "0.10", "0", "50", tip="tooltip MA Maskenglättung"),
        S("Luminanz addieren", "%", "-100", "100", "0.5", "-", "+", tip="tooltip MA MaskenHelligkeit"),
        S("Maske invertieren", " ", "0", "1", "0.0", tip="tooltip MA MaskenInvers"),
        S("Maske anzeigen", "%", "0", "100", "0.0", tip="tooltip MA MaskeShow")]
    for name in hidden:
        for r in rows:
            if r.get("name") == name:
                r["vis"] = "0"
    return rows + list(extra) + list(tail) + [dict(kind="M", vis="0"), dict(kind="G", vis="0")]


def _measure(name, unit, hi, tip, low="-", high="+"):
    return [S(name, unit, "0", hi, "0.5", low, high, tip=tip)]


MASKS = {
    "MaskDetail": ("Maske - Details", _mask(_measure("Details", "‰", "1000", "tooltip MA Maskenstärke"))),
    "MaskNonDetail": ("Maske - NonDetails", _mask(_measure("NonDetails", "%", "100", "tooltip MA MaskenstärkeNonDetails"))),
    "MaskLuminance": ("Maske - Luminanz", _mask(_measure("Luminanz", "‰", "1000", "tooltip MA MaskenLuminanz"),
                                                hidden=["Luminanz addieren"])),
    "MaskSaturation": ("Maske - Sättigung", _mask(_measure("Sättigung", "‰", "1000", "tooltip MA MaskenSättigung"))),
    "MaskColor": ("Maske - Farbton", _mask(_measure("Toleranz", "‰", "1000", "tooltip MA MaskenToleranz", "scharf", "weich"),
                                           extra=[dict(kind="K", name="Farbton", r="0.5", g="0.5", b="0.5",
                                                       tip="tooltip MA Farbtonauswahl")])),
    "MaskHighlights": ("Maske - Lichter", _mask(_measure("Lichter", "‰", "1000", "tooltip MA MaskenHighlights"),
                                                hidden=["Luminanz addieren", "Maske invertieren"])),
    "MaskMidtones": ("Maske - Mitteltöne", _mask(_measure("Mitteltöne", "%", "100", "tooltip MA MaskenMidtones"),
                                                 hidden=["Luminanz addieren"])),
    "MaskShadows": ("Maske - Schatten", _mask(_measure("Schatten", "‰", "1000", "tooltip MA MaskenShadows"),
                                              hidden=["Luminanz addieren", "Maske invertieren"])),
    "MaskChannelR": ("Maske - Farbanteil Rot", _mask(_measure("Stärke", "‰", "1000", "tooltip MA MaskenRotanteil"))),
    "MaskChannelG": ("Maske - Farbanteil Grün", _mask(_measure("Stärke", "‰", "1000", "tooltip MA MaskenGrünanteil"))),
    "MaskChannelB": ("Maske - Farbanteil Blau", _mask(_measure("Stärke", "‰", "1000", "tooltip MA MaskenBlauanteil"))),
    "MaskMinMax": ("Maske - MinMax", _mask([S("Schwarzpunkt", "‰", "0", "999", "0.251", "-", "+", tip="tooltip MA MaskenSchwarz"),
                                            S("Weißpunkt", "‰", "1", "1000", "0.750", "-", "+", tip="tooltip MA MaskenWeiß")],
                                           hidden=["Luminanz addieren"])),
    "MaskGradation": ("Maske - Gradation", _mask([], hidden=["Luminanz addieren"],
                                                 tail=[dict(kind="C", name="Luminanz", tip="tooltip MA Gradation")])),
    "MaskVignette": ("Maske - Vignette", [
        S("Radius", "%", "1", "100", "0.50", "klein", "groß", radius="1", tip="tooltip MA Vignette Radius"),
        S("Maske invertieren", " ", "0", "1", "0.0", tip="tooltip MA MaskenInvers"),
        S("Maske anzeigen", "%", "0", "100", "0.0", tip="tooltip MA MaskeShow"),
        dict(kind="P", name="Position", tip="tooltip MA Vignette Position"), dict(kind="M", vis="0"), dict(kind="G", vis="0")]),
}
for _k, _m in (("MaskSkin", ("Maske - Hauttöne", "Hauttöne", "wenige", "viele", "tooltip MA SkinColor Strength")),
               ("MaskProtectSkin", ("Maske - Hauttöne schützen", "Hauttöne", "wenige", "viele", "tooltip MA SkinColor Strength")),
               ("MaskSky", ("Maske - Himmelsfarben", "Himmelsfarben", "wenige", "viele", "tooltip MA SkyColors Strength")),
               ("MaskGrass", ("Maske - organisches Grün", "Organisches Grün", "wenig", "viel", "tooltip MA Grass Strength"))):
    _rows = [S(_m[1], "%", "0", "100", "0.50", _m[2], _m[3], tip=_m[4]),
             S("Maske glätten", "px", "0", "50", "0.00", "0", "50", tip="tooltip MA Maskenglättung"),
             S("Maske invertieren", " ", "0", "1", "0.0", tip="tooltip MA MaskenInvers",
               vis="0" if _k in ("MaskSkin", "MaskProtectSkin") else "1"),
             S("Maske anzeigen", "%", "0", "100", "0.0", tip="tooltip MA MaskeShow")]
    if _k == "MaskSky":
        _rows.append(dict(kind="P", name="Horizont", ptype="3", tip="tooltip MA SkyColors Horizon"))
    MASKS[_k] = (_m[0], _rows + [dict(kind="M", vis="0"), dict(kind="G", vis="0")])
for _k, _v in MASKS.items():
    EXACT["MP_calcPixel" + _k] = _v


# Operators whose rows the notes describe in prose or in tables of their own shape: every row
# written here, from what the kernel reads, with a German caption from the row's meaning and a
# tooltip that says what the row does. The layer row and the geometry follow.
def T(name, unit, lo, hi, d, tip, low="", high="", tex="0", radius="0", style=None, vis="1"):
    r = S(name, unit, lo, hi, d, low, high, radius=radius, tex=tex, tip=tip, vis=vis)
    if style:
        r["style"] = style
    return r


def TEX(name, lo, hi, tip):
    return T(name, " ", lo, hi, "0.0", tip, tex="1")


def POS(name, tip, ptype="0"):
    return dict(kind="P", name=name, ptype=ptype, tip=tip)


def LINE(name, tip):
    return dict(kind="L", name=name, tip=tip)


def COLOUR(name, tip, r="1.00", g="1.00", b="1.00"):
    return dict(kind="K", name=name, r=r, g=g, b=b, tip=tip)


def CURVE(name, tip, category="1", colour="0"):
    return dict(kind="C", name=name, tip=tip, category=category, color=colour)


def _channel_curves(first_colour, tip):
    """Red, green and blue gradation curves, drawn in the curve editor's colours from first_colour on."""
    return [CURVE(n, tip % d, "0", str(first_colour + i))
            for i, (n, d) in enumerate((("Rot", "Rotkanals"), ("Grün", "Grünkanals"), ("Blau", "Blaukanals")))]


_SHARPEN_KERNEL = [
    T("Radius", "px", "1", "50", "0.5", "Größter Radius der gelernten Schärfungskerne.", "klein", "groß", radius="1"),
    T("Kernform", "%", "0", "100", "0.5", "Form der Kerne: spitz bei 0, flach bei 100.", "spitz", "flach"),
    T("Stärke", "%", "0", "100", "0.5", "Stärke der Schärfung.", "gering", "stark"),
    T("Radiusschritt", "%", "20", "80", "0.5", "Verhältnis des Radius einer Stufe zum Radius der vorigen."),
    T("Kerndichte", "%", "0", "100", "0.5", "Anteil der Kernwerte, der erhalten bleibt.", "dünn", "dicht"),
    T("Schutz", "%", "0", "100", "0.5", "Schützt Stellen, die sich schon stark ändern, vor weiterer Schärfung.", "gering", "stark"),
    T("Detailabhängigkeit", "%", "0", "100", "0.5", "Wie sehr die Schärfung den Details des Bildes folgt.", "gering", "stark"),
]
_RELIEF_TIP = "Wie weit das Bild dem Relief der Textur folgend verschoben wird."
_LIGHT_TIP = "Richtung, aus der das Relief beleuchtet wird."
_GAMMA_STYLE = ("stop:0 #00ffff, stop:0.5 #cfcfcf, stop:1 #ff0000", "stop:0 #ff00ff, stop:0.5 #cfcfcf, stop:1 #00ff00",
                "stop:0 #ffff00, stop:0.5 #cfcfcf, stop:1 #0000ff")
HAND = {
    "DeNoiseVariance": [
        T("Radius", "px", "1", "50", "0.5", "Radius der Nachbarschaft, über die geglättet wird.", "klein", "groß", radius="1"),
        T("Schärfe", "%", "0", "100", "0.5", "Wie stark Kanten und Strukturen von der Glättung ausgenommen werden.", "weich", "scharf"),
        CURVE("Maskierung", "Stärke der Glättung über der Helligkeit des Bildes.")],
    "DeNoiseLumIterHD": [
        T("Schärfe", "%", "0", "100", "0.5", "Stärke der Entrauschung eines Durchgangs.", "gering", "stark"),
        T("Qualität", " ", "0", "9", "0.5", "Größe des Suchfensters: höher ist gründlicher und langsamer."),
        T("Durchgänge", " ", "1", "200", "0.0", "Wie oft die Entrauschung nacheinander läuft, jedes Mal etwas schwächer."),
        CURVE("Maskierung", "Stärke der Entrauschung über der Helligkeit des Bildes.")],
    "KernelSharpen": _SHARPEN_KERNEL,
    "KernelRGBSharpen": _SHARPEN_KERNEL,
    "LocalKernelSharpen": [_SHARPEN_KERNEL[0], T("Stärke", "%", "0", "100", "0.5", "Stärke der Schärfung.", "gering", "stark"),
                           _SHARPEN_KERNEL[5], _SHARPEN_KERNEL[6]],
    "DitherFS": [T("Intensität", "‰", "0", "1000", "0.5", "Wie grob die Farbstufen sind, auf die das Bild gerastert wird.", "gering", "stark")],
    "Erode": [T("Radius", "‰", "0", "1000", "0.100", "Wie weit die dunklen Stellen in ihre Umgebung wachsen."),
              T("Schärfe", "%", "0", "100", "0.75", "Wie hart der Übergang zum unveränderten Bild ist.", "weich", "scharf"),
              CURVE("Maskierung", "Stärke der Wirkung über der Helligkeit des Bildes.")],
    "Dilate": [T("Radius", "‰", "0", "1000", "0.100", "Wie weit die hellen Stellen in ihre Umgebung wachsen."),
               T("Schärfe", "%", "0", "100", "0.75", "Wie hart der Übergang zum unveränderten Bild ist.", "weich", "scharf"),
               CURVE("Maskierung", "Stärke der Wirkung über der Helligkeit des Bildes.")],
    "WeighedBW": [T("Spreizung", "%", "0", "100", "0.0", "Wie weit Schwarz- und Weißpunkt in das Histogramm rücken.")],
    "ReduceFog": [T("Stärke", "%", "0", "100", "0.0", "Wie stark der Dunst entfernt wird.")],
    "ManualRGBpoint": [
        T("Dunkelrot", "‰", "0", "500", "0.0", "Schwarzpunkt des Rotkanals."),
        T("Hellrot", "‰", "500", "1000", "1.00", "Weißpunkt des Rotkanals."),
        T("Dunkelgrün", "‰", "0", "500", "0.0", "Schwarzpunkt des Grünkanals."),
        T("Hellgrün", "‰", "500", "1000", "1.00", "Weißpunkt des Grünkanals."),
        T("Dunkelblau", "‰", "0", "500", "0.0", "Schwarzpunkt des Blaukanals."),
        T("Hellblau", "‰", "500", "1000", "1.00", "Weißpunkt des Blaukanals.")],
    "BalanceRGBShadowLight": [
        T("Schatten rot", "%", "0", "200", "0.5", "Rotanteil in den Schatten."),
        T("Lichter rot", "%", "0", "200", "0.5", "Rotanteil in den Lichtern."),
        T("Schatten grün", "%", "0", "200", "0.5", "Grünanteil in den Schatten."),
        T("Lichter grün", "%", "0", "200", "0.5", "Grünanteil in den Lichtern."),
        T("Schatten blau", "%", "0", "200", "0.5", "Blauanteil in den Schatten."),
        T("Lichter blau", "%", "0", "200", "0.5", "Blauanteil in den Lichtern.")],
    "AutoRGBTransform": [
        T("Helligkeit", "‰", "0", "1000", "0.15", "Zielhelligkeit, auf die der Median jedes Farbkanals gebracht wird."),
        T("Iterationen", " ", "5", "11", "0.50", "Anzahl der Suchschritte für die Gammawerte der Kanäle.")],
    "GammaColor": [
        T("Gamma Rotanteil", "%", "-100", "100", "0.5", "Gamma des Rotkanals.", "geringer", "stärker", style=_GAMMA_STYLE[0]),
        T("Gamma Grünanteil", "%", "-100", "100", "0.5", "Gamma des Grünkanals.", "geringer", "stärker", style=_GAMMA_STYLE[1]),
        T("Gamma Blauanteil", "%", "-100", "100", "0.5", "Gamma des Blaukanals.", "geringer", "stärker", style=_GAMMA_STYLE[2])],
    "ColorBalance": [
        T("Cyan-Rot", "‰", "-1000", "1000", "0.5", "Verschiebt die Farben zwischen Cyan und Rot.", "Cyan", "Rot",
          style="stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000"),
        T("Magenta-Grün", "‰", "-1000", "1000", "0.5", "Verschiebt die Farben zwischen Magenta und Grün.", "Magenta", "Grün",
          style="stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00"),
        T("Gelb-Blau", "‰", "-1000", "1000", "0.5", "Verschiebt die Farben zwischen Gelb und Blau.", "Gelb", "Blau",
          style="stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff")],
    "SigmoidColor": [
        T("Rotwert", "%", "0", "100", "0.5", "Mitte der S-Kurve des Rotkanals.", "dunkel", "hell", style="stop:0 #1f0000, stop:1 #df0000"),
        T("Spreizung", "‰", "0", "1000", "0.0", "Steilheit der S-Kurve des Kanals.", "schwach", "stark", style="stop:0 #1f0000, stop:1 #df0000"),
        T("Grünwert", "%", "0", "100", "0.5", "Mitte der S-Kurve des Grünkanals.", "dunkel", "hell", style="stop:0 #001f00, stop:1 #00df00"),
        T("Spreizung", "‰", "0", "1000", "0.0", "Steilheit der S-Kurve des Kanals.", "schwach", "stark", style="stop:0 #001f00, stop:1 #00df00"),
        T("Blauwert", "%", "0", "100", "0.5", "Mitte der S-Kurve des Blaukanals.", "dunkel", "hell", style="stop:0 #00001f, stop:1 #0000df"),
        T("Spreizung", "‰", "0", "1000", "0.0", "Steilheit der S-Kurve des Kanals.", "schwach", "stark", style="stop:0 #00001f, stop:1 #0000df")],
    "ColorExchange": [
        T("Rot-Grün", "‰", "0", "1000", "0.0", "Wie weit Rot und Grün ihre Werte tauschen.", "Rot", "Grün",
          style="stop:0 #ff0000, stop:0.5 #7f7f7f, stop:1 #00ff00"),
        T("Rot-Blau", "‰", "0", "1000", "0.0", "Wie weit Rot und Blau ihre Werte tauschen.", "Rot", "Blau",
          style="stop:0 #ff0000, stop:0.5 #7f7f7f, stop:1 #0000ff"),
        T("Grün-Blau", "‰", "0", "1000", "0.0", "Wie weit Grün und Blau ihre Werte tauschen.", "Grün", "Blau",
          style="stop:0 #00ff00, stop:0.5 #7f7f7f, stop:1 #0000ff")],
    "HorBlur": [T("Stärke", "%", "0", "100", "0.5", "Wie stark die Unschärfe leuchtet."),
                LINE("Linie", "Die waagrechte Ausdehnung der Linie bestimmt die Breite der Unschärfe."),
                CURVE("Maskierung", "Stärke der Unschärfe über der Helligkeit des Bildes.")],
    "VerBlur": [T("Stärke", "%", "0", "100", "0.5", "Wie stark die Unschärfe leuchtet."),
                LINE("Linie", "Die senkrechte Ausdehnung der Linie bestimmt die Höhe der Unschärfe."),
                CURVE("Maskierung", "Stärke der Unschärfe über der Helligkeit des Bildes.")],
    "SoftBorderlight": [
        T("Breite", "%", "0", "100", "0.5", "Wie weit das Licht von den Rändern ins Bild reicht."),
        T("Stärke", "%", "-100", "100", "0.5", "Stärke des Randlichts; unter der Mitte werden die Ränder umgekehrt.", "dunkel", "hell"),
        T("Links", "%", "0", "100", "0.5", "Licht des linken Randes."),
        T("Rechts", "%", "0", "100", "0.5", "Licht des rechten Randes."),
        T("Oben", "%", "0", "100", "0.5", "Licht des oberen Randes."),
        T("Unten", "%", "0", "100", "0.5", "Licht des unteren Randes."),
        CURVE("Maskierung", "Stärke des Randlichts über der Helligkeit des Bildes.")],
    "Yeartime": [T("Jahreszeit", " ", "0", "100", "0.5", "Winter, Frühling, Sommer, Herbst und wieder Winter über den Regler.",
                   "Winter", "Winter")],
    "TiltFog": [
        TEX("Nebeltextur", "520", "527", "Muster des Nebels."),
        T("Breite", "%", "0", "100", "0.5", "Wie weit der Nebel von der Linie reicht.", "schmal", "breit"),
        T("Dichte", "%", "0", "100", "0.5", "Dichte des Nebels auf der Linie.", "dünn", "dicht"),
        T("Helligkeitsdämpfung", "%", "0", "100", "0.5", "Wie sehr helle Bildteile den Nebel ausdünnen."),
        LINE("Linie", "Die Linie, entlang der der Nebel am dichtesten ist."),
        COLOUR("Nebelfarbe", "Farbe des Nebels.")],
    "Flash": [
        T("Dicke", "%", "0", "100", "0.5", "Dicke des Blitzes.", "dünn", "dick"),
        T("Länge", "%", "0", "100", "0.5", "Wie weit der Blitz reicht.", "kurz", "lang"),
        T("Verzweigung", "%", "0", "100", "0.5", "Wie oft sich Seitenäste abspalten.", "wenig", "viel"),
        T("Leuchten", "%", "0", "100", "0.5", "Stärke und Weite des Leuchtens um den Blitz."),
        T("Zickzack", "%", "0", "100", "0.5", "Wie unruhig der Blitz verläuft.", "gerade", "wild"),
        T("Variante", " ", "0", "1000", "0.5", "Eine andere zufällige Form des Blitzes."),
        LINE("Linie", "Anfang und Ende des Blitzes."),
        COLOUR("Blitzfarbe", "Farbe des Blitzes.")],
    "Reflection": [
        T("Stärke", "%", "0", "100", "0.5", "Wie deutlich das Spiegelbild auf dem Wasser erscheint."),
        T("Streckung", "%", "0", "100", "0.25", "Senkrechte Streckung des Spiegelbilds."),
        T("Wellen", "%", "0", "100", "0.5", "Höhe und Dichte der Wellen."),
        POS("Horizont", "Die Höhe der Wasserlinie.")],
    "StructureTone": [
        TEX("Tonkarte", "140", "171", "Farbvorlage, nach der das Bild getönt wird."),
        T("Stärke", "%", "0", "100", "0.5", "Anteil der Tönung am Ergebnis."),
        T("Drehung", "%", "0", "100", "0.5", "Drehung der Farbvorlage."),
        T("Farbton", "%", "-100", "100", "0.5", "Verschiebt den Farbton der Tönung."),
        T("Sättigung", "%", "-100", "100", "0.5", "Verändert die Sättigung der Tönung."),
        T("Schatten", "%", "0", "100", "0.5", "Wie weit die Schatten zum mittleren Grau gezogen werden."),
        T("Lichter", "%", "0", "100", "0.5", "Wie weit die Lichter zum mittleren Grau gezogen werden."),
        CURVE("Tonkurve", "Anteil der Tönung über der Helligkeit des Bildes.")],
    "StructureDust": [
        TEX("Staubtextur", "61", "67", "Art des Staubs."),
        T("Anzahl", " ", "1", "128", "0.5", "Anzahl der Staubflecken."),
        T("Größe", "%", "0", "100", "0.5", "Größe der Staubflecken."),
        T("Ton", "%", "-100", "100", "0.5", "Über der Mitte dunkelt der Staub ab, darunter hellt er auf.", "heller", "dunkler"),
        T("Variante", " ", "0", "1000", "0.5", "Eine andere zufällige Verteilung des Staubs."),
        POS("Versatz", "Verschiebt alle Staubflecken.")],
    "StructureCloth": [
        TEX("Textur", "4", "10", "Art des Stoffs."),
        T("Skalierung", "%", "0", "100", "0.5", "Größe des Stoffmusters."),
        T("Relief", "%", "0", "100", "0.5", "Wie stark das Muster das Bild aufhellt und abdunkelt."),
        T("Verschiebung", "%", "0", "100", "0.5", _RELIEF_TIP)],
    "StructureCrack": [
        TEX("Textur", "11", "17", "Art der Risse."),
        T("Skalierung", "%", "0", "100", "0.5", "Größe des Rissmusters."),
        T("Relief", "%", "0", "100", "0.5", "Wie stark das Muster das Bild aufhellt und abdunkelt."),
        T("Verschiebung", "%", "0", "100", "0.5", _RELIEF_TIP)],
    "StructureStone": [
        TEX("Textur", "200", "227", "Art des Steins."),
        T("Skalierung", "%", "0", "100", "0.5", "Größe des Steinmusters."),
        T("Relief", "%", "0", "100", "0.5", "Wie stark das Muster das Bild aufhellt und abdunkelt."),
        T("Verschiebung", "%", "0", "100", "0.5", _RELIEF_TIP),
        T("Drehung", "%", "0", "100", "0.5", "Drehung des Steinmusters."),
        POS("Position", "Lage des Steinmusters.")],
    "StructurePaper": [
        TEX("Textur", "18", "24", "Art des Papiers."),
        T("Skalierung", "%", "0", "100", "0.5", "Größe der Papierstruktur."),
        T("Stärke", "%", "0", "100", "0.5", "Wie deutlich die Papierstruktur erscheint."),
        COLOUR("Papierfarbe", "Farbe des Papiers.")],
    "StructureMetal": [
        TEX("Textur", "25", "31", "Art der Prägung."),
        T("Skalierung", "%", "0", "100", "0.5", "Größe der Prägung."),
        T("Relief", "%", "0", "100", "0.5", "Wie stark die Prägung schattiert wird."),
        T("Verschiebung", "%", "0", "100", "0.5", _RELIEF_TIP),
        POS("Lichtrichtung", _LIGHT_TIP)],
    "StructureWave": [
        TEX("Textur", "400", "403", "Art der Wellen."),
        T("Relief", "%", "0", "100", "0.5", "Wie stark die Wellen schattiert werden."),
        T("Verschiebung", "%", "0", "100", "0.5", _RELIEF_TIP),
        POS("Lichtrichtung", _LIGHT_TIP)],
    "StructurePuzzle": [
        TEX("Textur", "33", "39", "Form der Puzzleteile."),
        T("Skalierung", "%", "0", "100", "0.5", "Größe der Puzzleteile."),
        T("Wölbung", "%", "0", "100", "0.5", "Wie stark die Kanten der Teile gewölbt erscheinen."),
        POS("Lichtrichtung", _LIGHT_TIP)],
    "LensGlow": [
        T("Stärke", "%", "0", "100", "0.5", "Helligkeit des Leuchtens."),
        T("Größe", "%", "0", "100", "0.5", "Radius des Leuchtens."),
        T("Form", "%", "0", "100", "0.5", "Umriss von Stern über Kreis bis zum abgerundeten Quadrat.", "Stern", "Quadrat"),
        T("Strahlen", " ", "3", "50", "0.5", "Anzahl der Strahlen."),
        T("Strahlentiefe", "%", "0", "100", "0.5", "Wie deutlich die Strahlen hervortreten."),
        POS("Zentrum", "Mittelpunkt des Leuchtens."),
        COLOUR("Farbe", "Farbe des Leuchtens.")],
    "Rain": [
        T("Dichte", "%", "0", "100", "0.5", "Anzahl der Regentropfen.", "wenig", "viel"),
        T("Länge", "%", "0", "100", "0.5", "Länge der Regenstriche.", "kurz", "lang"),
        T("Wind", " ", "-1", "1", "0.5", "Schräglage des Regens.", "links", "rechts"),
        T("Transparenz", "%", "0", "100", "0.5", "Wie durchsichtig die Tropfen sind.")],
    "Snow": [
        T("Dichte", "%", "0", "100", "0.5", "Anzahl der Schneeflocken.", "wenig", "viel"),
        T("Größe", "%", "0", "100", "0.5", "Größe der Flocken in den vorderen Schichten.", "klein", "groß"),
        T("Stärke", "%", "0", "100", "0.5", "Helligkeit der Flocken.")],
    "Regenbogen": [
        T("Intensität", "%", "0", "100", "0.5", "Helligkeit des Regenbogens."),
        T("Größe", "%", "0", "100", "0.5", "Radius des Bogens."),
        T("Breite", "%", "0", "100", "0.5", "Breite des Farbbands."),
        T("Anfang kürzen", "%", "0", "100", "0.5", "Schneidet das linke Ende des Bogens ab."),
        T("Ende kürzen", "%", "0", "100", "0.5", "Schneidet das rechte Ende des Bogens ab."),
        POS("Zentrum", "Mittelpunkt des Bogens; er kann unter dem Bild liegen.")],
    "PolarLight": [
        T("Helligkeit", "%", "0", "100", "0.5", "Helligkeit der Lichtstrahlen."),
        T("Höhe", "%", "0", "100", "0.5", "Länge der Strahlen im Verhältnis zur Bildhöhe."),
        T("Wellen", "%", "0", "100", "0.5", "Wie stark der Vorhang hin und her schwingt."),
        T("Variante", " ", "0", "100", "0.5", "Eine andere zufällige Form des Vorhangs."),
        LINE("Verlauf", "Anfang und Ende des Lichtvorhangs."),
        COLOUR("Lichtfarbe", "Farbe des Polarlichts.")],
    "StructureVignette": [
        TEX("Vignettenform", "240", "260", "Form der Vignette."),
        T("Stärke", " ", "-2", "2", "0.5", "Über der Mitte dunkelt die Vignette ab, darunter hellt sie auf.", "heller", "dunkler"),
        T("Verlauf", " ", "1", "2", "0.5", "Wie weit die Mitte der Form über das Bild gezogen wird."),
        POS("Zentrum", "Mittelpunkt der Vignette.")],
}
_TURN_TIP = "Dreht die Textur."
_HUE_TIP = "Verschiebt den Farbton des Lichts."
_SAT_TIP = "Verändert die Sättigung des Lichts."
_MASK_TIP = "Stärke des Lichts über der Helligkeit des Bildes."


def _light_shift():
    """Hue and saturation of a light texture's colour."""
    return [T("Farbton", "%", "-100", "100", "0.5", _HUE_TIP), T("Sättigung", "%", "-100", "100", "0.5", _SAT_TIP)]


def _halo(texture, lo, hi, texture_tip, size_tip, strength_tip, shift=True):
    """The light overlays with a sharp pass and a blurred halo pass over a turned texture."""
    rows = [TEX(texture, lo, hi, texture_tip),
            T("Größe", "%", "0", "100", "0.5", size_tip),
            T("Drehung", "%", "0", "100", "0.5", _TURN_TIP),
            T("Stärke", "%", "0", "100", "0.5", strength_tip),
            T("Leuchten", "%", "0", "100", "0.5", "Stärke und Weite des weichen Lichtscheins.")]
    return rows + (_light_shift() if shift else []) + [CURVE("Maskierung", _MASK_TIP)]

HAND.update({
    "LightBorder": _halo("Randtextur", "630", "653", "Form des Lichtrahmens.",
                         "Wie weit der Lichtrahmen über das Bild hinausreicht.", "Helligkeit des scharfen Lichts."),
    "StructureGlow": [
        TEX("Lichttextur", "600", "623", "Form der Lichtquelle."),
        T("Größe", "%", "0", "100", "0.5", "Größe der Lichtquelle."),
        T("Drehung", "%", "0", "100", "0.5", _TURN_TIP),
        T("Stärke", "%", "0", "100", "0.5", "Helligkeit des Lichts."),
        *_light_shift(),
        POS("Zentrum", "Mittelpunkt der Lichtquelle."),
        CURVE("Maskierung", _MASK_TIP)],
    "LightWindow": _halo("Fenstertextur", "790", "799", "Form des Fensters.",
                         "Wie weit das Fensterlicht über das Bild hinausreicht.",
                         "Helligkeit des Lichts und Tiefe der Schatten.", shift=False),
    "FaultExposure": _halo("Lichttextur", "680", "689", "Form des Lichteinfalls.",
                           "Wie weit der Lichteinfall über das Bild hinausreicht.", "Helligkeit des scharfen Lichts."),
    "StructureLaser": _halo("Lasertextur", "930", "941", "Form der Laserstrahlen.",
                            "Wie weit die Strahlen über das Bild hinausreichen.", "Helligkeit der scharfen Strahlen."),
    "StructureLight": [
        TEX("Lichttextur", "110", "139", "Muster des Lichts."),
        T("Stärke", "%", "0", "100", "0.5", "Helligkeit des Lichts."),
        *_light_shift(),
        POS("Ausschnitt", "Welcher Teil der Lichttextur über dem Bild liegt."),
        CURVE("Maskierung", _MASK_TIP)],
    "StructureSpot": [
        TEX("Spottextur", "740", "763", "Form des Lichtkegels."),
        T("Größe", "%", "0", "100", "0.5", "Größe des Lichtkegels."),
        T("Drehung", "%", "0", "100", "0.625", _TURN_TIP),
        T("Stärke", "%", "0", "100", "0.5", "Helligkeit des Lichts."),
        T("Gamma", " ", "1", "4", "0.5", "Wie hart der Lichtkegel abfällt."),
        POS("Zentrum", "Mittelpunkt des Lichtkegels."),
        COLOUR("Lichtfarbe", "Farbe des Lichts.")],
    "StructureFirework": [
        TEX("Feuerwerkstextur", "720", "737", "Form des Feuerwerks."),
        T("Größe", "%", "0", "100", "0.5", "Größe des Feuerwerks."),
        T("Drehung", "%", "0", "100", "0.5", _TURN_TIP),
        T("Stärke", "%", "0", "100", "0.5", "Helligkeit des Feuerwerks."),
        *_light_shift(),
        T("Funkeln", " ", "0", "1000", "0.5", "Wie stark die Funken zittern; jeder Wert ein anderes Muster."),
        POS("Zentrum", "Mittelpunkt des Feuerwerks.")],
    "StructureDouble": [
        TEX("Zweites Bild", "280", "291", "Das Bild, das über dieses belichtet wird; ganz links das Bild selbst."),
        T("Stärke", "%", "0", "100", "0.5", "Anteil des zweiten Bildes."),
        T("Kontrast", "%", "0", "200", "0.5", "Kontrast des zweiten Bildes."),
        T("Sättigung", "%", "-100", "100", "0.5", "Sättigung des zweiten Bildes."),
        POS("Ausschnitt", "Welcher Teil des zweiten Bildes erscheint."),
        CURVE("Maskierung", "Anteil des zweiten Bildes über der Helligkeit des Bildes.")],
    "StructureFilmframe": [
        TEX("Rahmen", "300", "329", "Art des Filmrahmens."),
        T("Stärke", "%", "0", "100", "0.5", "Wie deutlich der Rahmen erscheint.")],
    "StructureProjection": [
        TEX("Raum", "340", "345", "Der Raum, in den das Bild projiziert wird."),
        T("Helligkeit", "%", "0", "100", "0.5", "Helligkeit der Projektion."),
        T("Größe", "%", "0", "100", "0.5", "Größe der Projektion."),
        T("Umkehren", " ", "0", "1", "0.0", "Über der Mitte steht die Projektion auf dem Kopf, wie in einer echten Camera obscura.",
          "aus", "an")],
    "AddMicroStructure": [
        T("Texturensatz", " ", "0", "20", "0.5", "Welche Mikrostrukturen verwendet werden."),
        T("Grundstärke", "%", "0", "100", "0.5", "Stärke in grauen und schwach gefärbten Bereichen."),
        T("Rot", "%", "0", "100", "0.5", "Stärke in roten Bereichen."),
        T("Gelb", "%", "0", "100", "0.5", "Stärke in gelben Bereichen."),
        T("Grün", "%", "0", "100", "0.5", "Stärke in grünen Bereichen."),
        T("Cyan", "%", "0", "100", "0.5", "Stärke in cyanfarbenen Bereichen."),
        T("Blau", "%", "0", "100", "0.5", "Stärke in blauen Bereichen."),
        T("Magenta", "%", "0", "100", "0.5", "Stärke in magentafarbenen Bereichen.")],
    "LensFlare": [
        T("Intensität", "%", "0", "100", "0.5", "Helligkeit der Blendenflecke."),
        T("Größe", "%", "0", "100", "0.5", "Größe der Blendenflecke."),
        T("Form", "%", "0", "100", "0.5", "Umriss von Stern über Kreis bis zum abgerundeten Quadrat.", "Stern", "Quadrat"),
        T("Strahlen", " ", "3", "50", "0.5", "Anzahl der Strahlen."),
        T("Strahlenstärke", "%", "0", "100", "0.5", "Wie deutlich die Strahlen hervortreten."),
        POS("Lichtquelle", "Wo die Lichtquelle liegt."),
        COLOUR("Farbe", "Farbe der Blendenflecke.")],
    "Moon": [
        T("Größe", "%", "0", "100", "0.5", "Radius des Mondes."),
        T("Mondphase", "%", "0", "100", "0.5", "Neumond an beiden Enden, Vollmond in der Mitte.", "Neumond", "Neumond"),
        T("Helligkeit", "%", "0", "100", "0.5", "Helligkeit des Mondes."),
        T("Farbe", "%", "0", "100", "0.5", "Farbe des Mondes."),
        T("Leuchten", "%", "0", "100", "0.5", "Stärke und Weite des Scheins um den Mond."),
        POS("Zentrum", "Mittelpunkt des Mondes.")],
    "Stars": [
        T("Dichte", "%", "0", "100", "0.5", "Anzahl der Sterne.", "wenig", "viel"),
        T("Größe", "%", "0", "100", "0.5", "Größe der Sterne."),
        T("Farbauswahl", "%", "0", "100", "0.5", "Wie genau der Himmel der Himmelsfarbe gleichen muss, damit Sterne erscheinen."),
        POS("Horizont", "Höhe des Horizonts; darunter erscheinen keine Sterne."),
        COLOUR("Himmelsfarbe", "Farbe des Himmels, in dem die Sterne erscheinen.")],
    "Daytime": [
        T("Tageszeit", " ", "0", "100", "0.5", "Von Mitternacht über Mittag bis zum Ende des Tages.", "0:00", "24:00"),
        CURVE("Maskierung", "Stärke der Wirkung über der Helligkeit des Bildes.")],
    "DirSharpen": [
        T("Stärke", "%", "0", "100", "0.5", "Stärke der Schärfung."),
        LINE("Linie", "Richtung und Länge der Bewegung, die entfernt wird."),
        CURVE("Maskierung", "Stärke der Schärfung über der Helligkeit des Bildes.")],
    "ColorTemperature": [
        T("Temperatur", "K", "1000", "14500", "0.353851852", "Farbtemperatur des Lichts im Bild."),
        CURVE("Maskierung", "Stärke der Wirkung über der Helligkeit des Bildes.")],
    "FlattenLuminance": [
        T("Stärke", "%", "0", "100", "0.75", "Wie stark die Helligkeit geebnet wird."),
        T("Glättung", "%", "0", "100", "0.20", "Wie großflächig die Helligkeit gemessen wird."),
        T("Helligkeit", "%", "-100", "100", "0.50", "Hebt oder senkt die Helligkeit des Ergebnisses."),
        COLOUR("Basisfarbe", "Farbe, zu der die Helligkeit geebnet wird.", "0.15", "0.15", "0.15")],
    "ToneCalibrate": [
        T("Rot", "‰", "-1000", "1000", "0.50", "Biegt die Rotkurve um den gewählten Farbton."),
        T("Grün", "‰", "-1000", "1000", "0.50", "Biegt die Grünkurve um den gewählten Farbton."),
        T("Blau", "‰", "-1000", "1000", "0.50", "Biegt die Blaukurve um den gewählten Farbton."),
        T("Luminanz", "‰", "-1000", "1000", "0.50", "Biegt die Helligkeitskurve um den gewählten Farbton."),
        T("Glättung", "‰", "0", "1000", "0.50", "Wie weich die Kurven gebogen werden."),
        T("Anzeige", " ", "0", "1", "0.00", "Zeichnet die vier Kurven ins Bild.", "aus", "an", vis="0"),
        COLOUR("Farbton", "Der Farbton, um den die Kurven gebogen werden.", "0.50", "0.50", "0.50")],
    "Whitebalance": [COLOUR("Farbe", "Die Farbe, die neutral werden soll.")],
})
# Rows the notes' tables give in full but whose caption the reading took from a wrong word:
# caption and tooltip, everything else as read.
RENAME = {
    "DeNoiseMedian": {0: ("Schärfe", "Anteil des Medians am Ergebnis.")},
    "DeNoiseIterative": {0: ("Radius", "Radius der Vorglättung."),
                         1: ("Durchgänge", "Anzahl der Entrauschungsdurchgänge."),
                         2: ("Stärke", "Stärke der Vorglättung und der Durchgänge.")},
    "GradientSharpen": {0: ("Radius", "Radius, über den das Gefälle gemessen wird."),
                        1: ("Stärke", "Stärke der Schärfung."),
                        2: ("Flächenunschärfe", "Wie stark die Helligkeit vor der Messung weichgezeichnet wird."),
                        3: ("Luminanzschutz", "Schützt Stellen mit großem Helligkeitsunterschied."),
                        4: ("Detailabhängigkeit", "Wie stark flache Bereiche die Schärfung mindern."),
                        5: ("Luminanzanteil", "Anteil des Ergebnisses, der nur die Helligkeit ändert und die Farbe behält.")},
    "RadialBlur": {0: ("Bogenlänge", "Länge des Bogens, über den verwischt wird."),
                   1: ("Drehwinkel", "Richtung und Stärke der Drehung.")},
}


HAND.update({
    "ColorGradation": _channel_curves(1, "Gradationskurve des %s."),
    "LogColorGradation": _channel_curves(5, "Gradationskurve des %s auf logarithmischer Achse."),
    "RGBTransform": [T(n, "‰", lo, "1000", d, tip % c)
                     for c in ("Rotkanals", "Grünkanals", "Blaukanals")
                     for n, lo, d, tip in (("Schwarzpunkt", "0", "0.00", "Schwarzpunkt des %s."),
                                           ("Gamma", "-1000", "0.50", "Gamma des %s."),
                                           ("Weißpunkt", "0", "1.00", "Weißpunkt des %s."))],
})


for _k, _rows in HAND.items():
    EXACT.setdefault("MP_calcPixel" + _k, (None, _rows + [dict(kind="M"), dict(kind="G")]))


# The sky variant of the colour smoothing: hidden radius, sky-blue colour.
SKY = {0: S("Radius", "px", "1", "500", "0.25", radius="1", vis="0"),
       2: dict(kind="K", name="Himmelfarbe", r="0.39", g="0.50", b="0.74")}

# Rows whose defaults the notes give in prose: the detail-mask rows of the masked denoise and
# sharpen operators (mask inverted by default, not shown).
ROW_OVERRIDES = {"MP_calcPixelSkySmooth": SKY}
for _k in ("MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelMaskHDLumSharpen"):
    ROW_OVERRIDES[_k] = {
        3: S("Maske glätten", "px", "0", "50", "0.10", "0", "50", tip="tooltip MA Maskenglättung"),
        4: S("Luminanz addieren", "%", "-100", "100", "0.5", "-", "+", tip="tooltip MA MaskenHelligkeit"),
        5: S("Maske invertieren", " ", "0", "1", "1.0", tip="tooltip MA MaskenInvers"),
        6: S("Maske anzeigen", "%", "0", "100", "0.0", tip="tooltip MA MaskeShow"),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_operator_xml.py <notes folder>")
    every_part = read_parts(sys.argv[1])
    parts = [p for p in every_part if p["group"]]
    kernels = read_kernels()
    catalogue = read_catalogue()
    kept = kept_kernels()
    shipped = {}
    for typ, names in SHIPPED.items():
        for n in names:
            shipped["MP_calcPixel" + n.rstrip("!")] = (typ, "14" if n.endswith("!") else "1")
    # The four geometry operators came from the hand-written program file, now part of the effects.
    geometry_rows = {}
    pp = os.path.join(OUT, "PPOperators.xml")
    for src in (pp, os.path.join(OUT, GROUP_FILES[19])):
        if os.path.exists(src):
            for m in re.finditer(r'(  <operator [^>]*kernel="(\w+)" type="geometry"[\s\S]*?</operator>)',
                                 open(src, encoding="utf-8").read()):
                geometry_rows.setdefault(m.group(2), m.group(1))
    files = {g: {t: [] for t in TYPE_ORDER} for g in GROUP_FILES}
    fusion = []
    for kernel in kernels:
        if kernel in kept:
            continue
        group = 19 if kernel in geometry_rows else group_of(kernel, parts)
        if kernel in geometry_rows:
            files[group]["geometry"].append(geometry_rows[kernel])
            continue
        if "Zyr" in kernel:
            fusion.append('  <operator visible="0" version="0" name=%s kernel="%s" whiteopacity="0"></operator>'
                          % (quoteattr(short(kernel)), kernel))
            continue
        spline, geometry = catalogue.get(kernel, (-1, -1))
        name = display_name(kernel, parts) or display_name(kernel, every_part) or NAMES.get(short(kernel), short(kernel))
        # The reading that fits the catalogue's rows and names most of them.
        candidates = [padded(f(kernel, parts), geometry, spline) for f in
                      (lambda k, p: rows_from_kernel_tables(k, p, name), rows_from_parts, rows_from_prose)]
        candidates = [c for c in candidates if c]
        fitting = [c for c in candidates if geometry < 0 or len(c) == geometry + 1]
        rows = max(fitting or candidates, key=lambda c: sum(1 for r in c if r.get("name")), default=None)
        kinds = layout_from_catalogue(spline, geometry, rows)
        if rows and len(rows) != len(kinds):
            rows = rows if geometry < 0 else None
        if short(kernel) in RENAME and rows:
            rows = [dict(r) for r in rows]
            for i, (caption_de, tip) in RENAME[short(kernel)].items():
                rows[i].update(name=caption_de, tip=tip)
        if kernel in ROW_OVERRIDES:
            rows = [dict(r) for r in rows] if rows else [{"kind": k} for k in kinds]
            for i, r in ROW_OVERRIDES[kernel].items():
                rows[i] = dict(r)
        if kernel in shipped:
            typ, version = shipped[kernel]
            visible = "1"
        elif short(kernel) in ADDON:
            typ, version, visible = ADDON[short(kernel)], "1", "1"
        else:
            typ, version = default_type(kernel, group), "1"
            visible = "0" if (group in (3, 11, 12, 13) or by_name_only(kernel, parts)) else "1"
        pano = "0" if short(kernel) in PANO0 else "1"
        grad = "1" if kernel == "MP_calcPixelTMfattal" else "0"
        if kernel in EXACT:
            name, rows = EXACT[kernel][0] or name, EXACT[kernel][1]
            kinds = [r["kind"] for r in rows]
        files[group][typ].append(operator_xml(kernel, name, typ, visible, version, pano, grad, kinds, rows))
    for group, by_type in files.items():
        body = [x for t in TYPE_ORDER for x in by_type[t]]
        if not body:
            continue
        path = os.path.join(OUT, GROUP_FILES[group])
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
            f.write("<!-- Written by scripts/make_operator_xml.py: change the script, not this file. Parameter blocks\n"
                    "     follow the order sliders, positions, lines, curves, colours, layer row, geometry: the\n"
                    "     row order each kernel reads. visible=\"0\": reached by kernel name only. -->\n")
            f.write("<operators>\n" + "\n".join(body) + "\n</operators>\n")
        print(path, len(body))
    if fusion:
        # Fusion members the operator dock does not offer: reached by kernel name only.
        path = os.path.join(OUT, "ZyrOperators.xml")
        text = open(path, encoding="utf-8").read()
        text = text.replace("</operators>", "\n".join(fusion) + "\n</operators>")
        open(path, "w", encoding="utf-8").write(text)
        print(path, len(fusion))
    if os.path.exists(pp):
        os.remove(pp)


if __name__ == "__main__":
    main()
