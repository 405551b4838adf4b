#!/usr/bin/env python3
"""Draws the program's pictures from simple shapes and writes them as 16-colour XPM.

    scripts/make_pictures.py [--preview DIR]

writes src/resources/bitmap_1.xpm (the main window's picture, 230 x 133: a European
goldfinch on a branch by a thistle), src/resources/qx.xpm (the 32 x 32 icon: the bird's
head) and src/resources/goldfinch.png (the icon for the desktop). With --preview it also
writes enlarged PNG copies into DIR to look at.

Each shape is drawn at several samples per pixel and every pixel takes the colour most
of its samples have, so edges come out clean in a fixed palette without blending.
Pure Python (no imaging library needed): the PNG is written with zlib.
"""

import argparse
import math
import os
import struct
import zlib

# One character per colour in the XPM; (red, green, blue); None is transparent.
PALETTE = {
    " ": (206, 226, 242),  # pale sky
    ".": (164, 198, 230),  # sky
    "#": (22, 20, 20),  # black
    "w": (252, 252, 246),  # white
    "r": (204, 26, 34),  # red face
    "y": (252, 206, 18),  # yellow wing bar
    "o": (196, 146, 24),  # ochre: shade of yellow
    "b": (190, 142, 96),  # buff back and flanks
    "c": (238, 224, 200),  # cream belly, beak
    "d": (82, 54, 34),  # dark brown bark
    "m": (136, 98, 60),  # brown bark
    "g": (50, 100, 44),  # dark green
    "l": (116, 164, 66),  # green
    "p": (170, 62, 156),  # thistle purple
    "q": (222, 136, 204),  # thistle pink
    "a": (86, 84, 88),  # dark gray shading
}
TRANSPARENT = "t"

SAMPLES = 4  # samples per pixel along each axis


