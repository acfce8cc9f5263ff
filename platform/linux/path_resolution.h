#pragma once
// Where a path leads for a writer that must not be led elsewhere halfway:
// the path is followed one name at a time from its start, every symbolic
// link on the way included, and the answer is an open directory and a name
// in it, for every later step to use without looking the path up again.
//
// Once a link has been followed, each later name is trusted only when it is
// looked up in a folder that no other user can change: one owned by us or
// root that neither others nor a group other than our own may write, or one
// with the sticky bit where the entry itself is ours or root's. Anywhere else
// another user could swap the name for a link to a file of their choosing
// between one step and the next. A path without links is taken as it stands:
// it is the user's own choice of folder.
//
// Linux only: the folders on the way are held open with O_PATH, which needs
// no right to read them.

#include <string>

#include "platform/linux/posix_file.h"

namespace windrake::posix {

struct ResolvedPath {
    FileDescriptor directory;       // the final directory, open for reading
    std::string name;               // the last name there; not a link, may not exist
    bool lastNameWasLink = false;   // the path's own last name is a link
    std::string changeableByOthers; // empty, or a folder on the way others can change
};

// 0, or the errno of the step that failed (ELOOP for too many links).
// With `changeableByOthers` set, the rest is not filled in.
int ResolvePath(const std::string& path, ResolvedPath& resolved);

}  // namespace windrake::posix
