#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace brisfolk {

struct Product {
    std::string id;
    /// In the currency's main unit.
    double price = 0;
    /// ISO 4217
    std::string currencyCode;
};

/// One unit of a product, on its way through the store.
struct Purchase {
    enum class State {
        UNKNOWN,
        PURCHASING,
        DEFERRED,
        PURCHASED,
        FAILED,
        REFUNDED,
        RESTORED,
        REMOVED,
        CANCELLED,
        NOT_ALLOWED,
    };

    /// Names this unit and no other, ever.
    std::string token;
    std::string productId;
    State state = State::UNKNOWN;
};

struct PurchaseList {
    std::vector<Purchase> purchases;
    std::string message;
};

struct BillingError {
    static constexpr std::string_view USER_CANCELLED = "1";
    static constexpr std::string_view ALREADY_OWNED = "7";

    std::string code;
    std::string message;
};

/// The store's in-app billing of consumable products; an optional device. The store holds a bought unit until
/// it is consumed. Every result is an event of a later turn of the frame loop.
class BillingService : public EventDispatcher {
public:
    static constexpr EventType<> SETUP_SUCCEEDED{"setup:success"};
    static constexpr EventType<BillingError> SETUP_FAILED{"setup:failed"};
    static constexpr EventType<std::vector<Product>> PRODUCTS_LOADED{"products:loaded"};
    static constexpr EventType<BillingError> PRODUCTS_FAILED{"products:failed"};
    static constexpr EventType<PurchaseList> PURCHASES_UPDATED{"purchases:updated"};
    static constexpr EventType<BillingError> PURCHASE_FAILED{"purchase:failed"};
    static constexpr EventType<PurchaseList> HELD_LISTED{"get:purchases:complete"};
    static constexpr EventType<BillingError> HELD_FAILED{"get:purchases:failed"};
    static constexpr EventType<> CONSUME_SUCCEEDED{"consume:success"};
    static constexpr EventType<BillingError> CONSUME_FAILED{"consume:failed"};

    virtual void setUp(std::string_view publicKey) = 0;
    virtual void requestProducts(const std::vector<std::string>& ids) = 0;
    /// Answers false when the store refuses to start.
    virtual bool buy(const std::string& productId) = 0;
    virtual bool canListHeld() const = 0;
    virtual void listHeld() = 0;
    /// Acknowledges a purchase that has reached its last state.
    virtual void finish(const Purchase& purchase) = 0;
    virtual void consume(const Purchase& purchase) = 0;
};

} // namespace brisfolk
