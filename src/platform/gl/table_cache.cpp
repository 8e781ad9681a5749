#include "platform/gl/table_cache.h"

namespace fd {

TableCache::~TableCache() {
    Forget();
}

void TableCache::Forget() {
    Release();
    kept_ = false;
}

void TableCache::Release() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (texture_)
        glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    width_ = height_ = 0;
}

bool TableCache::Allocate(int width, int height) {
    if (texture_ && width == width_ && height == height_)
        return true;
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void TableCache::Blit(GLuint from, GLuint to, const PixelRect& source, const PixelRect& target) {
    // The scissor would clip the copy to the window's game screen in the kept picture's frame.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(source.x, source.y, source.x + source.width, source.y + source.height,
                      target.x, target.y, target.x + target.width, target.y + target.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

void TableCache::Warm(const PixelRect& screen, const Color& background) {
    if (warm_)
        return;
    warm_ = true;
    if (!Allocate(1, 1))
        return;
    // One pixel of the screen, cleared to the background it already shows, out and back.
    glScissor(screen.x, screen.y, 1, 1);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(screen.x, screen.y, screen.width, screen.height);
    Blit(0, framebuffer_, {screen.x, screen.y, 1, 1}, {0, 0, 1, 1});
    Blit(framebuffer_, 0, {0, 0, 1, 1}, {screen.x, screen.y, 1, 1});
    Release();
}

TableCache::Plan TableCache::Restore(const MeshDrawList& list, const PixelRect& screen) {
    if (list.camera())
        Warm(screen, list.camera()->background);
    changes_.Compare(list, screen);
    Plan plan;
    // Drawing more than half the screen again over a copy saves too little to pay for the copy.
    const bool most = changes_.changed().area() * 2 > screen.area();
    // A table shown again or whose meshes regrouped likely stands still in the next frames; a
    // moving camera or most of the table moving likely goes on moving. The first frame at a new
    // size may be drawn before the window's buffer has grown: never kept.
    plan.keep = changes_.view_stayed() && !(changes_.comparable() && most);
    plan.redraw = {0, 0, screen.width, screen.height};
    if (!changes_.comparable() || most || !kept_ || screen.width != width_ ||
        screen.height != height_)
        return plan;
    Blit(framebuffer_, 0, {0, 0, width_, height_}, screen);
    plan.copied = true;
    plan.redraw = changes_.changed();
    return plan;
}

void TableCache::Drawn(const Plan& plan, const PixelRect& screen) {
    if (plan.copied) {
        if (!plan.redraw.empty()) {
            const PixelRect& part = plan.redraw;
            Blit(0, framebuffer_, {screen.x + part.x, screen.y + part.y, part.width, part.height},
                 part);
        }
        return;
    }
    kept_ = plan.keep && Allocate(screen.width, screen.height);
    if (kept_)
        Blit(0, framebuffer_, screen, {0, 0, width_, height_});
}

}  // namespace fd
