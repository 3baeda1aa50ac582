// Writes small add-on packages for tests, benchmarks and demos: a description file
// (STEM + ".vxaddon") and beside it an operator definition file, one preset and one texture file
// in the subfolders the description names. The identity value is the program's own.
#pragma once

#include <QString>
#include <cstdint>

#include "mainwindow/assets/AddonStore.h"

namespace Assets {

struct SAddonPackage {
    QString name = "Herbstlicht";  // "Addon/name"
    int32_t family = 5;
    int32_t hash = kAddonIdentity;
    bool versionKeys = true;  // without them the version test always passes
    int32_t major = 3, minor = 32, build = 3498;
    QString xml = "xml", ppxml = "operators.xml", settings = "presets", textures = "textures";
    int textureBytes = 300;  // the size of the one texture file "STEM_0.dat"
};

// Writes the package into folder (created when missing) and answers the description's path, or
// "" when a file could not be written.
QString WriteAddonPackage(const QString& folder, const QString& stem, const SAddonPackage& package = {});

}  // namespace Assets
