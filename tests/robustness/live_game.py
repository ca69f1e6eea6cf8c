"""The real program driven line by line: `velmora --headless --script -` on one player's data
folder, each command followed by an `echo` that tells when it has run, its log lines gathered,
its memory read from /proc. Shared by the crash-safety test and the random-tap soak.
"""
from __future__ import annotations

import json
import os
import queue
import re
import signal
import subprocess
import threading
from dataclasses import dataclass
from pathlib import Path

SAVE_FILE = "SAVE_V1.0.0.json"
PREFERENCES_FILE = "preferences.json"
# What a killed write leaves beside the file it was replacing (the store's own pattern).
TEMPORARY = re.compile(r"\.tmp-[A-Za-z0-9]{6}$")
ACK = "@@done"
SCRIPT_PROBLEM = re.compile(r"^script line (\d+): (.*)$")
# How long one command may take before the program is taken for hung.
COMMAND_TIMEOUT = 120.0


class ProgramError(Exception):
    """The program stopped, or stopped answering, before a command had run."""


@dataclass
class Player:
    """What a program run needs: the program, the content it plays, the player's data folder."""
    velmora: Path
    content: Path
    user: Path
    lang: str = "en"

    def command(self, scene: str | None) -> list[str]:
        command = [str(self.velmora), "--headless", "--content", str(self.content), "--data-dir", str(self.user),
                   "--config-dir", str(self.user), "--lang", self.lang, "--script", "-"]
        return command + (["--scene", scene] if scene else [])


def sanitizer_environment() -> dict[str, str]:
    """The environment of a program run: the caller's, with what a sanitizer build needs to be
    killed and restarted many times (a program killed on purpose leaks nothing worth a report;
    a normal end still reports its leaks)."""
    environment = dict(os.environ)
    environment.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    environment.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    return environment


class LiveGame:
    """One run of the program. `run(line)` sends a command and returns what it wrote once it
    has run; the log lines (stderr) are gathered in `log` as they come."""

    def __init__(self, player: Player, scene: str | None = "Game", environment: dict[str, str] | None = None):
        self.player = player
        self.log: list[str] = []
        self.sent = 0
        self._output: queue.Queue[str | None] = queue.Queue()
        self.process = subprocess.Popen(player.command(scene), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, encoding="utf-8", errors="replace",
                                        bufsize=1, env=environment or sanitizer_environment())
        self._readers = [threading.Thread(target=self._read_output, daemon=True),
                         threading.Thread(target=self._read_log, daemon=True)]
        for reader in self._readers:
            reader.start()

    def _read_output(self) -> None:
        for line in self.process.stdout:
            self._output.put(line.rstrip("\n"))
        self._output.put(None)

    def _read_log(self) -> None:
        for line in self.process.stderr:
            self.log.append(line.rstrip("\n"))

    def run(self, line: str) -> list[str]:
        """Sends one command and waits until it has run; its output lines."""
        self.sent += 1
        token = f"{ACK} {self.sent}"
        try:
            self.process.stdin.write(f"{line}\n echo {token}\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise ProgramError(self._ended(f"the program was gone before {line!r}")) from None
        lines = []
        while True:
            try:
                got = self._output.get(timeout=COMMAND_TIMEOUT)
            except queue.Empty:
                raise ProgramError(f"no answer to {line!r} within {COMMAND_TIMEOUT:.0f} s") from None
            if got is None:
                raise ProgramError(self._ended(f"the program ended running {line!r}", lines))
            if got == token:
                return lines
            lines.append(got)

    def _ended(self, what: str, output: list[str] = ()) -> str:
        code = self.process.wait(timeout=COMMAND_TIMEOUT)
        for reader in self._readers:
            reader.join(timeout=10)
        problems = [line for line in output if SCRIPT_PROBLEM.match(line)]
        return f"{what}: exit status {code}" + "".join(f"\n  {problem}" for problem in problems)

    def rss_kib(self) -> int:
        """The program's resident memory now, in KiB."""
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"^VmRSS:\s+(\d+) kB", status, re.M).group(1))

    def kill(self) -> None:
        self.process.send_signal(signal.SIGKILL)
        self.close()

    def close(self) -> int:
        """Ends the script (the program ends as after its last line); the exit status."""
        try:
            self.process.stdin.close()
        except (BrokenPipeError, OSError):
            pass
        code = self.process.wait(timeout=COMMAND_TIMEOUT)
        for reader in self._readers:
            reader.join(timeout=10)
        return code


def temporary_files(user: Path) -> list[str]:
    return sorted(entry.name for entry in user.iterdir() if TEMPORARY.search(entry.name))


def decode_save(save_tool: Path, path: Path) -> dict:
    """The save as velmora-save decodes it; a ProgramError when it cannot."""
    result = subprocess.run([str(save_tool), "decode", str(path)], capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        raise ProgramError(f"{path.name} does not decode: {result.stderr.strip()}")
    return json.loads(result.stdout)
