#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// A duel is played in the beginners' room with a friend, and in the high room with anybody else.
enum class ERecordType : int32_t { Stranger, Friend };

/// The player card that the model holds, from which that player can be challenged to a duel.
class GmUIUserRecord final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kPlayerRecord;
    static GmUIUserRecord* create() { return makeNode<GmUIUserRecord>(); }

    bool init() override;
    void ShowUI(bool show) override;
    void SetRecordType(ERecordType type) { m_recordType = type; }

private:
    void RefreshPlayer();
    void RefreshFigures();
    void touchDuel(Widget& sender);

    Handle<Widget> m_box;
    Handle<Button> m_closeButton;
    Handle<Button> m_duelButton;
    ERecordType m_recordType = ERecordType::Stranger;
};
