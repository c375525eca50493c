#pragma once

#include "core/view/Shell.h"
#include "platform/display/Sprite.h"

namespace brisfolk {

class BottomBar;
class InputLock;
class LocationSwitch;
class Map;
class PopupStack;
class ScreenNavigator;
class Spotlight;

/// Every view of one life, in their layers, and what they ask of one another. A restart replaces it as a
/// whole, so that no popup, lock, spotlight or tween outlasts its life.
class RootView : public Sprite, public Shell {
public:
    /// What the views can ask of the root object.
    struct Requests {
        std::function<void(bool startTutorial, bool restartChallenges)> startNewCareer;
        std::function<void()> reload;
    };

    explicit RootView(Requests requests);

    Map& map() const { return *_map; }
    void startBars();
    void showLocationSwitch();

    TopBar& topBar() override { return *_topBar; }
    EventDispatcher& mapEvents() override;
    Screen* currentScreen() override;
    void openScreen(const ScreenRequest& request) override;
    void closeScreen() override;

    void addPopup(std::unique_ptr<Popup> popup, bool playSound) override;
    void removePopup(Popup& popup) override;
    void showWheel(double chance, double result, std::function<void()> callback) override;

    void lock(const void* owner, const std::string& msg) override;
    void unlock(const void* owner) override;

    void markElement(const Mark& mark) override;
    void removeMark() override;
    bool hasMark() const override;

    void showBottomMenu(bool forceShow) override;
    void hideBottomMenu() override;

    void offerNewCareer(std::optional<double> bankruptcyAge) override;
    void reload() override { requests.reload(); }

private:
    Requests requests;

    // Lowest first. The lock and the spotlight go on top of whatever there is when they are made.
    Map* _map;
    LocationSwitch* locationSwitch;
    ScreenNavigator* navigator;
    TopBar* _topBar;
    BottomBar* bottomBar;
    PopupStack* popups;
    Ref<InputLock> inputLock;
    Ref<Spotlight> spotlight;
};

} // namespace brisfolk
