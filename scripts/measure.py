#!/usr/bin/env python3
"""Builds what it needs and prints the figures that the README quotes."""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "release"
LEVEL_KEY = "GlobalPlayerPrefsInt_CurrentLevel"
MINI_GAME_MODE = 2


class Game:
    """One launch of gonflo-drive, in a data folder of its own."""

    def __init__(self, cohort="default", prefs=None, config=None):
        """`config` takes the place of the cohort's file."""
        self.folder = tempfile.TemporaryDirectory()
        prefs_file = Path(self.folder.name, "prefs.json")
        prefs_file.write_text(json.dumps(prefs or {}))
        config_file = ROOT / "content" / "cohorts" / f"{cohort}.json"
        if config is not None:
            config_file = Path(self.folder.name, "config.json")
            config_file.write_text(json.dumps(config))
        self.process = subprocess.Popen(
            [BUILD / "gonflo-drive", "--data", Path(self.folder.name, "data"), "--prefs", prefs_file,
             "--config", config_file],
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

    def draw(self):
        return self.do(f"shot {self.folder.name}/shot.png")["ms"]

    def megabytes(self, field):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return next(int(line.split()[1]) for line in status.splitlines() if line.startswith(field)) / 1024

    def tap_when_shown(self, button, seconds=10):
        for _ in range(int(seconds * 4)):
            if any(button in (found["name"], found["text"]) for found in self.do("state")["buttons"]):
                return self.do(f"tap {button}")
            self.do("wait 0.25")
        sys.exit(f"no button {button}")

    def level(self):
        return self.do("prefs")["prefs"].get(LEVEL_KEY, 1)


def launch():
    """From the start of the process to the first drawn frame of level 1."""
    def once():
        start = time.perf_counter()
        with Game() as game:
            frames = 0
            while not game.do("state")["level"]:
                game.do("wait 0.05")
                frames += 3
            game.draw()
            return time.perf_counter() - start, frames

    seconds, frames = min(once() for _ in range(5))
    print(f"launch to level 1, drawn: {seconds:.2f} s ({frames} frames of loading)")


def full_room():
    report = subprocess.run([BUILD / "gonflo-benchmarks", "--benchmark_filter=(Run|Draw)FullRoom",
                             "--benchmark_format=json"], check=True, capture_output=True).stdout
    undrawn, drawn = (run["real_time"] for run in json.loads(report)["benchmarks"])
    print(f"a room of 20 balloons and 4 enemies: {undrawn:.3f} ms a frame undrawn, {drawn:.1f} ms to draw")


def screens():
    """Every set of buttons and screens that the crawler comes across counts as a screen."""
    times = {}
    peak = 0
    for cohort in sorted(file.stem for file in (ROOT / "content" / "cohorts").glob("*.json")):
        with Game(cohort, {LEVEL_KEY: 72, "Zendral.Currency.Current": 20000}) as game:
            for step in range(120):
                game.do("crawl 1.2")
                state = game.do("state")
                if step % 40 == 39 and game.do("onward")["result"] == "level":
                    game.do("play")
                buttons = sorted({button["name"].split()[0] for button in state["buttons"]})
                name = f"scene {state['scene']} {' '.join(state['screens'] + buttons)}"
                if name not in times:
                    # The first drawing also loads the art.
                    times[name] = min(game.draw() for _ in range(4))
            peak = max(peak, game.megabytes("VmHWM"))
    slowest = max(times, key=times.get)
    print(f"{len(times)} screens drawn at 540x960: median {statistics.median(times.values()):.1f} ms, "
          f"slowest {times[slowest]:.1f} ms ({slowest})")
    print(f"peak memory among them: {peak:.0f} MB")


def mini_games():
    """Each mini-game's first board, drawn a moment after the first touch."""
    times = {}
    for game_name, entry in json.loads((ROOT / "content" / "minigames" / "catalogue.json").read_text()).items():
        config = {"QuickWinsV2": {"AirplaneMode": False},
                  "ABTestList": {"MINIGAMES": True, "MINIGAMES_GRID": True},
                  "MiniGamesOrder": {"miniGamesList": [game_name]}}
        with Game(prefs={LEVEL_KEY: 6, "MINIGAME_" + entry["title"]: 0}, config=config) as game:
            for button in ("MiniGames", game_name, "Board 1"):
                game.tap_when_shown(button)
            game.do("wait 3")
            game.do("down 270 600")
            game.do("wait 0.6")
            game.do("up")
            game.do("wait 1.5")
            level = game.do("state")["level"]
            if not level or level["mode"] != MINI_GAME_MODE or level["phase"] != "playing":
                sys.exit(f"{game_name} is not being played: {level}")
            times[game_name] = min(game.draw() for _ in range(4))
    slowest = max(times, key=times.get)
    print(f"{len(times)} mini-games drawn at 540x960: fastest {min(times.values()):.1f} ms, "
          f"slowest {times[slowest]:.1f} ms ({slowest})")


def long_run():
    with Game() as game:
        losses = {}

        def skip_after_three_losses():
            """The scripted player can lose a level every time; a player would then skip it, as the game offers."""
            lost = game.level()
            losses[lost] = losses.get(lost, 0) + 1
            if losses[lost] < 3:
                return
            for button in ("Decline", "Skip"):
                game.do("wait 3")
                if any(found["name"] == button for found in game.do("state")["buttons"]):
                    game.do(f"tap {button}")
            game.do("wait 5")

        def reach(level):
            while game.do("onward")["result"] == "level" and game.level() <= level:
                game.draw()
                if game.do("play")["result"] == "lost":
                    skip_after_three_losses()
                game.do("events")
            game.do("wait 5")
            return game.do("state")["objects"], game.megabytes("VmRSS")

        for levels in (10, 100):
            objects, memory = reach(levels)
            print(f"after {game.level() - 1} levels: {objects} live objects, {memory:.0f} MB")


if __name__ == "__main__":
    subprocess.run([ROOT / "scripts" / "build.sh", "release", "gonflo-drive", "gonflo-benchmarks"], check=True,
                   stdout=subprocess.DEVNULL)
    print(f"{os.cpu_count()} cores")
    for measure in (launch, full_room, screens, mini_games, long_run):
        measure()
