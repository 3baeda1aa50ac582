// The start selector: a private folder per run, the exchange image, Data.lif, the program
// started without a shell and waited for, the result read back, and the run's files removed.
#include "HandOver.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "PluginState.h"

extern char** environ;

namespace quietra_plugin {

namespace {

constexpr const char* kProductName = "Quietra";
constexpr const char* kProgramFile = "Quietra";
constexpr const char* kListName = "Data.lif";
constexpr size_t kMaxIniBytes = 64 * 1024;
int64_t g_timeLimitMs = int64_t(12) * 3600 * 1000;

// strchr also finds the string's terminating zero, so c != 0 is what keeps a NUL byte from
// counting as allowed.
bool IsAllowedFileNameChar(char c) {
    return std::strchr("aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_", c) && c != 0;
}

// Only spaces and tabs are stripped; a line of only those yields an empty string.
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Encodes at most three UTF-8 bytes; Unquote passes at most four hex digits, so code stays below
// 0x10000. Example: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Undoes the settings file's quoting: surrounding double quotes and backslash escapes.
std::string Unquote(const std::string& value) {
    std::string text = value;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text is kept as a literal character.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        switch (next) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        // Reads up to four hex digits one at a time, so "\x41" becomes 'A' and "\x00e9" becomes é.
        case 'x': {
            size_t digits = 0;
            unsigned code = 0;
            while (digits < 4 && i + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
                code = code * 16 + unsigned(std::stoi(std::string(1, text[++i]), nullptr, 16));
                ++digits;
            }
            AppendUtf8(out, code);
            break;
        }
        default: out += next; break;
        }
    }
    return out;
}

// Escaping these five characters keeps a value from closing its element or opening markup in the
// list file.
std::string XmlEscape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// Path buffers are kPathBytes long including the terminator; a path that doesn't fit leaves the
// target unchanged.
bool CopyPath(char* target, const std::string& path) {
    if (path.size() >= kPathBytes) return false;
    std::memcpy(target, path.c_str(), path.size() + 1);
    return true;
}

// Loops over partial writes and retries after EINTR; a write of zero bytes counts as failure.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A folder of our own, readable only by the user: $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp.
bool MakeRunFolder(std::string* folder) {
    std::string base;
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(name);
        struct stat info {};
        if (value && value[0] == '/' && stat(value, &info) == 0 && S_ISDIR(info.st_mode)) {
            base = value;
            break;
        }
    }
    if (base.empty()) base = "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string pattern = base + "/quietrafilter-XXXXXX";
    if (pattern.size() + 64 >= kPathBytes) return false;
    if (!mkdtemp(pattern.data())) return false;
    *folder = pattern;
    return true;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// The settings file must be a regular, non-empty file of at most 64 KiB. O_NONBLOCK keeps the open
// from hanging on a FIFO, and a short read parses what arrived.
std::optional<std::string> ReadApplicationPath() {
    const std::string home = HomeFolder();
    if (home.empty()) return std::nullopt;
    const std::string path = home + "/Quietra/plugin.ini";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string text;
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && size_t(info.st_size) <= kMaxIniBytes;
    if (ok) {
        text.resize(size_t(info.st_size));
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += size_t(n);
        }
        text.resize(done);
    }
    close(fd);
    if (!ok) return std::nullopt;
    return ParsePluginIni(text);
}

