#!/usr/bin/env python3
"""Draws the two pictures of the viewer's welcome form and prints them as the
upper-case hexadecimal that form files carry for pictures.

    python3 resources/welcomeart.py logo      > logo.hex
    python3 resources/welcomeart.py openform  > openform.hex

Plain Python, so the artwork can be made again on any machine; each pixel is
sampled 4 x 4 times for smooth edges.
"""
import struct
import sys
import zlib

SAMPLES = 4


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
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def stroke(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx - x, ay + t * dy - y
        return px * px + py * py <= (width / 2) ** 2
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def render(width, height, layers):
    """Layers are (shape, colour) pairs from back to front; a colour may be a
    function of y for gradients."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                px, py = x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES
                colour = None
                for shape, paint in layers:
                    if shape(px, py):
                        colour = paint(py) if callable(paint) else paint
                if colour:
                    r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
        if a == 0:
            return (0, 0, 0, 0)
        return (round(r / a), round(g / a), round(b / a), round(255 * a / SAMPLES ** 2))
    return png(width, height, pixel)


def logo():
    def blue(y):
        t = y / 98
        return (round(40 - 26 * t), round(104 - 46 * t), round(196 - 76 * t))
    white, amber = (255, 255, 255), (246, 170, 40)
    return render(104, 98, [
        (rounded_rect(2, 2, 102, 96, 16), blue),
        (stroke(20, 24, 38, 72, 11), white),
        (stroke(38, 72, 56, 24, 11), white),
        (stroke(58, 46, 84, 74, 9), amber),
        (stroke(84, 46, 58, 74, 9), amber),
        (stroke(20, 84, 84, 84, 3), (150, 190, 240)),
    ])


def openform():
    back, front, sheet, ink = (201, 146, 24), (245, 196, 66), (255, 255, 255), (120, 140, 170)
    layers = [
        (rounded_rect(4, 6, 26, 16, 3), back),
        (rounded_rect(4, 11, 60, 54, 3), back),
        (polygon([(13, 3), (51, 3), (51, 40), (13, 40)]), (150, 150, 150)),
        (polygon([(14, 4), (50, 4), (50, 40), (14, 40)]), sheet),
    ]
    layers += [(stroke(19, y, 45, y, 1.6), ink) for y in (11, 16, 21, 26)]
    layers.append((polygon([(2, 24), (62, 24), (58, 55), (6, 55)]), front))
    return render(64, 58, layers)


if __name__ == "__main__":
    art = {"logo": logo, "openform": openform}[sys.argv[1]]()
    sys.stdout.write(art.hex().upper() + "\n")
