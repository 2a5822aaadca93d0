#!/usr/bin/env python3
"""Draws the five tool-bar icons into images/ as 32x32 PNG files, and the application icon
into desktop/icons/ at the sizes of the hicolor icon theme.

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
    def __init__(self, size=SIZE):
        self.size = size
        self.pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def dot(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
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
        for y in range(self.size):
            for x in range(self.size):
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

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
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


# The application icon is drawn at four times its size and averaged down, so that its
# slanted arrow heads and round corners stay smooth at every size of the hicolor theme.
SUPERSAMPLING = 4
APPLICATION_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
HICOLOR = os.path.join(HERE, "..", "desktop", "icons", "hicolor")


def fill(canvas, shape, colour):
    """Sets every pixel whose centre lies inside the shape, an (inside, bounding box) pair
    in units of the canvas's width."""
    inside, (x0, y0, x1, y1) = shape
    n = canvas.size
    for y in range(max(0, int(y0 * n)), min(n, int(y1 * n) + 1)):
        for x in range(max(0, int(x0 * n)), min(n, int(x1 * n) + 1)):
            if inside((x + 0.5) / n, (y + 0.5) / n):
                canvas.pixels[y][x] = colour


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return x0 <= x <= x1 and y0 <= y <= y1 and math.hypot(dx, dy) <= radius
    return inside, (x0, y0, x1, y1)


def polygon(points):
    def inside(x, y):
        crossings = 0
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings += 1
        return crossings % 2 == 1
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return inside, (min(xs), min(ys), max(xs), max(ys))


def gene_arrow(x0, x1, y, unit, direction):
    """A gene of the drawing centred on y: a body three units high, a head five units high."""
    body, head = 1.5 * unit, 2.5 * unit
    if direction > 0:
        neck = x1 - 1.5 * unit
        return polygon([(x0, y - body), (neck, y - body), (neck, y - head), (x1, y),
                        (neck, y + head), (neck, y + body), (x0, y + body)])
    neck = x0 + 1.5 * unit
    return polygon([(x1, y - body), (neck, y - body), (neck, y - head), (x0, y),
                    (neck, y + head), (neck, y + body), (x1, y + body)])


def reduced(canvas, factor):
    """Averages each factor x factor block of pixels into one, weighting colours by opacity."""
    out = Canvas(canvas.size // factor)
    for y in range(out.size):
        rows = canvas.pixels[y * factor:(y + 1) * factor]
        for x in range(out.size):
            block = [p for row in rows for p in row[x * factor:(x + 1) * factor]]
            alpha = sum(p[3] for p in block)
            if alpha:
                colour = tuple(round(sum(p[i] * p[3] for p in block) / alpha) for i in range(3))
                out.pixels[y][x] = colour + (round(alpha / len(block)),)
    return out


def application_icon(size):
    """Three rows of genes aligned on the listed gene, orange, among their neighbours. The
    frame and the arrow bodies lie on sixteenths, so they stay sharp at 16, 32, 48 ... pixels."""
    c = Canvas(size * SUPERSAMPLING)
    fill(c, rounded_rect(1 / 16, 1 / 16, 15 / 16, 15 / 16, 0.18), BLUE)
    fill(c, rounded_rect(2 / 16, 2 / 16, 14 / 16, 14 / 16, 0.12), LIGHT)
    left, right, unit = 3 / 16, 13 / 16, 1 / 24
    rows = (
        (4 / 16, ((left, 0.34, -1, GREEN), (0.66, right, 1, BLUE))),
        (8 / 16, ((left, 0.26, 1, BLUE), (0.28, 0.34, -1, GREEN), (0.66, right, -1, GREEN))),
        (12 / 16, ((left, 0.34, 1, GREEN), (0.66, 0.75, 1, BLUE))),
    )
    for y, neighbours in rows:
        fill(c, polygon([(left, y - 0.012), (right, y - 0.012), (right, y + 0.012), (left, y + 0.012)]),
             GREY)
        for x0, x1, direction, colour in neighbours:
            fill(c, gene_arrow(x0, x1, y, unit, direction), colour)
        fill(c, gene_arrow(6 / 16, 10 / 16, y, unit, 1), ORANGE)
    return reduced(c, SUPERSAMPLING)


def main():
    icons = {"save": save_icon, "search": search_icon, "sort": sort_icon, "mark": mark_icon,
             "show": show_icon}
    for name, draw in icons.items():
        with open(os.path.join(IMAGES, name + ".png"), "wb") as out:
            out.write(draw().png())
    for size in APPLICATION_SIZES:
        folder = os.path.join(HICOLOR, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "genorama.png"), "wb") as out:
            out.write(application_icon(size).png())


if __name__ == "__main__":
    main()
