/*
 * Finds nodes by path, one recursion per name, and words the report for a failed search.
 */
#include "engine/ui/Handle.h"

#include "engine/core/Problems.h"

namespace {

std::string pathOf(const Node& node)
{
    const std::string above = node.parent() ? pathOf(*node.parent()) : "";
    // Nameless nodes add no slash: "menu", "" and "row" give "menu/row".
    return above.empty() || node.name().empty() ? above + node.name() : above + '/' + node.name();
}

} // namespace

Node* nodeAt(const Node* root, std::string_view path)
{
    const size_t slash = path.find('/');
    Node* first = root ? root->descendant(path.substr(0, slash)) : nullptr;
    return slash == path.npos ? first : nodeAt(first, path.substr(slash + 1));
}

void reportMissing(const Node& root, std::string_view path, const char* kind)
{
    // Searches again to tell a node of the wrong class from an absent one; both formats take the
    // same arguments.
    Problems::report(nodeAt(&root, path) ? "\"%s\" in \"%s\" is no %s" : "\"%s\" is missing in \"%s\" (%s)",
                     std::string(path).c_str(), pathOf(root).c_str(), kind);
}
