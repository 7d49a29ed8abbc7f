#include "protocol/GmClientSelect.h"

void GmClientSelect::AddAchievementsHandlers()
{
    Acknowledge({Answer::ReqDayArchivementFail, Answer::ReqAllArchivementFail});
}
