#pragma once

// What a screen is made of, in one include.

#include "engine/action/Actions.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextField.h"
