#!/usr/bin/env python3
"""Reads a palette PNG as strictly as a decoder must: the signature, every chunk's CRC (zlib's
crc32), the image data inflated by zlib (which checks its Adler-32) to exactly its rows, and each
row unfiltered. Prints as JSON the chunks' names, the header's fields, the palette in hex, the
filter types the rows use and the SHA-256 of the palette numbers; exits with a message on a fault.
Usage: python3 tests/web/png_read.py FILE
"""
import hashlib
import json
import struct
import sys
import zlib


def Fail(Message):
    sys.exit(f"{sys.argv[1]}: {Message}")


def Paeth(A, B, C):
    P = A + B - C
    PA, PB, PC = abs(P - A), abs(P - B), abs(P - C)
    return A if PA <= PB and PA <= PC else B if PB <= PC else C


with open(sys.argv[1], "rb") as File:
    Data = File.read()
if Data[:8] != b"\x89PNG\r\n\x1a\n":
    Fail("no PNG signature")
Chunks, Header, Palette, Compressed, At = [], None, b"", b"", 8
while At < len(Data):
    if At + 12 > len(Data):
        Fail("a chunk past the end")
    (Length,) = struct.unpack(">I", Data[At:At + 4])
    Type, Body = Data[At + 4:At + 8], Data[At + 8:At + 8 + Length]
    if At + 12 + Length > len(Data):
        Fail("a chunk past the end")
    (Crc,) = struct.unpack(">I", Data[At + 8 + Length:At + 12 + Length])
    if zlib.crc32(Type + Body) != Crc:
        Fail(f"a bad CRC in {Type!r}")
    Chunks.append(Type.decode("latin-1"))
    if Type == b"IHDR":
        Header = list(struct.unpack(">IIBBBBB", Body))
    elif Type == b"PLTE":
        Palette = Body
    elif Type == b"IDAT":
        Compressed += Body
    At += 12 + Length
    if Type == b"IEND" and At != len(Data):
        Fail("bytes after IEND")
if not Chunks or Chunks[0] != "IHDR" or Chunks[-1] != "IEND":
    Fail(f"chunks {Chunks}")
Width, Height, Depth, ColourType, _, _, Interlace = Header
if Depth != 8 or ColourType != 3 or Interlace != 0:
    Fail(f"not an 8-bit palette picture without interlace: {Header}")
Inflater = zlib.decompressobj()
try:
    Rows = Inflater.decompress(Compressed)
except zlib.error as Error:
    Fail(f"zlib will not inflate it: {Error}")
if not Inflater.eof or Inflater.unused_data:
    Fail("the image data is no whole zlib stream")
if len(Rows) != (Width + 1) * Height:
    Fail(f"{len(Rows)} bytes of rows for {Width} x {Height}")
Pixels, Filters, Prior = bytearray(), set(), bytes(Width)
for Y in range(Height):
    Filter = Rows[Y * (Width + 1)]
    Line = bytearray(Rows[Y * (Width + 1) + 1:(Y + 1) * (Width + 1)])
    Filters.add(Filter)
    if Filter > 4:
        Fail(f"filter type {Filter} in row {Y}")
    for X in range(Width if Filter else 0):
        A, B, C = (Line[X - 1] if X else 0), Prior[X], (Prior[X - 1] if X else 0)
        Line[X] = (Line[X] + (A, B, (A + B) // 2, Paeth(A, B, C))[Filter - 1]) & 255
    Pixels += Line
    Prior = Line
if Pixels and max(Pixels) >= len(Palette) // 3:
    Fail("a palette number beyond the palette")
print(json.dumps({"Chunks": Chunks, "Header": Header, "Palette": Palette.hex(),
                  "Filters": sorted(Filters), "Pixels": hashlib.sha256(Pixels).hexdigest()}))
