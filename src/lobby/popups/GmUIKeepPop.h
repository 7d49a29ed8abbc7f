#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

#include <list>

struct DBKeepTable;

/// The mailbox: hearts in one panel and all other gifts in another, to be taken singly or a panel at a time.
class GmUIKeepPop final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kMailbox;
    static GmUIKeepPop* create() { return makeNode<GmUIKeepPop>(); }

    bool init() override;
    /// It always opens on the gifts.
    void ShowUI(bool show) override;
    /// Brings both lists up to date with the model; they stay scrolled as they are.
    void RefreshKeep();

private:
    using Keeps = std::list<DBKeepTable*>;

    struct MailPanel {
        Keeps Collect() const;

        bool holdsHearts = false;
        /// Covers only the tab that leads to the other panel.
        Handle<Widget> root;
        Handle<ListView> list;
        Handle<Button> allButton;
    };

    MailPanel SetUpPanel(const char* name, bool holdsHearts) const;
    void ShowSubKeepMsgGift(bool show) { ShowPanel(m_giftPanel, show); }
    void ShowSubKeepMsgHeart(bool show) { ShowPanel(m_heartPanel, show); }
    void RefreshKeepGiftMsg() { RefreshPanel(m_giftPanel); }
    void RefreshKeepHeartMsg() { RefreshNormalHeart(); }
    void RefreshNormalHeart() { RefreshPanel(m_heartPanel); }
    void ShowPanel(const MailPanel& panel, bool show);
    void RefreshPanel(const MailPanel& panel);
    void RefreshRow(Widget* row, const DBKeepTable& keep);

    void touchEventKeepEvent(Widget& sender);
    static void TakeAll(const MailPanel& panel);

    Handle<Button> m_closeButton;
    MailPanel m_giftPanel;
    MailPanel m_heartPanel;
};
