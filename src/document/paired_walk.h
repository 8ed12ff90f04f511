#pragma once

#include <pugixml.hpp>

// Calls visit(original, copy) for every node of two subtrees of the same
// shape, such as a subtree and its copy, in the order a walk in document
// order leaves them: every node after its children.
template <typename Visit>
void WalkPairsLeaving(pugi::xml_node original, pugi::xml_node copy, Visit visit)
{
    const auto enter = [&] {
        for (; original.first_child(); copy = copy.first_child())
            original = original.first_child();
    };
    const pugi::xml_node top = original;
    enter();
    for (;;) {
        visit(original, copy);
        if (original == top)
            return;
        if (original.next_sibling()) {
            original = original.next_sibling();
            copy = copy.next_sibling();
            enter();
        } else {
            original = original.parent();
            copy = copy.parent();
        }
    }
}
