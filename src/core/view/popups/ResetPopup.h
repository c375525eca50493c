#pragma once

#include "core/view/popups/Popup.h"

namespace brisfolk {

class Checkbox;

/// The door to a new career: the game-over popup, which cannot be dismissed, or the question before a
/// voluntary restart. Both ask what to start afresh.
class ResetPopup : public Popup {
public:
    using Proceed = std::function<void(const ResetPopup&)>;

    /// `bankruptcy` is the age, in avatar minutes, at which the game was over; none for a voluntary restart.
    explicit ResetPopup(Proceed proceed, std::optional<double> bankruptcy = std::nullopt);

    bool shouldRestartChallenges() const;
    bool shouldStartTutorial() const;

private:
    /// Moves `y` to the bottom of what it adds.
    Checkbox& addQuestion(const std::string& text, double& y);

    Checkbox* challengesCheckbox;
    Checkbox* tutorialCheckbox;
};

} // namespace brisfolk
