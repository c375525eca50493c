#pragma once

#include "core/utils/StackingRank.h"
#include "platform/display/TextField.h"

namespace brisfolk {

/// A text in one of the game's formats. It takes no touches. With a width it wraps and grows downwards; with
/// only a height it is one line that grows to the right; with neither it is as large as its text.
class ExtTextField : public TextField {
public:
    /// `format` is a code of `TextFormats`.
    explicit ExtTextField(std::string_view format, double width = 0, double height = 0);

    int bottomY() const;
    /// For a text that does not wrap: makes the font as much smaller as it takes to stay within that width.
    void fitWidth(double width);

    int stackingRank() const override { return StackingRank::TEXT; }

protected:
    void onTextChanged() override;

private:
    double fullSize;
    std::optional<double> maxWidth;
};

} // namespace brisfolk
