#!/usr/bin/env python3
"""Names the site's build, stamps index.html with it and writes the service worker for it.

Usage: scripts/service_worker.py TEMPLATE SITE

The build is named after the content of every file of SITE (index.html without its stamp), so that
a new build is a new worker with a cache of its own, and running this again on an unchanged site
changes nothing. Every reference of index.html to a file of the site gets "?build=NAME", so that a
page asks for its own build's files whichever worker answers; page.js stamps what it loads itself
the same way. The worker lists every file but itself and the program as a script with its SHA-256.
"""
import hashlib
import json
import pathlib
import re
import sys

if len(sys.argv) != 3:
    sys.exit("usage: scripts/service_worker.py TEMPLATE SITE")
template, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
# The program as a script is for a sandboxed frame, which has no worker.
unkept = {"sw.js", "brachistochrone.wasm.js"}
names = sorted(path.name for path in site.iterdir() if path.is_file() and path.name != "sw.js")
page = site / "index.html"
if not page.is_file():
    sys.exit("service_worker: the site has no index.html")
reference = re.compile(r'((?:src|href)="(' + "|".join(map(re.escape, names)) +
                       r'))(\?build=[0-9a-f]*)?"')
unstamped = reference.sub(r'\1"', page.read_text(encoding="utf-8"))


def content(name):
    return unstamped.encode() if name == "index.html" else (site / name).read_bytes()


build = hashlib.sha256(json.dumps(
    [[name, hashlib.sha256(content(name)).hexdigest()] for name in names]).encode()).hexdigest()[:16]
stamped, count = reference.subn(rf'\1?build={build}"', unstamped)
if count == 0 or 'src="page.js?build=' not in stamped:
    sys.exit("service_worker: index.html loads no page.js")
page.write_text(stamped, encoding="utf-8")
files = [[name, hashlib.sha256((site / name).read_bytes()).hexdigest()]
         for name in names if name not in unkept]
worker = template.read_text(encoding="utf-8")
# The files' place is a comment, so that the template is JavaScript that the lint reads.
if "@BUILD@" not in worker or "/* @FILES@ */" not in worker:
    sys.exit("service_worker: the template has no @BUILD@ or /* @FILES@ */")
listed = "[\n" + ",\n".join("  " + json.dumps(entry) for entry in files) + ",\n]"
worker = worker.replace("@BUILD@", build).replace("/* @FILES@ */", listed)
(site / "sw.js").write_text(worker, encoding="utf-8")
