#pragma once

#include "core/utils/GameContext.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace brisfolk {

/// The base of the views. Besides its children a view may own parts that are not display objects, such as
/// rows and tags; they end when it does.
class GameSprite : public Sprite {
public:
    template <class Part, class... Args>
    Part& own(Args&&... args) {
        auto made = std::make_unique<Part>(std::forward<Args>(args)...);
        Part& result = *made;
        keep(std::move(made));
        return result;
    }

    /// Ends a part now; it is destroyed at the end of the frame.
    void drop(Scope& part);
    void dropParts();

protected:
    void endContents() override;

private:
    void keep(std::unique_ptr<Scope> part);

    std::vector<std::unique_ptr<Scope>> parts;
};

} // namespace brisfolk
