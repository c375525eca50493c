#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <variant>

namespace brisfolk {

class FirebaseTracker;

/// Reports what the player does and which pages they visit. Nothing is sent unless the processor is an ARM
/// and the analytics service has initialised; both are decided once, at the first call of `analytics()`.
///
///     analytics().track(Analytics::CATEGORY_AD_WATCHED, {{"reward", Analytics::REFILL}});
class Analytics {
public:
    static constexpr std::string_view CATEGORY_IAP = "IAP";
    static constexpr std::string_view CATEGORY_AD_WATCHED = "Ad";
    static constexpr std::string_view CATEGORY_PREMIUM_ITEM_PURCHASED = "Premium_item";
    static constexpr std::string_view CATEGORY_TUTORIAL = "Tutorial";
    static constexpr std::string_view CATEGORY_PROGRESS = "Progress";

    /// What gems were spent on, or an advert watched for.
    static constexpr std::string_view LOTTERY = "lottery";
    static constexpr std::string_view REFILL = "refill";
    static constexpr std::string_view CASH = "cash";
    static constexpr std::string_view EDUCATION = "education";
    static constexpr std::string_view RESEARCH = "research";
    static constexpr std::string_view CANDIDATES = "candidates";

    /// The "type" of a progress event.
    static constexpr std::string_view PROGRESS_CHALLENGE = "challenge";
    static constexpr std::string_view PROGRESS_LEVEL_UP = "level_up";
    static constexpr std::string_view PROGRESS_EDUCATION_COMPLETE = "education";
    static constexpr std::string_view PROGRESS_RESEARCH_COMPLETE = "research";
    static constexpr std::string_view PROGRESS_LUXURY_PURCHASED = "luxury";
    static constexpr std::string_view PROGRESS_RESTART = "restart";

    /// A named number or text. It only borrows its texts, for the length of the call.
    struct Parameter {
        Parameter(std::string_view name, std::string_view text) : name(name), value(text) {}
        Parameter(std::string_view name, double real) : name(name), value(real) {}
        Parameter(std::string_view name, std::integral auto whole)
            : name(name), value(static_cast<long long>(whole)) {}

        std::string_view name;
        std::variant<std::string_view, double, long long> value;
    };

    Analytics();
    ~Analytics();

    /// A parameter "value" that is neither 0 nor empty is sent a second time, as "param".
    void track(std::string_view category, std::initializer_list<Parameter> params);
    void trackPremiumItem(std::string_view item, int cost);
    void setScreen(std::string_view path);

private:
    bool sending() const;

    std::unique_ptr<FirebaseTracker> tracker;
};

/// The one tracker of the process.
Analytics& analytics();

} // namespace brisfolk
