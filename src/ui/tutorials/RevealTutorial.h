#pragma once

#include <string>
#include <vector>

#include "ui/tutorials/TutorialBase.h"
#include "ui/tutorials/TutorialTarget.h"

namespace Brannok::UI {

// A tutorial without spotlight or bubble: it slides interface elements into view (the tutorial tabs that
// hold them) and completes. It starts only while every element it reveals exists.
class RevealTutorial : public TutorialBase {
public:
    // Builds the hidden tutorial of an id that reveals the elements.
    RevealTutorial(const std::string& tutorialId, std::vector<TutorialTarget> elements);

    // True when every element exists inside a tab of this tutorial.
    bool CanStart() const override;

protected:
    // Slides in the tab that holds element i.
    void Reveal(std::size_t i);

private:
    std::vector<TutorialTarget> _elements;
};

} // namespace Brannok::UI
