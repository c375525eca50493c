#pragma once

#include "platform/runtime/System.h"

namespace brisfolk {

/// What a Linux desktop says about itself. The developers' trace is written only in the debugger build.
class LinuxSystem : public System {
public:
    explicit LinuxSystem(bool debugger) : debugger(debugger) {}

    std::string language() const override;
    std::string cpuArchitecture() const override;
    std::string manufacturer() const override { return "Linux"; }
    bool isDebugger() const override { return debugger; }

    void keepAwake() override;
    bool openLink(const std::string& url) override;
    void trace(const std::string& line) override;
    void warn(const std::string& line) override;

private:
    bool debugger;
};

} // namespace brisfolk
