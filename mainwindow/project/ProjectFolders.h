// Folder routines of projects and undo points. None of them follows a symbolic link: a link
// inside a tree is removed as a link and never copied, so a link that points out of the tree
// (or back into it) can neither delete nor copy anything outside.
#pragma once

#include <QString>

namespace Project {

// Deletes a folder tree; true when the folder is gone (also when it did not exist). The first
// entry that cannot be deleted stops the walk and leaves the rest in place. A link given as
// the folder is removed itself.
bool RemoveDir(const QString& folder);

// Deletes every file (and link) directly inside the folder; subfolders stay. True when all went,
// and when the folder does not exist.
bool RemoveAllFilesInDir(const QString& folder);

// Copies the tree of source into destination (created with its parents). A target that exists
// is replaced when overwrite is set, else its copy fails. Links are skipped. False when the
// source is missing or any copy failed (the others are still made).
bool CopyDir(const QString& source, const QString& destination, bool overwrite);

}  // namespace Project
