#pragma once

#include "core/events/NavEvent.h"
#include "core/managers/progress/ProgressManager.h"
#include "support/life/LifeTest.h"

namespace brisfolk {

/// A town without pictures: it remembers what the progress manager shows, and opens and closes screens in the
/// order in which the root object does.
class FakeViews : public ProgressViews {
public:
    /// Each target is told by its x.
    enum Target { NOWHERE, CLOSE_BUTTON, STOCK_INDICATOR, AVATAR, FIRST_TAB };

    EventDispatcher& mapEvents() override { return map; }
    EventDispatcher& topBarEvents() override { return topBar; }
    BuildingId openBuilding() const override { return building; }
    int openSection() const override { return section; }
    Point getCloseScreenButtonCoords() const override { return {CLOSE_BUTTON, 0}; }
    Point getStockIndicatorCoords() const override { return {STOCK_INDICATOR, 0}; }
    Point getSectionButtonCoords(int index) const override {
        return {static_cast<double>(FIRST_TAB + index), 0};
    }
    Point getAvatarButtonCoords() const override { return {AVATAR, 0}; }
    void markElement(const Mark& shown) override { mark = shown; }
    void removeMark() override { mark.reset(); }
    bool hasMark() const override { return mark.has_value(); }
    void showTutorialFinished(std::function<void()> onContinue) override { pressContinue = onContinue; }
    void showGameOver(double bankruptcyAge) override { gameOvers.push_back(bankruptcyAge); }

    void open(BuildingId opened, int page = 0) {
        building = opened;
        section = page;
        map.dispatchEvent(NavEvent::SCREEN_OPEN, {opened});
    }

    void turnTo(int page) {
        section = page;
        topBar.dispatchEvent(NavEvent::SECTION_CHANGED, page);
    }

    void close() {
        building = BuildingId::NONE;
        removeMark();
        topBar.dispatchEvent(NavEvent::SCREEN_CLOSE);
    }

    /// Closes the spotlight, and answers what is to run a moment later.
    std::function<void()> tapMark() { return std::exchange(mark, std::nullopt).value().closeCallback; }
    bool marks(Target target, const std::string& text = "") const {
        return mark && mark->target.x == static_cast<int>(target) && mark->text == text;
    }

    std::optional<Mark> mark;
    std::function<void()> pressContinue;
    std::vector<double> gameOvers;

private:
    EventDispatcher map;
    EventDispatcher topBar;
    BuildingId building = BuildingId::NONE;
    int section = 0;
};

/// A life with a progress manager, which the test starts.
class ProgressTest : public LifeTest {
protected:
    /// Starts the life again with these members in its record.
    void start(const Json& members = Json::object()) {
        progress.reset();
        views.removeMark();
        restart(members);
        progress.emplace(views);
        progress->start();
    }

    std::vector<TaskType> tasks() const {
        std::vector<TaskType> types;
        for (const Task& task : progress->tasks())
            types.push_back(task.type);
        return types;
    }

    /// Empty when there is no such task.
    std::string textOf(TaskType type) const {
        const auto task = std::ranges::find(progress->tasks(), type, &Task::type);
        return task == progress->tasks().end() ? "" : task->desc;
    }

    bool has(TaskType type) const { return !textOf(type).empty(); }

    static void gain(Data::NumberField field, double amount) {
        player().setAndChange({}, {add(field, amount)});
    }
    static void startCourse(int level) {
        player().setAndChange({set(&Data::eduActive, true), set(&Data::eduLevel, level)});
    }
    static void finishCourse() { player().setAndChange({set(&Data::eduActive, false)}); }

    FakeViews views;
    std::optional<ProgressManager> progress;
};

} // namespace brisfolk
