#!/usr/bin/env python3
"""Writes the place index corpus: tests/data/atlas/place_index/valid (the
index of places/valid/four_places.tsv.gz, written by the program's own
index writer), .../broken (indexes cut short, of another kind, version or
byte order, with a wrong checksum or a section outside the file: the reader
must refuse each) and .../forged (references changed and the checksum made
to fit: the reader must stay within the index).  Run from the repository
root after building vantaro-place-index:
    tests/data/atlas/make_place_indexes.py build"""
import os
import struct
import subprocess
import sys

BUILD = sys.argv[1] if len(sys.argv) > 1 else 'build'
OUT = 'tests/data/atlas/place_index'
LIST = 'tests/data/atlas/places/valid/four_places.tsv.gz'
MASK = (1 << 64) - 1
P1 = 0x9E3779B185EBCA87
P2 = 0xC2B2AE3D27D4EB4F
HEADER = 152      # bytes of the header
CHECKSUM_AT = 24  # the checksum field
SECTIONS = 6      # records, texts, firstKey, keys, byKey, byId
OFFSET_AT = 56    # offset[0]; bytes[0] follows the six offsets


def rotl(x, r):
    return ((x << r) | (x >> (64 - r))) & MASK


def mix(lane, w):
    return rotl((lane + w * P2) & MASK, 31) * P1 & MASK


def word(b, at):
    return 0 if at == CHECKSUM_AT else int.from_bytes(b[at:at + 8], 'little')


def checksum(b):
    n = len(b)
    lane = [(P1 + P2) & MASK, P2, 0, (-P1) & MASK]
    at = 0
    while at + 8 <= n and at < HEADER:
        lane[(at // 8) % 4] = mix(lane[(at // 8) % 4], word(b, at))
        at += 8
    while at + 32 <= n:
        for i in range(4):
            lane[i] = mix(lane[i], int.from_bytes(b[at + 8 * i:at + 8 * i + 8], 'little'))
        at += 32
    while at + 8 <= n:
        lane[0] = mix(lane[0], word(b, at))
        at += 8
    tail = int.from_bytes(b[at:], 'little')
    h = (rotl(lane[0], 1) + rotl(lane[1], 7) + rotl(lane[2], 12) + rotl(lane[3], 18)) & MASK
    h ^= mix(0, tail)
    h ^= (n * P1) & MASK
    h ^= h >> 33
    h = (h * P2) & MASK
    h ^= h >> 29
    return h


def sealed(b):
    b = bytearray(b)
    b[CHECKSUM_AT:CHECKSUM_AT + 8] = struct.pack('<Q', checksum(bytes(b)))
    return bytes(b)


def put(b, at, fmt, value):
    b = bytearray(b)
    struct.pack_into(fmt, b, at, value)
    return bytes(b)


def section(b, s):
    offset = struct.unpack_from('<Q', b, OFFSET_AT + 8 * s)[0]
    size = struct.unpack_from('<Q', b, OFFSET_AT + 8 * (SECTIONS + s))[0]
    return offset, size


def main():
    os.makedirs(OUT + '/valid', exist_ok=True)
    valid_path = OUT + '/valid/four_places.idx'
    subprocess.run([BUILD + '/atlas/vantaro-place-index', LIST, valid_path], check=True)
    v = open(valid_path, 'rb').read()
    assert checksum(v) == struct.unpack_from('<Q', v, CHECKSUM_AT)[0], 'the checksum differs from the writer\'s'
    records = section(v, 0)[0]
    texts = section(v, 1)[0]
    first_key = section(v, 2)[0]
    by_key = section(v, 4)[0]
    by_id = section(v, 5)[0]
    middle = len(v) // 2
    broken = {
        'empty.idx': b'',
        'header_cut.idx': v[:100],
        'cut_short.idx': v[:-40],
        'too_long.idx': v + b'\0' * 8,
        'not_an_index.idx': open(LIST, 'rb').read(),
        'other_version.idx': sealed(put(v, 8, '<I', 2)),
        'other_byte_order.idx': sealed(put(v, 12, '<I', 0x04030201)),
        'checksum_wrong.idx': v[:middle] + bytes([v[middle] ^ 0x20]) + v[middle + 1:],
        'section_outside.idx': sealed(put(v, OFFSET_AT + 8 * 1, '<Q', 1 << 40)),
        'section_misaligned.idx': sealed(put(v, OFFSET_AT + 8 * 3, '<Q', section(v, 3)[0] + 4)),
        'count_too_large.idx': sealed(put(v, 48, '<I', 5)),
        'texts_too_large.idx': sealed(put(v, OFFSET_AT + 8 * (SECTIONS + 1), '<Q', section(v, 1)[1] + (1 << 20))),
    }
    forged = {
        # a place's name reference past the texts, a text length past them
        'text_reference_outside.idx': sealed(put(v, records + 24, '<I', 0xFFFFFFF0)),
        'text_length_outside.idx': sealed(put(v, texts + 4, '<I', 0x7FFFFFFF)),
        # the first place's keys running backwards and past all keys
        'keys_backwards.idx': sealed(put(put(v, first_key, '<I', 3), first_key + 4, '<I', 0xFFFF)),
        # a sorted name naming a place that does not exist; ids out of order
        'key_place_outside.idx': sealed(put(v, by_key + 4, '<I', 1000)),
        'id_place_outside.idx': sealed(put(put(v, by_id, '<I', 77), by_id + 4, '<I', 0xFFFFFFFF)),
    }
    for kind, files in (('broken', broken), ('forged', forged)):
        os.makedirs(OUT + '/' + kind, exist_ok=True)
        for name, data in files.items():
            with open(OUT + '/' + kind + '/' + name, 'wb') as f:
                f.write(data)


main()
