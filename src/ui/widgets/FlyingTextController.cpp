/*
 * Passes texts from a bounded queue to pooled nodes. Show only queues; Update takes one text at a
 * time and hands it to Launch. Launch reuses a finished node or adds a child, and the tween's
 * completion returns that node to the pool.
 */
#include "ui/widgets/FlyingTextController.h"

#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"

namespace Brannok::UI {

FlyingTextController::FlyingTextController(std::string name, Settings settings)
    : Engine::Node(std::move(name)), _settings(std::move(settings)) {}

bool FlyingTextController::Show(const std::string& text) {
    if (static_cast<int>(_queue.size()) >= _settings.maxQueueCount) {
        return false;
    }
    _queue.push_back(text);
    return true;
}

void FlyingTextController::Update(float dt) {
    Engine::Node::Update(dt);
    _time += dt;
    // The clock keeps running while the queue is empty, so a text queued after a long pause starts
    // on the next Update.
    if (_time >= _settings.spawnDelay && !_queue.empty()) {
        _time = 0;
        const std::string text = std::move(_queue.front());
        _queue.pop_front();
        Launch(text);
    }
}

void FlyingTextController::Launch(const std::string& text) {
    FlyingText* flying = nullptr;
    if (!_flyingTexts.empty()) {
        flying = _flyingTexts.front();
        _flyingTexts.pop_front();
        flying->SetActive(true);
    } else {
        flying = &Add<FlyingText>("FlyingText" + std::to_string(++_made));
        flying->GetText().SetFontSize(_settings.fontSize);
        // The shadow is reached by the child name that the FlyingText constructor gives it.
        static_cast<Engine::Text*>(flying->Find("Shadow"))->SetFontSize(_settings.fontSize);
    }
    flying->AnchoredPosition = _settings.startPos;
    flying->Set(text);
    ++_flying;
    Tween::AnchorMove(*flying, _settings.endPos, _settings.flyTime)
        ->SetEase(_settings.flyCurve)
        ->OnComplete([this, flying] {
            flying->SetActive(false);
            _flyingTexts.push_back(flying);
            --_flying;
        });
}

} // namespace Brannok::UI
