#!/bin/sh
# Regenerates the program's pictures. Needs ImageMagick and fonts-liberation;
# the PNG files are kept in the repository, the build does not run this.
set -eu
cd "$(dirname "$0")"

font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
bold=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
ground='#DCDCDC'
navy='#14287A'
red='#C81E1E'

# Logo, 175 x 57: the maker's domain over its slogan, a light flare at the upper right.
convert -size 175x57 "xc:$ground" \
    \( -size 90x90 radial-gradient:'rgba(255,255,255,1)-rgba(255,255,255,0)' \) \
    -geometry +118-40 -composite \
    -stroke white -strokewidth 1 -draw 'line 163,0 163,16' -draw 'line 151,8 175,8' \
    -stroke none -fill "$navy" -font "$bold" -pointsize 19 -annotate +6+29 'www.quendrik.de' \
    -fill "$red" -font "$font" -pointsize 11 -annotate +7+46 'Ihr Partner für klare Werte' \
    -strip -depth 8 PNG24:logo.png

# Word mark, 82 x 32.
convert -size 82x32 "xc:$ground" \
    -fill "$navy" -font "$bold" -pointsize 16 -gravity center -annotate +0+0 'Pegelwart' \
    -strip -depth 8 PNG24:wordmark.png

# Cocktail glass with an olive on a pick, drawn pixel by pixel in colours of
# the classic 16-colour palette; the larger icons are the same pixels enlarged.
cocktail_xpm() {
    cat <<'XPM'
/* XPM */
static char *cocktail[] = {
"16 16 8 1",
". c None",
"k c #000000",
"g c #808080",
"c c #00FFFF",
"G c #008000",
"r c #FF0000",
"y c #808000",
"w c #FFFFFF",
"............y...",
"...........y....",
".kkkkkkkkkykkkk.",
"..kwcccccyccck..",
"...kccGGyccck...",
"....kGGrGcck....",
".....kGGcck.....",
"......kcck......",
".......kk.......",
".......kg.......",
".......kg.......",
".......kg.......",
".......kg.......",
".....kkkkkk.....",
"...kkkkkkkkkk...",
"................"};
XPM
}
for size in 16 32 48; do
    name=cocktail-$size.png
    [ "$size" = 16 ] && name=cocktail.png
    cocktail_xpm | convert xpm:- -filter point -resize "${size}x${size}" -strip -depth 8 PNG32:"$name"
done
