/*
 * Runs a button that can be held back in three ways: disabled, inactive, or with an unmet
 * requirement record. The setters and the events of the player's data change the flags, and
 * updateState derives the opacity and the help icon from them. Only setIsEnabled passes its state
 * on to the base button, so the other two ways leave taps working. The repeat while held is
 * separate and runs on a timer once handlePress has been called.
 */
#include "core/view/ui/components/ExtButton.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/TextFormats.h"
#include "core/data/Textures.h"
#include "core/managers/Sounds.h"
#include "core/utils/Assets.h"
#include "core/utils/GameContext.h"

namespace brisfolk {
namespace {

constexpr int DEBUG_INTERVAL = 10;

Texture textureOrNone(std::string_view name) {
    return name.empty() ? Texture{} : assets().getTexture(name);
}

} // namespace

ExtButton::ExtButton(const Requirements* requirements, std::string_view texture, std::string_view textureDown,
                     std::string_view textureDisabled)
    : Button(textureOrNone(texture), textureOrNone(textureDown), textureOrNone(textureDisabled)),
      requirements(requirements) {
    // The label stays clear of the rounded ends and of the lip along the lower edge.
    const bool large = texture == Textures::BUTTON_LARGE;
    const Rect face = localBounds();
    setTextFormat(TextFormats::getFormat(large ? "BMDC" : "BSDC"));
    setTextBounds({4.5, 0.5, face.width - 9, face.height - (large ? 6 : 4)});

    requirementsUpdated();
    // The listener reports only later changes, so a penalty that is already running is picked up
    // here.
    if (requirements && requirements->xpPenalty)
        onXP();
    addListener(*this, TRIGGERED, &ExtButton::playClick);
}

void ExtButton::playClick() {
    Sounds::playJingle(Sounds::CLICK);
}

void ExtButton::disableDefaultSound() {
    removeListener(*this, TRIGGERED, &ExtButton::playClick);
}

void ExtButton::setIsEnabled(bool enabled) {
    if (_isEnabled == enabled)
        return;
    // Disabling clears the active flag as well. To have an enabled but inactive button, call
    // setIsActive after this; a call that changes nothing has returned above and leaves the flag
    // alone.
    _isEnabled = _isActive = enabled;
    setEnabled(enabled);
    updateState();
}

void ExtButton::setIsActive(bool active) {
    if (std::exchange(_isActive, active) != active)
        updateState();
}

void ExtButton::manageHelpIcon(DisplayObject& icon) {
    helpIcon = icon;
    updateState();
}

// Listens for the events that the record names at this moment, then checks the record at once
// rather than waiting for the first of them.
void ExtButton::requirementsUpdated() {
    if (!requirements)
        return;
    for (const EventType<> type : requirements->events())
        addListener(player().data(), type, &ExtButton::onRequirements);
    if (requirements->xpPenalty)
        addListener(player().data(), changed(&Data::xpPenalty), &ExtButton::onXP);
    onRequirements();
}

void ExtButton::enableRequirements() {
    // No checks are made while requirements are off, so the one that may have been missed is made
    // up for here.
    if (!std::exchange(requirementsEnabled, true))
        onRequirements();
}

// The last result stays in _metRequirements, but updateState no longer looks at it.
void ExtButton::disableRequirements() {
    if (std::exchange(requirementsEnabled, false))
        updateState();
}

void ExtButton::onRequirements() {
    if (requirementsEnabled && requirements)
        _metRequirements = requirements->met();
    // A disabled button looks the same either way; setIsEnabled refreshes it when it is enabled.
    if (_isEnabled)
        updateState();
}

// Only the start and the end of a penalty lead to a new check: a fall from 30 to 20 leaves the
// flag as it was.
void ExtButton::onXP() {
    const bool running = player().data().xpPenalty > 0;
    if (std::exchange(hasPenalty, running) != running)
        onRequirements();
}

void ExtButton::updateState() {
    // Without a record _metRequirements stays false, so the record itself has to be tested too, or
    // such a button would be dimmed.
    const bool heldBack = !_isActive || (requirementsEnabled && requirements && !_metRequirements);
    setAlpha(!_isEnabled || heldBack ? Style::DISABLED_BUTTON_ALPHA : 1);
    if (helpIcon)
        helpIcon->setVisible(_isEnabled && heldBack);
}

void ExtButton::handlePress() {
    addListener(*this, InputEvent::TOUCH, &ExtButton::onPressTouch);
}

void ExtButton::onPressTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELLED) {
        pressInterval.stop();
    } else if (touch.phase == TouchPhase::BEGAN && enabled()) {
        pressInterval.repeat(GameContext::DEBUG ? DEBUG_INTERVAL : interval, [this] { onRepeat(); });
        // The press counts as the first repeat, so even a short one sends a HOLD.
        onRepeat();
    }
}

void ExtButton::onRepeat() {
    // The button may be disabled during the hold, for instance by a listener of HOLD; the next
    // tick then ends the repeats.
    if (!enabled())
        return pressInterval.stop();
    Sounds::playJingle(Sounds::CLICK_SOFT);
    dispatchEvent(HOLD);
}

} // namespace brisfolk
