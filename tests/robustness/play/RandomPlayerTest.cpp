/*
 * Plays the game at random for thousands of actions, to show that it neither crashes nor leaves
 * the player stuck. The test picks seeds and a length; live() then seeds the one generator behind
 * the choices made here and runs act() inside endure(). Each act() records the screen, picks a
 * habit by weight, may let time pass and restarts a game that has ended. At intervals findsBack()
 * heads for the lobby through the base class and compares the balances there with the servers'.
 * The counts of what was seen outlast a life and are printed once per language.
 */
#include "Matches.h"
#include "Ordeal.h"
#include "app/GmApplication.h"
#include "standin/Servers.h"

#include <iostream>
#include <random>

namespace {

constexpr Language kLanguages[] = {Language::English, Language::Korean, Language::Japanese};
/// From a first launch to the end of that player.
constexpr int kLongLife = 5000;
// Both lengths are multiples of kActionsBetweenChecks, so a life ends with a check: this one has
// three, at 500, 1000 and 1500.
constexpr int kShortLife = 1500;
/// In each language; together a million actions.
constexpr int kLivesInALongRun = 67;
constexpr int kActionsBetweenChecks = 500;
constexpr int kActionsBetweenDrawings = 20;

constexpr double kDay = 24 * 60 * 60;
constexpr standin::Balances kFortunes[] = {{}, {.coins = 300, .dia = 5, .hearts = 1}, {900'000, 9000, 5}};

/// The widest that the rules allow.
constexpr const char* kNicknames[] = {"WWWWWWWWWWWWWW", "가나다라마바사아자차카타파하"};

/// Every glyph is in the fonts, since a missing one counts as a problem.
constexpr const char* kTexts[] = {
    "a",
    "Bo",
    "Tester",
    "WELCOME",
    "WWWWWWWWWWWWWW",
    " ",
    "%s%n%d",
    "'",
    "\"\\",
    "<b>&amp;",
    "-1",
    "\n",
    "한글",
    "なまえ",
    "가나다라마바사아자차카타파하",
    "名前",
    "../..",
    "{}",
    "a text that is far too long for any of the fields",
};

/// The names of a node and its ancestors, which stay the same from one visit to the next.
std::string pathOf(const Node* node)
{
    // For a node Ok under a root Scene this gives "/Scene/Ok". Siblings of the same name share a
    // path, and so one count in m_tried.
    return node ? pathOf(node->parent()) + '/' + node->name() : "";
}

/// Taps, drags, holds, types and leaves for the background at random. Now and then the line is cut or the balances
/// change, and at intervals the player must find back to the lobby.
class RandomPlayer : public Ordeal, public testing::WithParamInterface<Language> {
protected:
    void live(int seed, int actions)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        m_random.seed(static_cast<uint32_t>(seed));
        // aim() prefers what m_tried counts least, so counts left by an earlier life would make a
        // seed behave differently when it is run alone.
        m_tried.clear();
        m_nickname = anyOf(kNicknames);
        endure(GetParam(), static_cast<uint32_t>(seed), [&] {
            for (int done = 1; done <= actions; ++done) {
                act();
                if (done % kActionsBetweenDrawings == 0)
                    game().stats();
                // Leaves this life alone when the way back is blocked; in a long run the next seed
                // still gets its turn.
                if (done % kActionsBetweenChecks == 0 && !findsBack())
                    return;
            }
        });
    }

    void report() const
    {
        std::cout << m_actions << " actions, " << m_checks << " ways back, " << m_restarts << " restarts, at most "
                  << m_mostNodes << " nodes. Seen, and how often:\n";
        for (const auto& [name, count] : m_seen)
            std::cout << "  " << name << ' ' << count << '\n';
    }

private:
    struct Habit {
        int weight;
        // headForLobby is protected in Ordeal, so its address can be taken here only through
        // RandomPlayer; the pointer converts to this type by itself.
        void (RandomPlayer::*action)();
        /// False for what merely happens to the player.
        bool counts = true;
    };

    // The end must not be zero, as it divides; callers that draw from a list which can be empty
    // check that first.
    int below(size_t end) { return static_cast<int>(m_random() % end); }
    float fraction() { return static_cast<float>(m_random()) / static_cast<float>(std::mt19937::max()); }
    template <class Choices>
    std::ranges::range_value_t<Choices> anyOf(const Choices& choices)
    {
        return choices[below(std::size(choices))];
    }
    Vec2 anyPointOf(Size size) { return {fraction() * size.width, fraction() * size.height}; }
    Vec2 anywhere() { return anyPointOf(GmApplication::kDesignSize); }

    const Habit& anyHabit()
    {
        static constexpr Habit kHabits[] = {
            {565, &RandomPlayer::tapSomething},
            {60, &RandomPlayer::tapAnywhere},
            {40, &RandomPlayer::tapTwice},
            {40, &RandomPlayer::tapHint},
            {120, &RandomPlayer::dragSomething},
            {30, &RandomPlayer::holdSomething},
            {5, &RandomPlayer::pressBack},
            {35, &RandomPlayer::pressEditingKey},
            {40, &RandomPlayer::typeText},
            {25, &RandomPlayer::visitBackground},
            {37, &RandomPlayer::headForLobby, false},
            {2, &RandomPlayer::changeFortune, false},
            {1, &RandomPlayer::loseConnection, false},
        };
        // The search takes each weight off the lot until it falls below zero: 600 - 565 leaves 35,
        // and 35 - 60 is negative, so 600 means tapAnywhere. The weights must add up to this
        // total; with less, a high lot would match no habit and the end of the table would be
        // dereferenced.
        constexpr int kTotalWeight = 1000;
        int lot = below(kTotalWeight);
        return *std::ranges::find_if(kHabits, [&](const Habit& habit) { return (lot -= habit.weight) < 0; });
    }

    void act()
    {
        constexpr double kPauses[] = {0, 0, 0, 0, 0.05, 0.1, 0.2, 0.4, 0.8};
        for (bool counted = false; !counted;) {
            noteWhatShows();
            const Habit& habit = anyHabit();
            (this->*habit.action)();
            if (const double pause = anyOf(kPauses); pause > 0)
                step(pause);
            // noteWhatShows() reads the client's model on the next turn, so a game that ended in
            // this one must be running again by then.
            restartIfEnded();
            counted = habit.counts;
        }
        ++m_actions;
    }

    void restartIfEnded()
    {
        if (!game().hasEnded())
            return;
        EXPECT_EQ(Node::aliveCount(), 0) << "nodes outlived the game";
        ++m_restarts;
        game().restart();
    }

    bool findsBack()
    {
        ++m_checks;
        // A game that ended on the way is no failure and is started anew; false is left for a
        // player who is stuck in a running game.
        if (reachLobby())
            expectServersBalances();
        else if (!game().hasEnded())
            return false;
        restartIfEnded();
        return true;
    }

    void noteWhatShows()
    {
        const GmClientModel& model = *GmClientModel::m_pInst;
        const Glance glance;
        for (const std::string& layout : glance.layouts())
            ++m_seen[layout];
        // The first match wins, so a tutorial is noted as such even if the replay or observer flag
        // is set too; outside a match nothing is added.
        const char* kind = !MatchScreen()      ? ""
                           : model.m_bTutorial ? " (tutorial)"
                           : model.m_bReplay   ? " (replay)"
                           : model.m_bObserver ? " (watching)"
                                               : " (playing)";
        ++m_seen["scene " + std::to_string(static_cast<int>(game().scene())) + kind];
        m_mostNodes = std::max(m_mostNodes, Node::aliveCount());
    }

    /// A point on something that takes touches: mostly uncovered, and rather what has seldom been tried.
    Vec2 aim()
    {
        constexpr int kOneInCovered = 10;
        const Glance glance;
        const std::span<Node* const> targets = below(kOneInCovered) == 0 ? glance.touchables() : glance.uncovered();
        if (targets.empty())
            return anywhere();
        const std::array pair = {anyOf(targets), anyOf(targets)};
        // Of two random picks the one tried less often is taken, the first on a tie; a path not
        // met before counts as 0. This spreads the taps over the screen without shutting out a
        // target that was tried often.
        const Node* target = std::ranges::min(pair, {}, [this](const Node* node) { return m_tried[pathOf(node)]; });
        ++m_tried[pathOf(target)];
        return target->toWorld(anyPointOf(target->size()));
    }

    void tapSomething() { game().tap(aim()); }
    void tapAnywhere() { game().tap(anywhere()); }
    void holdSomething() { game().hold(aim(), 2 * fraction()); }
    void pressBack() { game().key(Key::Back); }
    void pressEditingKey() { game().key(anyOf(std::array{Key::Backspace, Key::Backspace, Key::Enter})); }
    void typeText() { game().type(anyOf(kTexts)); }
    void loseConnection() { servers().cutGameConnectionsAtFrame(anyOf(std::array{1, 2, 3})); }

    void tapTwice()
    {
        const Vec2 point = aim();
        game().tap(point);
        game().tap(point);
    }

    void tapHint()
    {
        const std::vector<CellPos> cells = MatchScreen() ? hints() : std::vector<CellPos>{};
        const CellPos cell = cells.empty() ? CellPos{} : anyOf(cells);
        const std::optional<Vec2> center = Driver::cellCenter(cell.row, cell.col);
        game().tap(center ? *center : aim());
    }

    void dragSomething()
    {
        const Vec2 from = aim();
        const Vec2 to = anywhere();
        game().drag(from, anyOf(std::array{to, Vec2{to.x, from.y}, Vec2{from.x, to.y}}), fraction() / 2);
    }

    /// For a moment, a turn or a whole match, and seldom for days.
    void visitBackground()
    {
        constexpr int kOneInDays = 30;
        constexpr double kAbsences[] = {0, 1, 5, 20, 60, kWholeMatch};
        m_wasInBackground = true;
        game().enterBackground();
        lookAway(anyOf(kAbsences));
        if (below(kOneInDays) == 0)
            game().skipTime(fraction() * 8 * kDay);
        game().enterForeground();
    }

    void changeFortune()
    {
        const std::string& nickname = GmClientModel::m_pInst->m_MyInfo.m_strNick;
        const std::optional<standin::Balances> held = servers().balances(nickname);
        if (!held)
            return;
        standin::Balances fortune = anyOf(kFortunes);
        // The presets say nothing of experience, so without this line the change would also put
        // the player's experience back to the default.
        fortune.experience = held->experience;
        servers().setBalances(nickname, fortune);
    }

    std::mt19937 m_random;
    std::map<std::string, int> m_tried;
    std::map<std::string, int> m_seen;
    int m_actions = 0;
    int m_checks = 0;
    int m_restarts = 0;
    int m_mostNodes = 0;
};

} // namespace

TEST_P(RandomPlayer, NeverCrashesAndAlwaysFindsBack)
{
    // Seed ranges of 67 do not overlap between languages: a language of value 1 has 67 to 133. A
    // journey asked for by number runs that one seed in every language.
    const int firstSeed = kLivesInALongRun * static_cast<int>(GetParam());
    if (onlyNumber())
        live(*onlyNumber(), kLongLife);
    else if (isLongRun())
        for (int life = 0; life < kLivesInALongRun; ++life)
            live(firstSeed + life, kLongLife);
    else
        live(firstSeed, kShortLife);
    report();
}

INSTANTIATE_TEST_SUITE_P(In, RandomPlayer, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return fileSuffix(info.param); });
