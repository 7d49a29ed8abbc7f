#pragma once

#include "app/MessageBox.h"
#include "app/Sounds.h"
#include "app/screens/Published.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "match/board/Board.h"
#include "match/effects/EWhenBoard.h"
#include "match/screen/CustomSeq.h"
#include "match/screen/ScoreCountUp.h"
#include "protocol/model/GmClientModel.h"

#include <array>

struct AnimationPlayback;
struct ManagerComment;
struct ReplayDescription;

/// The match screen. One class spread over files by topic, with its members grouped the same way.
class GmHudlayer final : public Layer, public Published<GmHudlayer> {
public:
    static GmHudlayer* create() { return makeNode<GmHudlayer>(); }

    // Life and the frame step (GmHudlayer.cpp)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override { UpdateCustom(dt); }
    void onTouchesEnded(const Touch& /*touch*/) override { AdvanceTutorial(); }
    /// The notice that the connection is lost.
    void ShowOutNetwork(bool show, bool remove);

private:
    void InitOutNetwork();
    /// The only place where the match's time passes.
    void UpdateCustom(float dt);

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
    Handle<Widget> m_pVsBackground;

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
    /// The font of a stone count depends on the colour, so the layout's label under `parent` only says where it stands.
    /// This hides that one, and adds a new one in its place.
    static Handle<BitmapLabel> AddCountLabel(const Handle<Widget>& parent, const char* modelName, const char* name,
                                             int color);

    void ShowUserInfoMy() { ShowUserInfo(m_pMyProfile, MatchBoard().GetMe()); }
    void ShowUserInfoEnemy() { ShowUserInfo(m_pEnemyProfile, MatchBoard().GetEnemy()); }

    /// Recounts, and lets the counters roll with the move's first arrow.
    void RefreshBoardStoneCount();
    void SetStoneCntMy(int count) { SetStoneCnt(m_pMyCountFonts, count); }
    void SetStoneCntEnemy(int count) { SetStoneCnt(m_pEnemyCountFonts, count); }
    /// Both append the tens and then the ones, to the two lists alike.
    void GetNodeMyUIStoneCnt(std::vector<Handle<Sprite>>& letters, std::vector<Handle<BitmapLabel>>& labels) const;
    void GetNodeEnemyUIStoneCnt(std::vector<Handle<Sprite>>& letters, std::vector<Handle<BitmapLabel>>& labels) const;
    /// Steps the digit of the letter's label up, or down, round the ten.
    static void doChangeFlipTextureStonCnt(Node& letter);
    static void doChangeFlipTextureStonCntMinus(Node& letter);

private:
    using CountFonts = std::array<Handle<BitmapLabel>, 2>; ///< Tens, ones.

    void InitPlayers();
    void InitProfile(const Handle<Widget>& profile);
    /// The panel of a player who is missing is left bare.
    void DressPlayers(const BoardUser* me, const BoardUser* enemy);
    void ShowStonePreview(const Handle<Widget>& badgePos, const char* name, const BoardUser* user) const;
    /// Writes the name, and builds the counter under it in the player's colour.
    static CountFonts SetStoneFontChange(const Handle<Label>& nick, const BoardUser* user);
    static void InitStoneLvStar(const Node* badge);
    static void RefreshStoneLvStar(Node* badgePos, const BoardUser* user);
    static void SetStoneCnt(const CountFonts& fonts, int count);
    static void ShowUserInfo(const Handle<Widget>& profile, const BoardUser* user);
    void touchUserInfo(Widget& sender);

    Handle<Label> m_pMyNick;
    Handle<Label> m_pEnemyNick;
    CountFonts m_pMyCountFonts;
    CountFonts m_pEnemyCountFonts;
    Handle<Widget> m_pMyBadgePos;
    Handle<Widget> m_pEnemyBadgePos;
    Handle<Widget> m_pMyProfile;
    Handle<Widget> m_pEnemyProfile;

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
    void InitClock();
    void UpdateGameTime();
    /// Returns the seconds that it shows.
    int ShowTurnSecond();
    /// Online, it is the server that moves for a player whose time is up.
    void MoveForGuest();
    void ShowCountdown(int seconds);
    void SetTimerString(const std::string& text) { m_pTimeText.text(text); }
    void StartWatch();
    void PlayClockSound();
    void BlinkTurnGlow(const Node* panel);
    void ShowTurnText(const Handle<Widget>& text);
    void StopTurnString();
    void SetCenterImageOneMore();
    void SetCenterImageNoMore();

