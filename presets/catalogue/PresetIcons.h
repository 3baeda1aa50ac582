// The presets dock's 16 x 16 icons, drawn in code: "PresetFavourite",
// "PresetFavouriteUnselected", "PresetCopy", "PresetToDefault", "PresetSave", "PresetEdit",
// "PresetDelete", "ShopPage", "AddonItem", "AddonItemPart". An unknown name gives a null icon.
#pragma once

#include <QIcon>
#include <QString>

namespace PresetIcons {
QIcon Icon(const QString& name);
}
