#pragma once

#include "platform/graphics/Texture.h"
#include "platform/runtime/Process.h"
#include "platform/runtime/Timer.h"

#include <map>
#include <string>

namespace brisfolk {

class Converter;

/// The library of pictures. At every start it turns the drawings under assets/art/ into textures that are
/// sharp on this screen; it then serves them, by file name, for the rest of the process.
class Assets : public EventDispatcher {
public:
    static constexpr EventType<> COMPLETE{"complete"};

    Assets();
    ~Assets() override;

    /// Registers the fonts and starts the work, for the canvas that `GameContext` has by now. Frames go on
    /// meanwhile, and COMPLETE comes in one of them.
    void prepare();
    /// Waits for the work that `prepare` has started, and raises COMPLETE now.
    void finish();
    bool ready() const { return !textures.empty(); }

    /// Throws for a name that the library lacks.
    const Texture& getTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const { return textures.contains(name); }

    // The drawings outside the library, as in "splash/logo" and "camera/MaleMask". These need no preparation.

    /// At its logical size, and sharp when it is shown `zoom` times as large.
    static Texture loadTexture(std::string_view drawing, double zoom = 1);
    /// So many pixels high, and as wide as its shape asks.
    static Bitmap loadBitmap(std::string_view drawing, int height);

private:
    std::map<std::string, Texture, std::less<>> textures;
    std::unique_ptr<Converter> converter;
    Timer poll;
};

inline Assets& assets() {
    return processWide<Assets>();
}

} // namespace brisfolk
