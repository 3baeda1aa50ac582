// A temporary HOME with plugin.ini, a temporary folder for the runs and a stand-in program
// (a shell script named like the program) for the plug-in's hand-over tests.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FilterHost.h"
#include "PluginState.h"

namespace plugin_test {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), mode);
}

inline int CountEntries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return -1;
    int count = 0;
    while (dirent* entry = readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") ++count;
    closedir(dir);
    return count;
}

inline int OpenDescriptors() { return CountEntries("/proc/self/fd"); }

class CPluginRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quietra-plugin-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        m_home = m_root + "/home";
        m_tmp = m_root + "/tmp";
        m_bin = m_root + "/bin";
        m_keep = m_root + "/keep";
        for (const std::string& folder : {m_home, m_home + "/Quietra", m_tmp, m_bin, m_keep})
            ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        setenv("HOME", m_home.c_str(), 1);
        setenv("TMPDIR", m_tmp.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        setenv("KEEP", m_keep.c_str(), 1);
        // As the program writes it: [General], forward slashes, no trailing slash.
        WriteFile(m_home + "/Quietra/plugin.ini", "[General]\nApplicationPath=" + m_bin + "\nMaxImages=3\n");
        m_descriptors = OpenDescriptors();
    }
    void TearDown() override {
        quietra_plugin::SetProgramTimeLimit(int64_t(12) * 3600 * 1000);
        // Nothing of the run stays: no file, no descriptor, no child.
        EXPECT_EQ(CountEntries(m_tmp), 0);
        EXPECT_EQ(OpenDescriptors(), m_descriptors);
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
        const std::string command = "rm -rf '" + m_root + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    // The stand-in program: a shell script body; $1 is the list, $d its folder.
    void Program(const std::string& body) {
        WriteFile(m_bin + "/Quietra", "#!/bin/sh\nd=$(dirname \"$1\")\n" + body + "\n", 0755);
    }

    std::string m_root, m_home, m_tmp, m_bin, m_keep;
    int m_descriptors = 0;
};

inline int16_t RunFilter(quietra_host::CFilterHost& host) { return host.RunFilter(&PluginMain); }

}  // namespace plugin_test
