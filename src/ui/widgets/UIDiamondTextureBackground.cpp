/*
 * Lays a tiled pattern over a plain base and moves the whole grid with one endless tween. The
 * constructor puts the tiles under a single node, so only that node has to move. OnShown starts
 * the drift and OnHidden ends it, sharing the tween handle.
 */
#include "ui/widgets/UIDiamondTextureBackground.h"

#include "platform/engine/Image.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIDiamondTextureBackground::UIDiamondTextureBackground(std::string name, Engine::Vec2 startPosition,
                                                       Engine::Vec2 endPosition, float animationTime)
    : Engine::Node(std::move(name)), _animationTime(animationTime), _startPosition(startPosition),
      _endPosition(endPosition) {
    StretchToParent();
    auto& base = Add<Engine::Image>("Base");
    base.StretchToParent();
    base.SetColor(UIArt::SCREEN_BACKGROUND);
    // The texture is larger than the screen by one tile each way, so the drift never shows an edge.
    constexpr float tile = 256;
    constexpr int columns = 5, rows = 7;
    _textureTr = &Add<Engine::Node>("Texture");
    _textureTr->Size = {tile * columns, tile * rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto& piece = _textureTr->Add<Engine::Image>("Tile");
            piece.Size = {tile, tile};
            // Centres the grid: columns 0 to 4 lie at -512 to 512, rows 0 to 6 at -768 to 768.
            piece.AnchoredPosition = {(static_cast<float>(column) - 2) * tile,
                                      (static_cast<float>(row) - 3) * tile};
            piece.SetSprite(UIArt::DiamondTexture());
            piece.SetColor({0.7f, 0.8f, 1, 1});
        }
    }
}

void UIDiamondTextureBackground::OnShown() {
    // An earlier drift would go on moving the node alongside the new one.
    if (_animation) {
        _animation->Kill();
    }
    _textureTr->AnchoredPosition = _startPosition;
    _animation = Tween::AnchorMove(*_textureTr, _endPosition, _animationTime)
                     ->SetEase(Tween::Ease::Linear)
                     ->SetLoops(-1, Tween::LoopType::Restart);
}

void UIDiamondTextureBackground::OnHidden() {
    if (_animation) {
        _animation->Kill();
        _animation.reset();
    }
}

} // namespace Brannok::UI
