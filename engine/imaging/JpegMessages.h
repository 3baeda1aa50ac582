// libjpeg's error handling of the picture reads and writes: the error manager carries the jump
// back into the caller and the list messages are appended to; an error notes its text and jumps.
#pragma once

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs size_t and FILE declared first
#include <string>
#include <vector>

#include <jpeglib.h>

namespace imaging {

struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    std::vector<std::string>* messages;
};

inline void JpegNote(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    try {
        reinterpret_cast<JpegErrors*>(cinfo->err)->messages->emplace_back(text);
    } catch (...) {
    }
}

[[noreturn]] inline void JpegFail(j_common_ptr cinfo) {
    JpegNote(cinfo);
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

}  // namespace imaging
