/*
 * Installs the crash reporter, notifications and cameras in any case, and the local services only
 * when the options say LOCAL, which is their default.
 */
#include "platform/linux/DesktopServices.h"

#include "platform/linux/camera/LinuxCameras.h"
#include "platform/linux/notify/DesktopNotifications.h"
#include "platform/linux/system/CrashFiles.h"
#include "platform/runtime/Device.h"
#include "platform/services/local/LocalServices.h"

namespace brisfolk {

void installServices(const Options& options, const std::filesystem::path& dataFolder) {
    installDevice<CrashReporter, CrashFiles>(dataFolder);
    installDevice<NotificationService, DesktopNotifications>(dataFolder);
    // The path is empty when the command line names no camera.
    installDevice<Cameras, LinuxCameras>(options.camera);
    if (options.services == Options::Services::LOCAL)
        installLocalServices(dataFolder);
}

} // namespace brisfolk
