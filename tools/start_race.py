#!/usr/bin/env python3
"""Times programs from their start to their first complete picture, each under an X server of its own.

A start is timed from just before the program is started to the first grab of the screen that holds
at least half as many colours as the settled picture, the grab taken SETTLE seconds after the start.
The screen is grabbed every few milliseconds; a grab's time is the moment it began. Each program
gets a fresh Xvfb for every start, of the game's 540 x 960 unless a peer asks for another size, and
a home folder of its own, kept across its starts:
one start of each, not counted, warms the page cache and leaves each program's settings as a
returning player's. Then the programs start in turn, one after the other, ROUNDS times.

Run from the source tree after building the game:

    tools/start_race.py [--display 46] [--cores 0-7] [--rounds 5] [--game build/release/whirlsteel]
                        [--peer [WxH:]COMMAND]... [--pictures DIR]

The game starts on a returning player's save, made by the lab once before the race and copied
afresh for every start. Prints one line per start and the median of each program.
"""
import argparse
import array
import ctypes
import ctypes.util
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zlib

# The game's window, and the screen of every program that is given no other.
GAME_SCREEN = (540, 960)
# How long a program has to settle, and how often the screen is grabbed until then.
SETTLE_SECONDS = 4.0
GRAB_EVERY_SECONDS = 0.002
# A player past the tutorial who reads English, then the game started again on that save.
RETURNING_PLAYER = """wait 0.5
set-pref gameDataHandGuideLevel int 11
set-pref GameData_SystemLanguage text English
restart
wait 0.5
"""
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as the pixels' layout.
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


def load_xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XGetSubImage.restype = ctypes.POINTER(XImage)
    xlib.XGetSubImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.POINTER(XImage), ctypes.c_int, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


class Screen:
    """Grabs the whole screen of an X display into one image that is reused."""

    def __init__(self, xlib, display_name, size):
        self.xlib = xlib
        self.width, self.height = size
        self.display = xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        self.root = xlib.XDefaultRootWindow(self.display)
        self.image = xlib.XGetImage(self.display, self.root, 0, 0, self.width, self.height, ALL_PLANES,
                                    Z_PIXMAP)
        if self.image.contents.bits_per_pixel != 32:
            raise RuntimeError("the screen must hold 32 bits a pixel")
        self.stride = self.image.contents.bytes_per_line
        self.size = self.stride * self.height

    def grab(self):
        self.xlib.XGetSubImage(self.display, self.root, 0, 0, self.width, self.height, ALL_PLANES, Z_PIXMAP,
                               self.image, 0, 0)
        return ctypes.string_at(self.image.contents.data, self.size)

    def close(self):
        self.xlib.XCloseDisplay(self.display)


def colour_count(pixels):
    # The fourth byte of each pixel is padding, not colour.
    return len({value & 0xFFFFFF for value in set(array.array("I", pixels))})


def write_png(path, pixels, screen):
    # Xvfb's pixels are blue, green, red and padding; a PNG row starts with its filter byte.
    rows = bytearray()
    for y in range(screen.height):
        row = bytearray(pixels[y * screen.stride:y * screen.stride + screen.width * 4])
        row[0::4], row[2::4] = row[2::4], row[0::4]
        del row[3::4]
        rows += b"\0" + row

    def chunk(kind, data):
        return (len(data).to_bytes(4, "big") + kind + data +
                zlib.crc32(kind + data).to_bytes(4, "big"))

    header = screen.width.to_bytes(4, "big") + screen.height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows))) +
                   chunk(b"IEND", b""))


def start_server(display, size):
    server = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", f"{size[0]}x{size[1]}x24",
                               "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = f"/tmp/.X11-unix/X{display}"
    deadline = time.monotonic() + 10
    while not os.path.exists(socket):
        if server.poll() is not None or time.monotonic() > deadline:
            raise RuntimeError(f"Xvfb did not start on :{display}")
        time.sleep(0.01)
    return server


