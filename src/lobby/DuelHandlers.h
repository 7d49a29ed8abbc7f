#pragma once

#include "lobby/ConfirmHandlers.h"

/// What the challenger pays.
constexpr int kDuelDiaPrice = 2;

/// The other player of a duel, and the room class in which it would be played.
struct DuelParty {
    int64_t userId;
    uint8_t roomClass;
    std::string nick;
};

MsgBoxData DuelInvitationBox(const DuelParty& challenger);
MsgBoxData RematchBox(const DuelParty& opponent);

/// A question that counts down in its message, and answers "no" when the time is up.
class DuelCountdown : public MessageBoxTouchEventHandler {
public:
    static constexpr int kSeconds = 6;

    explicit DuelCountdown(DuelParty other) : m_other(std::move(other)) {}

    void Update(float dt) override;
    virtual std::string Message(int secondsLeft) const = 0;

protected:
    const DuelParty m_other;

private:
    float m_elapsed = 0;
    int m_shownSeconds = kSeconds;
};

class MsgBoxEvtHandlerDuelRecived final : public DuelCountdown {
public:
    using DuelCountdown::DuelCountdown;

    /// Declines after all, and says why, when the player cannot pay for the match.
    void OnOk() override;
    void OnCancel() override { Reply(false); }
    std::string Message(int secondsLeft) const override;

private:
    void Reply(bool accept) const;
};

/// Offers the last opponent a rematch.
class MsgBoxEvtHandlerDuelSend final : public DuelCountdown {
public:
    using DuelCountdown::DuelCountdown;

    void OnOk() override;
    std::string Message(int secondsLeft) const override;
};

struct MsgBoxEvtHandlerFriendDuelSend final : RequestConfirmer {
    MsgBoxEvtHandlerFriendDuelSend(int64_t friendId, uint8_t roomClass);
};
