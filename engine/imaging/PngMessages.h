// libpng's error and warning callbacks of the picture reads and writes: each message is
// appended to the std::vector<std::string> given to png_create_*_struct as the error pointer
// (null: the message is dropped); an error then jumps back to the caller's setjmp.
#pragma once

#include <png.h>

#include <string>
#include <vector>

namespace imaging {

inline void PngNote(png_structp png, png_const_charp message) {
    auto* messages = static_cast<std::vector<std::string>*>(png_get_error_ptr(png));
    try {
        if (messages && message) messages->emplace_back(message);
    } catch (...) {
    }
}

[[noreturn]] inline void PngFail(png_structp png, png_const_charp message) {
    PngNote(png, message);
    png_longjmp(png, 1);
}

}  // namespace imaging
