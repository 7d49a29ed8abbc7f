#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// Finds players by nickname, and lists friend requests and suggested players. The server's answers fill and open it.
class GmUINormalFriendAddPop final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kFriendSearch;
    static GmUINormalFriendAddPop* create() { return makeNode<GmUINormalFriendAddPop>(); }

    bool init() override;
    /// The list and the typed nickname survive hiding.
    void ShowUI(bool show) override;

    void RemoveAllListItem();
    // `lastTime` is a server time.
    void AddRecommandFriend(int64_t userId, const std::string& nick, int64_t lastTime);
    void AddReqFriend(int64_t userId, const std::string& nick, int64_t lastTime);

private:
    Handle<Widget> AddRow(const std::string& nick, int64_t lastTime);
    Handle<Button> OfferButton(const Node* row, const char* name, int64_t userId);
    void RemoveItemByUniqueInterger(int32_t index);
    void RefreshEmptyHint();
    void touchPhoneFriendPop(Widget& sender);
    void Search();
    void AnswerRow(const Widget& button);

    Handle<ListView> m_list;
    Handle<Button> m_closeButton;
    Handle<TextField> m_nickField;
    Handle<Button> m_searchButton;
};
