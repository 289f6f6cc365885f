#!/bin/sh
# Redraws the committed pictures: the 32 x 32 icon and the About box's normal
# and pressed pictures (380 x 80). Needs ImageMagick and the DejaVu fonts; the
# build itself uses the committed PNGs and needs neither.
set -eu
cd "$(dirname "$0")"

font=DejaVu-Serif-Bold
grey='rgb(192,192,192)'

# A blue tile with a gold vane-like triangle and a "P".
convert -size 32x32 xc:none \
    -fill 'rgb(24,40,96)' -draw 'roundrectangle 0,0 31,31 6,6' \
    -fill 'rgb(222,178,60)' -draw 'polygon 5,26 16,4 27,26' \
    -fill 'rgb(24,40,96)' -draw 'polygon 10,23 16,11 22,23' \
    -fill white -font DejaVu-Sans-Bold -pointsize 13 -gravity center -annotate +0+4 'P' \
    -depth 8 -define png:color-type=6 polyvane.png

# picture offset: the pressed one is drawn 2 pixels down and right.
picture() {
    convert -size 380x80 "xc:$grey" \
        -font "$font" -pointsize 44 -gravity northwest \
        -fill 'rgb(96,64,16)' -annotate "+$(($1 + 62))+$(($1 + 6))" 'POLYVANE' \
        -fill 'rgb(230,186,72)' -stroke 'rgb(150,104,24)' -strokewidth 1 \
        -annotate "+$(($1 + 60))+$(($1 + 4))" 'POLYVANE' \
        -stroke none -font DejaVu-Sans -pointsize 14 -fill 'rgb(72,56,24)' \
        -annotate "+$(($1 + 104))+$(($1 + 58))" 'an editor for Unreal models' \
        -fill none -stroke 'rgb(150,104,24)' -strokewidth 2 \
        -draw "rectangle $(($1 + 6)),$(($1 + 6)) $(($1 + 372)),$(($1 + 72))" \
        -depth 8 -type TrueColor "$2"
}
picture 0 upushu.png
picture 2 upushd.png
