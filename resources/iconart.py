#!/usr/bin/env python3
"""Draws the application icons of the viewer and the designer as PNG files.

    python3 resources/iconart.py resources/icons [vxform] [vxdesign]

writes vxform-SIZE.png and vxdesign-SIZE.png for every size the desktop asks
for. Both show a form sheet with a coloured title bar and entry fields; the
viewer's carries a check mark, the designer's a field in a selection frame
with its grips. Plain Python, each pixel sampled 4 x 4 times.
"""
import os
import struct
import sys
import zlib

SAMPLES = 4
SIZES = (16, 32, 48, 64, 128, 256)

INK = (40, 48, 64)
SHEET = (255, 255, 255)
FIELD = (214, 222, 234)
FORM_BAR = (42, 111, 219)
DESIGN_BAR = (217, 122, 30)
CHECK = (46, 160, 67)
GRIP = (20, 20, 20)


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def in_round_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_rect(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= width ** 2


def sheet(x, y, bar):
    """The form sheet: outline, title bar, three fields; None outside."""
    if not in_round_rect(x, y, 0.14, 0.06, 0.86, 0.94, 0.07):
        return None
    if not in_round_rect(x, y, 0.17, 0.09, 0.83, 0.91, 0.045):
        return INK
    if y < 0.25:
        return bar
    for top in (0.34, 0.52, 0.70):
        if in_rect(x, y, 0.26, top, 0.74, top + 0.09):
            return FIELD
    return SHEET


def form_icon(x, y):
    # A check mark in a green disc over the lower right corner.
    if (x - 0.74) ** 2 + (y - 0.76) ** 2 <= 0.2 ** 2:
        if near_segment(x, y, 0.65, 0.76, 0.715, 0.83, 0.035) or near_segment(x, y, 0.715, 0.83, 0.84, 0.68, 0.035):
            return SHEET
        if (x - 0.74) ** 2 + (y - 0.76) ** 2 >= 0.18 ** 2:
            return SHEET
        return CHECK
    return sheet(x, y, FORM_BAR)


def design_icon(x, y):
    # The middle field selected: a frame around it with eight grips.
    left, top, right, bottom = 0.22, 0.47, 0.78, 0.66
    grips = [(gx, gy) for gx in (left, (left + right) / 2, right) for gy in (top, (top + bottom) / 2, bottom)
             if (gx, gy) != ((left + right) / 2, (top + bottom) / 2)]
    for gx, gy in grips:
        if in_rect(x, y, gx - 0.03, gy - 0.03, gx + 0.03, gy + 0.03):
            return GRIP
    on_frame = in_rect(x, y, left, top, right, bottom) and not in_rect(x, y, left + 0.018, top + 0.018,
                                                                      right - 0.018, bottom - 0.018)
    if on_frame:
        return DESIGN_BAR
    return sheet(x, y, DESIGN_BAR)


def render(size, shape):
    def pixel(px, py):
        r = g = b = a = 0
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                color = shape((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                if color:
                    r += color[0]
                    g += color[1]
                    b += color[2]
                    a += 1
        if a == 0:
            return (0, 0, 0, 0)
        return (r // a, g // a, b // a, 255 * a // (SAMPLES * SAMPLES))

    return png(size, size, pixel)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    names = sys.argv[2:] or ["vxform", "vxdesign"]
    for name, shape in (("vxform", form_icon), ("vxdesign", design_icon)):
        if name not in names:
            continue
        for size in SIZES:
            with open(os.path.join(folder, "%s-%d.png" % (name, size)), "wb") as out:
                out.write(render(size, shape))


if __name__ == "__main__":
    main()
