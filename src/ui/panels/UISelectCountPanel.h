#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Slider;
class Text;
} // namespace Engine

namespace Brannok::UI {

// A count picker: a slider from 0 to 1 choosing a whole count between a minimum and a maximum, shown
// as "count/max"; accept hands the count to the caller's callback.
class UISelectCountPanel : public UIPanelBase {
public:
    // Builds the hidden panel.
    UISelectCountPanel();

    // Wires accept (sound, callback, close), close (sound, close) and the backdrop (close, no sound).
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens with the range and the callback, the slider at its start.
    void Open(int minCount, int maxCount, std::function<void(int)> onSelected);
    // Opens the panel as it was last set up (the base behaviour).
    void Open() override { UIPanelBase::Open(); }

    // The count the slider now selects: truncate(min + (max - min) x slider), slider clamped to 0..1.
    int SelectedCount() const;
    // The count for a slider position in a range.
    static int CountAt(int minCount, int maxCount, float slider);

    // The slider.
    Engine::Slider& CountSlider() const { return *_slider; }
    // The "count/max" text.
    Engine::Text& CountText() const { return *_countText; }
    // The accept button.
    Engine::Button& AcceptButton() const { return *_acceptButton; }
    // The close button.
    Engine::Button& CloseButton() const { return *_closeButton; }

private:
    // Shows the selected count and the maximum.
    void ShowCount();

    UIManager* _uiManager = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::Button* _acceptButton = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Slider* _slider = nullptr;
    std::function<void(int)> _onSelected;
    int _minCount = 0;
    int _maxCount = 0;
    Engine::SubscriptionBag _wires;
};

} // namespace Brannok::UI
