/*
 * Builds a text node from two stretched children, a dark offset copy and the text itself, and
 * fills both from one rich string.
 */
#include "ui/widgets/FlyingText.h"

#include "platform/engine/Text.h"

namespace Brannok::UI {

FlyingText::FlyingText(std::string name) : Engine::Node(std::move(name)) {
    Size = {360, 56};
    _shadow = &Add<Engine::Text>("Shadow");
    _shadow->StretchToParent();
    _shadow->AnchoredPosition = {2, -3};
    _shadow->SetColor({0, 0, 0, 0.7f});
    // The copy is given plain text, so it must not be parsed for tags a second time.
    _shadow->SetRichTextEnabled(false);
    _shadow->SetBold(true);
    _shadow->SetWrap(false);
    _text = &Add<Engine::Text>("Text");
    _text->StretchToParent();
    _text->SetBold(true);
    _text->SetWrap(false);
}

void FlyingText::Set(const std::string& text) {
    _text->SetText(text);
    // The shadow shows the same characters without the colour tags.
    _shadow->SetText(_text->PlainText());
}

} // namespace Brannok::UI
