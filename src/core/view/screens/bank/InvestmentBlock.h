#pragma once

#include "core/view/screens/Block.h"

namespace brisfolk {

/// One kind of investment, bought level by level. Its bar shows the way to the next doubling of its income.
class InvestmentBlock : public Block {
public:
    InvestmentBlock(int type, Sprite& container);

private:
    void onProceedBtn() override;
    void onInvestments();
    void load();
    void showStep();
    void showDoubling();
    void endDoubling();

    std::string title() const;
    std::string description() const;
    double wayToDoubling() const;

    int type;
    int level = 0;
};

} // namespace brisfolk
