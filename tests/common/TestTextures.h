// Shared test helper: the program's generated textures, drawn once per test run.
//
// Drawing every generated texture takes seconds (minutes under the sanitizers), and ctest runs
// every test in a process of its own. `quietra_test::FillSystemTextures()` is the tests' stand-in
// for `MP_FillSystemTextures()`: it fills the same empty slots with the same bytes, but the first
// process of a run draws them and stores them in the file named by QUIETRA_TEST_TEXTURE_CACHE;
// the others read that file. A lock file beside it makes the other processes wait while one
// draws. The test set-up of every ctest run removes the file first (tests/CMakeLists.txt), so a
// changed generator is always drawn anew. Without the variable (a test program started by hand)
// the textures are drawn in the process, as before.
//
// The file is only written from a run that drew every slot into an empty table, and it is read
// only when its slot list (slot, size, format, kind) equals the generator's, whole or not at all.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/textures/TextureGenerator.h"

namespace quietra_test {

namespace texture_cache {

struct SlotHeader {
    int32_t slot, width, height, bytesPerPixel, kind;
    int32_t group;  // index of the generator's group that fills the slot
    bool operator==(const SlotHeader&) const = default;
    size_t Bytes() const { return size_t(width) * size_t(height) * size_t(bytesPerPixel); }
};
inline constexpr char kMagic[8] = {'Q', 'T', 'X', 'C', 'A', 'C', 'H', '1'};

// The slots in the order MP_FillSystemTextures fills them, each once (the first group that
// lists a slot fills it there).
inline std::vector<SlotHeader> GeneratedSlots() {
    std::vector<SlotHeader> entries;
    std::vector<bool> seen(MP_TEXTURE_SLOTS, false);
    for (int32_t g = 0; g < MP_GetTextureGroupCount(); ++g) {
        const MP_TextureGroup* group = MP_GetTextureGroup(g);
        for (int32_t i = 0; i < group->count; ++i) {
            const MP_TextureSlotEntry& e = group->entries[i];
            if (e.slot < 0 || e.slot >= MP_TEXTURE_SLOTS || seen[size_t(e.slot)]) continue;
            seen[size_t(e.slot)] = true;
            entries.push_back({e.slot, e.width, e.height, e.bytesPerPixel, e.kind, g});
        }
    }
    return entries;
}

struct File {
    FILE* f = nullptr;
    File(const std::string& path, const char* mode) : f(std::fopen(path.c_str(), mode)) {}
    ~File() {
        if (f) std::fclose(f);
    }
};

// Asks the kernel for every page of a fresh block at once: one call instead of a page fault per
// 4 KiB page (which costs seconds for the whole set on a virtual machine).
inline void Prefault(void* block, size_t bytes) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

// Fills the empty slots from the file; false when the file is missing or does not describe
// exactly the generator's slots (then nothing is filled).
inline bool Load(const std::string& path, const std::vector<SlotHeader>& entries, int32_t group, int32_t* filled) {
    *filled = 0;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool sized = fstat(fd, &st) == 0 && st.st_size > 0;
    void* mapped = sized ? mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0)
                         : MAP_FAILED;
    close(fd);
    if (mapped == MAP_FAILED) return false;
    const auto* bytes = static_cast<const char*>(mapped);
    const size_t size = size_t(st.st_size);
    const size_t headerBytes = sizeof kMagic + sizeof(int32_t) + entries.size() * sizeof(SlotHeader);
    size_t total = headerBytes;
    for (const SlotHeader& s : entries) total += s.Bytes();
    int32_t count = 0;
    if (size >= headerBytes) std::memcpy(&count, bytes + sizeof kMagic, sizeof count);
    const bool ok = size == total && std::memcmp(bytes, kMagic, sizeof kMagic) == 0 &&
                    count == int32_t(entries.size()) &&
                    std::memcmp(bytes + sizeof kMagic + sizeof count, entries.data(),
                                entries.size() * sizeof(SlotHeader)) == 0;
    size_t at = headerBytes;
    for (size_t i = 0; ok && i < entries.size(); at += entries[i].Bytes(), ++i) {
        const SlotHeader& s = entries[i];
        // A slot that holds data is left alone.
        if ((group >= 0 && s.group != group) || MP_GetTextureData(s.slot)) continue;
        MP_UI_AllocTexture(s.slot, s.width, s.height, s.bytesPerPixel, s.kind);
        void* texels = MP_GetTextureData(s.slot);
        if (!texels) continue;  // no memory: the slot stays empty, as the generator leaves it
        Prefault(texels, s.Bytes());
        std::memcpy(texels, bytes + at, s.Bytes());
        ++*filled;
    }
    munmap(mapped, size);
    return ok;
}

// Writes the slots as they are now (temporary file, then rename).
inline void Store(const std::string& path, const std::vector<SlotHeader>& entries) {
    const std::string temp = path + ".tmp" + std::to_string(getpid());
    bool ok = false;
    {
        File out(temp, "wb");
        if (!out.f) return;
        const int32_t count = int32_t(entries.size());
        ok = std::fwrite(kMagic, 1, 8, out.f) == 8 && std::fwrite(&count, sizeof count, 1, out.f) == 1 &&
             std::fwrite(entries.data(), sizeof(SlotHeader), entries.size(), out.f) == entries.size();
        for (const SlotHeader& s : entries) {
            const void* texels = MP_GetTextureData(s.slot);
            ok = ok && texels && std::fwrite(texels, 1, s.Bytes(), out.f) == s.Bytes();
        }
        ok = ok && std::fflush(out.f) == 0;
    }
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) std::remove(temp.c_str());
}

