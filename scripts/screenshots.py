#!/usr/bin/env python3
"""Builds the driver and takes the README's screenshots again, at 540x960, into docs/screenshots."""

import subprocess
import sys

from measure import LEVEL_KEY, ROOT, Game

SHOTS = ROOT / "docs" / "screenshots"


def has_button(game, name):
    return any(name in (found["name"], found["text"]) for found in game.do("state")["buttons"])


def shot(game, name):
    game.do(f"shot {SHOTS / name}")


def level():
    """Balloons at the padlock, and one growing under the finger."""
    with Game(prefs={LEVEL_KEY: 3}) as game:
        game.do("wait 3")
        # Two balloons by hand, so that the room is not cleared by the first, as the scripted player would.
        for x, y, seconds in ((330, 700, 2.2), (150, 720, 1.6)):
            game.do(f"down {x} {y}")
            game.do(f"wait {seconds}")
            game.do("up")
            game.do("wait 2.5")
        game.do("down 330 760")
        game.do("wait 1")
        shot(game, "level.png")


def win():
    """The leaderboard over a won level."""
    with Game(prefs={LEVEL_KEY: 6}) as game:
        game.do("wait 3")
        game.do("onward")
        if game.do("play")["result"] != "won":
            sys.exit("level 6 was not won")
        # Once the confetti has fallen and the player's row has climbed.
        game.do("wait 8")
        shot(game, "win.png")


def home():
    """The map, once the day's gift is claimed and the popups that greet a player are closed."""
    with Game(prefs={LEVEL_KEY: 12}) as game:
        game.do("wait 4")
        for _ in range(12):
            # The tip that points at the day's gift goes once the gift has been looked at.
            shows_tip = any("gift waits" in text for text in game.do("state")["texts"])
            names = ("Calendar",) if shows_tip else ("Claim", "Collect", "Close")
            button = next((name for name in names if has_button(game, name)), None)
            if button is None:
                break
            game.do(f"tap {button}")
            game.do("wait 1")
        game.do("wait 2")
        shot(game, "map.png")


def mini_game():
    """Pins shot at a turning wheel."""
    config = {"QuickWinsV2": {"AirplaneMode": False}, "ABTestList": {"MINIGAMES": True, "MINIGAMES_GRID": True},
              "MiniGamesOrder": {"miniGamesList": ["QZ"]}}
    with Game(prefs={LEVEL_KEY: 6, "MINIGAME_Pin the Wheel": 0}, config=config) as game:
        for button in ("MiniGames", "QZ", "Board 1"):
            game.tap_when_shown(button)
        game.do("wait 3")
        # While the last pin waits to be shot, before the board is won.
        game.do("playfor 1")
        shot(game, "mini_game.png")


if __name__ == "__main__":
    subprocess.run([ROOT / "scripts" / "build.sh", "release", "gonflo-drive"], check=True, stdout=subprocess.DEVNULL)
    for take in (level, win, home, mini_game):
        take()
