#pragma once

#include "api/Quibro.h"
#include "platform/runtime/Scope.h"

namespace brisfolk {

/// The first link of the boot chain: starts the device-services facade, and its proxies once it is ready.
class QuibroGame : public Scope {
protected:
    /// A debugger build starts without the proxies.
    void initQuibroApi(Quibro::Log status, ServiceProxies proxies = {});
    virtual void onQuibroInitComplete() {}

private:
    void onInitComplete();

    Quibro::Log status;
};

} // namespace brisfolk