// Fills the empty slots of one group (-1: of all groups) from the file, drawing and storing the
// whole set first where there is no usable file.
inline int32_t Fill(int32_t group) {
    const std::vector<SlotHeader> entries = GeneratedSlots();
    const char* path = std::getenv("QUIETRA_TEST_TEXTURE_CACHE");
    if (!path || !*path) {
        if (group < 0) return MP_FillSystemTextures();
        int32_t filled = 0;
        for (const SlotHeader& s : entries)
            if (s.group == group && !MP_GetTextureData(s.slot)) filled += MP_FillSystemTexture(s.slot);
        return filled;
    }
    std::lock_guard<std::recursive_mutex> engine(MP_EngineLock());
    // Readers share the lock; a process that finds no usable file draws under the exclusive one
    // (and first looks again: another may have drawn meanwhile).
    const int lockFd = open((std::string(path) + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int32_t filled = 0;
    bool loaded = false;
    for (const int mode : {LOCK_SH, LOCK_EX}) {
        if (lockFd >= 0) flock(lockFd, mode);
        loaded = Load(path, entries, group, &filled);
        if (loaded) break;
    }
    if (!loaded) {
        bool allEmpty = true;
        for (const SlotHeader& s : entries) allEmpty = allEmpty && !MP_GetTextureData(s.slot);
        filled = MP_FillSystemTextures();
        if (allEmpty && filled == int32_t(entries.size())) Store(path, entries);
    }
    if (lockFd >= 0) close(lockFd);
    return filled;
}

}  // namespace texture_cache

// Fills every empty generated slot, as MP_FillSystemTextures does; returns the number filled.
inline int32_t FillSystemTextures() { return texture_cache::Fill(-1); }

// Fills the empty slots of the generator's group `group` only.
inline int32_t FillSystemTextureGroup(int32_t group) { return texture_cache::Fill(group); }

// The generator's groups from the smallest set of textures to the largest: the order in which a
// test that does not know which textures an operator reads offers them.
inline std::vector<int32_t> TextureGroupsBySize() {
    std::vector<size_t> bytes(size_t(MP_GetTextureGroupCount()), 0);
    for (const texture_cache::SlotHeader& s : texture_cache::GeneratedSlots()) bytes[size_t(s.group)] += s.Bytes();
    std::vector<int32_t> order(bytes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int32_t(i);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return bytes[size_t(a)] < bytes[size_t(b)]; });
    return order;
}

}  // namespace quietra_test