// Stops the program: SIGTERM, up to three seconds in 100 ms steps, then SIGKILL; always reaped.
void StopProgram(pid_t pid) {
    // Up to 30 polls of 100 ms give the program three seconds to end after SIGTERM.
    kill(pid, SIGTERM);
    for (int i = 0; i < 30; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return;
        const timespec step{0, 100 * 1000 * 1000};
        nanosleep(&step, nullptr);
    }
    kill(pid, SIGKILL);
    int status = 0;
    // A blocking wait reaps the killed program, retrying when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The program is the configured folder plus "/" plus kProgramFile, started with the list path as
// its only argument. Every 100 ms it polls for exit, the host's abort callback and the time limit.
// Only an exit status of 0 counts as success; a cancel or a timeout stops the program first.
int16_t StartProgramAndWait(const FilterRecord& record, const std::string& listPath) {
    const std::optional<std::string> folder = ReadApplicationPath();
    if (!folder || folder->empty() || folder->front() != '/') return kFilterCannotRun;
    std::string program = *folder;
    while (program.size() > 1 && program.back() == '/') program.pop_back();
    program += std::string("/") + kProgramFile;
    if (program.size() >= kPathBytes) return kFilterParamError;

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return kFilterCannotRun;
    // Only standard input, output and error pass to the program.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // posix_spawn takes non-const pointers, so the list path's buffer is passed through a cast.
    char* argv[] = {program.data(), const_cast<char*>(listPath.c_str()), nullptr};
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return kFilterCannotRun;

    const auto begin = std::chrono::steady_clock::now();
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : kFilterCannotRun;
        // waitpid returns 0 while the program still runs; an error other than EINTR means the
        // child can no longer be watched.
        if (done < 0 && errno != EINTR) return kFilterCannotRun;
        if (record.abortProc && record.abortProc()) {
            StopProgram(pid);
            return kFilterUserCanceled;
        }
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
        if (waited >= g_timeLimitMs) {
            StopProgram(pid);
            return kFilterCannotRun;
        }
        const timespec step{0, 100 * 1000 * 1000};
        nanosleep(&step, nullptr);
    }
}

int OpenExclusive(const char* path) {
    // O_EXCL refuses an existing file and O_NOFOLLOW a symlink, so only a file created here, mode
    // 0600, is written.
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Setting the descriptor to -1 after closing keeps CRunFiles from closing it a second time.
int16_t CloseFile(int32_t* fd) {
    if (*fd < 0) return 0;
    const int result = close(*fd);
    *fd = -1;
    return result == 0 ? int16_t(0) : int16_t(kFilterParamError);
}

int16_t WriteImageListFile(CPluginData& data, const std::string& folder, const std::string& inputName,
                           const std::string& resultName) {
    const std::string listPath = folder + "/" + kListName;
    // The list path is stored before the file is created, so CRunFiles removes it even when
    // writing fails.
    if (!CopyPath(data.m_szListPath, listPath)) return kFilterParamError;
    // Bytes below 0x20 are rejected in the folder and both names, because the list is XML.
    for (const std::string* text : {&folder, &inputName, &resultName})
        for (const char c : *text)
            if (static_cast<unsigned char>(c) < 0x20) return kFilterParamError;  // not allowed in XML
    const int fd = OpenExclusive(data.m_szListPath);
    if (fd < 0) return kFilterParamError;
    const bool written = WriteAll(fd, MakeImageList(folder, inputName, resultName, data.m_iPluginKind));
    const bool closed = close(fd) == 0;
    return written && closed ? int16_t(0) : int16_t(kFilterParamError);
}

// Removes exactly the run's files and its folder, whatever happened.
class CRunFiles {
public:
    explicit CRunFiles(CPluginData& data) : m_data(data) {}
    ~CRunFiles() {
        // Both descriptors are closed before their files are unlinked.
        if (m_data.m_iInputFile >= 0) close(m_data.m_iInputFile);
        if (m_data.m_iResultFile >= 0) close(m_data.m_iResultFile);
        m_data.m_iInputFile = m_data.m_iResultFile = -1;
        // An empty run folder means MakeRunFolder or CopyPath failed, so there is nothing to
        // remove.
        if (!m_data.m_szRunFolder[0]) return;
        for (const char* path : {m_data.m_szInputPath, m_data.m_szResultPath, m_data.m_szListPath})
            if (path[0]) unlink(path);
        rmdir(m_data.m_szRunFolder);
        m_data.m_szRunFolder[0] = 0;
    }

private:
    CPluginData& m_data;
};

}  // namespace

// Each character outside letters, digits and "+-()_" becomes '_', so "a b.c" becomes "a_b_c".
std::string SanitizeFileName(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (!IsAllowedFileNameChar(c)) c = '_';
    return out;
}

// Returns the first ApplicationPath value under a [General] section, with both names matched
// exactly after trimming. CRLF line ends and ';' or '#' comment lines are accepted. Example: a
// line under [General] of `ApplicationPath = "/opt/q"` yields /opt/q. Keys in other sections are
// ignored.
std::optional<std::string> ParsePluginIni(const std::string& text) {
    std::string section;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            section = Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
            continue;
        }
        const size_t equals = trimmed.find('=');
        if (equals == std::string::npos || section != "General") continue;
        if (Trim(std::string_view(trimmed).substr(0, equals)) != "ApplicationPath") continue;
        return Unquote(Trim(std::string_view(trimmed).substr(equals + 1)));
    }
    return std::nullopt;
}

