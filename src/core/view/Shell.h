#pragma once

#include "core/data/Mark.h"
#include "core/events/NavEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brisfolk {

class Popup;
class Screen;
class TopBar;

/// What the views ask of the root object: popups, input locks, the spotlight, the bars and the open screen.
class Shell {
public:
    static inline Shell* instance = nullptr;

    Shell() { instance = this; }
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    virtual ~Shell() {
        if (instance == this)
            instance = nullptr;
    }

    virtual TopBar& topBar() = 0;
    /// Raises `NavEvent::SCREEN_OPEN`, after the root has acted on it.
    virtual EventDispatcher& mapEvents() = 0;
    /// Null while the map is shown.
    virtual Screen* currentScreen() = 0;
    /// These raise "screenOpen" on the map and "screenClose" on the top bar.
    virtual void openScreen(const ScreenRequest& request) = 0;
    virtual void closeScreen() = 0;

    virtual void addPopup(std::unique_ptr<Popup> popup, bool playSound) = 0;
    /// A popup calls this as it begins to close.
    virtual void removePopup(Popup& popup) = 0;

    /// Makes a popup and drops it in with the usual sound.
    template <class Kind, class... Args>
    Kind& showPopup(Args&&... args) {
        auto made = std::make_unique<Kind>(std::forward<Args>(args)...);
        Kind& result = *made;
        addPopup(std::move(made), true);
        return result; // NOLINT(clang-analyzer-cplusplus.NewDelete): the stack has taken the popup over
    }

    /// Blocks all input until every owner has unlocked. The owner is only a name: it may be gone by then.
    virtual void lock(const void* owner, const std::string& msg = "") = 0;
    virtual void unlock(const void* owner) = 0;

    virtual void markElement(const Mark& mark) = 0;
    virtual void removeMark() = 0;
    virtual bool hasMark() const = 0;

    /// Spins the wheel, which wins when `result < chance`. The callback opens the popup that inherits the
    /// dimming; it runs even if the screen that asked has closed meanwhile, so it must not capture a row.
    virtual void showWheel(double chance, double result, std::function<void()> callback) = 0;

    virtual void showBottomMenu(bool forceShow = false) = 0;
    virtual void hideBottomMenu() = 0;

    /// Asks whether to give up this life or, with the age at which it went bankrupt, says that it is over.
    /// The popup's button starts a new career.
    virtual void offerNewCareer(std::optional<double> bankruptcyAge = std::nullopt) = 0;
    /// Builds the same life again from its record, in the language now in force.
    virtual void reload() = 0;
};

inline Shell& shell() {
    return *Shell::instance;
}

} // namespace brisfolk
