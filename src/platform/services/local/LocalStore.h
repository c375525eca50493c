#pragma once

#include "platform/services/BillingService.h"
#include "platform/services/local/Replies.h"

namespace brisfolk {

/// A test store that charges nothing. Like a real one it holds a bought unit, through restarts, until it is
/// consumed, and does not sell a product of which it still holds a unit.
class LocalStore : public BillingService {
public:
    void setUp(std::string_view) override { replies.send(SETUP_SUCCEEDED); }
    void requestProducts(const std::vector<std::string>& ids) override;
    bool buy(const std::string& productId) override;
    bool canListHeld() const override { return true; }
    void listHeld() override;
    void finish(const Purchase&) override {}
    void consume(const Purchase& purchase) override;

private:
    void sell(const std::string& productId);

    Replies replies{*this};
};

} // namespace brisfolk