def time_start(xlib, display, size, command, environment, cores, pictures):
    """Seconds from the start of `command` to its first complete picture, or None. With `pictures`,
    a path and a name's start, writes that grab and the settled picture there."""
    server = start_server(display, size)
    try:
        screen = Screen(xlib, f":{display}", size)
        if cores:
            command = ["taskset", "-c", cores] + command
        grabs = []  # (seconds since the start, pixels) of each grab that differs from the one before
        last = None
        started = time.monotonic()
        program = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            while True:
                now = time.monotonic() - started
                if now >= SETTLE_SECONDS:
                    break
                pixels = screen.grab()
                if pixels != last:
                    grabs.append((now, pixels))
                    last = pixels
                time.sleep(GRAB_EVERY_SECONDS)
            settled_pixels = screen.grab()
            settled = colour_count(settled_pixels)
            exited = program.poll()
        finally:
            program.terminate()
            try:
                program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
            screen.close()
        if exited is not None:
            print(f"  {shlex.join(command)} exited with {exited}", file=sys.stderr)
            return None
        if pictures:
            write_png(f"{pictures}-settled.png", settled_pixels, screen)
        for seconds, pixels in grabs:
            if 2 * colour_count(pixels) >= settled:
                if pictures:
                    write_png(f"{pictures}-first.png", pixels, screen)
                return seconds
        return None
    finally:
        server.terminate()
        server.wait()


def peer_screen(peer):
    """The screen that a peer's `[WxH:]COMMAND` asks for, and its command."""
    size, colon, line = peer.partition(":")
    width, x, height = size.partition("x")
    if colon and x and width.isdigit() and height.isdigit():
        return (int(width), int(height)), line
    return GAME_SCREEN, peer


def make_returning_save(lab, folder):
    save = os.path.join(folder, "returning.db")
    subprocess.run([lab, "play", "-", "--game", "--seed", "3", "--save", save], input=RETURNING_PLAYER,
                   text=True, check=True, stdout=subprocess.DEVNULL)
    return save


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--display", type=int, default=46, help="X display number for the servers")
    parser.add_argument("--cores", default="", help="cores the programs run on (taskset -c)")
    parser.add_argument("--rounds", type=int, default=5, help="counted starts of each program")
    parser.add_argument("--game", action="append", default=[],
                        help="a build of the game (repeatable; default build/release/whirlsteel)")
    parser.add_argument("--lab", default="build/release/lab", help="the lab that makes the save")
    parser.add_argument("--peer", action="append", default=[],
                        help="another program's command line, after WxH: for a screen of another size")
    parser.add_argument("--pictures", default="", help="a folder for each start's first complete and settled grab")
    options = parser.parse_args()
    games = options.game or ["build/release/whirlsteel"]

    work = tempfile.mkdtemp(prefix="start-race-")
    try:
        pristine = make_returning_save(options.lab, work)
        entrants = []  # (name, home, command builder)
        for index, game in enumerate(games):
            home = os.path.join(work, f"game{index}")
            os.makedirs(home)
            save = os.path.join(home, "save.db")

            def command(game=game, save=save):
                for leftover in (save + "-wal", save + "-shm"):
                    if os.path.exists(leftover):
                        os.remove(leftover)
                shutil.copyfile(pristine, save)
                return [game, "--save", save, "--window", f"{GAME_SCREEN[0]}x{GAME_SCREEN[1]}"]

            entrants.append((game, home, GAME_SCREEN, command))
        for index, peer in enumerate(options.peer):
            home = os.path.join(work, f"peer{index}")
            os.makedirs(home)
            size, line = peer_screen(peer)
            entrants.append((line, home, size, lambda line=line: shlex.split(line)))

        xlib = load_xlib()
        times = {name: [] for name, _, _, _ in entrants}
        for round_index in range(options.rounds + 1):
            for name, home, size, command in entrants:
                environment = dict(os.environ, DISPLAY=f":{options.display}", HOME=home)
                pictures = ""
                if options.pictures:
                    os.makedirs(options.pictures, exist_ok=True)
                    pictures = os.path.join(options.pictures, f"{os.path.basename(home)}-{round_index}")
                seconds = time_start(xlib, options.display, size, command(), environment, options.cores,
                                     pictures)
                counted = round_index > 0
                shown = "none" if seconds is None else f"{seconds:.3f} s"
                print(f"{'start' if counted else 'warm-up'} {round_index}: {name}: {shown}", flush=True)
                if counted and seconds is not None:
                    times[name].append(seconds)
        for name, values in times.items():
            if values:
                print(f"median of {len(values)}: {name}: {statistics.median(values):.3f} s "
                      f"(range {min(values):.3f}-{max(values):.3f})")
            else:
                print(f"median: {name}: no complete picture")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
