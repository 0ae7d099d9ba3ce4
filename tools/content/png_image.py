"""Writes PNG images for the content: the white shapes the content tints (an
RGBA PNG whose alpha is the shape's coverage of each pixel), and coloured
pictures given pixel by pixel."""

import struct
import zlib


def png(width, height, inside, samples=1):
    """An RGBA PNG, white, opaque where inside(x, y) holds (x, y in [0, 1], y up) and clear
    elsewhere; with samples > 1 each pixel's alpha is the share of samples x samples points
    inside, which smooths the edges."""
    rows = b""
    for row in range(height):
        line = bytearray([0])
        for column in range(width):
            hits = 0
            for sy in range(samples):
                y = 1 - (row + (sy + 0.5) / samples) / height
                for sx in range(samples):
                    hits += inside((column + (sx + 0.5) / samples) / width, y)
            line += bytes([255, 255, 255, round(255 * hits / (samples * samples))])
        rows += bytes(line)
    return _png(width, height, rows)


def png_rgba(width, height, pixel):
    """An RGBA PNG whose pixel (column, row), row 0 at the top, is pixel(column, row): a tuple of
    four 0..255 integers."""
    rows = b""
    for row in range(height):
        line = bytearray([0])
        for column in range(width):
            line += bytes(pixel(column, row))
        rows += bytes(line)
    return _png(width, height, rows)


def _png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
