#!/usr/bin/env python3
"""Finds a picture, pixel for pixel, in a screenshot.

    find_picture.py [--disc] SCREENSHOT PICTURE

Prints "X Y", the top-left corner of the first exact copy of PICTURE in SCREENSHOT, or
fails with a message when there is none. With --disc only the pixels of the disc the
picture's square holds need match: what lies over its corners (a label raised above a
clock face) may differ. Both files are read through ImageMagick.
"""
import subprocess
import sys


def read_rgb(path):
    """Answers width, height and the rows of 24-bit pixels of an image file."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         stdout=subprocess.PIPE).stdout
    fields = ppm.split(maxsplit=4)  # P6, width, height, maximum, pixels
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    row = 3 * width
    return width, height, [pixels[y * row:(y + 1) * row] for y in range(height)]


def disc_spans(width, height):
    """Answers, for each row, the byte range of the pixels inside the inscribed disc."""
    r = min(width, height) / 2
    spans = []
    for y in range(height):
        dy = y + 0.5 - height / 2
        half = (r * r - dy * dy) ** 0.5 if r * r > dy * dy else 0
        left = max(0, int(width / 2 - half + 0.5))
        right = min(width, int(width / 2 + half + 0.5))
        spans.append((3 * left, 3 * max(left, right)))
    return spans


def main():
    args = sys.argv[1:]
    disc = args[:1] == ["--disc"]
    if disc:
        args = args[1:]
    if len(args) != 2:
        sys.exit("usage: find_picture.py [--disc] SCREENSHOT PICTURE")
    _, shot_height, shot = read_rgb(args[0])
    width, height, picture = read_rgb(args[1])
    spans = disc_spans(width, height) if disc else [(0, 3 * width)] * height
    probe = height // 2  # a middle row: the top one may be a plain colour
    for top in range(shot_height - height + 1):
        line = shot[top + probe]
        at = line.find(picture[probe])
        while at >= 0:
            if at % 3 == 0 and all(
                    shot[top + y][at + a:at + b] == picture[y][a:b]
                    for y, (a, b) in enumerate(spans)):
                print(at // 3, top)
                return
            at = line.find(picture[probe], at + 1)
    sys.exit(f"{args[1]} appears nowhere in {args[0]} pixel for pixel")


main()
