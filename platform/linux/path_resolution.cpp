#include "platform/linux/path_resolution.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

namespace windrake::posix {

namespace {

struct Name {
    std::string text;
    bool pathsLast = false;  // the last name of the path as given
};

void PushNamesInFront(std::deque<Name>& names, const std::string& path) {
    std::vector<Name> parts;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (!part.empty() && part != ".") parts.push_back({std::move(part), false});
        start = slash + 1;
    }
    names.insert(names.begin(), parts.begin(), parts.end());
}

bool OursOrRoots(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// Whether another user could rename or replace `entry` in `folder`.
bool OthersCanChange(const struct stat& folder, const struct stat* entry) {
    if (!OursOrRoots(folder.st_uid)) return true;
    const bool writable = (folder.st_mode & S_IWOTH) != 0 ||
                          ((folder.st_mode & S_IWGRP) != 0 && folder.st_gid != ::getegid());
    if (!writable) return false;
    // The sticky bit keeps others from renaming what is not theirs; a name
    // not there yet becomes ours when it is made.
    return (folder.st_mode & S_ISVTX) == 0 || (entry != nullptr && !OursOrRoots(entry->st_uid));
}

// Appended piece by piece: GCC 12 sees a false overlap (-Wrestrict) in
// std::string's operator+ here.
std::string Child(const std::string& folder, const std::string& name) {
    std::string child = folder;
    if (child != "/") child.append("/");
    child.append(name);
    return child;
}

}  // namespace

int ResolvePath(const std::string& path, ResolvedPath& resolved) {
    std::deque<Name> names;
    PushNamesInFront(names, path);
    if (names.empty()) return EISDIR;
    names.back().pathsLast = true;

    const bool absolute = !path.empty() && path.front() == '/';
    std::string where = absolute ? "/" : ".";
    FileDescriptor folder(::open(where.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid()) return errno;
    bool followedLink = false;
    int hops = 0;

    while (!names.empty()) {
        const Name name = names.front();
        names.pop_front();
        const bool last = names.empty();
        if (name.text == "..") {
            if (last) return EISDIR;
            FileDescriptor parent(
                ::openat(folder.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!parent.Valid()) return errno;
            folder = std::move(parent);
            where = DirectoryOf(where);
            continue;
        }

        struct stat folderInfo {};
        if (::fstat(folder.Get(), &folderInfo) != 0) return errno;
        struct stat info {};
        const bool exists =
            ::fstatat(folder.Get(), name.text.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        // Only the last name may be missing (a file not made yet). A folder
        // missing on the way leads nowhere, before any question of who could
        // change the folder it is missing from.
        if (!exists && (errno != ENOENT || !last)) return errno;
        if (followedLink && OthersCanChange(folderInfo, exists ? &info : nullptr)) {
            resolved.changeableByOthers = where;
            return 0;
        }

        if (exists && S_ISLNK(info.st_mode)) {
            if (++hops > kMaxLinkHops) return ELOOP;
            std::vector<char> link(PATH_MAX + 1);
            const ssize_t length =
                ::readlinkat(folder.Get(), name.text.c_str(), link.data(), link.size());
            if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
                return length < 0 ? errno : ENAMETOOLONG;
            }
            const std::string target(link.data(), static_cast<std::size_t>(length));
            if (name.pathsLast) resolved.lastNameWasLink = true;
            const std::size_t before = names.size();
            PushNamesInFront(names, target);
            if (names.size() == before) return EISDIR;  // a link to "/" or "."
            followedLink = true;
            if (target.front() == '/') {
                FileDescriptor root(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!root.Valid()) return errno;
                folder = std::move(root);
                where.assign(1, '/');
            }
            continue;
        }

        if (last) {
            FileDescriptor readable(
                ::openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!readable.Valid()) return errno;
            resolved.directory = std::move(readable);
            resolved.name = name.text;
            return 0;
        }
        if (!S_ISDIR(info.st_mode)) return ENOTDIR;
        FileDescriptor next(::openat(folder.Get(), name.text.c_str(),
                                     O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.Valid()) return errno;
        folder = std::move(next);
        where = Child(where, name.text);
    }
    return EISDIR;
}

}  // namespace windrake::posix
