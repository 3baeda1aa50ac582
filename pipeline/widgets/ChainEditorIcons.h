// The pictures of the chain editing widgets, drawn in code and looked up by their theme names:
// the layer-mode icons of the chosen list, the geometry, texture and layer-browser buttons of
// the pages and the pick and curve buttons of the position picker. Other names go to the
// program's icon look-up. Interface thread only (QPixmap).
#pragma once

#include <QIcon>
#include <QString>

QIcon ChainEditorIcon(const QString& name);

// Draws every picture of the list above into the cache (the glyph pictures load their font), so
// that the first page built later does not pay for it. Call in an idle moment.
void WarmChainEditorIcons();
