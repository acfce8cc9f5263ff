# Where the window's main list (lbMain) lies on the screen, for the scripts
# that look at it or click it: its place in the design table as the build
# writes it for scripts (generated/form_design.sh of a build folder, named by
# WINDRAKE_FORM_DESIGN), rows of its item height behind its frame.
# Both functions take the client area's origin on the screen
# (xsession_client_origin). Sourced.
#
#   main_list_probe X Y      prints WxH+X+Y of a rectangle inside the frame,
#                            left of where the vertical scroll bar appears
#                            once the list is filled: one colour while the
#                            list is empty
#   main_list_row X Y ROW [SCALE]
#                            prints "X Y" of a point in row ROW (from 0), the
#                            design's pixels times a whole screen SCALE
#                            (default 1)

source "${WINDRAKE_FORM_DESIGN:?names generated/form_design.sh of a build folder}"

main_list_probe() {
    local left=${form_lbMain[0]} top=${form_lbMain[1]} width=${form_lbMain[2]} height=${form_lbMain[3]}
    # 4 pixels in from the frame's outer edge; the scroll bar is at most 29
    # wide and the bottom row may be cut.
    echo "$((width - 33))x$((height - 13))+$(($1 + left + 4))+$(($2 + top + 4))"
}

main_list_row() {
    local scale=${4:-1} left=${form_lbMain[0]} top=${form_lbMain[1]}
    local row_height=$form_lbMain_item_height frame=$form_lbMain_frame
    echo "$(($1 + (left + 32) * scale)) $(($2 + (top + frame + $3 * row_height + row_height / 2) * scale))"
}
