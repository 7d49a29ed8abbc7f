/*
 * Peoples a new world with made-up accounts, and with replays of games that are really played out
 * move by move. foundWorld settles one resident for each nickname and only then leaves the
 * replays, because each replay needs a resident as its owner. The chance here comes from the
 * world's one Dice, so a draw that is added, dropped or moved changes what is drawn after it for
 * the same seed. playOutOfSight also serves at each new season, when beginSeason calls it.
 */
#include "standin/world/Residents.h"

#include "standin/play/Strategy.h"
#include "standin/world/Rewards.h"

namespace standin {
namespace {

// A name's place in the list decides its resident's league and region, so a name inserted early
// can move later ones elsewhere.
constexpr const char* kNicknames[] = {
    "CornerKing",  "달빛토끼",   "さくらもち",   "Marigold",  "Flipper",     "초코우유",   "ねこまる",     "Juniper",
    "OldOak",      "바람돌이",   "ゆきだるま",   "Pebble",    "NightOwl",    "구석의왕",   "角取り名人",   "Tomasz",
    "LunaBlue",    "흑백논리",   "たこやき",     "Maple",     "EdgeRunner",  "민트초코",   "こはる",       "Basil",
    "QuietMove",   "감자튀김",   "白黒パンダ",   "Ingrid",    "Domino",      "별헤는밤",   "おにぎり",     "Captain64",
    "Willow",      "뒤집개",     "ひなた",       "Mateo",     "TeaAndToast", "고구마",     "月見だんご",   "Saffron",
    "Inkwell",     "하늘보리",   "そらまめ",     "Priya",     "LastWord",    "새벽세시",   "リバーシ太郎", "Clementine",
    "Otter",       "떡볶이",     "みかん",       "Nimbus",    "GrandmaJo",   "느린거북",   "まっちゃ",     "Felix",
    "Zigzag",      "한수위",     "かえで",       "Hazel",     "Moonpie",     "봄날의곰",   "しろくま",     "Amara",
    "Turnabout",   "호두과자",   "夜ふかし",     "Biscuit",   "Kestrel",     "파란하늘",   "わらびもち",   "Noor",
    "SlowAndSure", "귤까는중",   "つばめ",       "Pumpkin",   "Tuxedo",      "단풍잎",     "くろねこ",     "Oskar",
    "Sundial",     "솜사탕",     "あおい",       "Waffles",   "Parity",      "역전의명수", "星くず",       "Chiara",
    "Driftwood",   "도토리",     "たぬき",       "Pixel",     "RainyDay",    "아메리카노", "ほたる",       "Santiago",
    "Gingersnap",  "겨울나무",   "大逆転",       "Fable",     "Magpie",      "붕어빵",     "すずめ",       "Yusuf",
    "HalfMoon",    "산들바람",   "こんぺいとう", "Tangerine", "Bramble",     "반달곰",     "りんご飴",     "Freya",
    "SecondWind",  "은하수",     "かざぐるま",   "Pretzel",   "Lighthouse",  "수박바다",   "もみじ",       "Kofi",
    "Snowdrop",    "꿀벌",       "うたたね",     "Comet",     "DeepThought", "노을",       "ぽんず",       "Elodie",
    "Marmalade",   "참새방앗간", "雨あがり",     "Rook",      "TwoSides",    "보름달",     "きなこ",       "Anika",
    "Thistle",     "소나기",     "だるま",       "Puffin",    "Checkers",    "올빼미",     "なごみ",       "Lars",
    "Stargazer",   "눈사람",     "ひだまり",     "Olive",     "Wildcard",    "무지개",
};
constexpr const char* kReplayTitles[] = {
    "What a finish", "역전승!",     "大逆転！",    "Corner fight", "Close call",  "명승부",        "会心の一局",
    "Edge to edge",  "My best yet", "끝까지 간다", "角の攻防",     "Sunday game", "Patience pays", "Lucky me",
};
constexpr char kPassReplayTitle[] = "No move left";

/// The first few are in the world league, the next many in the first region, and the rest are spread.
constexpr int kWorldLeaguers = 10;
constexpr int kFirstRegionResidents = 75;
constexpr int kReplays = 40;
// Views are drawn below this: an ordinary replay starts with 23 at most, and the one with a pass,
// at twice this, with 48.
constexpr int kMostViews = 24;
constexpr int kLadderPerWin = 22;
constexpr int kExperiencePerGame = 40;
constexpr int kSkinPercent = 30;
constexpr int kGamesPerPerfectGame = 100;
/// A match's points are a multiple of this.
constexpr int kPointStep = 10;

/// What a resident's figure is drawn from; both ends are included.
struct Range {
    int lowest;
    int highest;

