#!/bin/sh
# Regenerates the desktop icons: the program's cocktail glass (the window icon
# of ui/images, redrawn as vectors in the same 16-colour palette) and the same
# glass on a sheet for .pgw documents, as SVG and as PNG in every size the
# menus ask for. Needs rsvg-convert (librsvg2-bin); the files are kept in the
# repository, the build does not run this.
set -eu
cd "$(dirname "$0")"

# The program's icon is installed under the application id (cmake/Packaging.cmake).
app=pegelwart
document=application-x-pgwfile
sizes="16 22 24 32 48 64 128 256"

# The glass on a 256 x 256 canvas, drawn once for both icons: a pick with an
# olive, the bowl with its drink and a highlight, the stem and the foot.
glass() {
    cat <<'SVG'
  <path d="M 128 150 L 128 218" stroke="#000000" stroke-width="18"/>
  <path d="M 133 154 L 133 214" stroke="#808080" stroke-width="6"/>
  <path d="M 100 214 L 156 214 L 200 240 L 56 240 Z" fill="#000000" stroke="#000000" stroke-width="6" stroke-linejoin="round"/>
  <path d="M 22 36 L 234 36 L 128 152 Z" fill="#00FFFF" stroke="#000000" stroke-width="12" stroke-linejoin="round"/>
  <path d="M 46 50 L 104 112" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>
  <circle cx="140" cy="100" r="28" fill="#008000" stroke="#000000" stroke-width="4"/>
  <circle cx="150" cy="94" r="10" fill="#FF0000"/>
  <path d="M 140 100 L 206 4" stroke="#808000" stroke-width="9" stroke-linecap="round"/>
SVG
}

svg() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n'
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
    cat
    printf '</svg>\n'
}

mkdir -p hicolor/scalable/apps hicolor/scalable/mimetypes
glass | svg > "hicolor/scalable/apps/$app.svg"

# A sheet with a folded corner, the glass smaller on it.
{
    cat <<'SVG'
  <path d="M 40 8 L 170 8 L 216 54 L 216 248 L 40 248 Z" fill="#FFFFFF" stroke="#000000" stroke-width="8" stroke-linejoin="round"/>
  <path d="M 170 8 L 170 54 L 216 54" fill="#C0C0C0" stroke="#000000" stroke-width="8" stroke-linejoin="round"/>
  <g transform="translate(64 86) scale(0.5)">
SVG
    glass
    printf '  </g>\n'
} | svg > "hicolor/scalable/mimetypes/$document.svg"

for size in $sizes; do
    folder=hicolor/${size}x$size
    mkdir -p "$folder/apps" "$folder/mimetypes"
    rsvg-convert -w "$size" -h "$size" -o "$folder/apps/$app.png" "hicolor/scalable/apps/$app.svg"
    rsvg-convert -w "$size" -h "$size" -o "$folder/mimetypes/$document.png" "hicolor/scalable/mimetypes/$document.svg"
done
