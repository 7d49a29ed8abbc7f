#include "protocol/GmClientSelect.h"

void GmClientSelect::AddBadgesHandlers()
{
    Acknowledge({Answer::ReqBuyBadgeFail, Answer::ReqChangeBadgeFail, Answer::ReqInitBadgeOptionFail,
                 Answer::ReqChangeSkinFail, Answer::ReqMySkinListFail});
}
