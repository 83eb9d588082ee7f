#!/usr/bin/env python3
"""Builds the driver and takes the README's screenshots again, into docs/screenshots."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "release"
SHOTS = ROOT / "docs" / "screenshots"
LEVEL_KEY = "GlobalPlayerPrefsInt_CurrentLevel"


class Game:
    """One launch of gonflo-drive at 540x960, in a data folder of its own."""

    def __init__(self, prefs, config=None):
        self.folder = tempfile.TemporaryDirectory()
        prefs_file = Path(self.folder.name, "prefs.json")
        prefs_file.write_text(json.dumps(prefs))
        config_file = ROOT / "content" / "cohorts" / "default.json"
        if config is not None:
            config_file = Path(self.folder.name, "config.json")
            config_file.write_text(json.dumps(config))
        self.process = subprocess.Popen(
            [BUILD / "gonflo-drive", "--data", Path(self.folder.name, "data"), "--prefs", prefs_file,
             "--config", config_file, "--size", "540x960"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait()
        self.folder.cleanup()

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            sys.exit(f"{command}: {answer['error']}")
        return answer

    def has_button(self, name):
        return any(name in (found["name"], found["text"]) for found in self.do("state")["buttons"])

    def tap_when_shown(self, button, seconds=10):
        for _ in range(int(seconds * 4)):
            if self.has_button(button):
                return self.do(f"tap {button}")
            self.do("wait 0.25")
        sys.exit(f"no button {button}")

    def shot(self, name):
        self.do(f"shot {SHOTS / name}")


def level():
    """Balloons at the padlock, and one growing under the finger."""
    with Game({LEVEL_KEY: 3}) as game:
        game.do("wait 3")
        game.do("playfor 5")
        # The coins and the praise of the last balloon fade first.
        game.do("wait 1.5")
        game.do("down 200 740")
        game.do("wait 0.5")
        game.shot("level.png")


def win():
    """The leaderboard over a won level."""
    with Game({LEVEL_KEY: 6}) as game:
        game.do("wait 3")
        game.do("onward")
        if game.do("play")["result"] != "won":
            sys.exit("level 6 was not won")
        # Once the confetti has fallen and the player's row has climbed.
        game.do("wait 8")
        game.shot("win.png")


def home():
    """The map, once the day's gift is claimed and the popups that greet a player are closed."""
    with Game({LEVEL_KEY: 12}) as game:
        game.do("wait 4")
        for _ in range(12):
            # The tip that points at the day's gift goes once the gift has been looked at.
            shows_tip = any("gift waits" in text for text in game.do("state")["texts"])
            names = ("Calendar",) if shows_tip else ("Claim", "Collect", "Close")
            button = next((name for name in names if game.has_button(name)), None)
            if button is None:
                break
            game.do(f"tap {button}")
            game.do("wait 1")
        game.do("wait 2")
        game.shot("map.png")


def mini_game():
    """Pins shot at a turning wheel."""
    config = {"QuickWinsV2": {"AirplaneMode": False}, "ABTestList": {"MINIGAMES": True, "MINIGAMES_GRID": True},
              "MiniGamesOrder": {"miniGamesList": ["QZ"]}}
    with Game({LEVEL_KEY: 6, "MINIGAME_Pin the Wheel": 0}, config) as game:
        for button in ("MiniGames", "QZ", "Board 1"):
            game.tap_when_shown(button)
        game.do("wait 3")
        game.do("playfor 4")
        game.shot("mini_game.png")


if __name__ == "__main__":
    subprocess.run([ROOT / "scripts" / "build.sh", "release", "gonflo-drive"], check=True, stdout=subprocess.DEVNULL)
    for take in (level, win, home, mini_game):
        take()
