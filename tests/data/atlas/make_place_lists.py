#!/usr/bin/env python3
"""Writes the world place list corpus: tests/data/atlas/places/valid (gzip
place lists that load whole) and tests/data/atlas/places/broken (lists cut
short or changed: the reader must refuse each with a message that it is
damaged, never load part of the places).  The rows are taken from the
shipped list's format (GeoNames, CC BY 4.0).  Run from the repository root."""
import gzip
import os
import struct

HEADER = ('geonameid\tname\tasciiname\tadmin1\tcountry_code\tcountry\tlatitude\tlongitude\tpopulation\t'
          'timezone\talternates\tadmin1_code')
ROWS = [
    '1275339\tMumbai\tMumbai\tMaharashtra\tIN\tIndia\t19.0728\t72.8826\t12691836\tAsia/Kolkata\tBombay\t',
    '2657896\tZ\u00fcrich\tZurich\tZurich\tCH\tSwitzerland\t47.3667\t8.5500\t341730\tEurope/Zurich\tZ\u00fcri;Zurigo\t',
    '4717560\tParis\tParis\tTexas\tUS\tUnited States\t33.6609\t-95.5555\t24782\tAmerica/Chicago\tParizh\tTX',
    '3606251\tLas Vegas, Santa Barbara\tLas Vegas, Santa Barbara\tSanta B\u00e1rbara\tHN\tHonduras\t14.8833'
    '\t-88.0667\t7487\tAmerica/Tegucigalpa\t\t',
]
TEXT = (HEADER + '\n' + '\n'.join(ROWS) + '\n').encode('utf-8')
# The list as it was before the region codes: 11 columns.
OLD = ('\n'.join(line.rsplit('\t', 1)[0] for line in [HEADER] + ROWS) + '\n').encode('utf-8')


def gz(data):
    return gzip.compress(data, compresslevel=9, mtime=0)


whole = gz(TEXT)
crc_off = len(whole) - 8
VALID = {
    'four_places.tsv.gz': whole,
    'eleven_columns.tsv.gz': gz(OLD),
}
BROKEN = {
    # cut inside the compressed data, and just before the trailer
    'cut_in_half.tsv.gz': whole[:len(whole) // 2],
    'cut_before_trailer.tsv.gz': whole[:crc_off],
    'cut_in_trailer.tsv.gz': whole[:-3],
    # the trailer's CRC-32 and length no longer fit the data
    'wrong_crc.tsv.gz': whole[:crc_off] + struct.pack('<I', struct.unpack('<I', whole[crc_off:crc_off + 4])[0] ^ 1)
    + whole[-4:],
    'wrong_length.tsv.gz': whole[:-4] + struct.pack('<I', len(TEXT) + 1),
    # whole gzip files whose text is damaged
    'short_row.tsv.gz': gz(TEXT.replace(b'\tAmerica/Chicago\tParizh\tTX', b'')),
    'last_row_cut.tsv.gz': gz(TEXT[:-20]),
    'no_header.tsv.gz': gz(TEXT.split(b'\n', 1)[1]),
    'bad_latitude.tsv.gz': gz(TEXT.replace(b'19.0728', b'191.0728')),
    'text_not_gzip.tsv.gz': TEXT,
    'empty.tsv.gz': b'',
    'garbage_after_list.tsv.gz': whole + b'\0\0junk',
}

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'places')
for folder, files in (('valid', VALID), ('broken', BROKEN)):
    os.makedirs(os.path.join(root, folder), exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(root, folder, name), 'wb') as f:
            f.write(data)
