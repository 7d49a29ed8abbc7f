#pragma once

class GmUIMainLayer;

/// Something that waits in the lobby's queue for its turn on the screen.
class PopWaitData {
public:
    enum class Type { MessageBox, TutorialAward, WorldLeagueAward, SeasonReward, LevelUpAward, Notice = 6 };

    virtual ~PopWaitData() = default;

    virtual void Excute(GmUIMainLayer& lobby) = 0;
    virtual Type GetType() const = 0;
};
