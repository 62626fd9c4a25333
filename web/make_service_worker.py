#!/usr/bin/env python3
"""Writes the service worker of a built site: the template with SITE filled in from the files of
the site folder (every file but the worker itself), each with its SHA-384 digest in the form a
fetch's integrity option takes, and the version: a digest over all of their paths and bytes and
the template's, so that a release that changes only the worker is a new version too (its own
cache, never the one the pages of the version before read from).

usage: make_service_worker.py TEMPLATE SITE_FOLDER
"""

import base64
import hashlib
import json
import sys
from pathlib import Path

WORKER = "service-worker.js"
PLACEHOLDER = "const SITE = null; // written by the build"


def site_files(folder):
    return sorted(p.relative_to(folder).as_posix() for p in folder.rglob("*")
                  if p.is_file() and p.name != WORKER)


def describe(folder, template_text):
    version = hashlib.sha256(hashlib.sha256(template_text.encode()).digest())
    files = []
    for path in site_files(folder):
        data = (folder / path).read_bytes()
        version.update(path.encode() + b"\0" + hashlib.sha256(data).digest())
        digest = base64.b64encode(hashlib.sha384(data).digest()).decode()
        files.append({"path": path, "integrity": f"sha384-{digest}"})
    return {"version": version.hexdigest()[:16], "files": files}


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
