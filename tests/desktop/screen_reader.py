"""Orca, the screen reader, listening on the running desktop and logging what it speaks.

ScreenReader starts speech-dispatcher and Orca (orca_speech_log.py, which writes each line
that Orca speaks to a log as it speaks it: "SPEECH OUTPUT: '...'") with a home of their own,
so that nothing of the user's settings is read or changed, and speech into a null sound
device; stop() ends both. SpeechLog reads the lines spoken from the log.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from desktop import stop_process, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))

# Orca's log line: the text in quotes, then at times the voice and its settings ("{...}",
# nested in Orca 48).
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\})?\s*$")
# Orca's log line of what it shows on a braille display.
BRAILLE_LINE = re.compile(r"BRAILLE LINE:\s*'(.*)'")


class SpeechLog:
    """The lines that Orca has spoken, read from its log."""

    def __init__(self, path):
        self.path = path

    def _read(self, pattern):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [match.group(1) for line in log if (match := pattern.search(line.rstrip("\n")))]

    def _lines(self):
        return self._read(SPEECH_LINE)

    def _braille(self):
        return self._read(BRAILLE_LINE)

    def mark(self):
        return len(self._lines())

    def since(self, mark):
        return self._lines()[mark:]

    def braille_mark(self):
        return len(self._braille())

    def braille_since(self, mark):
        return self._braille()[mark:]

    def wait_for(self, mark, accept, timeout=5.0):
        """The lines since the mark once accept(lines) holds, or when the time is up."""
        return wait_until(lambda: self.since(mark), lambda lines: lines is not None and accept(lines),
                          timeout)

    def wait_quiet(self, quiet=0.8, timeout=10.0):
        """Waits until Orca has logged nothing for `quiet` seconds (or the time is up).

        Orca handles each event in turn and may still be presenting the last one: a key
        pressed meanwhile is read against a focus that Orca has not caught up with. Its log,
        at the level of its speech and braille lines and of the events it handles, is the one
        sign of that work."""
        deadline = time.monotonic() + timeout
        size, since = os.path.getsize(self.path), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = os.path.getsize(self.path)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return True
        return False


class ScreenReader:
    """Orca and its speech-dispatcher on the desktop of DISPLAY, DBUS_SESSION_BUS_ADDRESS and
    XDG_RUNTIME_DIR, speaking in the language of `lang`; each line it speaks goes to log_path."""

    def __init__(self, log_path, lang):
        if not all(os.environ.get(name) for name in
                   ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")):
            raise RuntimeError("Orca needs a desktop with a session bus: DISPLAY, "
                               "DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR")
        self.work = tempfile.mkdtemp(prefix="screen-reader.")
        self.processes = []
        home = os.path.join(self.work, "home")
        config = os.path.join(home, ".config")
        self.env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG=lang,
                        # Orca turns the desktop's accessibility setting on; it stays in its process.
                        GSETTINGS_BACKEND="memory")
        for folder in (os.path.join(config, "speech-dispatcher"), self.env["XDG_DATA_HOME"],
                       self.env["XDG_CACHE_HOME"]):
            os.makedirs(folder)
        # Without a sound device speech-dispatcher's audio output waits, and Orca with it,
        # after the second line: the sound goes to ALSA's null device.
        with open(os.path.join(home, ".asoundrc"), "w", encoding="utf-8") as file:
            file.write("pcm.!default { type null }\nctl.!default { type null }\n")
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w",
                  encoding="utf-8") as file:
            file.write('AudioOutputMethod "alsa"\n')
        self.log = SpeechLog(os.path.abspath(log_path))
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _output(self, name):
        return open(os.path.join(self.work, name), "w", encoding="utf-8")

    def _read_output(self, name):
        with open(os.path.join(self.work, name), encoding="utf-8", errors="replace") as file:
            return file.read()

    def _start(self):
        # speech-dispatcher in the foreground (so that its process is the one to end), on the
        # socket in the session's runtime folder where Orca looks for it.
        with self._output("speechd.out") as out:
            self.processes.append(subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--log-dir", self.work],
                env=self.env, stdout=out, stderr=subprocess.STDOUT))
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        if not wait_until(lambda: os.path.exists(socket), bool, timeout=10):
            raise RuntimeError("speech-dispatcher did not start: " + self._read_output("speechd.out"))

        open(self.log.path, "w").close()
        with self._output("orca.out") as out:
            self.processes.append(subprocess.Popen(
                [sys.executable, "-B", os.path.join(HERE, "orca_speech_log.py"), self.log.path],
                env=self.env, stdout=out, stderr=subprocess.STDOUT))
        # Orca is listening once it has said that it is on.
        if not wait_until(lambda: self.log.mark() > 0, bool, timeout=30):
            raise RuntimeError("Orca did not start: " + self._read_output("orca.out"))

    def stop(self):
        """Ends Orca, then speech-dispatcher (Orca 43 may need the KILL after TERM)."""
        for process in reversed(self.processes):
            stop_process(process)
        self.processes = []
        shutil.rmtree(self.work, ignore_errors=True)
