// The hand-over to the program: the private run folder, the image list, plugin.ini and the
// program's start and wait.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quietra_plugin {

// Replaces every character outside letters, digits and "+-()_" by "_".
std::string SanitizeFileName(const std::string& name);

// The value of ApplicationPath in [General] of plugin.ini text (LF or CR LF, quoting undone).
std::optional<std::string> ParsePluginIni(const std::string& text);

// The list the program reads: XML, UTF-8, every text escaped.
std::string MakeImageList(const std::string& folder, const std::string& inputName, const std::string& resultName,
                          int pluginKind);

}  // namespace quietra_plugin
