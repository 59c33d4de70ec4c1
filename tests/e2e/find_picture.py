#!/usr/bin/env python3
"""Finds a picture, pixel for pixel, in a screenshot.

    find_picture.py SCREENSHOT PICTURE

Prints "X Y", the top-left corner of the first exact copy of PICTURE in SCREENSHOT, or
fails with a message when there is none. Both files are read through ImageMagick.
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


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: find_picture.py SCREENSHOT PICTURE")
    _, shot_height, shot = read_rgb(sys.argv[1])
    _, height, picture = read_rgb(sys.argv[2])
    probe = height // 2  # a middle row: the top one may be a plain colour
    for top in range(shot_height - height + 1):
        line = shot[top + probe]
        at = line.find(picture[probe])
        while at >= 0:
            if at % 3 == 0 and all(
                    shot[top + y][at:at + len(picture[y])] == picture[y] for y in range(height)):
                print(at // 3, top)
                return
            at = line.find(picture[probe], at + 1)
    sys.exit(f"{sys.argv[2]} appears nowhere in {sys.argv[1]} pixel for pixel")


main()
