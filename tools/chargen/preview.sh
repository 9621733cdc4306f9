#!/usr/bin/env bash
# Regenerates the character sheets and renders contact sheets of them for looking at:
#   tools/chargen/preview.sh <qm_genart> <out folder>
# The contact sheets land in <out folder>/contact/*.tga.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
genart="$1"; out="$2"
python3 -B "$here/chargen.py"
"$genart" "$root/content/art" "$out/game" --preview "$out/previews"
python3 -B "$here/chargen.py" --contact "$out/previews"
"$genart" "$out/previews" "$out/contact-game" --preview "$out/contact"
