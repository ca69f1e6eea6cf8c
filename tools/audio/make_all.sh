#!/bin/sh
# Makes every sound of the game again: the effects (sox), the music (our scores, fluidsynth,
# sox), then measures them all. The files land in content/Audio, to be committed.
# Needs: sox libsox-fmt-all vorbis-tools fluidsynth fluid-soundfont-gm (see README.md).
set -eu
here=$(dirname "$0")
for tool in sox oggenc fluidsynth; do
  command -v "$tool" >/dev/null || { echo "make_all.sh: $tool is missing; see $here/README.md" >&2; exit 2; }
done
cd "$here"
python3 effects.py
python3 music.py
python3 check.py
