#pragma once

#include "app/MsgBoxData.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widgets.h"

/// The modal box of the loading screen, the lobby and the match screen. Each has one of its own, and they take the one
/// layout from each other.
class MessageBox : public Layer {
public:
    /// The few things in which the screens' boxes differ.
    struct Dialect {
        const char* panel;
        const char* namePanel;
        const char* diaIcon;
        bool quotesSubLine;
        bool takesTextColor;
    };

    static constexpr Dialect kLoading = {"small_panel", "title_f_name", "dia", false, false};
    static constexpr Dialect kLobby = {"box", "appellation", "dia", true, true};
    static constexpr Dialect kMatch = {"small_panel", "title_f_name", "f_dia", true, true};

    explicit MessageBox(const Dialect& dialect) : m_dialect(dialect) {}
    /// Hidden.
    static MessageBox* create(const Dialect& dialect) { return makeNode<MessageBox>(dialect); }
    bool init() override;

    /// In place of what it shows, whose handler is dropped uncalled. Without a layout it shows nothing.
    void Show(MsgBoxData request);
    /// Drops the handler.
    void Hide();

    bool IsShown() const { return Root().isVisible(); }
    bool IsShowing(EMessageBoxID id) const;
    void SetMessage(const std::string& message);
    void UpdateHandler(float dt);

private:
    /// Empty once another screen's box has taken the layout.
    Handle<Panel> Root() const;
    void ShowPanel(const MsgBoxData& request);
    void ShowButtons(const MsgBoxData& request);
    void touchMessageBoxEvent(Widget& sender);

    Dialect m_dialect;
    Handle<Panel> m_root;
    /// Shared with a call under way, which may hide the box.
    std::shared_ptr<MessageBoxTouchEventHandler> m_handler;
};
