#!/usr/bin/env python3
"""Writes the site's service worker from its template, for the files the site holds now.

Usage: scripts/service_worker.py TEMPLATE SITE

Every file of SITE but the worker itself and the program as a script is listed with its SHA-256, and the build is named after
them all, so that a new build is a new worker with a cache of its own.
"""
import hashlib
import json
import pathlib
import sys

if len(sys.argv) != 3:
    sys.exit("usage: scripts/service_worker.py TEMPLATE SITE")
template, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
# The program as a script is for a sandboxed frame, which has no worker.
unkept = {"sw.js", "brachistochrone.wasm.js"}
files = [[path.name, hashlib.sha256(path.read_bytes()).hexdigest()]
         for path in sorted(site.iterdir()) if path.is_file() and path.name not in unkept]
build = hashlib.sha256(json.dumps(files).encode()).hexdigest()[:16]
worker = template.read_text(encoding="utf-8")
# The files' place is a comment, so that the template is JavaScript that the lint reads.
if "@BUILD@" not in worker or "/* @FILES@ */" not in worker:
    sys.exit("service_worker: the template has no @BUILD@ or /* @FILES@ */")
listed = "[\n" + ",\n".join("  " + json.dumps(entry) for entry in files) + ",\n]"
worker = worker.replace("@BUILD@", build).replace("/* @FILES@ */", listed)
(site / "sw.js").write_text(worker, encoding="utf-8")
