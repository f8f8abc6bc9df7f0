#!/usr/bin/env python3
"""Writes the shipped atlas, atlas/data/Atlas.vta, from the world place list.

Input: atlas/data/places.tsv.gz (GeoNames, CC BY 4.0; see
atlas/data/PLACES-LICENSE.md) and the system's IANA time-zone database through
Python's zoneinfo.  Output: one line per place, in the list's population
order, in the Windows-1252 code page with CR LF line ends:
  "place","deg","E|W","min","deg","N|S","min","zone","abbr","zone id",
- place: "name, admin1" when it fits the 26-character place field, else
  "name, country code", else the name cut to the field; the name in
  Windows-1252, or the ASCII name when the name has a letter outside it;
- coordinates rounded to whole arc-minutes;
- zone: the standard offset of the year --year in hundredths of an hour, west
  positive (of the offsets on 15 January and 15 July the one without daylight
  saving, that is the smaller: this reads Dublin's winter time as standard);
- abbr: the abbreviation of that offset when it is one of up to three
  letters, else empty;
- zone id: the IANA id, a tenth field that readers of nine fields ignore.
Run: python3 scripts/gen_atlas_vta.py --year 2026 > atlas/data/Atlas.vta
"""
import argparse
import datetime
import gzip
import sys
import zoneinfo

PLACE_LIMIT = 26


def fit(name, admin1, cc):
    for region in (admin1, cc):
        if region:
            text = f'{name}, {region}'
            if len(text) <= PLACE_LIMIT:
                return text
    return name[:PLACE_LIMIT].rstrip(' ,')


def cp1252_or(name, fallback):
    try:
        name.encode('cp1252')
        return name
    except UnicodeEncodeError:
        return fallback


def standard_offset(zone_id, year, cache={}):
    key = (zone_id, year)
    if key not in cache:
        tz = zoneinfo.ZoneInfo(zone_id)
        found = []
        for month in (1, 7):
            moment = datetime.datetime(year, month, 15, 12, tzinfo=tz)
            found.append((moment.utcoffset(), moment.tzname()))
        offset, abbr = min(found, key=lambda f: f[0])
        minutes = round(offset.total_seconds() / 60)
        if not (abbr.isalpha() and len(abbr) <= 3):
            abbr = ''
        cache[key] = (minutes, abbr)
    return cache[key]


def arc_minutes(degrees):
    return round(abs(degrees) * 60)


def hundredths(minutes_west):
    # Nearest hundredth of an hour, halves away from zero.
    value = abs(minutes_west) * 100
    h = (value + 30) // 60
    return -h if minutes_west < 0 else h


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--places', default='atlas/data/places.tsv.gz')
    parser.add_argument('--year', type=int, default=datetime.date.today().year)
    args = parser.parse_args()
    out = sys.stdout.buffer
    with gzip.open(args.places, 'rt', encoding='utf-8', newline='\n') as f:
        header = f.readline().rstrip('\n').split('\t')
        assert header[:10] == ['geonameid', 'name', 'asciiname', 'admin1', 'country_code', 'country',
                               'latitude', 'longitude', 'population', 'timezone'], header
        for row in f:
            cols = row.rstrip('\n').split('\t')
            name = cp1252_or(cols[1], cols[2])
            admin1 = cp1252_or(cols[3], '')
            place = fit(name, admin1, cols[4]).replace('"', "'")
            lat, lon = float(cols[6]), float(cols[7])
            lon_min, lat_min = arc_minutes(lon), arc_minutes(lat)
            if lon_min >= 180 * 60:
                lon_min = 180 * 60 - 1
            if lat_min >= 90 * 60:
                lat_min = 90 * 60 - 1
            east_minutes, abbr = standard_offset(cols[9], args.year)
            fields = [place, str(lon_min // 60), 'E' if lon >= 0 else 'W', str(lon_min % 60),
                      str(lat_min // 60), 'S' if lat < 0 else 'N', str(lat_min % 60),
                      str(hundredths(-east_minutes)), abbr, cols[9]]
            line = ''.join(f'"{v}",' for v in fields) + '\r\n'
            out.write(line.encode('cp1252'))


main()
