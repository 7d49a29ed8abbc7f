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
    void FindWidgets();
    void RefreshPlayer();
    void RefreshFigures();
    void touchDuel(Widget& sender);

    Handle<Widget> m_box;
    Handle<Button> m_closeButton, m_duelButton;
    Handle<Widget> m_onlineMark, m_offlineMark;
    Handle<Label> m_winRateText, m_recordText, m_pointText, m_streakText, m_maxStreakText, m_perfectText, m_ladderText;
    ERecordType m_recordType = ERecordType::Stranger;
};
