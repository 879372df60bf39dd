#!/usr/bin/env bash
# Regenerates assets/logo.png (178x242, transparent background): a rising sun
# with soft rays behind a small schoolhouse that has a chalkboard with "1+2"
# on its front, standing on a green hill.
# Run from the repository root. Needs only ImageMagick; output is byte-stable.
set -euo pipefail

ink='#5A3A28'   # outline colour
chalk='stroke-linecap round stroke-linejoin round'

convert -size 178x242 xc:none \
  -fill '#FFEFC2' -stroke none -draw "circle 89,100 89,50" \
  -fill none -stroke '#FFB02E' -strokewidth 9 \
  -draw "stroke-linecap round line 33,100 13,100 line 41,72 23,62 line 61,52 51,34 line 89,44 89,24" \
  -draw "stroke-linecap round line 117,52 127,34 line 137,72 155,62 line 145,100 165,100" \
  -fill '#FFC93C' -stroke '#F59A23' -strokewidth 3 -draw "circle 89,100 89,58" \
  -fill '#8CC152' -stroke '#5E9A35' -strokewidth 3 -draw "ellipse 89,224 80,15 0,360" \
  -stroke "$ink" -strokewidth 3 \
  -fill '#FFF6E6' -draw "stroke-linejoin round rectangle 44,126 134,220" \
  -fill '#E2533F' -draw "stroke-linejoin round polygon 32,132 89,82 146,132" \
  -fill '#FFE08A' -draw "circle 89,115 89,107" \
  -fill '#2F6B4F' -draw "stroke-linejoin round rectangle 54,142 124,174" \
  -fill none -stroke white -strokewidth 3 \
  -draw "$chalk path 'M 65,152 L 71,147 L 71,168'" \
  -draw "$chalk line 81,158 97,158 line 89,150 89,166" \
  -draw "$chalk path 'M 104,152 C 105,145 117,145 117,153 C 117,159 109,162 104,168 L 118,168'" \
  -stroke "$ink" -strokewidth 3 -fill '#C8703A' -draw "roundrectangle 78,182 100,220 6,6" \
  -fill "$ink" -stroke none -draw "circle 95,202 95,200" \
  -depth 8 -strip -define png:exclude-chunks=date,time \
  assets/logo.png
