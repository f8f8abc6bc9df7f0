#!/usr/bin/env bash
# Qt belongs to the windowed layers, the command lines and the widget tests:
# the computational core must not include a Qt header.
set -euo pipefail
cd "$(dirname "$0")/.."
hits=$(grep -rln --include='*.h' --include='*.cpp' '#include <Q' \
         engine chart analysis reports document atlas display tools tilvara 2>/dev/null |
       grep -v -e '/ui/' -e '/cli/' || true)
if [ -n "$hits" ]; then
  echo "Qt headers included outside ui/ folders:"
  echo "$hits"
  exit 1
fi
