#!/usr/bin/env bash
# Writes the complete source of the programs as one archive, for the package
# to carry beside its copyright file (the licence asks that whoever gets the
# programs can get their source).  In a git checkout the archive holds the
# files git knows of (tracked and new, not ignored), as they are on disk, so
# local changes are in it; elsewhere every file but the build folders.
#
# usage: scripts/source_archive.sh SOURCE_DIR ARCHIVE.tar.xz
set -euo pipefail

src=${1:?usage: source_archive.sh SOURCE_DIR ARCHIVE.tar.xz}
out=${2:?usage: source_archive.sh SOURCE_DIR ARCHIVE.tar.xz}
mkdir -p "$(dirname "$out")"

# The same files give the same archive: names sorted, one owner, one time.
tar_opts=(--sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 --transform='s|^\./||;s|^|vantaro/|')
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
     tar "${tar_opts[@]}" --null -T - -cf -) | xz -6 -T1 >"$out.part"
else
  (cd "$src" && tar "${tar_opts[@]}" --exclude-vcs --exclude='./build*' --exclude='./.cache' -cf - .) |
    xz -6 -T1 >"$out.part"
fi
mv "$out.part" "$out"
