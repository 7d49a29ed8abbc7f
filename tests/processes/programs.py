"""The stand-in servers and the driven game as processes of their own.

The servers run on real time, and each game on a virtual clock that stands still between commands. So nothing here
waits for a length of time, only for something to show.
"""
import json
import os
import pathlib
import subprocess
import time

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
WORDS = {name: text["en"] for file in (REPOSITORY / "assets/words").glob("*.json")
         for name, text in json.loads(file.read_text(encoding="utf-8")).items() if "en" in text}

PATIENCE = 120  # Real seconds, which only a fault uses up.
GLANCE = 0.1  # Game seconds between two looks at the screen.
POP_IN = 0.3  # Game seconds until what a tap has opened is at rest.
BOX = "eJson_SmallMsgBox/"
SPINNER = "eJson_Waiting"


def private_loopback_host():
    process = os.getpid()
    return f"127.{64 + (process >> 16)}.{process >> 8 & 0xFF}.{process & 0xFF}"


class Program:
    """Its log goes to a file in `folder`, which is also its data folder."""

    def __init__(self, path, folder, *arguments):
        folder.mkdir()
        self.log = folder / "log"
        with self.log.open("w") as log:
            self.process = subprocess.Popen([path, "--data-dir", folder, *arguments], encoding="utf-8",
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)

    def failure(self, what):
        tail = self.log.read_text(errors="replace").splitlines()[-40:]
        return AssertionError("\n".join([f"{self.log.parent.name}: {what}; its log ends:", *tail]))

    def stop(self):
        """Ends its input, after which it must leave in good order."""
        try:
            self.process.communicate(timeout=PATIENCE)
        finally:
            self.process.kill()
        if self.process.returncode != 0:
            raise self.failure(f"exit status {self.process.returncode}")


class Servers(Program):
    def __init__(self, path, folder, host):
        super().__init__(path, folder, "--host", host)
        if "listening" not in self.process.stdout.readline():
            raise self.failure("did not start")

    def stop(self):
        self.process.terminate()
        super().stop()


class Game(Program):
    def __init__(self, path, folder, host):
        super().__init__(path, folder, "--login-host", host)

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = self.process.stdout.readline()
        if not answer:
            raise self.failure(f"died on '{command}'")
        return json.loads(answer)

    def shows(self, path):
        return self.do(f"tree {path}")["ok"]

    def text(self, path):
        """None when no text shows there."""
        return self.do(f"tree {path}").get("tree", {}).get("text")

    def wait(self, condition, what, hurry=False):
        """Runs the game until `condition` holds.

        Its clock keeps behind the real one, so that a slow server cannot make it give up. `hurry` is for a wait in
        which nothing must be answered in time.
        """
        deadline = time.monotonic() + PATIENCE
        while not condition():
            if time.monotonic() > deadline:
                raise self.failure(f"waited in vain for {what}, with the message {self.text(BOX + 'f_content')!r}")
            self.do(f"step {GLANCE}")
            time.sleep(0.001 if hurry else GLANCE)

    def wait_for(self, path, hurry=False):
        self.wait(lambda: self.shows(path), path, hurry)

    def wait_for_text(self, path, beginning, hurry=False):
        self.wait(lambda: (self.text(path) or "").startswith(beginning), f"{beginning!r} at {path}", hurry)

    def touch(self, path):
        """Taps it if it shows, and tells whether it did."""
        found = self.do(f"tap {path}")["ok"]
        if found:
            self.do(f"step {POP_IN}")
        return found

    def tap(self, path):
        """Waits until it shows and no request is pending."""
        self.wait_for(path)
        self.do(f"step {POP_IN}")
        self.wait(lambda: not self.shows(SPINNER), "an answer")
        if not self.touch(path):
            raise self.failure(f"{path} went away")

    def answer(self, beginning, button, hurry=False):
        """Waits for the message box with that text."""
        self.wait_for_text(BOX + "f_content", beginning, hurry)
        self.tap(BOX + button)
