#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A UI graphic showing a texture as it is (a downloaded picture), without a sprite.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace Engine
