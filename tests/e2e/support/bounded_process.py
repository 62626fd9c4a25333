"""A child process that can never outlive its time limit, and is ended cleanly by its owner."""

import os
import signal
import subprocess
import tempfile

STOP_GRACE_SECONDS = 5


class BoundedProcess:
    """Runs a command under `timeout -k`, in a process group of its own, with its output kept in
    temporary files, so that a stuck program (a message box waiting for a click, a hung X
    client) is killed even if the test that started it dies first."""

    def __init__(self, command, lifetime_seconds, env=None, pass_fds=()):
        self._stdout = tempfile.TemporaryFile()
        self._stderr = tempfile.TemporaryFile()
        bounded = ["timeout", "-k", str(STOP_GRACE_SECONDS), str(lifetime_seconds), *command]
        self._process = subprocess.Popen(
            bounded,
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=self._stdout,
            stderr=self._stderr,
            pass_fds=pass_fds,
            start_new_session=True,
        )

    @property
    def pid(self):
        return self._process.pid

    def is_running(self):
        return self._process.poll() is None

    def wait(self, timeout_seconds):
        """The exit code, or None when the process is still running after timeout_seconds."""
        try:
            return self._process.wait(timeout=timeout_seconds)
        except subprocess.TimeoutExpired:
            return None

    def send_signal(self, signal_number):
        """Sends a signal to the command (`timeout` passes it on)."""
        self._process.send_signal(signal_number)

    def kill(self):
        """Kills the process group at once and waits for it."""
        self._signal_group(signal.SIGKILL)
        self._process.wait()

    def stop(self):
        """Asks the process group to end, kills it if it has not after a grace period, and
        drops its output."""
        if self.is_running():
            self._signal_group(signal.SIGTERM)
            if self.wait(STOP_GRACE_SECONDS) is None:
                self._signal_group(signal.SIGKILL)
                self._process.wait()
        self._stdout.close()
        self._stderr.close()

    def stdout_text(self):
        return self._read(self._stdout)

    def stderr_text(self):
        return self._read(self._stderr)

    def _signal_group(self, signal_number):
        try:
            os.killpg(self._process.pid, signal_number)
        except ProcessLookupError:
            pass

    @staticmethod
    def _read(file):
        """Reads the whole file with pread, leaving its offset alone: the child writes through the
        same open file, so a seek here would send its next write to the start of the file."""
        if file.closed:
            return ""
        fd = file.fileno()
        chunks = []
        offset = 0
        while chunk := os.pread(fd, 65536, offset):
            chunks.append(chunk)
            offset += len(chunk)
        return b"".join(chunks).decode("utf-8", errors="replace")