    int32_t m_nMatchSecond = 0;
    int32_t m_nTurnSecond = 0;    ///< Of the turn clock, when the timer text was last written.
    bool m_bClockRunning = false; ///< From the first turn notice on.
    bool m_bClockSoundOn = false;
    int m_nClockSoundHandle = kNoSound;
    std::vector<Handle<Widget>> m_TurnEffects; ///< The glows that are blinking.
    Handle<Widget> m_pMyTurnGlow;
    Handle<Widget> m_pEnemyTurnGlow;
    std::array<Handle<Widget>, 2> m_pMyTurnTexts; ///< By colour, like the next.
    std::array<Handle<Widget>, 2> m_pEnemyTurnTexts;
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
    void CreateParticleSystem(const Handle<Node>& board);
    void CreateStoneParticle(Node* form);
    void PlaceStone(Stone& stone, int8_t color);
    void PlayMove(Stone& stone, const BoardFlipInfo& flips, bool mine);
    void HandOverTurn(int8_t mover, bool corner);
    /// That colour has no move.
    static bool CheckForfeit(int color) { return !MatchBoard().HasLegalMove(color); }

    std::vector<Handle<OxUIPictureBox>> m_EffectStars;
    Handle<Node> m_pStoneParticleBatch;
    Handle<ParticleSystem> m_pStoneParticle;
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
    bool IsGameEnded() const { return m_bGameEnded; }

private:
    void GuestGameOver();
    /// Returns when the count starts.
    float PlayFinalCount();

    bool m_bGameEnded = false;

    // Delayed calls (CustomSeq.cpp)
public:
    void SetCustonEventDelay(ECustomDelaySeq seq, float delay = 0, int param = 0, int param2 = 0);

private:
    /// Sequences that are queued on the way get the same step.
    void UpdateCustomSeqs(float dt);
    void ClearCustomSeq() { m_CustomSeqs.clear(); }

    std::list<std::unique_ptr<CustomSeq>> m_CustomSeqs;

    // The tutorial (Tutorial.cpp)
public:
    /// The lessons, each with its position and the one move that it expects.
    enum class EtutoReverciCheckType : int32_t { None = -1, FlipOne, TwoLines, BestMove };

    void OntutorialStart();
    /// While it is, a tap moves the script on and plays no stone.
    bool IsTutorialManagerSpeaking() const { return m_nTutorialSayIndex != kNoLine; }

    void SetGuestPanInit();
    void SetTutorialPanInit();
    void SetTutorialPanA();
    void SetTutorialPanB();
    void SetTutorialPanC();
    void SetTutorialReverciCheck(EtutoReverciCheckType lesson) { m_nTutorialCheck = lesson; }
    void ShowTutorialTitle(bool show, int lesson);
    void PlayTutorialManager();
    void StoptutorialManager();
    void ChangetutorialManagerSay(int line);

private:
    static constexpr int32_t kNoLine = -1;

    void InitTutorial();
    void AdvanceTutorial();
    void IntroduceLesson(EtutoReverciCheckType lesson);
    void SetTask(EtutoReverciCheckType lesson);
    /// Queues the manager's answer to a move; outside a lesson there is none.
    void CheckTutorialMove(int row, int col);
    void PointAtSolution(EtutoReverciCheckType lesson);
    void ShowPigTail(bool show);
    void SetPigTailRotation(int degrees) { m_pTutorialPointer.rotation(static_cast<float>(degrees)); }
    void SetPigTailPosition(Vec2 position) { m_pTutorialPointer.position(position); }

    int32_t m_nTutorialSayIndex = kNoLine;
    EtutoReverciCheckType m_nTutorialCheck = EtutoReverciCheckType::None;
    int32_t m_nTutorialStep = 0; ///< Wrong tries in the last lesson.
    Handle<Widget> m_pTutorialPointer;

    // The managers' comments (Managers.cpp)
public:
    /// Blank for a kind that does not exist.
    static std::string ManagerName(int kind);
    void PlayManager(EWhenBoard moment);

private:
    /// Where my manager waits, from its place on the screen; the opponent's waits on the other side.
    static constexpr Vec2 kMyWing = {720, 0};
    static constexpr float kManagerSlideSeconds = 0.2f;

    void InitManagers();
    /// Hides all three, and puts them back where the layout has them.
    void RestManagers();
    void PlaySinglePlayManager(EWhenBoard moment);
    void PlayJoke();
    void ShowComment(const ManagerComment* comment);
    void PlayCutIn();
    static void FillBubble(const Node* stage, int manager, const std::string& text);

