/*
 * Builds the launcher screen as a tree of nodes in its constructor and then animates it with
 * tweens and coroutine tasks. OnShown starts the logo shakes, the fade from black and the cycling
 * loading dots; OnHidden ends the shakes. The bar has one source of truth, the fill image's
 * amount, which SetFill writes at once and AnimateFill moves over time. The raw node pointers are
 * set while building and used by all later calls, so the build steps must finish before anything
 * else touches the screen.
 */
#include "ui/UILauncherScreen.h"

#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/launcher/UILauncherScreenPickaxeAnimation.h"
#include "ui/launcher/UINoInternetConnectionPanel.h"
#include "ui/launcher/UIUnsecuredEntrancePanel.h"

namespace Brannok::UI {
namespace {

const Engine::Color BACKGROUND{0.11f, 0.10f, 0.14f, 1};
const Engine::Color TITLE{0.95f, 0.76f, 0.31f, 1};
const Engine::Color TRACK{0.18f, 0.17f, 0.22f, 1};
const Engine::Color BAR{0.95f, 0.55f, 0.16f, 1};
const Engine::Color BUTTON{0.23f, 0.21f, 0.27f, 1};
const Engine::Color DIM_TEXT{0.55f, 0.53f, 0.60f, 1};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color BLACK{0, 0, 0, 1};

constexpr float LOADING_STEP = 0.5f;
constexpr float FADE_IN_SECONDS = 1.5f;
constexpr float FILL_SECONDS = 0.2f;
// Where the bar pauses while the launcher's stages would run (time, backend, saved games).
constexpr float LOOK_STAGES[] = {0.25f, 0.5f, 0.65f};

// One rock piece of the logo: position and size in the logo's space, turn, colour.
struct Piece {
    Engine::Vec2 position;
    Engine::Vec2 size;
    float rotation;
    Engine::Color color;
};

const Piece LOGO_PIECES[] = {
    {{-235, 45}, {110, 80}, 12, {0.42f, 0.31f, 0.23f, 1}},
    {{225, 60}, {90, 90}, -18, {0.54f, 0.56f, 0.60f, 1}},
    {{-160, -95}, {70, 60}, -8, {0.79f, 0.55f, 0.17f, 1}},
    {{175, -85}, {120, 60}, 6, {0.35f, 0.39f, 0.44f, 1}},
    {{0, 125}, {56, 56}, 45, {0.25f, 0.65f, 0.84f, 1}},
};

// Returns the node with its own type, so a call can wrap Add or MakeText and go on chaining.
template <class T> T& Place(T& node, Engine::Vec2 position, Engine::Vec2 size) {
    node.AnchoredPosition = position;
    node.Size = size;
    return node;
}

// The caller supplies the words and the box; with wrapping off, a long translation stays on one
// line.
Engine::Text& MakeText(Engine::Node& parent, const char* name, float fontSize, bool bold,
                       Engine::Color color) {
    auto& text = parent.Add<Engine::Text>(name);
    text.SetFontSize(fontSize);
    text.SetBold(bold);
    text.SetColor(color);
    text.SetWrap(false);
    return text;
}

} // namespace

// Delegates, so both constructors build the same tree; the words come from the defaults in Texts.
UILauncherScreen::UILauncherScreen(Engine::Audio& audio) : UILauncherScreen(audio, Texts{}) {}

// Nodes are added from back to front: the art and controls, then the fade that covers them, then
// the two panels that must stay visible over it. The loading word is moved out of texts first,
// because BuildTexts already needs it.
UILauncherScreen::UILauncherScreen(Engine::Audio& audio, Texts texts)
    : Node(NAME), _audio(audio), _loadingWord(std::move(texts.loading)) {
    StretchToParent();
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetColor(BACKGROUND);
    BuildLogo();
    Place(Add<UILauncherScreenPickaxeAnimation>(), {0, -80}, {240, 160});
    BuildBar();
    BuildTexts();
    BuildSoundButton();
    _fade = &Add<Engine::Image>("Fade");
    _fade->StretchToParent();
    _fade->SetColor(BLACK);
    // The exit text is copied here, not moved, because the next panel uses it too.
    _noConnectionPanel = &Add<UINoInternetConnectionPanel>(
        UINoInternetConnectionPanel::Texts{texts.noConnection, texts.retry, texts.playOffline, texts.exit});
    _unsecuredEntrancePanel = &Add<UIUnsecuredEntrancePanel>(texts.unsecuredEntrance, texts.exit);
    SetSoundLabels(std::move(texts.soundOn), std::move(texts.soundOff));
}

// The pieces are children of the logo, so they take part in its shake as well as their own. The
// title is added after them to lie on top.
void UILauncherScreen::BuildLogo() {
    _logo = &Place(Add<Engine::Node>("Logo"), {0, 260}, {640, 300});
    int index = 1;
    for (const Piece& piece : LOGO_PIECES) {
        auto& image = Place(_logo->Add<Engine::Image>("LogoPiece" + std::to_string(index++)), piece.position,
                            piece.size);
        image.Rotation = piece.rotation;
        image.SetColor(piece.color);
        _logoPieces.push_back(&image);
    }
    Place(MakeText(*_logo, "Title", 110, true, TITLE), {0, 0}, {640, 140}).SetText("BRANNOK");
}

void UILauncherScreen::BuildBar() {
    auto& track = Place(Add<Engine::Image>("ProgressBar"), {0, -330}, {520, 40});
    track.SetColor(TRACK);
    _fillImg = &track.Add<Engine::Image>("Fill");
    _fillImg->StretchToParent();
    // On a stretched node the size is relative to the parent, so a 520 by 40 track leaves a fill
    // of 508 by 28.
    _fillImg->Size = {-12, -12}; // 6 units of track showing around the fill
    _fillImg->SetColor(BAR);
    _fillImg->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    _fillImg->SetFillAmount(0);
}

void UILauncherScreen::BuildTexts() {
    // Left-aligned so the word stays put while the dots come and go.
    _loadingText = &Place(MakeText(*this, "LoadingText", 40, false, WHITE), {25, -255}, {260, 60});
    _loadingText->SetAlignment(Engine::TextAlign::Left);
    _loadingText->SetText(_loadingWord);
    _versionText = &Place(MakeText(*this, "VersionText", 26, false, DIM_TEXT), {0, -600}, {400, 40});
    _versionText->SetText(Engine::Application::Version());
}

void UILauncherScreen::BuildSoundButton() {
    _soundButton = &Place(Add<Engine::Button>("SoundButton"), {0, -470}, {300, 80});
    _soundButton->SetColor(BUTTON);
    _soundLabel = &MakeText(*_soundButton, "Label", 34, true, WHITE);
    _soundLabel->StretchToParent();
    // Needs the label made above; it shows the default words until the constructor sets the
    // translated ones.
    ShowSoundState();
    _soundClick = _soundButton->onClick.Subscribe([this] { ToggleSound(); });
}

void UILauncherScreen::SetFill(float amount) {
    _fillImg->SetFillAmount(amount);
}

float UILauncherScreen::Fill() const {
    return _fillImg->FillAmount();
}

// The tween starts from the fill at that time, so a stage continues from wherever the bar stands.
// It is linked to the fill image, which both functions use.
void UILauncherScreen::AnimateFill(float amount, float seconds) {
    Tween::To([this] { return Fill(); }, [this](float v) { SetFill(v); }, amount, seconds)
        ->SetLink(*_fillImg);
}

void UILauncherScreen::PlayLoadingLook() {
    StartTask(LoadingLook());
}

void UILauncherScreen::OnShown() {
    StartShakes();
    // Set to opaque black first, because FadeTo starts from the current alpha; the screen then
    // clears from 1 to 0.
    _fade->SetColor(BLACK);
    FadeTo(0.0f, FADE_IN_SECONDS);
    StartTask(LoadingTextCycle());
}

void UILauncherScreen::StartShakes() {
    // A second call while the shakes run would stack another set on the same nodes. OnHidden
    // empties the list, which lets the next showing start them again.
    if (!_shakes.empty()) {
        return;
    }
    using Tween::ShakeRandomness;
    _shakes.push_back(
        Tween::ShakePosition(*_logo, 10, 10, 0, 90, false, ShakeRandomness::Harmonic)->SetLoops(-1));
    auto& random = Tween::TweenManager::Current().GetRandom();
    for (Engine::Image* piece : _logoPieces) {
        // Each piece draws its own duration and strength, so the pieces drift out of step; -1
        // loops means endless.
        const float duration = random.Range(5.0f, 10.0f);
        const float strength = random.Range(25.0f, 35.0f);
        _shakes.push_back(
            Tween::ShakePosition(*piece, duration, strength, 0, 90, false, ShakeRandomness::Harmonic)
                ->SetLoops(-1));
    }
}

void UILauncherScreen::OnHidden() {
    // Completed, so every piece is back where it rests when the screen shows again.
    for (const Tween::TweenHandle& shake : _shakes) {
        shake->Complete();
    }
    _shakes.clear();
}

void UILauncherScreen::ToggleSound() {
    // Muting is switched before the click is played, so when sound is turned on the click is
    // played with audio already unmuted.
    _audio.SetMuted(!_audio.IsMuted());
    _audio.Play("click");
    ShowSoundState();
}

void UILauncherScreen::SetSoundLabels(std::string on, std::string off) {
    _soundOnLabel = std::move(on);
    _soundOffLabel = std::move(off);
    ShowSoundState();
}

void UILauncherScreen::ShowSoundState() {
    // The label names the current state, not what a press would do.
    _soundLabel->SetText(_audio.IsMuted() ? _soundOffLabel : _soundOnLabel);
}

Engine::Task UILauncherScreen::LoadingTextCycle() {
    _loadingText->SetText(_loadingWord);
    co_await Engine::EndOfFrame();
    _loadingText->SetText(_loadingWord);
    // Built once and kept in the coroutine across its waits. With four steps of 0.5 seconds a full
    // round takes 2 seconds, and the loop has no end of its own.
    const std::string steps[] = {_loadingWord + ".", _loadingWord + "..", _loadingWord + "...", _loadingWord};
    while (true) {
        for (const std::string& step : steps) {
            co_await Engine::Wait(LOADING_STEP);
            _loadingText->SetText(step);
        }
    }
}

// Each stage fills for 0.2 seconds and rests for the other 0.2 of its wait. The whole look takes
// 1.0 + 3 x 0.4 + 0.1 = 2.3 seconds, and the finished flag is set only after the last wait.
Engine::Task UILauncherScreen::LoadingLook() {
    SetFill(0);
    co_await Engine::Wait(1.0f);
    for (float stage : LOOK_STAGES) {
        AnimateFill(stage, FILL_SECONDS);
        co_await Engine::Wait(0.4f);
    }
    AnimateFill(1.0f, 0.1f);
    co_await Engine::Wait(0.1f);
    _lookFinished = true;
}

void UILauncherScreen::FadeTo(float alpha, float seconds) {
    Tween::To([this] { return _fade->GetColor().a; },
              [this](float a) {
                  // Only the alpha changes; the colour is read back each time so its other
                  // channels are kept.
                  Engine::Color c = _fade->GetColor();
                  c.a = a;
                  _fade->SetColor(c);
              },
              alpha, seconds)
        ->SetLink(*_fade);
}

// Raises the same cover that OnShown clears, ending at alpha 1.
void UILauncherScreen::FadeOut(float seconds) {
    FadeTo(1.0f, seconds);
}

void UILauncherScreen::ShowNoConnection(std::function<void()> retry, std::function<void()> playOffline) {
    _noConnectionPanel->Show(std::move(retry), std::move(playOffline));
}

void UILauncherScreen::ShowUnsecuredEntrance() {
    _unsecuredEntrancePanel->Show();
}

void UILauncherScreen::HandOver() {
    // The node is only made inactive, not destroyed, so references to the screen and its panels
    // stay valid.
    SetActive(false);
}

} // namespace Brannok::UI