    int draw(Dice& dice) const { return dice.between(lowest, highest); }
};

constexpr Range kGames = {12, 400};
constexpr Range kWinPercent = {42, 72};
constexpr Range kGamesPerDraw = {20, 60};
constexpr Range kBestStreak = {2, 12};
constexpr Range kBestPointSteps = {65, 95};
constexpr Range kSeasonGames = {1, 30};
constexpr Range kScorePerGame = {120, 420};

// Draws the number of games first and derives wins, losses, ladder and experience from it, so that
// they agree with each other.
void inventCareer(Dice& dice, Account& resident)
{
    const int games = kGames.draw(dice);
    resident.wins = games * kWinPercent.draw(dice) / 100;
    resident.draws = games / kGamesPerDraw.draw(dice);
    // This stays positive whatever is drawn, as wins take at most 72 percent and draws at most 5.
    // For 400 games at 72 percent with a draw in every 20, it is 400 - 288 - 20 = 92.
    resident.losses = games - resident.wins - resident.draws;
    // Nobody wins more games in a row than in all. Even 12 games at 42 percent give 5 wins, so the
    // best streak is at least 2 and the next line has a positive bound.
    resident.bestStreak = std::min(resident.wins, kBestStreak.draw(dice));
    resident.streak = dice.below(resident.bestStreak);
    // At most one for each full hundred: 250 games give 0, 1 or 2. The added 1 keeps the bound
    // positive below a hundred games.
    resident.perfectGames = dice.below(games / kGamesPerPerfectGame + 1);
    resident.bestPoints = kPointStep * kBestPointSteps.draw(dice);
    // 288 wins and 92 losses add 4312; more losses than wins lower the ladder value.
    resident.ladder += kLadderPerWin * (resident.wins - resident.losses);
    resident.experience = games * kExperiencePerGame;
    // refreshStandings does not fill these two counters, so they are counted here, before honour
    // compares them with the titles' goals.
    count(resident, Counter::Matches, games);
    count(resident, Counter::Wins, resident.wins);
}

void dress(World& world, Account& resident)
{
    Dice& dice = world.dice;
    resident.wornManager = giveManager(resident, dice.below(kManagerKinds)).id;
    Badge& badge = giveBadge(world, resident, dice.below(world.tables.badges.size()));
    badge.level = static_cast<int16_t>(dice.between(0, world.tables.badges[badge.kind].topLevel));
    resident.wornBadge = badge.id;
    if (dice.chance(kSkinPercent))
        resident.skin = static_cast<int16_t>(dice.below(world.tables.skinLevels.size()));
    // Comes after the last use of `badge`: it may add badges, and a list that grows can leave that
    // reference dangling. It also adds titles that the next lines can pick from.
    honour(world, resident);
    if (!resident.titles.empty())
        resident.title = dice.pick(resident.titles);
}

void settle(World& world, int number)
{
    Account& resident = world.addAccount();
    resident.resident = true;
    resident.nickname = kNicknames[number];
    resident.flags = TutorialFinished;
    const bool spread = number < kWorldLeaguers || number >= kWorldLeaguers + kFirstRegionResidents;
    // Spread residents take the regions from 1 to kWorldLeague - 1 in turn, so they never land in
    // the first region, which is 0.
    resident.homeRegion = spread ? static_cast<int16_t>(1 + number % (kWorldLeague - 1)) : kFirstRegion;
    resident.season.league = number < kWorldLeaguers ? kWorldLeague : resident.homeRegion;
    // The career comes before the dress, where level and counters decide which badges and titles
    // are granted.
    inventCareer(world.dice, resident);
    dress(world, resident);
    playOutOfSight(world, resident);
}

struct PlayedGame {
    std::string moves;
    bool hadPass = false;
    Colour winner = Dark;
};

// One Dice chooses for both colours, until nextAfter names nobody to move.
PlayedGame playGame(Dice& dice)
{
    PlayedGame game;
    Position position;
    for (std::optional<Colour> mover = Dark; mover;) {
        const Cell cell = chooseMove(position, *mover, Skill::Novice, dice);
        position.play(*mover, cell);
        game.moves += nameOf(cell);
        const auto next = position.nextAfter(*mover);
        // A colour moves twice in a row only when the other had to pass.
        game.hadPass |= next == mover;
        mover = next;
    }
    // A game without a leader counts as Dark's, because the replay needs one colour for its owner.
    game.winner = position.leader().value_or(Dark);
    return game;
}

// Files the game under a random resident, who takes the winner's colour. The opponent is only a
// name, drawn again until it differs from the owner's.
Replay& leaveReplay(World& world, const PlayedGame& game)
{
    Dice& dice = world.dice;
    const Account& owner = anyResident(world);
    std::string opponent = owner.nickname;
    while (opponent == owner.nickname)
        opponent = dice.pick(kNicknames);

    const int64_t id = ++world.editAlmanac().lastReplayId;
    Replay& replay = world.store.replays.edit(id);
    replay = {
        .id = id,
        .owner = owner.id,
        .title = dice.pick(kReplayTitles),
        .ownerColour = game.winner,
        .moves = game.moves,
        .views = dice.below(kMostViews),
        .saved = world.seconds() - dice.below(kSeasonLength),
    };
    // The assignment above has emptied both names, so they are filled in after it.
    replay.players[game.winner] = owner.nickname;
    replay.players[opposite(game.winner)] = opponent;
    return replay;
}

/// The most viewed replay shows what a pass looks like.
void leaveReplayWithPass(World& world)
{
    PlayedGame game;
    while (!game.hadPass)
        game = playGame(world.dice);
    Replay& replay = leaveReplay(world, game);
    replay.title = kPassReplayTitle;
    replay.views = 2 * kMostViews;
}

} // namespace

void foundWorld(World& world)
{
    // endSeason counts the seasons from this moment.
    world.editAlmanac().founded = world.seconds();
    for (int number = 0; number < std::ssize(kNicknames); ++number)
        settle(world, number);
    leaveReplayWithPass(world);
    // The replay with a pass counts as number 0, so the loop starts at 1 and leaves 40 in all.
    for (int number = 1; number < kReplays; ++number)
        leaveReplay(world, playGame(world.dice));
}

// Draws one average for all the matches, so a score lies between 1 * 120 and 30 * 420 = 12,600.
void playOutOfSight(World& world, Account& resident)
{
    resident.season.games = static_cast<int16_t>(kSeasonGames.draw(world.dice));
    resident.season.score = resident.season.games * kScorePerGame.draw(world.dice);
}

// At least one resident must exist, since pick needs a list that is not empty. The list is a
// temporary, but pick copies the pointer out of it.
const Account& anyResident(World& world)
{
    return *world.dice.pick(world.select([](const Account& each) { return each.resident; }));
}

} // namespace standin
