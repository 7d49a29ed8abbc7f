#pragma once

#include "engine/text/TextBlock.h"

#include <memory>
#include <string>

enum class Text : int;

/// What the buttons of a message box do. The box that shows it owns it, and keeps it alive until its call returns.
class MessageBoxTouchEventHandler {
public:
    virtual ~MessageBoxTouchEventHandler() = default;

    /// Hides the box of every screen.
    virtual void OnOk();
    /// Hides the lobby's box.
    virtual void OnCancel();
    /// Every frame, in the lobby.
    virtual void Update(float /*dt*/) {}
};

/// Lets the lobby withdraw a box that has been overtaken by events.
enum class EMessageBoxID : int32_t { Ordinary, DuelSent, DuelReceived, NoHearts };

/// A request for a message box.
struct MsgBoxData {
    enum class Kind : int32_t { Plain, Review, ReviewThanks };
    enum class Buttons : int32_t { Ok, YesNo };
    using Handler = std::unique_ptr<MessageBoxTouchEventHandler>;

    std::string message;
    std::string title;
    /// When either is set, a plain box shows them in place of the message.
    std::string nameLine;
    std::string nameSubLine;
    Kind kind = Kind::Plain;
    Buttons buttons = Buttons::Ok;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Center;
    /// Null stands for the root handler.
    Handler handler;
    /// On the "yes" button.
    bool diaIcon = false;
    EMessageBoxID id = EMessageBoxID::Ordinary;
    Color textColor = kWhite;

    /// One button, and the usual title.
    static MsgBoxData Notice(std::string message, Handler handler = nullptr);
    static MsgBoxData Notice(Text message, Handler handler = nullptr);
    /// "Yes" and "No", and the usual title.
    static MsgBoxData Question(std::string message, Handler handler);
    static MsgBoxData Question(Text message, Handler handler);
};
