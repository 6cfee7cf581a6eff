#pragma once

#include <vector>

namespace Brannok::UI {

// Lists of reusable rows (tabs, cards) of which only some are shown at a time.
class ShownNodes {
public:
    // The nodes of the list that are active, in list order.
    template <class T> static std::vector<T*> Of(const std::vector<T*>& nodes) {
        std::vector<T*> shown;
        for (T* node : nodes) {
            if (node->ActiveSelf()) {
                shown.push_back(node);
            }
        }
        return shown;
    }
};

} // namespace Brannok::UI
