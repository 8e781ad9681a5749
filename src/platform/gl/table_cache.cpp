#include "platform/gl/table_cache.h"

#include <array>

#include "platform/gl/clear_colour.h"
#include "platform/gl/window_order.h"

namespace fd {
namespace {

void Blit(GLuint from, GLuint to, const PixelRect& r) {
    if (r.empty())
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width,
                      r.y + r.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The parts of `screen` around `hidden` (in its pixels), as up to four bands.
std::array<PixelRect, 4> Around(const PixelRect& screen, const PixelRect& hidden) {
    if (hidden.empty())
        return {PixelRect{screen.x, screen.y, screen.width, screen.height}};
    const int x = screen.x, y = screen.y;
    const int top = hidden.y + hidden.height, right = hidden.x + hidden.width;
    return {PixelRect{x, y, screen.width, hidden.y},
            PixelRect{x, y + top, screen.width, screen.height - top},
            PixelRect{x, y + hidden.y, hidden.x, hidden.height},
            PixelRect{x + right, y + hidden.y, screen.width - right, hidden.height}};
}

}  // namespace

TableCache::~TableCache() {
    Forget();
}

void TableCache::Forget() {
    Release();
    kept_ = false;
}

void TableCache::Hide(const MeshDrawList& list, const PixelRect& screen) {
    // The memory stays: making it again, the frame that shows the table again (the coin's
    // first, after the character selection) took a quarter longer.
    kept_ = false;
    changes_.Compare(list, screen);
}

void TableCache::Release() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_)
        glDeleteTextures(1, &colour_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool TableCache::Allocate(int width, int height) {
    if (framebuffer_ && width == width_ && height == height_)
        return true;
    Release();
    kept_ = false;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // In the window's order of channels where the driver has it, so that the copy into the
    // window need not swap them.
    glGenTextures(1, &colour_);
    if (!AttachColourTexture(colour_, width, height)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool TableCache::Begin(const MeshDrawList& list, const PixelRect& screen, Vec2 drawable,
                       Plan& plan) {
    changes_.Compare(list, screen);
    if (!Allocate(static_cast<int>(drawable.x), static_cast<int>(drawable.y))) {
        kept_ = false;
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Drawing more than half the screen again saves too little to be worth the cut.
    const bool most = changes_.changed().area() * 2 > screen.area();
    plan = {};
    plan.redraw = {0, 0, screen.width, screen.height};
    if (kept_ && changes_.comparable() && !most && screen_.x == screen.x && screen_.y == screen.y &&
        screen_.width == screen.width && screen_.height == screen.height) {
        plan.reused = true;
        plan.redraw = changes_.changed();
    }
    const Color bg = list.camera() ? list.camera()->background : Color{0, 0, 0, 1};
    background_ = bg;
    SetClearColour(bg);
    glDepthMask(GL_TRUE);
    if (!warm_) {
        // The driver builds its code for a cut clear on first use: in the table's first frame,
        // drawn in full, rather than in the first frame drawn over a kept table.
        warm_ = true;
        glScissor(screen.x, screen.y, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const PixelRect& part = plan.redraw;
    glScissor(screen.x + part.x, screen.y + part.y, part.width, part.height);
    if (!part.empty())
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

long TableCache::Show(const PixelRect& screen, const PixelRect& hidden) {
    kept_ = true;
    screen_ = screen;
    const PixelRect content = changes_.content();
    const PixelRect shown{screen.x + content.x, screen.y + content.y, content.width,
                          content.height};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The background, all the table shows outside its meshes, cleared where it is not copied;
    // a clear of the whole screen would be painted over where it is.
    SetClearColour(background_);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& band : Around(screen, content)) {
        if (band.empty())
            continue;
        glScissor(band.x, band.y, band.width, band.height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The scissor would clip the copy to the part last drawn.
    glDisable(GL_SCISSOR_TEST);
    long copied = 0;
    parts_.clear();
    for (const PixelRect& band : Around(screen, hidden)) {
        parts_.push_back(Intersection(band, shown));
        copied += parts_.back().area();
    }
    if (!copy_.Copy(colour_, width_, height_, parts_)) {
        for (const PixelRect& part : parts_)
            Blit(framebuffer_, 0, part);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(screen.x, screen.y, screen.width, screen.height);
    return copied;
}

}  // namespace fd
