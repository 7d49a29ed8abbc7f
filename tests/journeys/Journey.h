#pragma once

#include "driver/Driver.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <functional>

enum class Text : int;

/// A run through the real game against the stand-in servers, from an empty data folder. It fails when it leaves
/// anything in the engine's problem record. Paths are the driver's.
class Journey : public testing::Test {
protected:
    static constexpr const char* kNickname = "Tester";
    /// Seconds of game time.
    static constexpr double kPatience = 20;

    void SetUp() override { launch(Language::English); }
    void TearDown() override;
    /// Without the stand-in, the test plays the servers itself.
    void launch(Language language, bool standin = true, uint32_t seed = 1);
    /// Makes the next launch a first one, in a new world. No game may be running.
    void eraseData() { m_data = std::make_unique<TemporaryFolder>(); }

    Driver& game() { return *m_driver; }
    standin::Servers& servers() { return *m_driver->servers(); }

    /// Makes an account that has done both tutorials, by requests instead of taps, and starts the game again with it.
    /// Ends in the lobby, with whatever it opens by itself closed.
    void enterLobby(const std::string& nickname = kNickname);
    /// Declines whatever the lobby has queued.
    void closeWhateverOpens();
    /// Starts the game again with the same account, and ends in the same way.
    void returnToLobby();

    // The tutorial match (TutorialSteps.cpp)
    /// Makes a new account with that manager, by requests, and ends on the tutorial's first line.
    void enterTutorial(int16_t manager = 0);
    /// Taps the manager's lines away, until a move is due or the tutorial is over.
    void hearTheManagerOut();
    /// From its first line to the lobby, by taps and without a wrong move.
    void playTutorial();

    /// From a match's result, opening the gift if there is one.
    void leaveResult();

    void step(double seconds = 0) { game().step(seconds); }
    /// Steps until the condition holds; false, and a failure, when it does not in time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    bool waitFor(std::string_view path, double seconds = kPatience);
    bool waitFor(ESceneType scene, double seconds = kPatience);

    /// Waits for the node, taps its centre, and lets pop-ins and answers settle.
    void tap(std::string_view path);
    void hold(std::string_view path, double seconds);
    void tapCell(int row, int column);
    /// Turns the lobby's pages: 1 is the one to the right.
    void flick(int direction);

    static bool shows(std::string_view path) { return Driver::find(path) != nullptr; }
    /// A failure when no text is showing there.
    static std::string textAt(std::string_view path);
    static size_t rowCount(std::string_view listPath);

    /// Waits for a message box and gives its message.
    std::string message();
    /// Taps "ok", "yes" or "no" of the message box.
    void answer(std::string_view button);

    // The lobby's guided tour (GuidedTour.cpp)

    /// Makes an account, and leaves out the tutorial match.
    void beginGuidedTour();
    /// The number of the panel that shows; 0 when none does.
    static int guideStep();
    /// Does what that panel asks for.
    void obeyGuide();
    /// Obeys until panel `last` shows or, without one, to the end.
    void followGuide(int last = 0);

    /// Draws the screen, which must keep to the budget of draw calls. Where TAMBERLY_SHOTS names a folder, it also
    /// writes <name>-<language>.png there.
    void snap(std::string_view name);

private:
    bool isAwaitingAnswer() const;

    std::unique_ptr<TemporaryFolder> m_data = std::make_unique<TemporaryFolder>();
    Language m_language = Language::English;
    std::unique_ptr<Driver> m_driver;
};

/// A journey that is made in each language, and takes a picture of every screen that it passes.
class Tour : public Journey, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override { launch(GetParam()); }
};
