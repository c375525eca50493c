#pragma once

#include "platform/audio/Clip.h"

#include <memory>
#include <string_view>

namespace brisfolk {

/// An Ogg Vorbis file in memory as a clip that is decoded while it plays; `bytes` must outlive it. Null
/// unless the file is mono or stereo at the mixer's rate.
std::unique_ptr<Clip> openOggClip(std::string_view bytes);

} // namespace brisfolk
