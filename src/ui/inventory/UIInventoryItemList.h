#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/ItemData.h"
#include "platform/engine/ScrollView.h"

namespace Brannok {
class GameManager;
class UIManager;
struct ItemState;
} // namespace Brannok

namespace Brannok::UI {

class UIInventoryItemTab;

// The scrolling list of inventory rows shared by the backpack and the selection panel. Rows are kept
// and reused: a refill hides them all, then shows one per listed stack in inventory order, making new
// rows only when every row is in use. A row whose stack is used up or deleted leaves no gap.
class UIInventoryItemList : public Engine::ScrollView {
public:
    // Which row form the list shows.
    enum class Form { Backpack, Selection };
    // Space between rows.
    static constexpr float ROW_SPACING = 12;

    // Builds an empty list of the size.
    UIInventoryItemList(std::string name, Engine::Vec2 size, Form form);
    ~UIInventoryItemList() override;

    // Keeps the references; rows of the selection form hand taken stacks to onItemTake.
    void Init(GameManager& gameManager, UIManager& uiManager,
              std::function<void(const ItemState&)> onItemTake);
    // Lists every stack with a definition whose category is shown; in the selection form, rows that
    // canTake refuses are dimmed. Scrolls back to the top.
    void Fill(const std::function<bool(FilterType)>& isShown,
              const std::function<bool(const ItemData&)>& canTake = nullptr);

    // Every row made so far, shown or not, in list order.
    const std::vector<UIInventoryItemTab*>& Tabs() const { return _tabs; }
    // The rows shown now, in list order.
    std::vector<UIInventoryItemTab*> ShownTabs() const;

private:
    // The row at index, made when there are not that many yet.
    UIInventoryItemTab& TabAt(std::size_t index);
    // Stacks the shown rows from the top without gaps and sizes the content to them.
    void ArrangeRows();

    Form _form;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::function<void(const ItemState&)> _onItemTake;
    std::vector<UIInventoryItemTab*> _tabs;
};

} // namespace Brannok::UI
