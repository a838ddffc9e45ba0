#pragma once

#include "online/errand.h"
#include "protocol/room.h"
#include "save/stakes.h"

namespace tessarim {

/// Keeps the number of players online fresh, and settles a match that the game left before it had
/// heard the outcome.
class StatusController : public GameObject {
public:
    using GameObject::GameObject;

    void on_create() override;
    void on_step() override;
    void on_reply(const HttpReply& reply) override;

    /// While this holds, the player's cards may yet change, so no new online match may begin.
    bool awaits_outcome() const { return claim_.has_value(); }

private:
    struct OpenClaim {
        protocol::Role seat;
        protocol::Receipt receipt;
        std::optional<Prospects> prospects;
    };

    void on_outcome(const HttpReply& reply);
    void close_claim(const std::optional<protocol::Result>& result);

    Errand counts_{std::chrono::seconds(10)};
    Errand outcome_{std::chrono::seconds(3)};
    std::optional<OpenClaim> claim_;
};

} // namespace tessarim
