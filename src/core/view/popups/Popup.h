#pragma once

#include "core/utils/GameSprite.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ExtTextField.h"

namespace brisfolk {

class Quad;

/// A white card over the dimmed game, with its origin at its centre. A subclass builds all of it in its
/// constructor, ending with `centerContent`; `Shell::showPopup` drops it in, and it closes itself.
class Popup : public GameSprite {
public:
    using Callback = std::function<void()>;

    /// A tap beside the card. Only a popup with a close button answers.
    static constexpr EventType<> CLOSE{"close"};
    static constexpr int WIDTH = GameContext::WIDTH - 40;

    /// Leaves the stack at once and rises away; from then on it takes no input.
    void close();
    bool isClosing() const { return closing; }

    void moveToBackground();
    void moveToForegrund();

    /// Runs as the popup joins the stack.
    virtual void onShown() {}

    /// The card.
    Rect localBounds() const override;

protected:
    explicit Popup(Callback proceedBtnCallback = {});

    void addCloseButton();
    /// The large button, centred, with its top at `y`.
    ExtButton& addProceedButton(const std::string& label, double y);
    ExtTextField& addTitle(const std::string& text);
    /// The main text, centred, with its top at `y`.
    ExtTextField& addText(const std::string& text, double y);
    /// Sizes the card to its content, which scrolls if the canvas is too low for it.
    void centerContent();
    /// The tallest content that does not scroll.
    static double maxContentHeight() { return GameContext::HEIGHT - 100; }

    virtual void onProceedBtn();

    /// The content, measured from the card's top left corner.
    Sprite& container() const { return *_container; }

    ExtButton* closeBtn = nullptr;
    ExtButton* proceedBtn = nullptr;
    Callback proceedBtnCallback;
    bool closeOnProceed = true;

private:
    void scrollContent(double contentHeight, double cardHeight);

    Sprite* layout;
    Quad* bg;
    Sprite* _container;
    bool closing = false;
};

} // namespace brisfolk
