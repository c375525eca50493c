#pragma once

#include "core/utils/StackingRank.h"
#include "core/view/ui/components/Requirements.h"
#include "platform/controls/Button.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

/// The game's button: textures by name, a click, a repeat while held, and a requirement record. An unmet
/// record only dims it; it still takes taps, and its owner decides what they do.
class ExtButton : public Button {
public:
    /// At the press and at every repeat, after `handlePress`.
    static constexpr EventType<> HOLD{"hold"};

    explicit ExtButton(std::string_view texture, std::string_view textureDown = {},
                       std::string_view textureDisabled = {})
        : ExtButton(nullptr, texture, textureDown, textureDisabled) {}
    /// The record belongs to the button's owner.
    ExtButton(const Requirements* requirements, std::string_view texture, std::string_view textureDown = {},
              std::string_view textureDisabled = {});

    void disableDefaultSound();
    void handlePress();

    /// A disabled button is dimmed and ignores taps. Enabling it also makes it active.
    bool isEnabled() const { return _isEnabled; }
    void setIsEnabled(bool enabled);
    /// An inactive button is dimmed and shows its help icon, but takes taps.
    bool isActive() const { return _isActive; }
    void setIsActive(bool active);
    void manageHelpIcon(DisplayObject& icon);

    /// The result of the last check.
    bool metRequirements() const { return _metRequirements; }
    void requirementsUpdated();
    void enableRequirements();
    void disableRequirements();

    int stackingRank() const override { return StackingRank::BUTTON; }

protected:
    /// Milliseconds between repeats, read at the press.
    int interval = 500;

private:
    void playClick();
    void onRequirements();
    void onXP();
    void updateState();
    void onPressTouch(const Touch& touch);
    void onRepeat();

    const Requirements* requirements;
    Ref<DisplayObject> helpIcon;
    Timer pressInterval{*this};
    bool _metRequirements = false;
    bool hasPenalty = false;
    bool requirementsEnabled = true;
    bool _isEnabled = true;
    bool _isActive = true;
};

} // namespace brisfolk
