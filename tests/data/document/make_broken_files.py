#!/usr/bin/env python3
"""Writes the corpus of broken chart and exchange files under broken/.

Each file is short, truncated or corrupt in one way; the document tests run
every file of the corpus through its reader and expect a clear message, never
a crash.  Run from this folder: python3 make_broken_files.py
"""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "broken")


def lp(text: bytes) -> bytes:
    """Length-prefixed narrow string."""
    n = len(text)
    if n < 0xFF:
        return bytes([n]) + text
    if n < 0xFFFE:
        return b"\xff" + struct.pack("<H", n) + text
    return b"\xff\xff\xff" + struct.pack("<I", n) + text


def vto(name=b"Smith", place=b"Boston", month=3, day=15, year=1990, hour=10, minute=30,
        lon=4263, lat=2541, zh=5, zm=0, zname=b"EST", dasha=2440000, second=7,
        notes=b"Chart Notes:\r\n", version=3) -> bytes:
    b = lp(b"VTOS") + struct.pack("<h", version) + b"\0" * 4 + lp(name) + lp(place)
    b += struct.pack("<9i", month, day, year, hour, minute, lon, lat, zh, zm)
    b += lp(zname) + struct.pack("<3i", dasha, second, 0)
    b += struct.pack("<10i", *range(10)) + struct.pack("<10i", *range(10))
    if version > 1:
        b += lp(notes)
    return b


def tlv(first=b"Ann", last=b"Lee", place=b"Pune", ut=5.0, zone=-5.5, dst=0, jd=2448000,
        lon=-73.85, lat=18.5) -> bytes:
    return (lp(b"TLVR") + struct.pack("<d", 0.01) + lp(first) + lp(last) + lp(place)
            + struct.pack("<dd", ut, zone) + struct.pack("<h", dst) + struct.pack("<i", jd)
            + struct.pack("<dddd", 1.0, 0.0, lon, lat))


def pdb(records, name=b"RoventaDB.pdb", count=None, offsets=None) -> bytes:
    count = len(records) if count is None else count
    header = bytearray(78)
    header[0:len(name)] = name
    header[76:78] = struct.pack(">H", count)
    list_end = 78 + 8 * len(records) + 2
    body = bytearray()
    entries = bytearray()
    for i, rec in enumerate(records):
        off = list_end + 58 * i if offsets is None else offsets[i]
        entries += struct.pack(">IB3s", off, 0, bytes([0, 0, i + 1]))
        body += rec
    return bytes(header) + bytes(entries) + b"\0\0" + bytes(body)


def pdb_record(first=b"Ann", last=b"Lee", hour=3, b25=0x9E, zone=5, b27=0x1E, month=6, day=15,
               year=1990, place=b"Pune", lon=73, b55=0x8D, lat=18, b57=0x1E) -> bytes:
    r = bytearray(58)
    r[0:len(first)] = first
    r[12:12 + len(last)] = last
    r[24] = hour & 0xFF
    r[25] = b25
    r[26] = zone & 0xFF
    r[27] = b27
    r[28] = month & 0xFF
    r[29] = day & 0xFF
    r[30:32] = struct.pack(">H", year)
    r[32:32 + len(place)] = place
    r[54] = lon
    r[55] = b55
    r[56] = lat & 0xFF
    r[57] = b57
    return bytes(r)


def qck(name="John Smith", month="JAN", day=5, year=1990, time="03:15:00", ampm="AM", zname="EST",
        zone="+05:00", lon="077W13", lat="40N43", place="New York") -> bytes:
    line = f"{name:<23}{month} {day:02d}, {year:4d}{time} {ampm} {zname:>3}{zone}{lon}'00 {lat}'00 {place:<24}"
    return line.encode("cp1252") + b"\r\n"


def csv(date=b"03/14/1985", time=b"06:45", zone=b"-5:30", lon=b"-77.22", lat=b"28.67",
        name=b"Asha") -> bytes:
    """A chart line of the CSV export, birth fields only."""
    return name + b",," + date + b"," + time + b"," + zone + b",0," + lon + b"," + lat + b",Delhi,India,\r\n"


