#pragma once

#include "app/MessageBox.h"
#include "app/screens/Published.h"
#include "engine/ui/Widgets.h"
#include "match/board/Board.h"
#include "match/effects/EWhenBoard.h"
#include "protocol/model/GmClientModel.h"

#include <array>

class ParticleSystem;
struct AnimationPlayback;

/// The match screen. One class spread over files by topic, with its members grouped the same way.
class GmHudlayer final : public Layer, public Published<GmHudlayer> {
public:
    static GmHudlayer* create() { return makeNode<GmHudlayer>(); }

    // Life and the frame step (GmHudlayer.cpp)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override { UpdateCustom(dt); }

    void HideMessageBox();

private:
    /// The only place where the match's time passes.
    void UpdateCustom(float dt);

    Handle<MessageBox> m_pMsgBox;

    // Building the screen (SetUp.cpp). The effects draw on the public widgets.
public:
    /// Dresses the screen for the board's players and cells; it may run more than once.
    void OnGameStart(bool redraw);
    /// A visible stone at (0, 0) in the skins of the match, showing that colour; empty without a template.
    Handle<OxUIPictureBox> CloneStone(int color) const;

    Handle<Panel> m_pIngameRoot;
    Handle<Node> m_pStoneBatch;
    Handle<OxUIPictureBox> m_pStoneTemplate;
    Handle<Node> m_pEffectBase;
    Handle<Widget> m_pWhiteFlash;
    Handle<Widget> m_pWhiteBack;
    Handle<Widget> m_pBlackFlash;

private:
    void OnInitGameData();
    void InitBoard();
    void InitFlashes();
    void CreateStones();

    Handle<Layer> m_pBoardLayer;
    /// Over the board's: the result, the message box and the gifts.
    Handle<Layer> m_pTopLayer;

    // The two players' panels (Players.cpp)
public:
    /// The nickname or, for the opponent in single play, the manager's name.
    static std::string GetShownName(const BoardUser& user);
    /// Fills the slots "level<count>_<k>" under `badge` with the player's ability icons, and hides the others.
    static void ShowAbilities(Node* badge, const BoardUser& user);
    /// The stone counters' bitmap font for that colour.
    static const char* GetCountFont(int color);

    void ShowUserInfoMy() { ShowUserInfo(m_MySide, MatchBoard().GetMe()); }
    void ShowUserInfoEnemy() { ShowUserInfo(m_EnemySide, MatchBoard().GetEnemy()); }

    /// Recounts, and lets the counters roll with the move's first arrow.
    void RefreshBoardStoneCount();
    void SetStoneCntMy(int count) { SetStoneCnt(m_MySide, count); }
    void SetStoneCntEnemy(int count) { SetStoneCnt(m_EnemySide, count); }
    /// Both append the tens and then the ones, to the two lists alike.
    void GetNodeMyUIStoneCnt(std::vector<Handle<Sprite>>& letters, std::vector<Handle<BitmapLabel>>& labels) const;
    void GetNodeEnemyUIStoneCnt(std::vector<Handle<Sprite>>& letters, std::vector<Handle<BitmapLabel>>& labels) const;
    /// Steps the digit of the letter's label up, or down, round the ten.
    static void doChangeFlipTextureStonCnt(Node& letter);
    static void doChangeFlipTextureStonCntMinus(Node& letter);

private:
    /// One player's widgets.
    struct Side {
        Handle<Label> nick;
        std::array<Handle<BitmapLabel>, 2> countFonts; ///< Tens, ones.
        Handle<Widget> badgePos;
        Handle<Widget> profile;
        Handle<Widget> turnGlow;
        std::array<Handle<Widget>, 2> turnTexts; ///< By colour.
    };

    void InitPlayers();
    void InitSide(Side& side);
    void DressPlayers();
    void DressSide(Side& side, const BoardUser* user, const char* stoneName);
    static void SetStoneFontChange(Side& side, int color);
    static void SetStoneCnt(const Side& side, int count);
    static void ShowUserInfo(const Side& side, const BoardUser* user);
    void touchUserInfo(Widget& sender);

