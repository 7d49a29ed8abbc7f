#pragma once

#include "app/MsgBoxData.h"

#include <functional>

class GmClientSelect;

// What the answers to the game's questions do. Unless a class says otherwise, either answer hides the lobby's box.

/// Tells the player that a request could not go out.
MsgBoxData NotConnectedBox();
/// A match cannot begin without a heart.
MsgBoxData NoHeartsBox();

// Questions whose "yes" sends a request

class RequestConfirmer : public MessageBoxTouchEventHandler {
public:
    void OnOk() override;

protected:
    using Sender = std::function<void(GmClientSelect& session)>;
    enum class Offline { SayNothing, TellPlayer };

    explicit RequestConfirmer(Sender send, Offline offline = Offline::SayNothing)
        : m_send(std::move(send)), m_offline(offline)
    {
    }

private:
    Sender m_send;
    Offline m_offline;
};

struct MsgBoxEvtHandlerTransDiaToHeart final : RequestConfirmer {
    MsgBoxEvtHandlerTransDiaToHeart();
};

struct MsgBoxEvtHandlerChangeRegionByDia final : RequestConfirmer {
    explicit MsgBoxEvtHandlerChangeRegionByDia(int16_t region);
};

struct MsgBoxEvtHandlerTransGoldToCoin final : RequestConfirmer {
    explicit MsgBoxEvtHandlerTransGoldToCoin(int16_t diaPrice);
};

struct MsgBoxEvtHandlerTransHeartMaxToDia final : RequestConfirmer {
    explicit MsgBoxEvtHandlerTransHeartMaxToDia(int16_t diaPrice);
};

struct MsgBoxEvtHandlerInitRecord final : RequestConfirmer {
    MsgBoxEvtHandlerInitRecord();
};

struct MsgBoxEvtHandlerUpgradeBadge final : RequestConfirmer {
    explicit MsgBoxEvtHandlerUpgradeBadge(int64_t badgeId);
};

struct MsgBoxEvtHandlerInitBadge final : RequestConfirmer {
    explicit MsgBoxEvtHandlerInitBadge(int64_t badgeId);
};

struct MsgBoxEvtHandlerBuyManager final : RequestConfirmer {
    explicit MsgBoxEvtHandlerBuyManager(uint8_t kind);
};

struct MsgBoxEvtHandlerBuyBadge final : RequestConfirmer {
    explicit MsgBoxEvtHandlerBuyBadge(uint8_t kind);
};

struct MsgBoxEvtHandlerSendHeartToFriend final : RequestConfirmer {
    explicit MsgBoxEvtHandlerSendHeartToFriend(int64_t friendId);
};

struct MsgBoxEvtHandlerDeleteNormalFriend final : RequestConfirmer {
    explicit MsgBoxEvtHandlerDeleteNormalFriend(int64_t friendId);
};

struct MsgBoxEvtHandlerMyReplayList final : RequestConfirmer {
    explicit MsgBoxEvtHandlerMyReplayList(int64_t replayId);
};

struct MsgBoxEvtHandlerDeleteReplayList final : RequestConfirmer {
    explicit MsgBoxEvtHandlerDeleteReplayList(int64_t replayId);
};

/// "Yes" also closes the replay list.
struct MsgBoxEvtHandlerReplayList final : RequestConfirmer {
    explicit MsgBoxEvtHandlerReplayList(int64_t replayId);
    void OnOk() override;
};

/// "Yes" also closes the watch list.
struct MsgBoxEvtHandlerObserverEnterRoom final : RequestConfirmer {
    explicit MsgBoxEvtHandlerObserverEnterRoom(int32_t roomId);
    void OnOk() override;
};

/// Either answer goes on to the next new title.
struct MsgBoxEvtHandlerAppellation final : RequestConfirmer {
    explicit MsgBoxEvtHandlerAppellation(int16_t title);
    void OnOk() override;
    void OnCancel() override;
};

/// "No" puts the present nickname back on the my-info page.
struct MsgBoxEvtHandlerNickChange final : RequestConfirmer {
    explicit MsgBoxEvtHandlerNickChange(const std::string& nick);
    void OnCancel() override;
};

/// "Yes" also opens the store page.
struct MsgBoxEvtHandlerReview final : RequestConfirmer {
    MsgBoxEvtHandlerReview();
    void OnOk() override;
};

// Questions that lead to a shop

class MsgBoxEvtHandlerGoCoinShop final : public MessageBoxTouchEventHandler {
public:
    /// The pop-up that makes way for the shop.
    enum class Closes { Nothing, RoomChoice, ReplayList };

    explicit MsgBoxEvtHandlerGoCoinShop(Closes closes = Closes::Nothing) : m_closes(closes) {}
    void OnOk() override;

private:
    Closes m_closes;
};

/// Diamonds are not on sale, so "yes" only closes the shop in which they ran short.
class MsgBoxEvtHandlerGoDiaShop final : public MessageBoxTouchEventHandler {
public:
    enum class Closes { Nothing, CoinShop, HeartShop };

    explicit MsgBoxEvtHandlerGoDiaShop(Closes closes = Closes::Nothing) : m_closes(closes) {}
    void OnOk() override;

private:
    Closes m_closes;
};

/// Offers the coin shop.
MsgBoxData NeedCoinsBox(MsgBoxEvtHandlerGoCoinShop::Closes closes = {});
MsgBoxData NeedDiamondsBox(MsgBoxEvtHandlerGoDiaShop::Closes closes = {});

// The program and the account

struct MsgBoxEvtHandlerNetworkUnConnected final : MessageBoxTouchEventHandler {};
struct MsgBoxEvtHandlerGPGSyncSucc final : MessageBoxTouchEventHandler {};

/// Of the lobby and of the loading screen.
struct MsgBoxEvtHandlerGameOut final : MessageBoxTouchEventHandler {
    void OnOk() override;
    void OnCancel() override;
};

/// "Yes" starts again from the logo.
struct MsgBoxEvtHandlerRestartWiramInit final : MessageBoxTouchEventHandler {
    void OnOk() override;
};

/// Of the loading screen: "yes" goes on without an account.
struct MsgBoxEvtHandlerGuestLogin final : MessageBoxTouchEventHandler {
    void OnOk() override;
    void OnCancel() override;
};

/// Of the loading screen: opens the store page.
struct MsgBoxEvtHandlerGoUpdate final : MessageBoxTouchEventHandler {
    void OnOk() override;
    void OnCancel() override {}
};

/// "Yes" signs in as the account that the Play Games player already has; "no" signs out of Play Games.
class MsgBoxEvtHandlerGPGOverWriteSync final : public MessageBoxTouchEventHandler {
public:
    explicit MsgBoxEvtHandlerGPGOverWriteSync(int64_t userId) : m_userId(userId) {}
    void OnOk() override;
    void OnCancel() override;

private:
    int64_t m_userId;
};
