#include "convert/JpegErrorManager.h"

namespace quoralis {

namespace {

[[noreturn]] void jumpBack(j_common_ptr codec)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(codec->err)->jump, 1);
}

// Warnings such as "premature end of data" are not shown: decoding goes on with libjpeg's fill.
void ignoreMessage(j_common_ptr, int) {}
void ignoreOutput(j_common_ptr) {}

} // namespace

void JpegErrorManager::attach(jpeg_common_struct& codec)
{
    codec.err = jpeg_std_error(&base);
    base.error_exit = jumpBack;
    base.emit_message = ignoreMessage;
    base.output_message = ignoreOutput;
}

} // namespace quoralis
