# What every package script does to what it makes, so that the same commit
# gives the same bytes wherever and whenever it is packed. Sourced by
# scripts/package-*; run from the project's folder.
#
#   release_begin               what every package script does first:
#                               exports SOURCE_DATE_EPOCH, the commit's time
#                               unless it is set already, and sets the umask
#                               022, since packages keep their files' modes
#   release_zip ARCHIVE FOLDER  zips the files of FOLDER: members sorted, each
#                               dated SOURCE_DATE_EPOCH (in UTC), read-write
#                               for the owner and readable by all, no
#                               directory entries and no extra fields
#   release_checksums FILE...   records each file's SHA-256 in SHA256SUMS
#                               beside it, in `sha256sum -c` form, keeping the
#                               lines of the other files still there

release_begin() {
    umask 022
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || {
            echo "not a git checkout: set SOURCE_DATE_EPOCH to the release's time" >&2
            return 1
        }
    fi
    export SOURCE_DATE_EPOCH
}

release_zip() {
    local archive folder=$2 copy
    archive=$(realpath -m "$1")
    copy=$(mktemp -d "${TMPDIR:-/tmp}/windrake-zip.XXXXXX") || return 1
    # A copy: the build's own files keep their times, which its tools go by.
    cp -R "$folder/." "$copy" &&
        find "$copy" -type f -exec chmod 0644 {} + &&
        find "$copy" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} + &&
        rm -f "$archive" &&
        (cd "$copy" && find . -type f | sed 's|^\./||' | LC_ALL=C sort |
             TZ=UTC zip -q -X -D -@ "$archive")
    local status=$?
    rm -rf "$copy"
    return $status
}

release_checksums() {
    local file folder name sum listed
    for file in "$@"; do
        folder=$(dirname "$file")
        name=$(basename "$file")
        {
            if [ -f "$folder/SHA256SUMS" ]; then
                while read -r sum listed; do
                    if [ "$listed" != "$name" ] && [ -f "$folder/$listed" ]; then
                        echo "$sum  $listed"
                    fi
                done <"$folder/SHA256SUMS"
            fi
            (cd "$folder" && sha256sum "$name")
        } | LC_ALL=C sort -k 2 >"$folder/SHA256SUMS.new"
        mv "$folder/SHA256SUMS.new" "$folder/SHA256SUMS"
    done
}
