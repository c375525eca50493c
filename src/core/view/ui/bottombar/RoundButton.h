#pragma once

#include "core/data/Textures.h"
#include "core/view/ui/components/ExtButton.h"

namespace brisfolk {

/// A small round button of the bottom bar, placed and scaled by its centre.
class RoundButton : public ExtButton {
public:
    explicit RoundButton(Point center, std::string_view texture = Textures::BUTTON_ROUND)
        : ExtButton(texture) {
        centerPivot();
        setPosition(center);
        // It is switched off for a moment whenever its badge moves, which should not show.
        setAlphaWhenDisabled(1);
    }

    /// Makes a picture or a text in the middle of the button's face, which lies above its lip.
    template <class T, class... Args>
    T& addEmblem(Args&&... args) {
        T& emblem = face().add<T>(std::forward<Args>(args)...);
        emblem.centerPivot();
        emblem.setPosition(pivot().x, pivot().y - 2);
        return emblem;
    }
};

} // namespace brisfolk
