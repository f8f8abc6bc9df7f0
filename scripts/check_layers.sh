#!/usr/bin/env bash
# The layers of the source tree, lowest first.  A file may include headers of
# its own folder and of the folders above it in this list (lower layers),
# never of a folder below it (a higher layer).  Each ui/ part is a layer of
# its own, above every Qt-free core layer.  The second word says which Qt
# headers a layer may include: none (the computational core), core (QtCore
# only) or all.
#
# Fails on a quoted include of a higher layer, on a Qt header where the
# layer allows none (or more than QtCore), on a source folder that is not
# declared here (a new folder takes its place in the order first), and on a
# cycle between top-level folders (base/ui may include atlas/ by its layer,
# but not while atlas/ includes base/).
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(
  "base            none"
  "engine          none"
  "chart           none"
  "analysis        none"
  "casting         none"
  "entry           none"
  "display/surface none"
  "settings        none"
  "display         none"
  "reports         none"
  "reports/blocks  none"
  "reports/forms   none"
  "document        none"
  "atlas           none"
  "tools           none"
  "tilvara         none"
  "library         none"
  "atlas/tz        core"
  "base/ui         all"
  "entry/ui        all"
  "display/ui      all"
  "reports/ui      all"
  "atlas/ui        all"
  "document/ui     all"
  "tools/ui        all"
  "tilvara/ui      all"
  "library/ui      all"
  "cli             all"
  "app             all"
  "tilvara/cli     all"
)

# Folders that are not part of the programs: tests, benchmarks, fuzz
# targets, help pages, packaging and scripts may include anything.
unchecked='^(tests|bench|fuzz|help|packaging|scripts|docs|cmake)/'

qtcore_headers=""
if command -v qtpaths6 > /dev/null 2>&1; then
  qtcore_headers="$(qtpaths6 --query QT_INSTALL_HEADERS)/QtCore"
fi

table=$(printf '%s\n' "${layers[@]}" | awk '{ print NR, $1, $2 }')

git ls-files '*.h' '*.cpp' | grep -Ev "$unchecked" |
  while IFS= read -r file; do
    dir=$(dirname "$file")
    grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
      sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"].*/\1 \2 \3/' |
      while read -r line kind name; do
        printf '%s\t%s\t%s\t%s\t%s\n' "$file" "$dir" "$line" "$kind" "$name"
      done || true
    # A file without includes still has to live in a declared folder.
    printf '%s\t%s\t0\t-\t-\n' "$file" "$dir"
  done |
  awk -F'\t' -v table="$table" -v qtcore="$qtcore_headers" '
    BEGIN {
      n = split(table, rows, "\n")
      for (i = 1; i <= n; ++i) {
        split(rows[i], f, " ")
        rank[f[2]] = f[1]
        qt[f[2]] = f[3]
      }
      problems = 0
    }
    function exists(path,   line) {
      if (path in known) return known[path]
      known[path] = ((getline line < path) >= 0)
      close(path)
      return known[path]
    }
    {
      file = $1; dir = $2; line = $3; kind = $4; name = $5
      if (!(dir in rank)) {
        if (!(dir in undeclared)) {
          undeclared[dir] = 1
          printf "%s: folder %s is not declared in scripts/check_layers.sh\n", file, dir
          ++problems
        }
        next
      }
      if (kind == "<") {
        if (name !~ /^Q/) next
        if (qt[dir] == "none") {
          printf "%s:%s: Qt header <%s> in the Qt-free layer %s\n", file, line, name, dir
          ++problems
        } else if (qt[dir] == "core" && qtcore != "" && !exists(qtcore "/" name)) {
          printf "%s:%s: <%s> is not a QtCore header; layer %s may use QtCore only\n", file, line, name, dir
          ++problems
        }
        next
      }
      if (kind != "\"") next
      # Includes are written from the project root; a bare name is a file of
      # the same folder (or a generated one, such as a .moc file).
      if (name !~ /\//) next
      target = name
      sub(/\/[^\/]*$/, "", target)
      if (!(target in rank)) {
        if (exists(name)) {
          printf "%s:%s: \"%s\" is in the undeclared folder %s\n", file, line, name, target
          ++problems
        }
        next
      }
      if (rank[target] > rank[dir]) {
        printf "%s:%s: %s includes \"%s\" of the higher layer %s\n", file, line, dir, name, target
        ++problems
      }
      # The top-level folders must include one another one way only, so
      # that each can be read, built and moved without the others above it.
      from = dir; sub(/\/.*/, "", from)
      to = target; sub(/\/.*/, "", to)
      if (from != to && !((from, to) in edge)) {
        edge[from, to] = file ":" line " includes \"" name "\""
        tops[from] = 1; tops[to] = 1
      }
    }
    END {
      # Reachability between top-level folders (a transitive closure over
      # the handful of them); an include from a folder that the included
      # folder reaches back closes a cycle.
      for (a in tops) for (b in tops) reach[a, b] = ((a, b) in edge)
      for (k in tops) for (a in tops) if (reach[a, k]) for (b in tops) if (reach[k, b]) reach[a, b] = 1
      for (key in edge) {
        split(key, ends, SUBSEP)
        if (reach[ends[2], ends[1]]) {
          printf "%s: a cycle between the top-level folders %s and %s\n", edge[key], ends[1], ends[2]
          ++problems
        }
      }
      if (problems > 0) {
        printf "%d problem(s) with the layers (their order, lowest first, is in scripts/check_layers.sh)\n", problems
        exit 1
      }
    }'
