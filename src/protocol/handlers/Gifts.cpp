#include "protocol/GmClientSelect.h"

void GmClientSelect::AddGiftsHandlers() {}
