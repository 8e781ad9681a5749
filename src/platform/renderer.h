#pragma once

namespace fd {

class Scene;

/// Draws a scene. The headless engine has none.
class Renderer {
  public:
    virtual ~Renderer() = default;
    /// Draws one frame of `scene`.
    virtual void Render(Scene& scene) = 0;
};

}  // namespace fd
