#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Process.h"

namespace brisfolk {

/// The running application as the operating system sees it: in front or in the background. The game sets the
/// pace here, and the frame loop follows it.
class Application : public EventDispatcher {
public:
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    /// Follows the last `DEACTIVATE`: no timer will fire again.
    static constexpr EventType<> EXITING{"exiting"};

    /// The most frames a second.
    int frameRate = 60;
    bool rendering = true;

    /// For a debugger build's display: the frames drawn so far, and the draw calls of the last one.
    int framesDrawn = 0;
    int drawCalls = 0;
};

inline Application& application() {
    return processWide<Application>();
}

} // namespace brisfolk
