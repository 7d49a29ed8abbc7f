#pragma once

#include <string_view>

class Node;

/// Operations on whole widget trees. Each does nothing for null.
namespace GmWidgetUtil {

/// Of the children "1_league" to "5_league", shows the one that the score has earned.
void UpdateLadderMark(Node* mark, int ladderScore);
/// Of the descendants that `pattern` names with 1 to `count`, shows only number `shown`.
void ShowNumbered(Node* parent, const char* pattern, int count, int shown);
/// Shows or hides the direct children that are widgets.
void ShowWidgetChild(Node* widget, bool show);
/// Shows only the direct child at that place in the drawing order.
void ShowOnlyChild(Node* parent, int index);
/// Removes the descendant of that name, if there is one.
void RemoveNamed(Node* parent, std::string_view name);

/// Gives the widget's colour to the widgets below it.
void FollowParentTintColor(Node* widget);
void RecursiveOpacity(Node* node, int opacity);

} // namespace GmWidgetUtil
