#pragma once

#include "platform/storage/Storage.h"

namespace brisfolk {

/// Whether the game can run on a stored record: every member fits its field, and the education, the company
/// and the job are ones that the content tables know.
bool isSoundRecord(const Json& record);

} // namespace brisfolk
