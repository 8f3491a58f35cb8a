#!/usr/bin/env python3
"""Reads the screen of an Xvfb started with -fbdir (an XWD file, 24 or 32
bits a pixel) to check what the game's window shows.

  screen_picture.py XWD png OUT.png           the screen as a PNG
  screen_picture.py XWD lit X0 Y0 X1 Y1       share of non-black pixels, in %
"""
import struct
import sys
import zlib


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel, expected 32")
    start = header_size + 12 * ncolors
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + 4 * width]
        # Byte order 0 (LSB first): B, G, R, pad.
        if byte_order == 0:
            rows.append(bytes(b for x in range(width) for b in (line[4 * x + 2], line[4 * x + 1], line[4 * x])))
        else:
            rows.append(bytes(b for x in range(width) for b in (line[4 * x + 1], line[4 * x + 2], line[4 * x + 3])))
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + row for row in rows)
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(
        ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def lit_percent(width, height, rows, x0, y0, x1, y1):
    total = lit = 0
    for y in range(max(y0, 0), min(y1, height)):
        row = rows[y]
        for x in range(max(x0, 0), min(x1, width)):
            total += 1
            if max(row[3 * x:3 * x + 3]) > 24:
                lit += 1
    return 100 * lit // total if total else 0


def main():
    width, height, rows = read_xwd(sys.argv[1])
    if sys.argv[2] == "png":
        write_png(sys.argv[3], width, height, rows)
    elif sys.argv[2] == "lit":
        print(lit_percent(width, height, rows, *map(int, sys.argv[3:7])))
    else:
        sys.exit(f"unknown request {sys.argv[2]}")


main()
