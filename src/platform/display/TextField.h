#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/TextLayout.h"

#include <string>

namespace brisfolk {

/// Which sides of a text field follow its text. A field whose width is fixed wraps.
enum class AutoSize { NONE, HORIZONTAL, VERTICAL, BOTH };

/// A text in a box. All its measures are logical units and the same on every screen; a line is 1.2 times the
/// font's size high, and an empty text takes no room. It is laid out when it is next measured or drawn.
class TextField : public DisplayObject {
public:
    /// Grows both ways.
    explicit TextField(const TextFormat& format) : TextField(format, 0, 0, AutoSize::BOTH) {}
    TextField(const TextFormat& format, double width, double height, AutoSize autoSize = AutoSize::NONE)
        : _format(format), box{width, height}, autoSize(autoSize) {}

    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    /// The field's own copy.
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format) { reflow(_format, format); }
    Color color() const { return _format.color; }
    void setColor(Color color) { change(_format.color, color); }

    void setAutoSize(AutoSize mode) { reflow(autoSize, mode); }
    /// Makes the font as much smaller as the text needs to stay in the box's fixed sides, with its words
    /// whole.
    void setShrinkToFit(bool shrink) { reflow(shrinkToFit, shrink); }

    /// These resize the box; they never stretch the letters.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override;
    /// What the text itself covers, in the field's own units.
    Rect textBounds() const;
    const TextLayout& layout() const;

protected:
    void paint(Painter& painter, const PaintState& state) const override;
    virtual void onTextChanged() {}

private:
    template <class T>
    void reflow(T& field, const T& value) {
        if (field != value)
            _layout.reset();
        change(field, value);
    }

    bool growsSideways() const { return autoSize == AutoSize::HORIZONTAL || autoSize == AutoSize::BOTH; }
    bool growsDownwards() const { return autoSize == AutoSize::VERTICAL || autoSize == AutoSize::BOTH; }
    bool fits(const TextLayout& candidate) const;

    std::string _text;
    TextFormat _format;
    Point box;
    AutoSize autoSize;
    bool shrinkToFit = false;
    mutable std::optional<TextLayout> _layout;
};

} // namespace brisfolk
