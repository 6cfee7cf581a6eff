/*
 * Slides a strip of numbers sideways so that the current level sits in the middle of the window. A
 * single position from 0 to 1 drives it: Set jumps there, the move methods choose a target, and
 * Update eases towards it and shifts the strip. Set has to come first, because it creates the
 * labels and fixes how far one level is.
 */
#include "ui/runes/UIRuneLevelRoller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UIRuneLevelRoller::UIRuneLevelRoller(Engine::Vec2 size)
    : Engine::Node(NAME), _switchCurve(Tween::AnimationCurve::EaseInOut(0, 0, 1, 1)) {
    Size = size;
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetSprite(UIArt::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 18,
                                            UIArt::INSET, UIArt::INSET));
    auto& frame = Add<Engine::Image>("Frame");
    frame.Size = {LABEL_STEP - 14, size.y - 8};
    frame.SetSprite(UIArt::RoundedRect(static_cast<int>(LABEL_STEP - 14), static_cast<int>(size.y - 8), 16,
                                       {0.2f, 0.22f, 0.3f, 1}, {0.15f, 0.16f, 0.22f, 1}, UIArt::GOLD, 3));
    _strip = &Add<Engine::Node>("Levels");
    _strip->Size = {0, size.y};
}

void UIRuneLevelRoller::Set(int maxLevel, int level) {
    // At least 1, because positions are divided by it.
    _maxLevel = std::max(maxLevel, 1);
    // Labels are created once and reused: going from 10 levels to 5 hides five of them, and going
    // back to 10 shows them again.
    while (static_cast<int>(_labels.size()) < _maxLevel) {
        const int number = static_cast<int>(_labels.size()) + 1;
        auto& label = UIBuilder::AddText(*_strip, "Level_" + std::to_string(number), std::to_string(number),
                                         {LABEL_STEP * static_cast<float>(number), 0}, {LABEL_STEP, Size.y},
                                         40, UIArt::TEXT_LIGHT, true);
        _labels.push_back(&label);
    }
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        _labels[i]->SetActive(static_cast<int>(i) < _maxLevel);
    }
    _moving = false;
    _position = std::clamp(static_cast<float>(level) / static_cast<float>(_maxLevel), 0.0f, 1.0f);
    ApplyPosition();
}

void UIRuneLevelRoller::NextLevel() {
    // The step starts from the current position, even during a move: halfway from level 2 to 3 the
    // new target is 3.5, not 4.
    MoveTo(_position + 1.0f / static_cast<float>(_maxLevel));
}

void UIRuneLevelRoller::PreviousLevel() {
    MoveTo(_position - 1.0f / static_cast<float>(_maxLevel));
}

void UIRuneLevelRoller::ZeroLevel() {
    MoveTo(0);
}

void UIRuneLevelRoller::MoveTo(float target) {
    _start = _position;
    _target = std::clamp(target, 0.0f, 1.0f);
    _time = 0;
    _moving = true;
}

void UIRuneLevelRoller::Update(float dt) {
    Engine::Node::Update(dt);
    if (!_moving) {
        return;
    }
    _time += dt * _switchLevelSpeed;
    // At a speed of 2.5 a move lasts 0.4 seconds; past the end the position takes the exact
    // target, leaving no rounding error from the curve.
    if (_time > 1) {
        _position = _target;
        _moving = false;
    } else {
        _position = std::clamp(_start + (_target - _start) * _switchCurve.Evaluate(_time), 0.0f, 1.0f);
    }
    ApplyPosition();
}

void UIRuneLevelRoller::OnHidden() {
    _moving = false;
}

int UIRuneLevelRoller::ShownLevel() const {
    return static_cast<int>(std::lround(_position * static_cast<float>(_maxLevel)));
}

void UIRuneLevelRoller::ApplyPosition() {
    // Label n stands at n * 110 on the strip. With 5 levels and level 2 the position is 0.4, so
    // the strip moves to -220 and label 2 lands in the centre.
    _strip->AnchoredPosition = {-_position * static_cast<float>(_maxLevel) * LABEL_STEP, 0};
}

} // namespace Brannok::UI