std::string MakeImageList(const std::string& folder, const std::string& inputName, const std::string& resultName,
                          int pluginKind) {
    // Plug-in kind 1 is written as FILTER, 0 as EXPORT and any other value as UNKNOWN.
    const char* kind = pluginKind == 1 ? "FILTER" : pluginKind == 0 ? "EXPORT" : "UNKNOWN";
    const auto element = [](const char* name, const std::string& value) {
        return std::string("<") + name + ">" + XmlEscape(value) + "</" + name + ">\r\n";
    };
    std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<General>\r\n";
    list += element("SourceApplication", "Photoshop");
    list += element("PluginType", kind);
    list += element("ImageCount", "1");
    // The run folder serves as both import and export path, so the program reads the input and
    // writes the result there.
    list += element("ImportPath", folder);
    list += element("SourcePath", "NA");
    list += "<ImageList>\r\n";
    list += element("Image0000", inputName);
    list += "</ImageList>\r\n";
    list += element("ExportPath", folder);
    list += element("ExportImage", resultName);
    list += "</General>\r\n";
    return list;
}

void SetProgramTimeLimit(int64_t milliseconds) { g_timeLimitMs = milliseconds; }

// Steps, in order: create the folder and names, write the input image, write the list, close the
// input, run the program, then read back the result. A failed step skips the later ones, and
// EndHostTransfer is always called at the end. The three paths are cleared before CRunFiles is
// built so that it never unlinks paths left from an earlier run.
void DoStart() {
    CPluginData* data = CurrentData();
    Require(data != nullptr);
    FilterRecord& record = *CurrentRecord();
    data->m_szInputPath[0] = data->m_szResultPath[0] = data->m_szListPath[0] = 0;
    CRunFiles files(*data);

    const char* extension = FileExtension(HostPixelKind(record));
    std::string folder;
    if (!extension || !MakeRunFolder(&folder) || !CopyPath(data->m_szRunFolder, folder)) {
        RecordHostError(kFilterParamError);
        RecordHostError(EndHostTransfer());
        return;
    }
    const std::string base = SanitizeFileName(kProductName);
    // The input is the sanitised product name plus the extension; the result adds "_Processed"
    // before the extension.
    const std::string inputName = base + "." + extension;
    const std::string resultName = base + "_Processed." + extension;
    bool ok = RecordHostError(CopyPath(data->m_szInputPath, folder + "/" + inputName) &&
                                      CopyPath(data->m_szResultPath, folder + "/" + resultName)
                                  ? 0
                                  : kFilterParamError);
    if (ok) {
        data->m_iInputFile = OpenExclusive(data->m_szInputPath);
        ok = RecordHostError(data->m_iInputFile >= 0 ? 0 : kFilterOpenError);
    }
    if (ok) {
        ok = RecordHostError(WriteInputImage());
        if (ok) ok = RecordHostError(WriteImageListFile(*data, folder, inputName, resultName));
        // The input file is closed even when writing failed; `&& ok` keeps an earlier failure.
        ok = RecordHostError(CloseFile(&data->m_iInputFile)) && ok;
    }
    if (ok) ok = RecordHostError(StartProgramAndWait(record, data->m_szListPath));
    if (ok) {
        // Ours alone: no symlink followed, only a plain file taken.
        data->m_iResultFile = open(data->m_szResultPath, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        struct stat info {};
        if (data->m_iResultFile < 0) {
            // The program ended without a result: the user cancelled there.
            RecordHostError(errno == ENOENT ? kFilterUserCanceled : kFilterReadError);
        } else if (fstat(data->m_iResultFile, &info) != 0 || !S_ISREG(info.st_mode)) {
            RecordHostError(kFilterReadError);
        } else {
            // Only a regular file opened without following a symlink reaches ReadResultImage.
            RecordHostError(ReadResultImage());
        }
        RecordHostError(CloseFile(&data->m_iResultFile));
    }
    RecordHostError(EndHostTransfer());
}

}  // namespace quietra_plugin