    Side m_MySide;
    Side m_EnemySide;

    // The mission and my jewels (Mission.cpp)
public:
    void ShowCompleteMission();
    void RefreshHaveJewelCnt();
    /// A flying jewel has arrived.
    void PlayActionEndFly();

    Handle<Widget> m_pJewelBox;

private:
    void InitMission();
    void SetMissionString();

    Handle<Widget> m_pMissionBack;
    Handle<Label> m_pMissionText;
    Handle<Widget> m_pMissionComplete;
    Handle<BitmapLabel> m_pJewelCountFont;

    // Turns and the turn clock (Turns.cpp)
public:
    /// `limit` is in seconds.
    void NoticeTurn(int8_t color, float limit);
    /// The other side has to pass.
    void NoticeOneMoreTurn(int8_t color, float limit);
    /// Queues the hints for when the stones have turned, if the player is the one to move.
    static void ReserveHints(float notBefore = 0);
    void SetMyTurnEffect(bool mine);
    void StopAllTurnEffect();
    void StopWatch() { m_pClockBack.visible(false); }
    void StopClockSound();

private:
    void InitTurns();
    void UpdateGameTime();
    void OnTurnSecond();
    void ShowCountdown(int seconds);
    void SetTimerString(const std::string& text) { m_pTimeText.text(text); }
    void StartWatch();
    void PlayClockSound();
    void BlinkTurnGlow(const Side& side);
    void ShowTurnText(const Handle<Widget>& text);
    void StopTurnString();

    int32_t m_nMatchSecond = 0;
    int32_t m_nTurnSecond = 0; ///< Of the turn clock, when the timer text was last written.
    bool m_bClockSoundOn = false;
    int m_nClockSoundHandle = -1;
    std::vector<Handle<Widget>> m_TurnEffects; ///< The glows that are blinking.
    Handle<Widget> m_pShownTurnText;
    Handle<Widget> m_pClockBack;
    Handle<Label> m_pTimeText;
    Handle<BitmapLabel> m_pCountdownFont;
    Handle<Widget> m_pOneMoreImage;
    Handle<Widget> m_pNoMoreImage;

    // Moves (Moves.cpp)
public:
    /// Applies a move of any mode and queues all its effects. An illegal one changes no cell.
    void OnReversi(int8_t color, int8_t row, int8_t col);
    /// Null while all are under way.
    Handle<OxUIPictureBox> GetEffStarByNoneUse() const;
    /// `effect` is a stone kind, or a `TouchEffect`; `position` is a stone's.
    void PlayTouchEffect(Vec2 position, int effect);
    void PlayEdgeTargetLoopEffect(Vec2 position);
    void StopEdgeTargetLoopEffect();
    void PlayBlackEff(float seconds);
    void ShakeBoard(float strengthX, float strengthY);

private:
    void CreateStoneParticle(Node* form);
    void HandOverTurn(int8_t mover, bool corner);

    std::vector<Handle<OxUIPictureBox>> m_EffectStars;
    Handle<Widget> m_pAttackEffect;
    std::shared_ptr<AnimationPlayback> m_pEdgeLoopAction;

    // The opening and the end (Flow.cpp)
public:
    void PlayStartVSSequence();
    void OnGuestStart();
    /// `winner` is a colour or `kDraw`.
    void OnGameEnd(int8_t winner);
    void OnObserverEndGame() { PlayFinalCount(); }
    void ReplayGameOver() { PlayFinalCount(); }

private:
    void GuestGameOver();
    /// Returns when the count starts.
    float PlayFinalCount();

    bool m_bGameEnded = false;
};

/// Empty while there is none.
inline Handle<GmHudlayer> MatchScreen()
{
    return GmHudlayer::m_pInst;
}