    Handle<Widget> m_pMyCharNode;
    Handle<Widget> m_pEnemyCharNode;
    Handle<Widget> m_pCenterCharNode;
    Handle<Widget> m_pSpeech; ///< The part of the centre's cut-in that crosses the screen.
    Handle<Node> m_pMyManager;
    Handle<Node> m_pEnemyManager;
    Handle<Node> m_pCenterManager;
    Vec2 m_vMyCharPos;
    Vec2 m_vEnemyCharPos;
    Vec2 m_vCenterCharPos;
    Vec2 m_vSpeechPos;
    int32_t m_nJokeAtSecond = 0; ///< Of the match clock; no joke is told until it has passed.
    int32_t m_nJokeCount = 0;

    // Emoticons (Emoticons.cpp)
public:
    /// Counted from 0; one that does not exist shows nothing.
    void SetEmoticon(bool mine, int8_t emoticon);

private:
    void InitEmoticons();
    /// With the faces of my manager.
    void FillEmoticonBox();
    void ShowEmoticonBox(bool show);
    /// The emoticon button's listener.
    void TestCode(Widget& sender);
    void touchEmoticonInBox(Widget& sender);

    Handle<Button> m_pEmoticonButton;
    Handle<ImageView> m_pEmoticonShow;
    Handle<Widget> m_pEmoticonBox;
    Vec2 m_vEmoticonBoxPos;
    std::vector<Handle<ImageView>> m_EmoticonItems;
    float m_fLastEmoticonTime = 0; ///< On the match clock; 0 until the first.

    // The result screen, its gifts and its message box (Result.cpp)
public:
    /// `winner` is a colour or `kDraw`.
    void ShowResultPop(int8_t winner);
    /// Slides the result away, and then leaves the match.
    void HideResultPop();
    void ShowResultAwardSelect(bool show);
    void ShowRandomGiftDirect(bool show);
    /// Says why, and lets the result's button leave instead of offering the choice again.
    void OnGiftRefused(const std::string& reason);
    /// Shows nothing unless the result is open.
    void ShowMessageBoxS(MsgBoxData request);
    void HideMessageBox();

private:
    enum ResultText { kExperienceText, kLeagueScoreText, kGameScoreText, kScoreChangeText, kResultTextCount };

    void InitResult();
    void InitWinParticles();
    void PlayWinParticle();
    void ShowOutcome(bool draw, bool won);
    void ShowScores();
    void ShowRewards(const BoardUser* meAsWinner);
    /// `side` is "win" or "lose".
    void ShowResultBadge(const std::string& side, const BoardUser* user, bool draw);
    void UpdateResultTime(float dt);
    void touchResultPop(Widget& sender);
    void InitMessagebox();
    void RemoveMessageBox();

    Handle<Panel> m_pGameSetRoot;
    Handle<Widget> m_pScorePanel;
    Handle<Widget> m_pRewardPanel;
    Handle<Button> m_pResultOkButton;
    Handle<Button> m_pResultSaveButton;
    std::array<Handle<TextWidget>, kResultTextCount> m_pResultTexts;
    Handle<Label> m_pResultCountText;
    Handle<Widget> m_pWinParticles;
    Handle<MessageBox> m_pMsgBox;
    ScoreCountUp m_ResultCountUp;
    bool m_bResultCounting = false;
    int m_nResultSoundHandle = kNoSound; ///< Of the losing tune.
    bool m_bGiftRefused = false;

    // Saving the match as a replay (ReplaySave.cpp)
    void InitReplaySave();
    void ShowSaveReplayTitlePop(bool show);
    void touchSaveNickTitlePop(Widget& sender);

    Handle<Widget> m_pSavePanel;
    Handle<TextField> m_pReplayTitleField;
    Handle<Button> m_pSaveTitleOk;
    Handle<Button> m_pSaveTitleCancel;

    // Watching and replays (Spectating.cpp)
public:
    /// Plays the moves of the model's `m_ReplayTarget`.
    void OnReplayStart(const ReplayDescription& description);
    /// Tells, for a moment, of a watcher who has come or gone.
    void AddObserverMsg(const std::string& text);

private:
    /// After the mission's widgets, which these controls replace.
    void InitSpectating();
    void ShowObserverUI(bool show);
    void ShowReplayUI(bool show);
    void MarkReplaySpeed(const Widget* chosen);
    void touchReplaySpeed(Widget& sender);
    void touchObserve(Widget& sender);

    Handle<Widget> m_pObserverPanel;
    Handle<Button> m_pObserverExitButton;
    Handle<Widget> m_pWatchingNotice;
    Handle<Widget> m_pReplayPanel;
    Handle<Button> m_pReplayNormalButton;
    Handle<Button> m_pReplaySlowButton;
    Handle<Button> m_pReplayFastButton;
    float m_fReplaySpeed = 1;
};

/// Empty while there is none.
inline Handle<GmHudlayer> MatchScreen()
{
    return GmHudlayer::m_pInst;
}
