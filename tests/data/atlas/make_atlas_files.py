#!/usr/bin/env python3
"""Writes the atlas-file corpus: tests/data/atlas/valid (files every line of
which reads) and tests/data/atlas/broken (files with a damaged line; the
reader must refuse that line with "Malformed Atlas file" and keep the lines
before it).  Run from the repository root."""
import os

GOOD = [
    '"Delhi","77","E","13","28","N","40","-550","IST",',
    '"San Francisco","122","W","25","37","N","47","800","PST","America/Los_Angeles",',
    '"Kathmandu, NP","85","E","19","27","N","42","-575","","Asia/Kathmandu",',
    '"M\xfcnchen","11","E","35","48","N","8","-100","CET",',
]

VALID = {
    'crlf.vta': '\r\n'.join(GOOD) + '\r\n',
    'lf_no_final_end.vta': '\n'.join(GOOD),
    'bom_utf8.vta': '\ufeff' + '\r\n'.join(GOOD) + '\r\n',
    'trailing_blank_lines.vta': '\r\n'.join(GOOD) + '\r\n\r\n\r\n',
    'nine_fields_no_comma.vta': '"A","1","E","0","0","N","0","100","X"\r\n',
    'empty.vta': '',
}

BROKEN = {
    'blank_line_inside.vta': GOOD[0] + '\r\n\r\n' + GOOD[1] + '\r\n',
    'no_quote.vta': GOOD[0] + '\r\nDelhi,77,E,13,28,N,40,-550,IST\r\n',
    'eight_fields.vta': '"A","1","E","0","0","N","0","100",\r\n',
    'unclosed_quote.vta': '"A","1","E","0","0","N","0","100","X\r\n',
    'degrees_out_of_range.vta': '"A","200","E","0","0","N","0","100","X",\r\n',
    'minutes_out_of_range.vta': '"A","1","E","75","0","N","0","100","X",\r\n',
    'zone_out_of_range.vta': '"A","1","E","0","0","N","0","99999999999","X",\r\n',
    'text_between_fields.vta': '"A" x,"1","E","0","0","N","0","100","X",\r\n',
    'name_only.vta': '"A\r\n',
    'nul_bytes.vta': '"A\0","1","E","0","0","N","0","1\x000","X",\r\n',
}

root = os.path.dirname(os.path.abspath(__file__))
for folder, files in (('valid', VALID), ('broken', BROKEN)):
    os.makedirs(os.path.join(root, folder), exist_ok=True)
    for name, text in files.items():
        encoding = 'utf-8' if name == 'bom_utf8.vta' else 'cp1252'
        with open(os.path.join(root, folder, name), 'wb') as f:
            f.write(text.encode(encoding))
