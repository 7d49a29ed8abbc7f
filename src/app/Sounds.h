#pragma once

/// The numbers of "table/soundtable.lua". Each has a score of the same name in assets/sound/.
enum class Music : int {
    Match = 0,
    Lobby = 1,
};

enum class Sound : int {
    PlaceStone = 0,
    /// The star that runs along a line of stones about to turn.
    Arrow = 1,
    /// Requests for `Flip`, `JewelCollected` and `CountStone` go through five variants of rising pitch.
    Flip = 2,
    Flip2 = 3,
    Flip3 = 4,
    Flip4 = 5,
    Flip5 = 6,
    /// A corner stone flies up, to land with `Slam`.
    CornerFlight = 10,
    /// A stone lands on a corner, or the board settles after its opening turn.
    Slam = 11,
    /// Five or more stones are about to turn.
    BigMove = 12,
    /// The last five seconds of a turn.
    Clock = 13,
    Confirm = 14,
    Close = 15,
    LineFull = 16,
    PageTurn = 17,
    Win = 18,
    JewelCollected = 19,
    JewelCollected2 = 20,
    JewelCollected3 = 21,
    JewelCollected4 = 22,
    JewelCollected5 = 23,
    /// A manager comments on something good, or bad, for the player.
    ManagerPleased = 25,
    ManagerWorried = 26,
    Lose = 27,
    BoardTurn = 28,
    /// The final count begins.
    GameSet = 29,
    Versus = 30,
    CountStone = 31,
    CountStone2 = 32,
    CountStone3 = 33,
    CountStone4 = 34,
    CountStone5 = 35,
    /// A manager steps into the centre when a corner is taken.
    ManagerCutIn = 36,
    Emoticon = 37,
    GiftShake = 38,
    GiftRise = 39,
    GiftReveal = 41,
    /// A promotion to the special league, or the reward for the tour.
    Celebration = 42,
    TutorialPraise = 43,
    BadgeUpgrade = 44,
    MissionComplete = 45,
    /// The third kind of jewel, which is counted without a flight.
    RareJewel = 46,
};

/// The handle of an effect that was not played.
constexpr int kNoSound = -1;

/// All of these honour the player's options, and do nothing while there is no sound manager.
int playSound(Sound sound);
void stopSound(int handle);
void playMusic(Music music);
void stopMusic();
