#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

class StockBlock;

/// A page of six shares: rows for those that can be traded, then the locked ones. The page itself is locked
/// while its first share is. At most one row has its slider open, and the page then holds still.
class SharesSection : public Section {
public:
    void hide() override;

protected:
    SharesSection(std::string_view analyticsName, std::string title, int firstShare, Screen& screen,
                  bool active);

private:
    void build();
    void addShareRow(int id);
    void onStockLevel();
    void focusOnSelector(const StockBlock& row);
    void onSelectorClosed();
    void closeSelectors(const StockBlock* except = nullptr);

    int firstShare;
    Screen& screen;
    std::vector<StockBlock*> rows;
};

} // namespace brisfolk
