#!/usr/bin/python3
"""Has the export test program save XML through the exporter's own file save into a folder of its
own, then parses each file as written, in the encoding it declares, with an independent parser
(expat, through ElementTree) and checks the series title and the point labels: characters beyond
the declared encoding, line breaks, tabs, and a control character that XML cannot hold.

Usage: check-xml-with-expat.py <test_chart_export program>. Exits non-zero on a fault.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

TITLE = "R&D \u2122 \u03a9"
# A control character XML cannot hold is written as the replacement character.
LABELS = ["\u00b5m \u00b0C", "\u20ac 5", "two\r\nlines\tand a tab", "bell\ufffd"]


def check(path):
    name = os.path.basename(path)
    root = ET.parse(path).getroot()
    faults = []
    for series in root.iter("series"):
        if series.get("title") == TITLE:
            break
    else:
        return [f"{name}: no series titled {TITLE!r}: {[s.get('title') for s in root.iter('series')]}"]
    labels = [p.get("text") for p in series.iter("point")]
    if labels != LABELS:
        faults.append(f"{name}: labels {labels!r}, not {LABELS!r}")
    return faults


def main():
    program = sys.argv[1]
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, KV_XML_SAMPLE_DIR=folder, QT_QPA_PLATFORM="offscreen")
        subprocess.run([program, "--gtest_filter=*WritesXmlForAnIndependentReader"],
                       env=env, check=True, stdout=subprocess.DEVNULL)
        for name in ("latin.xml", "utf8.xml", "chart.xml"):
            try:
                faults += check(os.path.join(folder, name))
            except Exception as e:  # a file the parser refuses is a fault like any other
                faults.append(f"{name}: {type(e).__name__}: {e}")
    for f in faults:
        print(f)
    print(f"{0 if faults else 3} passed, {len(faults)} failed")
    return 1 if faults else 0


sys.exit(main())