def main():
    files = {}
    good_vto = vto()
    files["vto/empty.vto"] = b""
    files["vto/magic_only.vto"] = lp(b"VTOS")
    files["vto/cut_in_name.vto"] = good_vto[:14]
    files["vto/cut_in_positions.vto"] = good_vto[:len(good_vto) - 60]
    files["vto/cut_before_notes.vto"] = good_vto[:len(good_vto) - 15]
    files["vto/name_length_4g.vto"] = lp(b"VTOS") + struct.pack("<h", 3) + b"\0" * 4 + b"\xff\xff\xff\xf0\xff\xff\xff"
    files["vto/wide_name_length_too_long.vto"] = (lp(b"VTOS") + struct.pack("<h", 3) + b"\0" * 4
                                                  + b"\xff\xfe\xff\xff\xff\xff\x00\x00\x01\x00A\x00")
    files["vto/notes_length_past_end.vto"] = vto()[:-15] + b"\xff\x00\x10notes"
    files["vto/month_13.vto"] = vto(month=13)
    files["vto/year_max.vto"] = vto(year=0x7FFFFFFF)
    files["vto/hour_negative.vto"] = vto(hour=-1)
    # Moments outside the supported years, clock or zone.
    files["vto/year_9999.vto"] = vto(year=9999)
    files["vto/hour_24_59.vto"] = vto(hour=24, minute=59)
    files["vto/zone_minus_24_59.vto"] = vto(zh=-24, zm=-59)
    files["vto/zone_hours_min_int.vto"] = vto(zh=-0x80000000)
    files["vto/latitude_200_degrees.vto"] = vto(lat=12000)
    files["vto/second_99.vto"] = vto(second=99)
    files["vto/day_31_february.vto"] = vto(month=2, day=31, year=1947)

    good_tlv = tlv()
    files["tlv/empty.tlv"] = b""
    files["tlv/cut_after_place.tlv"] = good_tlv[:5 + 8 + 4 + 4 + 5]
    files["tlv/cut_in_latitude.tlv"] = good_tlv[:-3]
    files["tlv/nan_time.tlv"] = tlv(ut=float("nan"))
    files["tlv/infinite_longitude.tlv"] = tlv(lon=float("inf"))
    files["tlv/huge_zone.tlv"] = tlv(zone=1e300)
    files["tlv/day_number_negative.tlv"] = tlv(jd=-2000000000)
    files["tlv/first_name_length_64k.tlv"] = lp(b"TLVR") + struct.pack("<d", 0.01) + b"\xff\xfd\xff" + b"x" * 10
    files["tlv/latitude_120.tlv"] = tlv(lat=120.0)
    files["tlv/day_number_0.tlv"] = tlv(jd=0)
    files["tlv/local_time_53_30.tlv"] = tlv(ut=48.0, zone=-5.5)

    files["qck/empty.qck"] = b""
    files["qck/year_1599.qck"] = qck(year=1599)
    files["qck/hour_99.qck"] = qck(time="99:15:00")
    files["qck/minute_huge.qck"] = qck(time="03:99999999")
    files["qck/binary.qck"] = bytes(range(256)) * 2
    files["qck/latitude_95.qck"] = qck(lat="95N43")
    files["qck/day_30_february.qck"] = qck(month="FEB", day=30, year=1947)
    files["qck/month_xyz.qck"] = qck(month="XYZ")

    good_rec = pdb_record()
    files["pdb/empty.pdb"] = b""
    files["pdb/short_header.pdb"] = pdb([good_rec])[:60]
    files["pdb/wrong_name.pdb"] = pdb([good_rec], name=b"OtherDB.pdb")
    files["pdb/name_not_terminated.pdb"] = pdb([good_rec], name=b"RoventaDB.pdb" + b"x" * 19)
    files["pdb/count_201.pdb"] = pdb([good_rec], count=201)
    files["pdb/list_past_end.pdb"] = pdb([good_rec], count=200)[:200]
    files["pdb/record_outside_file.pdb"] = pdb([good_rec], offsets=[0xFFF0])
    files["pdb/record_cut.pdb"] = pdb([good_rec])[:-10]
    files["pdb/month_0.pdb"] = pdb([pdb_record(month=0)])
    files["pdb/latitude_127.pdb"] = pdb([pdb_record(lat=127)])
    files["pdb/minute_127.pdb"] = pdb([pdb_record(b25=0x7F)])
    files["pdb/day_31_february.pdb"] = pdb([pdb_record(month=2, day=31, year=1947)])

    files["csv/empty.csv"] = b""
    files["csv/month_13.csv"] = csv(date=b"13/14/1985")
    files["csv/day_30_february.csv"] = csv(date=b"02/30/1985")
    files["csv/zone_15_hours.csv"] = csv(zone=b"-15:30")
    files["csv/longitude_nan.csv"] = csv(lon=b"nan")
    files["csv/latitude_95.csv"] = csv(lat=b"95.00")
    files["csv/cut_after_time.csv"] = b"Asha,,03/14/1985,06:45\r\n"
    files["csv/quote_not_closed.csv"] = b'"' + csv()
    files["csv/time_not_a_clock.csv"] = csv(time=b"6h45")

    for rel, data in files.items():
        path = os.path.join(OUT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
