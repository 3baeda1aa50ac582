/*
 * Deletes and copies folder trees on std::filesystem paths. Every type check uses symlink_status,
 * so no link is followed, and errors come back through an error_code rather than as exceptions.
 * RemoveTree and CopyTree walk a folder twice, subfolders in the first pass and all other entries
 * in the second. The exported functions only convert QString paths with QFile::encodeName.
 */
#include "mainwindow/project/ProjectFolders.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Project {
namespace {

fs::path PathOf(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

bool IsLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

bool IsRealDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(p, ec));
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool RemoveTree(const fs::path& folder) {
    if (!Exists(folder)) return true;
    std::error_code ec;
    // A file or a link, even a link to a folder, is deleted as itself.
    if (!IsRealDir(folder)) return fs::remove(folder, ec) && !ec;
    // Folders first, then the rest, as the listing gives them.
    for (int pass = 0; pass < 2; ++pass) {
        fs::directory_iterator it(folder, ec), end;
        if (ec) return false;
        for (; it != end; it.increment(ec)) {
            if (ec) return false;
            const fs::path entry = it->path();
            const bool dir = IsRealDir(entry);
            if ((pass == 0) != dir) continue;
            // A subfolder is emptied recursively before it is removed, and the first failure
            // returns at once.
            if (dir ? !RemoveTree(entry) : !(fs::remove(entry, ec) && !ec)) return false;
        }
    }
    return fs::remove(folder, ec) && !ec;
}

bool CopyTree(const fs::path& source, const fs::path& destination, bool overwrite) {
    std::error_code ec;
    // A source that is a link to a folder counts as missing.
    if (!IsRealDir(source)) return false;
    bool ok = true;
    fs::create_directories(destination, ec);
    if (ec) return false;
    for (int pass = 0; pass < 2; ++pass) {  // folders before files
        fs::directory_iterator it(source, ec), end;
        if (ec) return false;
        for (; it != end; it.increment(ec)) {
            if (ec) return false;
            const fs::path entry = it->path();
            if (IsLink(entry)) continue;
            const bool dir = IsRealDir(entry);
            if ((pass == 0) != dir) continue;
            const fs::path target = destination / entry.filename();
            if (dir) {
                // A failed subtree marks the result as failed, but the copying goes on.
                if (!CopyTree(entry, target, overwrite)) ok = false;
                continue;
            }
            if (Exists(target)) {
                // Never write through a link or over a folder that stands where the file goes.
                if (!overwrite || IsRealDir(target) || !fs::remove(target, ec) || ec) {
                    ok = false;
                    continue;
                }
            }
            if (!fs::copy_file(entry, target, fs::copy_options::none, ec) || ec) ok = false;
        }
    }
    return ok;
}

}  // namespace

bool RemoveDir(const QString& folder) { return RemoveTree(PathOf(folder)); }

bool RemoveAllFilesInDir(const QString& folder) {
    const fs::path dir = PathOf(folder);
    // A missing folder, or a link to one, leaves nothing to delete.
    if (!IsRealDir(dir)) return true;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    if (ec) return false;
    for (; it != end; it.increment(ec)) {
        if (ec) return false;
        // Entries are tested without following links, so a link to a folder is removed as a link.
        if (IsRealDir(it->path())) continue;
        if (!fs::remove(it->path(), ec) || ec) return false;
    }
    return true;
}

bool CopyDir(const QString& source, const QString& destination, bool overwrite) {
    return CopyTree(PathOf(source), PathOf(destination), overwrite);
}

}  // namespace Project
