#pragma once

#include "app/MsgBoxData.h"

class GmUIMainLayer;

/// Something that waits in the lobby's queue for its turn on the screen.
class PopWaitData {
public:
    virtual ~PopWaitData() = default;

    virtual void Excute(GmUIMainLayer& lobby) = 0;
    virtual bool IsMessageBox(EMessageBoxID /*id*/) const { return false; }
};
