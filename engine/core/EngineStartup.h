// Engine start-up and shut-down. The application calls MP_UI_InitEngine once before any window
// exists and MP_UI_ReleaseEngine once after its event loop has ended.
#pragma once

// Gives every engine value its start value and builds the shared tables (Tables.h). The
// textures folder is accepted and not used by the engine (the interface loads textures).
void MP_UI_InitEngine(const char* texturesFolder, int threadCount);

// Frees the engine's own memory: scratch block, textures, geometry work buffers, preview
// overlay, create-mask buffer and mask work buffers. The lookup tables stay.
void MP_UI_ReleaseEngine();
