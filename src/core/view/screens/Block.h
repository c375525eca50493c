#pragma once

#include "core/utils/DisplayObjectGroup.h"
#include "core/view/ui/components/CashSpan.h"
#include "core/view/ui/components/CreditsSpan.h"
#include "core/view/ui/components/ExtButton.h"
#include "core/view/ui/components/ResourceSpan.h"

namespace brisfolk {

/// What a row is built from.
struct BlockView {
    std::string title;
    std::string description;
    /// Empty for a row without a button.
    std::string btnLabel;
    bool hasProgressbar = false;
    bool showHelpIcon = false;
};

/// The standard row of a page: a white strip with a title, a description and a button, and to the left of the
/// button the tags of what `requirements` asks for. A subclass fills `requirements`, calls `preprepareView`,
/// and after every change of the record calls `checkRequirements`.
class Block : public DisplayObjectGroup {
public:
    using DisplayObjectGroup::DisplayObjectGroup;

protected:
    void preprepareView(const BlockView& view);
    /// A tap on the button.
    virtual void onProceedBtn() {}

    void checkRequirements();
    /// Sets the price in dollars, for rows that always have one.
    void updateRequirements(double cash);
    void enableRequirements();
    void disableRequirements();

    /// Each puts its part beside the button again, after the button or the text has changed.
    void updateSpans();
    void updateLayout();
    void alignHelpIcon();
    /// The share of the row's width that the bar covers.
    void setProgress(double fraction);

    /// Takes a tag away, if it is there.
    template <class Tag>
    void removeTag(Tag*& tag) {
        if (tag)
            removeGroup(*std::exchange(tag, nullptr));
    }

    /// Shared with the button.
    Requirements requirements;

    ExtTextField* titleTF = nullptr;
    ExtTextField* descriptionTF = nullptr;
    /// The short text left of the button.
    ExtTextField* proceedTF = nullptr;
    ExtButton* proceedBtn = nullptr;
    DisplayObject* helpIcon = nullptr;
    DisplayObject* progressbar = nullptr;
    DisplayObject* bg = nullptr;

    CashSpan* cashSpan = nullptr;
    CreditsSpan* creditsSpan = nullptr;
    ResourceSpan* energySpan = nullptr;
    ResourceSpan* levelSpan = nullptr;
    ResourceSpan* prestigeSpan = nullptr;

private:
    void addButton(const BlockView& view);
    void addTags();
    void syncTags();
    bool updateTagAmounts();
    void placePriceTag(DisplayObjectGroup& tag, double tagWidth, double& cursor);
    void placeResourceTag(ResourceSpan*& tag, Resource type, double amount, double& cursor);
    void fitTexts(double rightEdge);
    /// Narrows the texts to what the tags, laid out up to `cursor`, leave of the row.
    void fitTextsLeftOf(double cursor);
    void fitHeight();

    bool requireLevel = false;
    bool requirePrestige = false;
    bool requirementsEnabled = true;
};

} // namespace brisfolk
