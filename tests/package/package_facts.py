"""What the package tests share: the files an installation holds, and where the package is.

The build tells the tests where things are through the environment: CORVULINE_BUILD_DIR (the
build tree), CORVULINE_PACKAGE_DIR (where the package test puts the .deb), CORVULINE_VERSION.
"""

import os
import subprocess
from pathlib import Path

APP_ID = "org.corvuline.Corvuline"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

# Every file an installation puts under its prefix, and nothing else.
INSTALLED_FILES = sorted([
    "bin/corvuline",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    *(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png" for size in ICON_SIZES),
    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    "share/man/man1/corvuline.1.gz",
    "share/doc/corvuline/copyright",
    "share/doc/corvuline/changelog.gz",
    "share/doc/corvuline/LICENSE-sserife.txt",
    "share/doc/corvuline/LICENSE-LiberationSans.txt",
])


def environment_path(name):
    value = os.environ.get(name)
    if not value:
        raise AssertionError(f"{name} is not set: run this test through ctest")
    return Path(value)


def version():
    value = os.environ.get("CORVULINE_VERSION")
    if not value:
        raise AssertionError("CORVULINE_VERSION is not set: run this test through ctest")
    return value


def architecture():
    return subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                          check=True).stdout.strip()


def package_path():
    """The .deb the package test makes: corvuline_<version>_<architecture>.deb."""
    return environment_path("CORVULINE_PACKAGE_DIR") / f"corvuline_{version()}_{architecture()}.deb"


def run(*command, **options):
    """Runs a command to its end; returns stdout and stderr together, failing on a non-zero
    exit code with what it printed."""
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          **options)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, command))} failed ({done.returncode}):\n"
                             f"{done.stdout}")
    return done.stdout
