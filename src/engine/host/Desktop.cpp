/*
 * Drives the application from an SDL window. Each turn of the loop handles one event or, when none
 * is waiting, runs a frame: the director advances, draws into the canvas, and the window draws and
 * presents that canvas. Mouse events become touches in design coordinates, while keys and typed
 * text go through Keyboard. Window events move the application to and from the background.
 */
#include "engine/host/Desktop.h"

#include "engine/core/Log.h"
#include "engine/host/Keyboard.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"

#include <chrono>
#include <thread>

namespace {

using FrameClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Waking a little early lets a display that waits for its vertical blank set the pace.
constexpr double kShareOfIntervalSlept = 0.98;

// Holds references to the application and the window, so both must outlive it. Its state is the
// last frame's time, the mouse and whether the application is in the background.
class Desktop {
public:
    Desktop(Application& application, Display& window) : m_application(application), m_window(window) {}

    void run()
    {
        // SDL can start with text input already on; switching it off matches a start without a
        // focused field.
        SDL_StopTextInput();
        // The first frame is timed from here, so the launch does not count as frame time.
        m_lastFrame = FrameClock::now();
        while (!m_director.hasEnded()) {
            SDL_Event event;
            // Waiting events are drained before a frame runs. While the director is not animating,
            // the loop blocks until an event comes instead of drawing.
            if (m_director.isAnimating() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event))
                handle(event);
            else
                runFrame();
        }
    }

private:
    void runFrame()
    {
        const FrameClock::time_point now = FrameClock::now();
        // The step runs from the start of one frame to the start of the next, so it includes the
        // sleep.
        m_director.runFrame(static_cast<float>(Seconds(now - std::exchange(m_lastFrame, now)).count()));
        followKeyboardFocus();

        m_director.draw(m_canvas, m_window.pixels());
        m_window.draw(m_canvas);
        m_window.present();
        // Compared after presenting, so the line is logged once the new scene has been shown.
        if (std::exchange(m_shownScene, m_director.runningScene()) != m_director.runningScene())
            logLine("a new scene is on the screen");
        // The wait counts from the start of the frame: at an interval of 1/60 s it ends about 16.3
        // ms after it, and a frame that took longer does not wait.
        std::this_thread::sleep_until(now + Seconds(m_director.animationInterval() * kShareOfIntervalSlept));
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: return m_director.end();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEWHEEL: return m_director.wheel(m_mouse, event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT: return Keyboard::type(event.text.text);
        case SDL_TEXTEDITING:
            // Unfinished input-method text goes straight to the field; finished text arrives as
            // SDL_TEXTINPUT.
            if (TextField* field = TextField::focused())
                field->setComposition(event.edit.text);
            return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event)
    {
        const bool leaves = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
        const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                             event.event == SDL_WINDOWEVENT_SHOWN;
        // SDL may report several events for one change, such as hidden and minimised. The
        // exchanged flag lets only the first through, so the two callbacks alternate.
        if (leaves && !std::exchange(m_inBackground, true)) {
            m_application.applicationDidEnterBackground();
        } else if (returns && std::exchange(m_inBackground, false)) {
            m_lastFrame = FrameClock::now(); // No frame time passes in the background.
            m_application.applicationWillEnterForeground();
        }
    }

    void moveMouse(int x, int y)
    {
        const Vec2 location = m_window.windowToDesign()({static_cast<float>(x), static_cast<float>(y)});
        // The new location is stored even with the button up, since the wheel uses it too. A touch
        // move goes out only when the button is down and the place has changed.
        if (std::exchange(m_mouse, location) != location && m_mouseDown)
            m_director.touchMove(m_mouse);
    }

    void handleButton(const SDL_MouseButtonEvent& event)
    {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        // Moves first, while m_mouseDown still has its old value: a press sends no move, and a
        // release sends any last move before the touch ends.
        moveMouse(event.x, event.y);
        m_mouseDown = event.state == SDL_PRESSED;
        if (m_mouseDown)
            m_director.touchDown(m_mouse);
        else
            m_director.touchUp(m_mouse);
    }

    static void handleKey(const SDL_KeyboardEvent& event)
    {
        const SDL_Keycode key = event.keysym.sym;
        const bool down = event.state == SDL_PRESSED;
        // Back acts on release, so holding it down does not repeat it. The others act on press,
        // where SDL's key repeat lets a held backspace go on deleting.
        if (!down && (key == SDLK_ESCAPE || key == SDLK_AC_BACK))
            Keyboard::press(Key::Back);
        else if (down && key == SDLK_BACKSPACE)
            Keyboard::press(Key::Backspace);
        else if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
            Keyboard::press(Key::Enter);
    }

    /// The input method is on only while a field has the keyboard, and opens its list beside that field.
    void followKeyboardFocus()
    {
        // Runs every frame, so it leaves SDL alone while its state already agrees with the focus.
        const TextField* field = TextField::focused();
        if ((field != nullptr) == static_cast<bool>(SDL_IsTextInputActive()))
            return;
        if (!field)
            return SDL_StopTextInput();

        // The field's box is in design coordinates, but SDL wants the window's, hence the inverse.
        const Rect box = m_window.windowToDesign().inverse().bounds(field->worldBox());
        const SDL_Rect area = {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                               static_cast<int>(box.height)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

    Application& m_application;
    Display& m_window;
    Director& m_director = Director::shared();
    Canvas m_canvas;
    FrameClock::time_point m_lastFrame;
    /// Only compared.
    const Scene* m_shownScene = nullptr;
    Vec2 m_mouse;
    bool m_mouseDown = false;
    bool m_inBackground = false;
};

} // namespace

void runOnDesktop(Application& application, Display& window)
{
    // A launch that returns false skips the loop altogether.
    if (application.applicationDidFinishLaunching())
        Desktop(application, window).run();
}
