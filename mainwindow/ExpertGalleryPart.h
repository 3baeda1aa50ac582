// The window side of the expert areas' variant galleries (film types and the other variant
// browsers of the post-processing dock): every tile is one chain run over the picture's preview
// with a copy of the current settings and chain, changed per tile, made as one job of the
// window; the tiles then go to the variants browser, which runs modally. Nothing on the screen
// changes while the tiles render: the preview mode, zoom and the dock's widgets stay as they
// are.
#pragma once

#include <functional>

class ZyrAlgorithmBrowser;
class ZyrMainWindow;
struct SVariantGalleryRequest;

namespace ExpertGalleryPart {
// done(result) on the GUI thread: -2 nothing to change (no picture, a failed or cancelled job,
// a reset closed the browser), -1 closed without a choice, else the chosen tile.
void Run(ZyrMainWindow* window, const SVariantGalleryRequest& request, std::function<void(int)> done);
// Tests and demos: who runs the browser instead of its modal loop (null: exec()); answers the
// browser's result.
void SetBrowserRunner(std::function<int(ZyrAlgorithmBrowser& browser)> run);
}  // namespace ExpertGalleryPart
