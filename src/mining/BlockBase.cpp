/*
 * Breaks a picture part by part as health falls, then counts down and disables the object.
 * SetDestroy moves the part index forward, Update runs the countdown once the object is destroyed,
 * and the callback given to Init is told last. ResetObject starts the cycle again.
 */
#include "mining/BlockBase.h"

#include <cmath>
#include <utility>

namespace Brannok {

BlockBase::BlockBase(std::string name) : Engine::Node(std::move(name)) {}

void BlockBase::Init(DisabledCallback onDisabled) {
    _onDisabled = std::move(onDisabled);
}

int BlockBase::BrokenPartsAt(int partCount, float value) {
    // Rounding up keeps one part on screen while any health is left: 9 parts at 0.3 give 2.7, so 3
    // stay and 6 are broken.
    const float whole = std::ceil(static_cast<float>(partCount) * value);
    return partCount - static_cast<int>(whole);
}

void BlockBase::SetDestroy(float value, bool explosion) {
    if (_isDestroyed) {
        return;
    }
    const int broken = BrokenPartsAt(PartCount(), value);
    while (_currentIndex < broken) {
        BreakPart(_currentIndex, explosion);
        ++_currentIndex;
    }
    if (value <= 0.0f) {
        MarkDestroyed(DisableDelay());
    }
}

void BlockBase::ResetObject() {
    _currentIndex = 0;
    _isDestroyed = false;
    _timeToDisable = -1.0f;
    ResetVisual();
}

void BlockBase::DestroyObject() {
    _timeToDisable = -1.0f;
    _isDestroyed = true;
}

void BlockBase::MarkDestroyed(float disableDelay) {
    _isDestroyed = true;
    _timeToDisable = disableDelay;
}

void BlockBase::Update(float dt) {
    Engine::Node::Update(dt);
    if (!_isDestroyed) {
        return;
    }
    _timeToDisable -= dt;
    if (_timeToDisable < 0.0f) {
        SetActive(false);
        if (_onDisabled) {
            _onDisabled(*this);
        }
    }
}

void BlockBase::OnShown() {
    if (!_isDestroyed) {
        ResetVisual();
    } else {
        _timeToDisable = -1.0f;
    }
}

} // namespace Brannok
