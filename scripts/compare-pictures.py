#!/usr/bin/env python3
"""Compares two pictures of the same size pixel by pixel (read with SDL_image, as the game reads them).

    compare-pictures.py BEFORE.png AFTER.png DIFF.png TOLERANCE [LABEL]

Prints one line: how many pixels differ by more than TOLERANCE in a colour channel, the largest
difference, and the box they lie in. When any do, DIFF.png shows them in magenta over the after
picture, dimmed. Exit status 1 when any pixel differs past the tolerance or a picture cannot be read.
"""
import array
import ctypes
import ctypes.util
import sys

ARGB8888 = 0x16362004


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def library(name, soname):
    return ctypes.CDLL(ctypes.util.find_library(name) or soname)


sdl = library("SDL2-2.0", "libSDL2-2.0.so.0")
image = library("SDL2_image-2.0", "libSDL2_image-2.0.so.0")
image.IMG_Load.restype = ctypes.POINTER(Surface)
image.IMG_Load.argtypes = [ctypes.c_char_p]
image.IMG_SavePNG.argtypes = [ctypes.POINTER(Surface), ctypes.c_char_p]
sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(Surface)
sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(Surface), ctypes.c_uint32, ctypes.c_uint32]
sdl.SDL_CreateRGBSurfaceWithFormatFrom.restype = ctypes.POINTER(Surface)
sdl.SDL_CreateRGBSurfaceWithFormatFrom.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_uint32]
sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]


def read(path):
    """(width, height, the rows of 0xAARRGGBB values)"""
    loaded = image.IMG_Load(path.encode())
    if not loaded:
        raise SystemExit(f"cannot read {path}")
    surface = sdl.SDL_ConvertSurfaceFormat(loaded, ARGB8888, 0)
    sdl.SDL_FreeSurface(loaded)
    s = surface.contents
    data = ctypes.string_at(s.pixels, s.pitch * s.h)
    rows = [memoryview(data[y * s.pitch:y * s.pitch + 4 * s.w]).cast("I") for y in range(s.h)]
    width, height = s.w, s.h
    sdl.SDL_FreeSurface(surface)
    return width, height, rows


def write(path, width, height, pixels):
    surface = sdl.SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, 4 * width, ARGB8888)
    image.IMG_SavePNG(surface, path.encode())
    sdl.SDL_FreeSurface(surface)


def main():
    before_path, after_path, diff_path, tolerance = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    label = sys.argv[5] if len(sys.argv) > 5 else after_path
    w, h, before = read(before_path)
    aw, ah, after = read(after_path)
    if (w, h) != (aw, ah):
        print(f"{label}: sizes differ, {w}x{h} and {aw}x{ah}")
        return 1
    count, largest, box = 0, 0, None
    marked = []
    for y in range(h):
        row_after = after[y]
        if before[y] == row_after:
            marked.append(None)
            continue
        marks = None
        row_before = before[y]
        for x in range(w):
            a, b = row_before[x], row_after[x]
            if a == b:
                continue
            d = max(abs((a >> s & 0xFF) - (b >> s & 0xFF)) for s in (0, 8, 16))
            largest = max(largest, d)
            if d <= tolerance:
                continue
            count += 1
            box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
            marks = marks or []
            marks.append(x)
        marked.append(marks)
    if count == 0:
        print(f"{label}: same within {tolerance} (largest channel difference {largest})")
        return 0
    picture = array.array("I")
    for y in range(h):
        row = array.array("I", (0xFF000000 | (p >> 1 & 0x7F7F7F) for p in after[y]))
        for x in marked[y] or []:
            row[x] = 0xFFFF00FF
        picture.extend(row)
    write(diff_path, w, h, picture.tobytes())
    l, t, r, b = box
    print(f"{label}: {count} pixels differ by more than {tolerance} (largest {largest}), "
          f"within x {l}..{r}, y {t}..{b}; see {diff_path}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
