#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/utils/GameSprite.h"

#include <string>

namespace brisfolk {

class ScrollContainer;

/// One page of a screen: rows that scroll vertically, under a tab of the top bar. Outside the settings,
/// scrolling down slides the bottom bar out of the way.
class Section : public GameSprite {
public:
    /// Its screen has opened the lock.
    static constexpr EventType<> UNLOCKED{"unlocked"};

    /// In lower case, as the text table has it.
    const std::string& title() const { return _title; }
    bool isLocked() const { return _isLocked; }
    void unlock();
    /// What a tap on the locked tab says; empty for nothing.
    virtual std::string lockExplanation() const { return {}; }

    bool active() const { return _active; }
    /// Becoming active is reported as a screen view.
    void setActive(bool active);

    /// Pages that are out of view are neither drawn nor touched.
    void show();
    virtual void hide();
    void enableSwipe();
    void disableSwipe();

    Rect localBounds() const override;

protected:
    /// `analyticsName` is the name of the subclass.
    Section(std::string_view analyticsName, std::string title, bool active, bool isSettings = false);

    /// Makes a row from `args` and the container, below the last one.
    template <class Row, class... Args>
    Row& addRow(Args&&... args) {
        Row& row = own<Row>(std::forward<Args>(args)..., container());
        stack(row);
        return row;
    }
    /// Drops every row and whatever else the page holds, to build it anew.
    void clearRows();
    /// Ends the building of a page: gives a tall one room to scroll clear of the bottom bar.
    void considerExtender();

    Sprite& container() const;
    ScrollContainer& scroller() const { return *_scroller; }

    bool _isLocked = false;
    /// Where the next row goes.
    double nextRowY;

private:
    void stack(DisplayObjectGroup& row);
    void onScroll();

    std::string_view analyticsName;
    std::string _title;
    bool _active = false;
    ScrollContainer* _scroller;
    int prevScrollPosition = 0;
};

} // namespace brisfolk
