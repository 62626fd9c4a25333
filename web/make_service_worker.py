#!/usr/bin/env python3
"""Writes the service worker of a built site: the template with SITE filled in from the files of
the site folder (every file but the worker itself), each with its SHA-384 digest in the form a
fetch's integrity option takes, and the version: a digest over all of their paths and bytes and
the template's, so that a release that changes only the worker is a new version too (its own
cache, never the one the pages of the version before read from).

The page, index.html, is told its version too, in its data-version attribute, so that it reads
the site's files from its own version's cache straight away. The version is taken over the page
with that attribute empty, and the page's digest over the page as written.

usage: make_service_worker.py TEMPLATE SITE_FOLDER
"""

import base64
import hashlib
import json
import re
import sys
from pathlib import Path

WORKER = "service-worker.js"
PLACEHOLDER = "const SITE = null; // written by the build"
PAGE = "index.html"
VERSION_ATTRIBUTE = re.compile(rb'data-version="[0-9a-f]*"')


def site_files(folder):
    return sorted(p.relative_to(folder).as_posix() for p in folder.rglob("*")
                  if p.is_file() and p.name != WORKER)


def with_version(page, version):
    return VERSION_ATTRIBUTE.sub(f'data-version="{version}"'.encode(), page)


def site_version(folder, paths, template_text):
    version = hashlib.sha256(hashlib.sha256(template_text.encode()).digest())
    for path in paths:
        data = (folder / path).read_bytes()
        if path == PAGE:
            data = with_version(data, "")
        version.update(path.encode() + b"\0" + hashlib.sha256(data).digest())
    return version.hexdigest()[:16]


def stamp_page(folder, version):
    page = folder / PAGE
    if not page.exists():
        return
    data = page.read_bytes()
    if not VERSION_ATTRIBUTE.search(data):
        sys.exit(f"{page}: no data-version attribute")
    stamped = with_version(data, version)
    if stamped != data:
        page.write_bytes(stamped)


def describe(folder, template_text):
    paths = site_files(folder)
    version = site_version(folder, paths, template_text)
    stamp_page(folder, version)
    files = []
    for path in paths:
        digest = base64.b64encode(hashlib.sha384((folder / path).read_bytes()).digest()).decode()
        files.append({"path": path, "integrity": f"sha384-{digest}"})
    return {"version": version, "files": files}


def main(template, folder):
    text = template.read_text()
    if PLACEHOLDER not in text:
        sys.exit(f"{template}: no line '{PLACEHOLDER}'")
    site = json.dumps(describe(folder, text), indent=2)
    worker = text.replace(PLACEHOLDER, f"const SITE = {site};")
    # Left alone when nothing changed, so that the folder's times tell what a build changed.
    target = folder / WORKER
    if not target.exists() or target.read_text() != worker:
        target.write_text(worker)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    main(Path(sys.argv[1]), Path(sys.argv[2]))
