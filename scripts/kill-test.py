#!/usr/bin/env python3
"""Whole-game kill and quit tests: progress survives SIGKILL at any moment, and a quit.

For each seed, one data folder plays ten levels without a break (the reference); a second
folder plays the same run killed with SIGKILL at ten moments drawn from a generator seeded
with the seed (the runner's --kill-at, in game seconds, so a moment is the same on every
machine; about one a level: in a level, on its level-complete screen, in the chest room, on
the bonus road), started again after each kill, and finally played on until it has completed
as many levels as the reference. The two saved progresses must then be equal in level,
week/day, every balance, every item count, the chest-room keys, the meta-room products and
the skins. Beside it the quit test: a third folder plays the same levels one per start
(`--levels 1`, quitting after each) and must end with the same saved progress. Prints the
states and the fields that differ; exits 1 when any seed differs.

usage: scripts/kill-test.py GAME [--seeds 1-5] [--levels 10] [--kills 10] [--jobs N]
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
from concurrent.futures import ThreadPoolExecutor

# An address nobody answers: every run plays the bundled configuration, the same for both folders.
ENV = dict(os.environ, TAVRICK_REMOTE_CONFIG_URL="http://127.0.0.1:9/config")
# Kill moments, in game seconds after a start: short enough that each start gets through about
# one level, long enough that a start gets past its loading.
KILL_RANGE = (4.0, 60.0)
# Game seconds one start may use at most (a stall ends the test, not the machine).
START_LIMIT = 900


def decode(value):
    """A save member as data: {"key": "<URL-escaped JSON>"} records and plain saveables alike."""
    if isinstance(value, dict) and len(value) == 1:
        (inner,) = value.values()
        if isinstance(inner, str):
            try:
                return json.loads(urllib.parse.unquote(inner))
            except ValueError:
                return inner
    return value


def progress(folder):
    """The compared fields of the folder's saved progress (flat name -> value)."""
    path = os.path.join(folder, "save.json")
    try:
        with open(path, encoding="utf-8") as f:
            document = json.load(f)
    except (OSError, ValueError) as e:
        return {"save.json": "unreadable: %s" % e}
    doc = {k: decode(v) for k, v in document.items()}
    out = {}
    level = doc.get("levelsData") or {}
    out["level"] = (level.get("lastLevelId", 1) or 1) + (level.get("levelAdd", 0) or 0)
    week = doc.get("week-leveldata") or {}
    out["week/day"] = "%s/%s" % (week.get("currentWeek"), week.get("currentDay"))
    wallet = doc.get("Currencies") or {}
    names = wallet.get("currency_names") or []
    for i, value in enumerate(wallet.get("currency_values") or []):
        out["balance " + (names[i] if i < len(names) else str(i))] = value
    for name, member in sorted(doc.items()):
        low = name.lower()
        if "item" in low and isinstance(member, (dict, list)):
            out["items " + name] = member
    keys = doc.get("ChestRoomKeys") or {}
    out["chest keys"] = "%s open=%s" % (keys.get("keys"), keys.get("canOpen"))
    out["key level"] = (doc.get("KeysOnLevels") or {}).get("KeysOnLevels")
    for name, member in sorted(doc.items()):
        low = name.lower()
        if "room" in low and "chest" not in low:
            out["rooms " + name] = member
    out["skins"] = doc.get("theme_manager")
    out["pending"] = (doc.get("PendingProgress") or {}).get("entries", [])
    return out


def saved_level(folder):
    """The levels the folder has completed, plus one: a level whose level-complete screen was left
    unfinished (its reward still pending; the next start shows the screen again) is not done yet."""
    if not os.path.exists(os.path.join(folder, "save.json")):
        return 1
    state = progress(folder)
    unfinished = any(e.get("kind") == "level_reward" for e in state.get("pending") or [])
    return state.get("level", 1) - (1 if unfinished else 0)


def start(game, folder, seed, levels, kill_at=None):
    args = [game, "--data-dir", folder, "--seed", str(seed), "--levels", str(levels), "--seconds", str(START_LIMIT)]
    if kill_at is not None:
        args += ["--kill-at", "%.3f" % kill_at]
    run = subprocess.run(args, env=ENV, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
    return run.returncode


def one_seed(game, seed, levels, kills, work):
    began = time.monotonic()
    reference = os.path.join(work, "seed%d-whole" % seed)
    killed = os.path.join(work, "seed%d-killed" % seed)
    os.makedirs(reference)
    os.makedirs(killed)
    notes = []
    if start(game, reference, seed, levels) != 0:
        notes.append("the uninterrupted run did not complete %d levels" % levels)
    target = saved_level(reference)

    draw = random.Random(seed)
    moments = [round(draw.uniform(*KILL_RANGE), 2) for _ in range(kills)]
    done_kills = 0
    for moment in moments:
        left = target - saved_level(killed)
        if left <= 0:
            break
        code = start(game, killed, seed, left, kill_at=moment)
        if code == -9:
            done_kills += 1
    for _ in range(levels + 2):
        left = target - saved_level(killed)
        if left <= 0:
            break
        start(game, killed, seed, left)

    quit = os.path.join(work, "seed%d-quit" % seed)
    os.makedirs(quit)
    for _ in range(levels + 2):
        if saved_level(quit) >= target:
            break
        start(game, quit, seed, 1)

    whole, broken, quitted = progress(reference), progress(killed), progress(quit)
    names = sorted(set(whole) | set(broken) | set(quitted))
    differing = [k for k in names if not whole.get(k) == broken.get(k) == quitted.get(k)]
    lines = ["seed %d: %d kills at %s game seconds; %.0f s" % (seed, done_kills, moments, time.monotonic() - began)]
    lines += ["  " + n for n in notes]
    width = max(len(k) for k in names) if names else 10
    show = lambda v: json.dumps(v, sort_keys=True)
    for k in names:
        if k in differing:
            lines.append("  != %-*s  whole %s | killed %s | quit %s" % (width, k, show(whole.get(k)),
                                                                      show(broken.get(k)), show(quitted.get(k))))
        else:
            lines.append("     %-*s  %s" % (width, k, show(whole.get(k))))
    verdict = "equal" if not differing else "DIFFERS in " + ", ".join(differing)
    lines.append("  seed %d: %s" % (seed, verdict if not notes else "run failed"))
    return not differing and not notes, "\n".join(lines)


def seeds_of(text):
    out = []
    for part in text.split(","):
        m = re.fullmatch(r"(\d+)(?:-(\d+))?", part.strip())
        if not m:
            raise SystemExit("kill-test: bad seed list %r" % text)
        lo, hi = int(m.group(1)), int(m.group(2) or m.group(1))
        out += list(range(lo, hi + 1))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--seeds", default="1-5")
    parser.add_argument("--levels", type=int, default=10)
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=5)
    o = parser.parse_args()
    work = tempfile.mkdtemp(prefix="tavrick-kill-test-")
    try:
        seeds = seeds_of(o.seeds)
        with ThreadPoolExecutor(max_workers=max(1, o.jobs)) as pool:
            results = list(pool.map(lambda s: one_seed(o.game, s, o.levels, o.kills, work), seeds))
        for _, text in results:
            print(text)
        failed = [s for s, (ok, _) in zip(seeds, results) if not ok]
        print("kill test: %s" % ("every seed equal" if not failed else "seeds %s differ" % failed))
        return 1 if failed else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
