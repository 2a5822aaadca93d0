#!/usr/bin/env python3
"""Draws the five tool-bar icons into images/ as PNG files (32-bit RGBA), each at the pixel
size the tool bars expect of it (Qt scales them to the tool bars' icon size), and the
application icon into desktop/icons/ at the sizes of the hicolor icon theme.

Every icon is drawn at four times its size and averaged down, so that slanted edges and
round corners stay smooth. Run it again after changing a drawing; the PNG files are kept in
the repository, so the build does not need Python.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(HERE, "..", "images")
HICOLOR = os.path.join(HERE, "..", "desktop", "icons", "hicolor")
SUPERSAMPLING = 4
APPLICATION_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

GREY = (96, 96, 96, 255)
BLUE = (40, 90, 170, 255)
LIGHT = (220, 228, 240, 255)
GREEN = (60, 150, 80, 255)
ORANGE = (220, 130, 40, 255)
PALE_ORANGE = (251, 226, 196, 255)
SKY = (206, 224, 245, 204)
PAPER = (247, 249, 252, 255)
STEEL = (196, 206, 220, 255)
DARK = (70, 74, 80, 255)


class Shape:
    """A set of points given by a test, with the box that holds it."""

    def __init__(self, inside, box):
        self.inside = inside
        self.box = box

    def __and__(self, other):
        box = (max(self.box[0], other.box[0]), max(self.box[1], other.box[1]),
               min(self.box[2], other.box[2]), min(self.box[3], other.box[3]))
        return Shape(lambda x, y: self.inside(x, y) and other.inside(x, y), box)


def segment_distance(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length))
    return math.hypot(px - x0 - t * dx, py - y0 - t * dy)


def polygon(points):
    def inside(x, y):
        crossings = 0
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings += 1
        return crossings % 2 == 1
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return Shape(inside, (min(xs), min(ys), max(xs), max(ys)))


def outline(points, width):
    half = width / 2
    edges = list(zip(points, points[1:] + points[:1]))
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return Shape(lambda x, y: any(segment_distance(x, y, *a, *b) <= half for a, b in edges),
                 (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return x0 <= x <= x1 and y0 <= y <= y1 and math.hypot(dx, dy) <= radius
    return Shape(inside, (x0, y0, x1, y1))


def disc(cx, cy, radius):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) <= radius,
                 (cx - radius, cy - radius, cx + radius, cy + radius))


def ring(cx, cy, outer, inner):
    return Shape(lambda x, y: inner <= math.hypot(x - cx, y - cy) <= outer,
                 (cx - outer, cy - outer, cx + outer, cy + outer))


def stroke(x0, y0, x1, y1, width):
    half = width / 2
    return Shape(lambda x, y: segment_distance(x, y, x0, y0, x1, y1) <= half,
                 (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half, max(y0, y1) + half))


def stripes(box, spacing, width):
    """Diagonal hatching rising to the right, as the drawing hatches membrane proteins."""
    return Shape(lambda x, y: (x + y) % spacing < width, box)


def arrow_points(x0, x1, y, unit, direction=1, neck=1.5):
    """The outline of a gene of the drawing centred on y: a body three units high and a
    head five units high and neck units long, pointing right when direction > 0."""
    body, head = 1.5 * unit, 2.5 * unit
    if direction > 0:
        start = x1 - neck * unit
        return [(x0, y - body), (start, y - body), (start, y - head), (x1, y),
                (start, y + head), (start, y + body), (x0, y + body)]
    start = x0 + neck * unit
    return [(x1, y - body), (start, y - body), (start, y - head), (x0, y),
            (start, y + head), (start, y + body), (x1, y + body)]


def gene_arrow(x0, x1, y, unit, direction=1, neck=1.5):
    return polygon(arrow_points(x0, x1, y, unit, direction, neck))


class Canvas:
    """An image drawn at SUPERSAMPLING times its size: each fill sets the samples whose
    centres lie inside the shape, and the image is their opacity-weighted average. Shapes
    are given in units of `unit` pixels: 1 for pixel coordinates, the width for shapes
    measured in fractions of the image."""

    def __init__(self, width, height, unit=1):
        self.width = width
        self.height = height
        self.unit = unit
        self.samples = [[(0, 0, 0, 0)] * (width * SUPERSAMPLING) for _ in range(height * SUPERSAMPLING)]

    def fill(self, shape, colour):
        n = SUPERSAMPLING * self.unit
        x0, y0, x1, y1 = shape.box
        for y in range(max(0, int(y0 * n)), min(len(self.samples), int(y1 * n) + 1)):
            row = self.samples[y]
            for x in range(max(0, int(x0 * n)), min(len(row), int(x1 * n) + 1)):
                if shape.inside((x + 0.5) / n, (y + 0.5) / n):
                    row[x] = colour

    def pixel(self, x, y):
        block = [p for row in self.samples[y * SUPERSAMPLING:(y + 1) * SUPERSAMPLING]
                 for p in row[x * SUPERSAMPLING:(x + 1) * SUPERSAMPLING]]
        alpha = sum(p[3] for p in block)
        if not alpha:
            return (0, 0, 0, 0)
        colour = tuple(round(sum(p[i] * p[3] for p in block) / alpha) for i in range(3))
        return colour + (round(alpha / len(block)),)

    def png(self):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *self.pixel(x, y)) for x in range(self.width))
                       for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def save_icon():
    """A floppy disk."""
    c = Canvas(100, 100)
    c.fill(polygon([(10, 16), (16, 10), (80, 10), (90, 20), (90, 84), (84, 90), (16, 90), (10, 84)]), BLUE)
    c.fill(rounded_rect(27, 10, 73, 38, 3), STEEL)
    c.fill(rounded_rect(58, 15, 67, 33, 2), BLUE)
    c.fill(rounded_rect(21, 50, 79, 90, 5), PAPER)
    for y in (62, 71, 80):
        c.fill(stroke(30, y, 70, y, 3), STEEL)
    return c


def search_icon():
    """A magnifying glass."""
    c = Canvas(99, 96)
    c.fill(disc(40, 39, 27), SKY)
    c.fill(ring(40, 39, 31, 23), BLUE)
    c.fill(stroke(63, 62, 86, 85, 15), DARK)
    c.fill(stroke(60, 59, 64, 63, 11), BLUE)
    return c


def sort_icon():
    """Genes hanging from the branches of a tree."""
    c = Canvas(101, 101)
    c.fill(stroke(14, 20, 14, 81, 6), GREY)
    for y, colour in ((20, GREEN), (50, ORANGE), (81, BLUE)):
        c.fill(stroke(14, y, 32, y, 6), GREY)
        c.fill(gene_arrow(36, 95, y, 4.8, neck=3.75), colour)
    c.fill(disc(14, 20, 6), DARK)
    return c


def mark_icon():
    """A hatched gene of a membrane protein above a plain one."""
    c = Canvas(100, 100)
    hatched = arrow_points(7, 93, 30, 7.2, neck=3.6)
    c.fill(polygon(hatched), PALE_ORANGE)
    c.fill(polygon(hatched) & stripes((0, 0, 100, 100), 11, 4.5), ORANGE)
    c.fill(outline(hatched, 3.5), ORANGE)
    c.fill(gene_arrow(7, 93, 72, 7.2, neck=3.6), GREEN)
    return c


def show_icon():
    """Two genes with the intergenic space between them drawn as a line."""
    c = Canvas(101, 91)
    c.fill(gene_arrow(3, 42, 45, 8, neck=1.9), GREEN)
    c.fill(stroke(44, 45, 59, 45, 5), DARK)
    for x in (44, 59):
        c.fill(stroke(x, 37, x, 53, 3), DARK)
    c.fill(gene_arrow(61, 98, 45, 8, neck=1.9), ORANGE)
    return c


def application_icon(size):
    """Three rows of genes aligned on the listed gene, orange, among their neighbours. The
    frame and the arrow bodies lie on sixteenths, so they stay sharp at 16, 32, 48 ... pixels."""
    c = Canvas(size, size, unit=size)
    c.fill(rounded_rect(1 / 16, 1 / 16, 15 / 16, 15 / 16, 0.18), BLUE)
    c.fill(rounded_rect(2 / 16, 2 / 16, 14 / 16, 14 / 16, 0.12), LIGHT)
    left, right, unit = 3 / 16, 13 / 16, 1 / 24
    rows = (
        (4 / 16, ((left, 0.34, -1, GREEN), (0.66, right, 1, BLUE))),
        (8 / 16, ((left, 0.26, 1, BLUE), (0.28, 0.34, -1, GREEN), (0.66, right, -1, GREEN))),
        (12 / 16, ((left, 0.34, 1, GREEN), (0.66, 0.75, 1, BLUE))),
    )
    for y, neighbours in rows:
        c.fill(polygon([(left, y - 0.012), (right, y - 0.012), (right, y + 0.012), (left, y + 0.012)]), GREY)
        for x0, x1, direction, colour in neighbours:
            c.fill(gene_arrow(x0, x1, y, unit, direction), colour)
        c.fill(gene_arrow(6 / 16, 10 / 16, y, unit), ORANGE)
    return c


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
