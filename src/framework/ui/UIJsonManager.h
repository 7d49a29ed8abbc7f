#pragma once

#include "engine/ui/Handle.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ui/Layouts.h"

class UILoadingCallback {
public:
    virtual ~UILoadingCallback() = default;

    /// That step of the load table is done.
    virtual void OnEvent(unsigned /*step*/) {}
};

/// Loads the layouts, one file a step, and hands them out by number. Everybody gets the same tree, which outlives the
/// screens and keeps whatever state the last one left in it.
class UIJsonManager {
public:
    static inline UIJsonManager* m_pInst = nullptr;

    explicit UIJsonManager(LayoutReader::TextSource texts);
    UIJsonManager(const UIJsonManager&) = delete;
    UIJsonManager& operator=(const UIJsonManager&) = delete;
    ~UIJsonManager();

    bool Initialize();
    void Finalize() { m_callback.reset(); }

    void SetLoadingCallback(std::unique_ptr<UILoadingCallback> callback) { m_callback = std::move(callback); }
    /// One step; meant to be called once a frame. The steps go on being counted when no file is left.
    bool LoadJsonData();
    /// Null when it has not been loaded.
    Panel* GetLayoutByType(EJSON_UI layout) const;

    /// A tree of the caller's own from "ui_reversi/<file>.ExportJson"; null when it does not load.
    Panel* ReadLayout(const std::string& file) const;

private:
    void Load(const char* file, EJSON_UI layout);

    LayoutReader::TextSource m_texts;
    std::map<EJSON_UI, Ref<Panel>> m_layouts;
    std::unique_ptr<UILoadingCallback> m_callback;
    unsigned m_step = 0;
};

/// Moves a shared layout under `parent` and names it. The move drops the actions and listeners of the screen that had
/// it, so attach first and install afterwards.
Handle<Panel> AttachLayout(Node& parent, EJSON_UI layout, const char* name);
