#!/usr/bin/env python3
"""Makes the built site into one self-contained HTML file that opens from the disk.

Usage: scripts/single_page.py SITE OUT

The site's scripts and style sheet are put inline, the icon becomes a data address, the compiled program is
embedded gzip-compressed in base64 (the page reads it from the element with id "program"), and
what only a web server can give (the manifest, the service worker) is left out. Until its script
runs the file says that it is meant for the disk.
"""
import base64
import gzip
import pathlib
import re
import sys


DISK = """<p id="disk">Этот файл открывают с диска компьютера, а не с веб-сервера: сервер не \
разрешил ему запустить программу, которая в нём. На сайте демонстрация открывается страницей \
index.html.<br>This file is meant to be opened from the computer's disk, not from a web server: \
the server did not let it run the program inside it. On a site, the demonstration's page is \
index.html.</p>
"""


def fail(message):
    sys.exit(f"single_page: {message}")


def main():
    if len(sys.argv) != 3:
        fail("usage: scripts/single_page.py SITE OUT")
    site, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    html = (site / "index.html").read_text(encoding="utf-8")

    def inline_script(match):
        name = match.group(1)
        text = (site / name).read_text(encoding="utf-8")
        if re.search(r"</script", text, re.IGNORECASE):
            fail(f"{name} holds </script and cannot stand inline")
        return f"<script>{text}</script>"

    program = base64.b64encode(gzip.compress((site / "brachistochrone.wasm").read_bytes(), 9,
                                             mtime=0)).decode("ascii")
    embedded = f'<script id="program" type="application/gzip;base64">{program}</script>\n'
    first_script = html.find("<script")
    if first_script < 0:
        fail("index.html has no script")
    html = html[:first_script] + embedded + html[first_script:]
    html, scripts = re.subn(r'<script src="([A-Za-z0-9_.-]+)"></script>', inline_script, html)
    if scripts == 0:
        fail("index.html loads no script of the site")
    icon = base64.b64encode((site / "icon.png").read_bytes()).decode("ascii")
    html, icons = re.subn(r'<link rel="icon" href="icon.png">',
                          f'<link rel="icon" href="data:image/png;base64,{icon}">', html)
    if icons != 1:
        fail("index.html links no icon.png")
    def inline_style(match):
        text = (site / match.group(1)).read_text(encoding="utf-8")
        if re.search(r"</style", text, re.IGNORECASE):
            fail(f"{match.group(1)} holds </style and cannot stand inline")
        return f"<style>\n{text}</style>"

    html, styles = re.subn(r'<link rel="stylesheet" href="([A-Za-z0-9_.-]+)">', inline_style, html)
    if styles == 0:
        fail("index.html links no style sheet of the site")
    html = re.sub(r'<link rel="manifest"[^>]*>\n?', "", html)
    # A server whose policy refuses inline scripts runs none of this file, so what it says then is
    # in the HTML, shown until the script removes it, and the loading notice waits for the script.
    html, loadings = re.subn(r'<p id="loading" role="status">',
                             DISK + '<p id="loading" role="status" hidden>', html)
    if loadings != 1:
        fail("index.html has no loading notice")
    out.write_text(html, encoding="utf-8")


main()
