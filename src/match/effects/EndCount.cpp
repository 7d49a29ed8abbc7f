/*
 * Plays the end of a match: the stones fade out, then reappear lined up by colour to be counted
 * while five letters cross the screen. BoardEndDirectReserve starts it all, queues one
 * BoardEndDJGMReserve per letter and times the counting sounds. The cells' values are overwritten
 * for the count, so the final position is no longer on the board afterwards.
 */
#include "match/effects/EndCount.h"

#include "app/GmSceneManager.h"
#include "app/Sounds.h"
#include "framework/text/Format.h"
#include "framework/ui/CustomActions.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/OxVisibleRect.h"
#include "match/screen/GmHudlayer.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSecondsPerStone = 0.05f;

constexpr int kLetterCount = 5;
constexpr int kLetterTag = 5;
constexpr float kSecondsBetweenLetters = 0.1f;
constexpr float kLetterSeconds = 7;
constexpr float kLetterFps = 16;
constexpr float kLetterScale = 1.7f;
constexpr int kLetterSide = 64;
/// The letters' places lie 48 points right of the screen's middle; held here, the word is centred.
constexpr Vec2 kLetterAnchor = {0.5f + 48 / (kLetterSide * kLetterScale), 0.5f};

/// The screen's width is cut into seven, and the word starts at the second cut.
Vec2 PlaceOfLetter(int index)
{
    // For a right-top corner of (1280, 720), a seventh is cut to 182, so letter 0 stands at (364,
    // 360) and letter 4 at (1092, 360).
    const Vec2 corner = OxVisibleRect::rightTop();
    return {std::trunc(corner.x / 7) * static_cast<float>(index + 2), std::trunc(corner.y / 2)};
}

} // namespace

void BoardEndDirectReserve::Start()
{
    if (!MatchScreen())
        return;
    playSound(Sound::GameSet);
    Board& board = MatchBoard();
    for (int index = 0; index < kLetterCount; ++index) {
        // Letter 4 starts at 0.4 seconds and ends at 7.4, so the letters leave in the order they
        // came.
        const float start = kSecondsBetweenLetters * static_cast<float>(index);
        board.Reserve<BoardEndDJGMReserve>(start, start + kLetterSeconds, index);
    }
    // Comes before LineUp, whose waits allow for this fade and the hiding at its end.
    board.ActionFadeOutAllStone(kFadeSeconds);
    // A match that ends early leaves jewels, whose marks would lie on the counted stones.
    for (Stone* stone : board.GetPlayingStones())
        stone->DetachJewelEffect();
    LineUp(board.GetMe());
    LineUp(board.GetEnemy());
}

/// Column by column: the opponent's from the first cell on, and mine from the last cell back.
void BoardEndDirectReserve::LineUp(const BoardUser* user)
{
    if (!user)
        return;
    std::vector<Stone*> cells = MatchBoard().GetPlayingStones();
    if (user->m_bMe)
        std::ranges::reverse(cells);
    // Caps the count at the number of cells, so the index below stays in range.
    const int count = std::min(user->m_nStoneCnt, static_cast<int>(cells.size()));
    for (int index = 0; index < count; ++index) {
        Stone& stone = *cells[static_cast<size_t>(index)];
        stone.m_cType = user->m_cColor;
        stone.UpdateStoneTypePic();
        if (!user->m_bMe)
            stone.SetOpacity(kOpaque);

        // The first stone waits out the fade, and each later one comes 0.05 seconds after the one
        // before: index 3 appears at 1.15 seconds.
        const float wait = kFadeSeconds + kSecondsPerStone * static_cast<float>(index);
        stone.RunAction(sequence(delay(wait), appear(), ActionAlpha::create(kOpaque)));
        // Both players' stones at the same index appear together and share one sound. With 30
        // stones for me and 34 for the opponent, the second call adds only the last four times,
        // and the list stays in ascending order.
        if (m_SoundTimes.empty() || wait > m_SoundTimes.back())
            m_SoundTimes.push_back(wait);
    }
}

bool BoardEndDirectReserve::DontDoUpdate(float dt)
{
    // This clock runs only once Start has filled the list, so the sounds keep time with the
    // stones' waits even if the item starts late.
    if (m_bStarted)
        m_fClock += dt;
    // At most one sound is played per step; after a long step, the ones overdue follow one by one
    // in the next steps.
    if (m_nNextSound < m_SoundTimes.size() && m_fClock > m_SoundTimes[m_nNextSound]) {
        ++m_nNextSound;
        playSound(Sound::CountStone);
        logLine("Sound Play EndDirect\n");
    }
    return BoardReserve::DontDoUpdate(dt);
}

void BoardEndDJGMReserve::Start()
{
    const Handle hud = MatchScreen();
    if (!hud)
        return;
    const std::string file = format("images/stop%d.png", m_nIndex + 1);
    const Handle letter(OxUIPictureBox::create({file.c_str(), 16, kLetterSide, kLetterSide, 4}));
    hud.add(letter.tag(kLetterTag).anchor(kLetterAnchor).scale(kLetterScale).position(PlaceOfLetter(m_nIndex)));
    letter->m_fFps = kLetterFps;
    letter->SetAnimation(true);

    const float hop = letter->GetPlayTime();
    // The hop lasts exactly one run of the letter's animation, which is then stopped for 1.2
    // seconds and played again.
    GmActoinUtil::SetAppearDisAppearToCurrentFoword({720, 0}, hop, letter);
    letter.run(sequence(delay(hop), OxActionAnimationStop::create(0), delay(1.2f), OxActionAnimationPlay::create(0)));
}

void BoardEndDJGMReserve::End()
{
    const Handle hud = MatchScreen();
    if (!hud)
        return;
    // The letters share one tag, so each item's End looks for any letter that carries it rather
    // than for its own.
    findByTag(hud, kLetterTag).remove();
    MatchBoard().SetAlphaAllStone();
    // Observers and replays return to the lobby as soon as the first letter ends, about seven
    // seconds in; later letters may therefore find the screen gone.
    if (GmClientModel::m_pInst->m_bObserver || GmClientModel::m_pInst->m_bReplay)
        GmSceneManager::m_pInst->ChangeScene(ESceneType::Lobby);
}
