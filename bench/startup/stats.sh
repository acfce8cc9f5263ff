# `stats FILE COLUMN`: the median, minimum and maximum of one column of
# numbers in FILE, printed as "MEDIAN MIN MAX" with one decimal. Sourced by
# the start-up benchmarks.

stats() {
    sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {
        m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2
        printf "%.1f %.1f %.1f\n", m, v[1], v[NR]}'
}
