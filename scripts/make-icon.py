#!/usr/bin/env python3
"""Writes the launcher's icon: a disc, as 32x32 and 16x16 images of 16 colours."""
import struct
import sys

# The standard 16-colour palette, as (blue, green, red, 0).
PALETTE = [(0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
           (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0),
           (0, 255, 255), (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255)]
BLACK, SILVER, GREY, BLUE, WHITE, CYAN = 0, 7, 8, 12, 15, 14


def pixel(x, y, size):
    """Colour index and transparency of one pixel of the disc."""
    c = (size - 1) / 2
    r = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
    outer, hole = size / 2 - 0.5, size / 8
    if r > outer:
        return BLACK, True
    if r > outer - 1.2:
        return GREY, False
    if r < hole:
        return BLACK, True
    if r < hole + size / 16 + 0.5:
        return GREY, False
    # A light sweep across the silver face.
    return (WHITE if abs((x - c) - (y - c)) < size / 10 else CYAN if x + y < size * 0.8 else SILVER), False


def image(size):
    xor_row = ((size * 4 + 31) // 32) * 4
    and_row = ((size + 31) // 32) * 4
    xor, mask = bytearray(), bytearray()
    for y in reversed(range(size)):  # bottom-up rows
        row, bits = bytearray(xor_row), bytearray(and_row)
        for x in range(size):
            colour, clear = pixel(x, y, size)
            row[x // 2] |= colour << (4 if x % 2 == 0 else 0)
            if clear:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += row
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in
                       [(p[2], p[1], p[0]) for p in PALETTE])
    return header + palette + bytes(xor) + bytes(mask)


def main(path):
    images = [(32, image(32)), (16, image(16))]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    out += b''.join(data for _, data in images)
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main(sys.argv[1])
