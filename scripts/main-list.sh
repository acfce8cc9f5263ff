# Where the window's main list (lbMain) lies on the screen, for the scripts
# that look at it or click it: 8, 80, 153 x 153 in the client area, rows of
# 13 pixels behind a 2-pixel frame. Both functions take the client area's
# origin on the screen (xsession_client_origin). Sourced.
#
#   main_list_probe X Y      prints WxH+X+Y of a rectangle inside the frame,
#                            left of where the vertical scroll bar appears
#                            once the list is filled: one colour while the
#                            list is empty
#   main_list_row X Y ROW [SCALE]
#                            prints "X Y" of a point in row ROW (from 0), the
#                            design's pixels times a whole screen SCALE
#                            (default 1)

main_list_probe() {
    echo "120x140+$(($1 + 12))+$(($2 + 84))"
}

main_list_row() {
    local scale=${4:-1}
    echo "$(($1 + 40 * scale)) $(($2 + (80 + 2 + $3 * 13 + 6) * scale))"
}
