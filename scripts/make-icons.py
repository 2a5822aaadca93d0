#!/usr/bin/env python3
"""Draws the five tool-bar icons into images/ as 32x32 PNG files.

Run it again after changing a drawing; the PNG files are kept in the repository, so the
build does not need Python.
"""
import math
import os
import struct
import zlib

SIZE = 32
HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(HERE, "..", "images")

GREY = (96, 96, 96, 255)
BLUE = (40, 90, 170, 255)
LIGHT = (220, 228, 240, 255)
GREEN = (60, 150, 80, 255)
ORANGE = (220, 130, 40, 255)


class Canvas:
    def __init__(self):
        self.pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[int(y)][int(x)] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for dx in range(width):
                for dy in range(width):
                    self.dot(round(x) + dx, round(y) + dy, colour)

    def ring(self, cx, cy, radius, colour, width=2):
        for y in range(SIZE):
            for x in range(SIZE):
                if abs(math.hypot(x - cx, y - cy) - radius) < width / 2:
                    self.dot(x, y, colour)

    def arrow(self, x0, x1, y, colour, hatched=False):
        """A gene arrow pointing right, body from x0 to x1 - 5, head to x1."""
        for x in range(x0, x1 + 1):
            half = 3 if x <= x1 - 5 else max(0, (x1 - x) * 6 // 5)
            for dy in range(-half, half + 1):
                if hatched and (x + y + dy) % 3:
                    continue
                self.dot(x, y + dy, colour)

    def png(self):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def save_icon():
    c = Canvas()
    c.rect(4, 4, 27, 27, BLUE)
    c.rect(9, 4, 22, 12, LIGHT)
    c.rect(18, 6, 20, 10, BLUE)
    c.rect(8, 17, 23, 27, LIGHT)
    c.line(10, 20, 21, 20, GREY)
    c.line(10, 23, 21, 23, GREY)
    return c


def search_icon():
    c = Canvas()
    c.ring(13, 13, 8, BLUE, 3)
    c.line(19, 19, 27, 27, GREY, 3)
    return c


def sort_icon():
    c = Canvas()
    c.line(5, 5, 5, 26, GREY, 2)
    for y in (8, 17, 26):
        c.line(5, y, 12, y, GREY, 2)
        c.arrow(14, 28, y, GREEN if y != 17 else ORANGE)
    return c


def mark_icon():
    c = Canvas()
    c.arrow(3, 28, 11, ORANGE, hatched=True)
    c.arrow(3, 28, 22, GREEN)
    return c


def show_icon():
    c = Canvas()
    c.arrow(1, 12, 16, GREEN)
    c.line(13, 16, 19, 16, GREY, 2)
    c.arrow(20, 31, 16, ORANGE)
    return c


def main():
    icons = {"save": save_icon, "search": search_icon, "sort": sort_icon, "mark": mark_icon,
             "show": show_icon}
    for name, draw in icons.items():
        with open(os.path.join(IMAGES, name + ".png"), "wb") as out:
            out.write(draw().png())


if __name__ == "__main__":
    main()
