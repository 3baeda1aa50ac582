// The description of an add-on: one ".vxaddon" INI file (group "Addon") per package, read into
// a plain record. Reading never fails and decides nothing: the start check and the import judge
// the record. No widget: any thread.
#pragma once

#include <QString>
#include <cstdint>

struct SAddonInformation {
    bool active = false;
    QString name;
    bool textures2d = false;
    bool textures3d = false;
    bool texturesAn = false;
    bool texturesLi = false;
    bool texturesNat = false;
    bool texturesCd0 = false;
    bool texturesCd2 = false;
    QString ppXml;
    QString settings;
    QString textures;
    QString xml;
    QString presets;
    int32_t addonVersion = -1;
    int32_t family = -1;
    int32_t majorVersion = -1;
    int32_t minorVersion = -1;
    int32_t buildVersion = -1;
    int32_t checkValue = 0;
    int32_t rejected = 0;
    // A file name of the description was dropped because it could leave the package's folder.
    bool droppedName = false;
};

namespace Assets {

// Reads the description at path; a missing, unreadable or foreign file gives the defaults. The
// file names (ppxml, settings, textures, xml, presets) must stay inside the add-on's folder: a
// name with "/", "\" or ".." or an absolute path is dropped (left empty).
SAddonInformation ReadAddonInformation(const QString& path);

// The version as one number, major × 10,000,000 + minor × 100,000 + build, in 64 bits so that
// no value of the file can overflow it (the program's own 3.32.03498 is 33,203,498).
int64_t AddonVersionNumber(const SAddonInformation& addon);

// Whether an add-on fits this program: family 5 and a version number at most 33,203,498.
bool AddonFitsProgram(const SAddonInformation& addon);

}  // namespace Assets
