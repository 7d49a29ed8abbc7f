#include "protocol/GmClientSelect.h"

void GmClientSelect::AddReplaysHandlers() {}