class Picture:
    """A grid of colour characters at SAMPLES x SAMPLES samples per pixel."""

    def __init__(self, width, height, background, samples=SAMPLES):
        self.width = width
        self.height = height
        self.samples = samples
        self.grid = [
            [background(x // samples, y // samples) for x in range(width * samples)]
            for y in range(height * samples)
        ]

    def paint(self, colour, inside, box):
        """Sets every sample whose centre (in pixel units) satisfies inside(x, y)."""
        left, top, right, bottom = box
        s = self.samples
        x0 = max(0, int(math.floor(left * s)))
        x1 = min(self.width * s, int(math.ceil(right * s)) + 1)
        y0 = max(0, int(math.floor(top * s)))
        y1 = min(self.height * s, int(math.ceil(bottom * s)) + 1)
        for sy in range(y0, y1):
            y = (sy + 0.5) / s
            row = self.grid[sy]
            for sx in range(x0, x1):
                if inside((sx + 0.5) / s, y):
                    row[sx] = colour

    def pixels(self):
        """Each pixel's colour: the one most of its samples have."""
        s = self.samples
        result = []
        for py in range(self.height):
            line = []
            for px in range(self.width):
                counts = {}
                for sy in range(py * s, py * s + s):
                    for colour in self.grid[sy][px * s: px * s + s]:
                        counts[colour] = counts.get(colour, 0) + 1
                line.append(max(counts, key=counts.get))
            result.append(line)
        return result


# Shapes: each returns (inside test, bounding box).

def ellipse(cx, cy, rx, ry, angle_degrees=0.0):
    a = math.radians(angle_degrees)
    ca, sa = math.cos(a), math.sin(a)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u = dx * ca + dy * sa
        v = -dx * sa + dy * ca
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0

    r = max(rx, ry)
    return inside, (cx - r, cy - r, cx + r, cy + r)


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return inside, (min(xs), min(ys), max(xs), max(ys))


def stroke(points, radius_start, radius_end=None):
    """A thick polyline whose radius runs from radius_start to radius_end."""
    if radius_end is None:
        radius_end = radius_start
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    total = lengths[-1] or 1.0

    def inside(x, y):
        for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
            dx, dy = x1 - x0, y1 - y0
            seg = dx * dx + dy * dy
            t = 0.0 if seg == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / seg))
            along = (lengths[i] + t * math.sqrt(seg)) / total
            r = radius_start + (radius_end - radius_start) * along
            if (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= r * r:
                return True
        return False

    r = max(radius_start, radius_end)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return inside, (min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r)


def bezier(p0, p1, p2, steps=16):
    """Points along a quadratic curve."""
    return [
        ((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
         (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
        for t in (i / steps for i in range(steps + 1))
    ]


def both(shape, clip):
    """The part of shape inside clip."""
    inside_a, box = shape
    inside_b, _ = clip
    return (lambda x, y: inside_a(x, y) and inside_b(x, y)), box


def without(shape, hole):
    inside_a, box = shape
    inside_b, _ = hole
    return (lambda x, y: inside_a(x, y) and not inside_b(x, y)), box


def above_line(shape, x0, y0, x1, y1):
    """The part of shape on the left of the directed line (x0, y0) -> (x1, y1)."""
    inside, box = shape
    return (lambda x, y: inside(x, y) and (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0) < 0), box


def draw(picture, colour, shape):
    inside, box = shape
    picture.paint(colour, inside, box)


# The scene of the main window.

BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def sky(x, y):
    """Sky darker at the top, dithered into the paler sky towards the bottom."""
    level = min(1.0, max(0.0, (y - 4) / 96.0))  # 0 at the top, 1 low down
    return " " if level * 16 > BAYER4[y % 4][x % 4] else "."


def draw_thistle(p, cx, top, scale, stem_to):
    """A thistle head: a green spiny bulb crowned with a brush of purple florets."""
    s = scale
    draw(p, "g", stroke([(cx, top + 14 * s), stem_to], 1.6 * s, 1.2 * s))
    # Florets: a fan of thin strokes from the top of the bulb.
    base_y = top + 7 * s
    for i in range(-6, 7):
        angle = math.radians(i * 9)
        length = (10 - abs(i) * 0.35) * s
        tip = (cx + math.sin(angle) * length, base_y - math.cos(angle) * length)
        draw(p, "p", stroke([(cx, base_y), tip], 0.9 * s, 0.7 * s))
    for i in range(-5, 6, 2):
        angle = math.radians(i * 9)
        length = (8.5 - abs(i) * 0.35) * s
        tip = (cx + math.sin(angle) * length, base_y - math.cos(angle) * length)
        draw(p, "q", stroke([(cx + math.sin(angle) * 3 * s, base_y - 3 * s), tip], 0.45 * s))
    # The bulb with its scales.
    draw(p, "g", ellipse(cx, top + 10 * s, 5.2 * s, 5.6 * s))
    for row in range(3):
        for col in range(-2, 3):
            sx = cx + col * 2.2 * s + (row % 2) * 1.1 * s
            sy = top + (7.5 + row * 2.4) * s
            if (sx - cx) ** 2 / (4.6 * s) ** 2 + (sy - top - 10 * s) ** 2 / (5 * s) ** 2 < 1:
                draw(p, "l", polygon([(sx - 0.9 * s, sy), (sx + 0.9 * s, sy), (sx, sy - 1.6 * s)]))
    # Spines.
    for side in (-1, 1):
        for k in range(3):
            y0 = top + (8 + k * 2.5) * s
            x0 = cx + side * 4.8 * s
            draw(p, "g", stroke([(x0, y0), (x0 + side * 2.6 * s, y0 - 1.4 * s)], 0.35 * s))


def draw_branch(p):
    # A branch rising gently from the left edge, forking near the thistle.
    main = bezier((-4, 113), (100, 98), (236, 102), 24)
    draw(p, "d", stroke(main, 5.6, 4.0))
    draw(p, "m", stroke([(x, y - 1.3) for x, y in main], 3.8, 2.6))
    # Highlights and knots on the bark.
    for x0 in range(6, 228, 13):
        t = x0 / 230.0
        y0 = (1 - t) ** 2 * 113 + 2 * (1 - t) * t * 98 + t * t * 102
        draw(p, "d", stroke([(x0, y0 - 1.5), (x0 + 4, y0 - 1.8)], 0.45))
    draw(p, "d", ellipse(58, 102.3, 2.2, 1.3))
    # A twig to the lower right with two leaves.
    twig = bezier((150, 100), (172, 108), (196, 110), 10)
    draw(p, "d", stroke(twig, 2.0, 1.0))
    draw(p, "g", ellipse(198, 108, 7, 2.8, -20))
    draw(p, "l", ellipse(197.5, 107.5, 5.4, 1.6, -20))
    draw(p, "g", ellipse(168, 113, 6, 2.4, 30))
    draw(p, "l", ellipse(167.8, 112.6, 4.4, 1.3, 30))
    # A twig up to the left.
    draw(p, "d", stroke(bezier((30, 106), (22, 96), (12, 92), 8), 1.8, 0.9))
    draw(p, "g", ellipse(9, 90, 6, 2.4, 25))
    draw(p, "l", ellipse(9.2, 89.6, 4.4, 1.3, 25))


def draw_meadow(p):
    # Far hills and a strip of meadow at the bottom.
    draw(p, "l", polygon([(-1, 118), (40, 112), (90, 116), (150, 110), (231, 115), (231, 134),
                          (-1, 134)]))
    for x0 in range(0, 231, 3):
        h = 4 + (x0 * 7) % 5
        lean = ((x0 * 13) % 5 - 2) * 0.6
        draw(p, "g", stroke([(x0, 134), (x0 + lean, 134 - h - 8)], 0.7, 0.3))


def draw_goldfinch(p):
    # Tail: black, forked, white spots near the tip, hanging behind the branch.
    draw(p, "#", polygon([(140, 74), (148, 72), (178, 92), (181, 100), (172, 97), (166, 100),
                          (136, 84)]))
    draw(p, "w", ellipse(172, 94, 2.6, 1.2, 35))
    draw(p, "w", ellipse(167, 96.5, 2.2, 1.0, 35))
    draw(p, "a", stroke([(146, 78), (176, 96)], 0.35))

    # Body: buff back, cream breast and belly, warm flanks.
    body = ellipse(112, 70, 35, 21, 14)
    draw(p, "b", body)
    draw(p, "c", both(ellipse(102, 79, 28, 14, 8), body))
    draw(p, "w", both(ellipse(104, 84, 18, 8, 8), body))
    draw(p, "b", both(ellipse(92, 70, 10, 9, 0), body))  # buff patch on the breast side

    # Neck joins head and body.
    draw(p, "b", ellipse(86, 58, 12, 12))
    draw(p, "c", both(ellipse(82, 66, 9, 7), ellipse(86, 58, 12, 12)))

    # Wing: black, a broad yellow bar, white tips on the flight feathers.
    wing = ellipse(124, 66, 28, 11, 20)
    draw(p, "#", wing)
    draw(p, "#", polygon([(132, 62), (150, 70), (160, 84), (146, 80), (128, 74)]))
    bar = both(polygon([(104, 52), (116, 52), (126, 80), (112, 82)]), wing)
    draw(p, "y", bar)
    draw(p, "o", both(polygon([(113, 58), (117, 58), (124, 78), (120, 80)]), wing))
    draw(p, "y", both(polygon([(100, 60), (106, 56), (110, 76), (104, 76)]), wing))
    for i, (x0, y0) in enumerate([(134, 79), (140, 80.5), (146, 81.5), (152, 82.5)]):
        draw(p, "w", ellipse(x0, y0, 2.4, 1.3, 25))
    for x0, y0 in [(131, 70), (138, 73), (145, 76)]:
        draw(p, "a", stroke([(x0, y0), (x0 + 12, y0 + 8)], 0.3))

    # Legs and toes gripping the branch.
    for x0 in (101, 114):
        draw(p, "a", stroke([(x0, 88), (x0 - 1, 97.5)], 0.9))
        draw(p, "a", stroke([(x0 - 5, 98.6), (x0 + 4, 98.6)], 0.8))

    # Head: black crown and nape, white cheek, red face, pale beak.
    head = circle(76, 48, 15.5)
    draw(p, "w", head)
    draw(p, "#", above_line(head, 60, 37, 96, 42))  # crown
    draw(p, "#", both(polygon([(80, 30), (95, 36), (92, 60), (85, 58)]), head))  # nape band
    draw(p, "#", ellipse(89.5, 56, 3.5, 6, -10))  # black down the side of the neck
    face = both(ellipse(66, 48, 11.5, 11), head)
    draw(p, "r", face)
    draw(p, "r", polygon([(58, 38), (66, 34), (70, 40), (60, 44)]))  # forehead
    draw(p, "#", stroke([(58, 45.5), (63.5, 46.5)], 1.0))  # black lores before the eye
    draw(p, "w", both(ellipse(75, 58, 8, 5, -20), head))  # throat and cheek below

    # Beak: conical, pale ivory with a darker tip, pointing left.
    draw(p, "c", polygon([(61, 42.5), (55, 44.5), (45, 49.5), (55, 53.5), (61, 55)]))
    draw(p, "a", polygon([(49.5, 47.6), (45, 49.5), (49.5, 51.4)]))

    # Eye: black with a white catchlight.
    draw(p, "#", circle(66.5, 44.8, 2.6))
    draw(p, "w", circle(65.6, 44.0, 0.8))


def outline(pixels, mask):
    """Darkens the light pixels along the edge of the masked shape, so a pale bird stands
    out against a pale sky."""
    height, width = len(pixels), len(pixels[0])
    edge = []
    for y in range(height):
        for x in range(width):
            if mask[y][x] == TRANSPARENT or pixels[y][x] not in "wcby":
                continue
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if 0 <= nx < width and 0 <= ny < height and mask[ny][nx] == TRANSPARENT:
                    edge.append((x, y))
                    break
    for x, y in edge:
        pixels[y][x] = "a"


def make_scene():
    p = Picture(230, 133, sky)
    # A faint sun low on the left.
    draw(p, "w", circle(30, 26, 9))
    draw(p, " ", without(circle(30, 26, 12), circle(30, 26, 9)))
    draw_meadow(p)
    draw_thistle(p, 204, 30, 1.35, (200, 102))
    draw_thistle(p, 222, 56, 0.9, (214, 101))
    draw_branch(p)
    draw_goldfinch(p)
    pixels = p.pixels()
    bird = Picture(230, 133, lambda x, y: TRANSPARENT)
    draw_goldfinch(bird)
    outline(pixels, bird.pixels())
    frame(pixels)
    return pixels


def frame(pixels):
    """A dark outline round the picture, so it stands off the gray window."""
    height, width = len(pixels), len(pixels[0])
    for x in range(width):
        pixels[0][x] = pixels[height - 1][x] = "a"
    for y in range(height):
        pixels[y][0] = pixels[y][width - 1] = "a"


def make_icon():
    """The head of the goldfinch, filling a 32 x 32 icon, on a transparent ground."""
    p = Picture(32, 32, lambda x, y: TRANSPARENT, samples=8)
    # Body with the black wing and its yellow bar at the bottom right.
    draw(p, "b", ellipse(22, 26, 12, 8, 25))
    draw(p, "c", both(ellipse(17, 30, 8, 4, 20), ellipse(22, 26, 12, 8, 25)))
    wing = ellipse(25, 27, 8.5, 4.8, 35)
    draw(p, "#", wing)
    draw(p, "y", both(polygon([(19, 20), (24, 20), (28, 32), (22, 32)]), wing))
    # Head: white cheek, black crown and nape band, red face, pale beak.
    head = circle(16.5, 14, 10.5)
    draw(p, "w", head)
    draw(p, "#", above_line(head, 5, 7.5, 28, 11.5))
    draw(p, "#", both(polygon([(20, 3), (28, 7), (27, 24), (21, 21)]), head))
    draw(p, "r", both(ellipse(9.5, 14, 5.6, 6.4), head))
    draw(p, "r", polygon([(6.5, 8.5), (10, 6.4), (12.5, 9), (7, 11)]))
    draw(p, "c", polygon([(7.5, 9.8), (1, 13.6), (7.5, 17.6)]))
    draw(p, "a", polygon([(3, 12.5), (1, 13.6), (3, 14.8)]))
    draw(p, "#", circle(12.2, 12.4, 1.6))
    draw(p, "w", circle(11.7, 11.9, 0.55))
    pixels = p.pixels()
    outline(pixels, pixels)
    return pixels


# Output.

def write_xpm(path, name, pixels):
    used = sorted({c for row in pixels for c in row})
    colours = [(c, None if c == TRANSPARENT else PALETTE[c]) for c in used]
    if len(colours) > 16:
        raise SystemExit(f"{path}: {len(colours)} colours, at most 16")
    lines = ["/* XPM */", f"static const char *{name}[] = {{",
             f'"{len(pixels[0])} {len(pixels)} {len(colours)} 1",']
    for c, rgb in colours:
        value = "None" if rgb is None else "#%02X%02X%02X" % rgb
        lines.append(f'"{c} c {value}",')
    for i, row in enumerate(pixels):
        lines.append('"' + "".join(row) + '"' + ("," if i + 1 < len(pixels) else ""))
    lines.append("};")
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


def write_png(path, pixels, scale=1):
    height, width = len(pixels), len(pixels[0])
    raw = bytearray()
    for row in pixels:
        line = bytearray([0])
        for c in row:
            rgba = (0, 0, 0, 0) if c == TRANSPARENT else PALETTE[c] + (255,)
            line += bytes(rgba) * scale
        raw += bytes(line) * scale

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width * scale, height * scale, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write enlarged PNGs into DIR")
    args = parser.parse_args()
    resources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources")

    scene = make_scene()
    icon = make_icon()
    write_xpm(os.path.join(resources, "bitmap_1.xpm"), "bitmap_1", scene)
    write_xpm(os.path.join(resources, "qx.xpm"), "qx", icon)
    write_png(os.path.join(resources, "goldfinch.png"), icon)
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        write_png(os.path.join(args.preview, "bitmap_1.png"), scene, 4)
        write_png(os.path.join(args.preview, "bitmap_1_1x.png"), scene, 1)
        write_png(os.path.join(args.preview, "qx.png"), icon, 8)


if __name__ == "__main__":
    main()
