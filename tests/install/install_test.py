#!/usr/bin/env python3
"""Installs the built game into a temporary prefix, moves the prefix elsewhere, and starts the
installed program there, headless, with a fresh home folder:

- the layout: the program, the desktop entry (checked with desktop-file-validate when it is
  installed) and the icon at each size, named as the entry names it;
- the game reads the content installed beside it, not the trees it was built from, brings up
  the lobby (whose start writes the daily shop, drawn from the tables, into the save), keeps
  the save and log in the user's data folder, logs no error, and quits cleanly when told to;
- the log leaves the game's debug lines out, and holds them when the game is started with
  --verbose.

    install_test.py --cmake CMAKE --build BUILD_DIR
"""
import argparse
import os
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ICON_SIZES = (32, 48, 64, 128, 256)
# The lobby of a new save is up in about two seconds; software GL on a busy machine is slower.
LOBBY_SECONDS = 90
QUIT_SECONDS = 20


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: is not a PNG")
    return struct.unpack(">II", head[16:24])


def desktop_entry(path):
    entry = {}
    for line in path.read_text().splitlines():
        if "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            entry[key.strip()] = value.strip()
    return entry


def check_layout(prefix):
    program = prefix / "bin" / "whirlsteel"
    check(program.is_file() and os.access(program, os.X_OK), f"{program}: missing or not executable")
    share = prefix / "share"
    for folder in ("whirlsteel/data/Scenes", "whirlsteel/data/RefData", "whirlsteel/built/RefData"):
        check((share / folder).is_dir(), f"{share / folder}: missing")
    # The interface's art, baked by the build, so that the game draws none of it at start.
    baked = share / "whirlsteel/built/Baked/Sprite/UI.sprites"
    check(baked.is_file() and (share / "whirlsteel/built/Baked/Sprite/UI.0.page").is_file(), f"{baked}: missing")

    desktop = share / "applications" / "whirlsteel.desktop"
    check(desktop.is_file(), f"{desktop}: missing")
    validate = shutil.which("desktop-file-validate")
    if validate:
        result = subprocess.run([validate, str(desktop)], capture_output=True, text=True)
        check(result.returncode == 0 and not result.stdout.strip(),
              f"desktop-file-validate {desktop}:\n{result.stdout}{result.stderr}")
    else:
        print("desktop-file-validate is not installed: the desktop entry is not validated")
    entry = desktop_entry(desktop)
    check(entry.get("Exec", "").split()[0] == program.name, f"{desktop}: Exec does not start {program.name}")
    icon = entry.get("Icon", "")
    hicolor = share / "icons" / "hicolor"
    for size in ICON_SIZES:
        picture = hicolor / f"{size}x{size}" / "apps" / f"{icon}.png"
        check(picture.is_file(), f"{picture}: missing (the entry's Icon is \"{icon}\")")
        check(png_size(picture) == (size, size), f"{picture}: is {png_size(picture)}, not {size}x{size}")
    scalable = hicolor / "scalable" / "apps" / f"{icon}.svg"
    check(scalable.is_file(), f"{scalable}: missing")
    return program


def lobby_started(save):
    """True once the save holds a daily shop with offers."""
    if not save.is_file():
        return False
    try:
        with sqlite3.connect(f"file:{save}?mode=ro", uri=True, timeout=1) as db:
            row = db.execute("SELECT value FROM prefs WHERE key = 'DailyShopData'").fetchone()
    except sqlite3.Error:
        return False
    return bool(row) and '"Id":' in str(row[0])


def run_game(program, work, home_name, options=()):
    """Starts the game from a new home folder until its lobby is up; returns its log's lines."""
    home = work / home_name
    home.mkdir()
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=str(home), SDL_VIDEODRIVER="offscreen")
    # Under the sanitizers the leak checker stays off for the whole program only: the libraries
    # that SDL opens and closes again (the GL driver, D-Bus) keep a few hundred bytes at exit,
    # which it cannot name once they are unloaded. Every other check stays on; the game's own
    # code is leak-checked by the test programs.
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    env.pop("DISPLAY", None)
    folder = home / ".local" / "share" / "whirlsteel"
    save, log = folder / "save.db", folder / "whirlsteel.log"

    game = subprocess.Popen([str(program), "--seed", "1", *options], cwd=work, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        deadline = time.monotonic() + LOBBY_SECONDS
        while not lobby_started(save):
            if game.poll() is not None:
                raise Failure(f"the game ended with {game.returncode} before its lobby:\n{game.stdout.read()}")
            check(time.monotonic() < deadline, f"no lobby in {save} after {LOBBY_SECONDS} s")
            time.sleep(0.25)
        game.send_signal(signal.SIGTERM)
        output, _ = game.communicate(timeout=QUIT_SECONDS)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    check(game.returncode == 0, f"the game ended with {game.returncode} when asked to quit:\n{output}")

    check(log.is_file(), f"{log}: no log beside the save")
    lines = log.read_text(errors="replace").splitlines()
    content = program.parent.parent / "share" / "whirlsteel"
    wanted = f"content from {content / 'data'} and {content / 'built'}"
    check(any(line.endswith(wanted) for line in lines), f"{log}: never says \"{wanted}\":\n" + "\n".join(lines))
    errors = [line for line in lines if level_of(line) == "E"]
    check(not errors, f"{log}: errors:\n" + "\n".join(errors))
    return lines


def level_of(line):
    """The level's letter of a log line ("2027-01-04 10:00:00.000 I text")."""
    words = line.split()
    return words[2] if len(words) > 2 else ""


def check_debug_lines(program, work):
    """The lobby's start writes debug lines; a player's log holds them only when asked."""
    plain = run_game(program, work, "home")
    debug = [line for line in plain if level_of(line) == "D"]
    check(not debug, "debug lines in a log that did not ask for them:\n" + "\n".join(debug))
    verbose = run_game(program, work, "home-verbose", ["--verbose"])
    check(any(level_of(line) == "D" for line in verbose),
          "no debug line in the log of --verbose:\n" + "\n".join(verbose))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--build", required=True, type=Path)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="whirlsteel-install-") as temp:
        work = Path(temp)
        first = work / "first"
        result = subprocess.run([args.cmake, "--install", str(args.build), "--prefix", str(first)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            return 1
        # Wherever the prefix lies: the installed program must not know the prefix it was given.
        moved = work / "elsewhere" / "games"
        moved.parent.mkdir()
        first.rename(moved)
        try:
            check_debug_lines(check_layout(moved), work)
        except Failure as failure:
            print(failure)
            return 1
    print("installed, moved, and started: the lobby came up with the installed content")
    return 0


if __name__ == "__main__":
    sys.exit(main())
