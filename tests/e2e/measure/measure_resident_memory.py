"""Measures Corvuline's resident memory on a private Xvfb server: the program is started, left
alone for two seconds (its main window shown with the cover), and its VmRSS read from /proc, with
the anonymous, file-backed and shared parts beside it. A measurement for people, not a test: it
prints every run and the medians.

Usage: measure_resident_memory.py CORVULINE [RUNS]
"""

import statistics
import subprocess
import sys
import time
from pathlib import Path

# Run by hand as well as by CTest: the shared helpers are in tests/e2e/support/.
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from virtual_screen import VirtualScreen

SETTLE_SECONDS = 2
FIELDS = ("VmRSS", "RssAnon", "RssFile", "RssShmem")


def resident_kilobytes(pid):
    values = {}
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        name, _, rest = line.partition(":")
        if name in FIELDS:
            values[name] = int(rest.split()[0])
    return values


def measure_once(screen, corvuline):
    process = subprocess.Popen([corvuline], env=screen.environment(), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE_SECONDS)
        if process.poll() is not None:
            raise RuntimeError(f"{corvuline} ended early with {process.returncode}")
        return resident_kilobytes(process.pid)
    finally:
        process.terminate()
        process.wait(timeout=30)


def megabytes(kilobytes):
    return kilobytes / 1024


def main(corvuline, runs=7):
    screen = VirtualScreen(close_request_tool=None)
    screen.start()
    try:
        results = [measure_once(screen, corvuline) for _ in range(int(runs))]
    finally:
        screen.stop()
    for number, values in enumerate(results, 1):
        print(f"run {number:2}: " + ", ".join(f"{name} {megabytes(values[name]):5.2f} MB"
                                              for name in FIELDS))
    print("median: " + ", ".join(
        f"{name} {megabytes(statistics.median(v[name] for v in results)):5.2f} MB"
        for name in FIELDS))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
