#pragma once

#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// An interface element a tutorial reveals: hidden (at its hidden position, usually off screen) until
// its tutorial is completed, then at its default position. Put the element's content under it.
class UITutorialTab : public Engine::Node {
public:
    // Creates the tab of a tutorial id with its two anchored positions and the reveal time.
    UITutorialTab(std::string name, std::string tutorialId, Engine::Vec2 defaultPos, Engine::Vec2 hiddenPos,
                  float animationTime = 0.5f);

    // Places the tab at its default position when its tutorial is completed, else at its hidden one.
    void Init(const GameManager& gameManager);
    // Places every tab below the node as its tutorial's state says.
    static void PlaceAll(Engine::Node& node, const GameManager& gameManager);
    // Adds every tab of the tutorial below the node to the list.
    static void Collect(Engine::Node& node, const std::string& tutorialId, std::vector<UITutorialTab*>& out);
    // Moves the tab to its default position over the animation time (in-out sine).
    void ShowAnimation();
    // The tab of the tutorial that holds the node: the node itself or its nearest such ancestor; null when
    // the node is not revealed by that tutorial.
    static UITutorialTab* Enclosing(Engine::Node& node, const std::string& tutorialId);

    // The tutorial that reveals the tab.
    const std::string& TutorialId() const { return _tutorialId; }
    // Anchored position once revealed.
    Engine::Vec2 DefaultPos() const { return _defaultPos; }
    // Anchored position while hidden.
    Engine::Vec2 HiddenPos() const { return _hiddenPos; }

private:
    std::string _tutorialId;
    Engine::Vec2 _defaultPos;
    Engine::Vec2 _hiddenPos;
    float _animationTime;
};

} // namespace Brannok::UI
