#!/usr/bin/env python3
"""Writes app/translations/operators_<locale>.ts: the texts of the embedded operator definitions
(context "PPOperators.xml": display names, captions, end labels, tooltips and the description
behind "tooltip " + kernel), of the operator lists and filter buttons and of the blend-mode list.
English and French for every text, German for the texts that are keys. Run after the definition
files change:  scripts/make_operator_ts.py
"""
import glob
import os
import sys
from xml.dom import minidom
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import operator_translations as T  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OPS = os.path.join(ROOT, "pipeline", "resources", "operators")
OUT = os.path.join(ROOT, "app", "translations")
LOCALES = {"de_DE": None, "en_GB": 0, "fr_FR": 1}  # index into the (English, French) pairs


def shown(e):
    try:
        version = int(e.getAttribute("version") or 0)
    except ValueError:
        version = 0
    return e.getAttribute("visible") == "1" and version <= 3


def collect():
    """(source texts, tooltip keys, (kernel, name, type) of the accepted operators)."""
    texts, keys, operators = set(), set(), []
    for path in sorted(glob.glob(os.path.join(OPS, "*.xml"))):
        if os.path.basename(path) == "ZyrOperators.xml":
            continue
        for op in minidom.parse(path).getElementsByTagName("operator"):
            if not shown(op):
                continue
            operators.append((op.getAttribute("kernel"), op.getAttribute("name"), op.getAttribute("type")))
            texts.add(op.getAttribute("name"))
            for e in op.getElementsByTagName("*"):
                if not shown(e):
                    continue
                for a in ("name", "low", "high"):
                    v = e.getAttribute(a)
                    if v.strip():
                        texts.add(v)
                v = e.getAttribute("tooltip")
                if v.startswith("tooltip "):
                    keys.add(v)
                elif v.strip():
                    texts.add(v)
    return texts, keys, operators


def lookup(text):
    for table in (T.NAMES, T.CAPTIONS, T.TOOLTIPS):
        if text in table:
            return table[text]
    return None


def key_text(key, operators):
    """German, English, French text of a tooltip key."""
    if key in T.KEYS:
        return T.KEYS[key]
    rest = key[len("tooltip "):]
    for kernel, name, typ in operators:
        if rest == kernel:
            en, fr = lookup(name) or (name, name)
            short = kernel[len("MP_calcPixel"):]
            de_t, en_t, fr_t = T.DESCRIPTIONS.get(short) or T.TYPE_TEXT.get(typ, T.TYPE_TEXT["artwork"])
            return ("%s – %s" % (name, de_t), "%s – %s" % (en, en_t), "%s – %s" % (fr, fr_t))
    pair = lookup(rest)
    if pair is None:
        return None
    return ("Einstellung „%s“." % rest, "Setting “%s”." % pair[0], "Réglage « %s »." % pair[1])


def message(source, translation):
    return ("    <message>\n        <source>%s</source>\n        <translation>%s</translation>\n    </message>\n"
            % (escape(source), escape(translation)))


def main():
    texts, keys, operators = collect()
    for kernel, _, _ in operators:
        keys.add("tooltip " + kernel)
    missing = sorted(t for t in texts if lookup(t) is None) + sorted(k for k in keys if key_text(k, operators) is None)
    if missing:
        sys.exit("no translation for:\n  " + "\n  ".join(missing))
    for locale, index in LOCALES.items():
        out = ['<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n',
               '<TS version="2.1" language="%s" sourcelanguage="de_DE">\n' % locale,
               "<context>\n    <name>PPOperators.xml</name>\n"]
        if index is not None:
            for t in sorted(texts):
                out.append(message(t, lookup(t)[index]))
        for k in sorted(keys):
            de_t, en_t, fr_t = key_text(k, operators)
            out.append(message(k, (de_t, en_t, fr_t)[0 if index is None else index + 1]))
        out.append("</context>\n")
        for context, entries in T.LIST_TEXTS.items():
            body = []
            for source, (de_t, en_t, fr_t) in sorted(entries.items()):
                text = de_t if index is None else (en_t, fr_t)[index]
                if text is not None:
                    body.append(message(source, text))
            if context == "ZyrPostProcessingDockWidget":
                for mode, pair in sorted(T.BLEND_MODES.items()):
                    body.append(message("Blendmode " + mode, mode if index is None else pair[index]))
            if body:
                out.append("<context>\n    <name>%s</name>\n" % context + "".join(body) + "</context>\n")
        out.append("</TS>\n")
        path = os.path.join(OUT, "operators_%s.ts" % locale)
        with open(path, "w", encoding="utf-8") as f:
            f.write("".join(out))
        print(path)


if __name__ == "__main__":
    main()
