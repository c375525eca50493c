#pragma once

#include "platform/storage/Storage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brisfolk {

/// A photographed face.
struct FacePhoto {
    int width = 0;
    int height = 0;
    /// Alpha, red, green and blue for each pixel, in rows from the top.
    std::vector<std::uint8_t> pixels;

    bool operator==(const FacePhoto&) const = default;
};

/// The records of the last three lives, newest first: each holds an avatar's look and the life's history.
/// What is read from here is whatever the disk held, so readers check its shape.
class LocalStorage {
public:
    LocalStorage() = delete;

    static constexpr std::size_t MAX_RECORDS = 3;

    /// Always a list.
    static const Json& getStore();
    /// Null when there is no such record or key. Valid until the next write.
    static const Json* getproperty(std::string_view propertyName, int index = 0);
    /// Writes into the newest record; with `newObject`, into a new one, which pushes the oldest out.
    static void setproperty(std::string_view propertyName, Json value, bool newObject = false);
    /// A value of the newest record, to be changed in place at once: a long history is not copied to add a
    /// point. An absent key starts as null.
    static Json& editproperty(std::string_view propertyName);
    /// Drops the newest record.
    static void removeLastRecord();

    /// Opens a new life's record with its photo.
    static void openRecordWithPhoto(const std::string& face, FacePhoto photo);
    /// Nothing for the drawn face, and for a photo that is missing or does not fit its size.
    static std::optional<FacePhoto> getPhoto(const std::string& face, int index = 0);
};

} // namespace brisfolk
