# The languages as the translators' files give them, for scripts that show
# the window in each: language_tags lists every tag in the drop-down's order
# (en first), language_index TAG its item index. Sourced.

language_po_dir=${language_po_dir:-$(dirname "${BASH_SOURCE[0]}")/../languages/po}

language_index() {
    if [ "$1" = en ]; then
        echo 0
        return
    fi
    local index
    index=$(sed -n 's/^"X-Windrake-Index: \([0-9]*\)\\n"$/\1/p' "$language_po_dir/$1.po")
    [ -n "$index" ] || { echo "languages: $1.po has no X-Windrake-Index" >&2; return 1; }
    echo "$index"
}

language_tags() {
    local file tag
    {
        echo "0 en"
        for file in "$language_po_dir"/*.po; do
            tag=$(basename "$file" .po)
            echo "$(language_index "$tag") $tag"
        done
    } | sort -n | cut -d' ' -f2
}
