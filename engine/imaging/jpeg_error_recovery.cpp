#include "engine/imaging/jpeg_error_recovery.h"

namespace Vesk::Util
{
namespace
{
[[noreturn]] void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorRecovery*>(info->err)->recovery, 1);
}
void OnJpegMessage(j_common_ptr) {}
} // namespace

jpeg_error_mgr* InitJpegErrorRecovery(JpegErrorRecovery& error)
{
    jpeg_error_mgr* manager = jpeg_std_error(&error.manager);
    error.manager.error_exit = &OnJpegError;
    error.manager.output_message = &OnJpegMessage;
    return manager;
}
} // namespace Vesk::Util
