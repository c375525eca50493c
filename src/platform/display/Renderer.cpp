/*
 * Paints the stage into a frame, finds where it differs from the one shown, and sends the device
 * batches for those places only. The two frames swap roles on each call.
 */
#include "platform/display/Renderer.h"

#include "platform/graphics/Damage.h"
#include "platform/graphics/FramePainter.h"
#include "platform/graphics/Graphics.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Device.h"

namespace brisfolk {

bool Renderer::render(const Stage& stage) {
    FramePainter painter(next, glyphs, {0, 0, stage.stageWidth(), stage.stageHeight()}, stage.color());
    stage.render(painter, {});
    const std::vector<Box> damage = findDamage(shown, next);
    // The comparison must come before the swap, after which `shown` is the new frame and `next`
    // the old one, ready for reuse.
    std::swap(shown, next);
    next.pages.clear();

    const std::span<const Batch> batches = batcher.batch(shown, damage);
    _statistics = {.drawCalls = static_cast<int>(batches.size())};
    ++application().framesDrawn;
    application().drawCalls = _statistics.drawCalls;
    for (const Box& box : damage)
        _statistics.pixelsRedrawn += box.area();
    if (damage.empty())
        return false;
    device<Graphics>().draw(shown, batches);
    return true;
}

} // namespace brisfolk
