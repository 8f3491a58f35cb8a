#!/usr/bin/env python3
"""Reads the screen of an Xvfb started with -fbdir (an XWD file, 24 or 32
bits a pixel) to check what the game's window shows.

  screen_picture.py XWD png OUT.png           the screen as a PNG
  screen_picture.py XWD lit X0 Y0 X1 Y1       share of non-black pixels, in %

The pixels are taken apart a channel at a time with byte slices: a screen
has over a million of them, too many to visit one by one for every probe.
"""
import struct
import sys
import zlib

# A channel above this is lit.
LIT = bytes(1 if value > 24 else 0 for value in range(256))


class Screen:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        fields = struct.unpack(">25I", self.data[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, self.bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
        if bits_per_pixel != 32:
            sys.exit(f"{path}: {bits_per_pixel} bits a pixel, expected 32")
        self.start = header_size + 12 * ncolors
        # Where red, green and blue sit in a pixel's four bytes: byte order 0
        # (LSB first) is B, G, R, pad.
        self.channels = (2, 1, 0) if byte_order == 0 else (1, 2, 3)

    def line(self, y, x0, x1):
        begin = self.start + y * self.bytes_per_line
        return self.data[begin + 4 * x0:begin + 4 * x1]

    def rgb_row(self, y):
        pixels = self.line(y, 0, self.width)
        row = bytearray(3 * self.width)
        for i, channel in enumerate(self.channels):
            row[i::3] = pixels[channel::4]
        return bytes(row)

    def lit_percent(self, x0, y0, x1, y1):
        x0, x1 = max(x0, 0), min(x1, self.width)
        y0, y1 = max(y0, 0), min(y1, self.height)
        if x0 >= x1 or y0 >= y1:
            return 0
        lit = 0
        for y in range(y0, y1):
            pixels = self.line(y, x0, x1)
            # One byte per pixel for each channel, 1 where it is lit, OR'ed
            # over the channels as one big number.
            mask = 0
            for channel in self.channels:
                mask |= int.from_bytes(pixels[channel::4].translate(LIT), "big")
            lit += bin(mask).count("1")
        return 100 * lit // ((x1 - x0) * (y1 - y0))


def write_png(path, screen):
    raw = b"".join(b"\0" + screen.rgb_row(y) for y in range(screen.height))
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(
        ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", screen.width, screen.height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main():
    screen = Screen(sys.argv[1])
    if sys.argv[2] == "png":
        write_png(sys.argv[3], screen)
    elif sys.argv[2] == "lit":
        print(screen.lit_percent(*map(int, sys.argv[3:7])))
    else:
        sys.exit(f"unknown request {sys.argv[2]}")


main()
