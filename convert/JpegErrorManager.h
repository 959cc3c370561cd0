#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace quoralis {

// libjpeg's error handler for both codecs: warnings are dropped, and a fatal error jumps back to
// the setjmp() of the call that was running, so that libjpeg never ends the process. The caller
// then raises AppError::jpegError(code()).
struct JpegErrorManager {
    jpeg_error_mgr base; // first, so that libjpeg's err pointer is also a pointer to this
    std::jmp_buf jump;

    // Makes this the error handler of a codec object; call before jpeg_create_*.
    void attach(jpeg_common_struct& codec);

    // libjpeg's message code of the last fatal error.
    int code() const { return base.msg_code; }
};

} // namespace quoralis
