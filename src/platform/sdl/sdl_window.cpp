#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/log.h"
#include "platform/sdl/empty_compose_table.h"
#include "platform/sdl/window_placement.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <cstring>
#endif

namespace fd {
namespace {

// The system's display libraries (D-Bus, the GL driver) keep a few allocations for the life of
// the process; the leak checker is told to look away while they are made.
class SystemAllocations {
  public:
#if defined(__SANITIZE_ADDRESS__)
    SystemAllocations() {
        __lsan_disable();
    }
    ~SystemAllocations() {
        __lsan_enable();
    }
#endif
};

// The GL driver keeps caches for the life of the process, referenced only from its own
// globals; once it is unloaded at close those look like leaks. In checked builds it stays
// loaded, so the leak checker still sees them.
void KeepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) -> int {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

void AskForGles() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Only the 3D table needs depth, and it has a framebuffer of its own: a software driver
    // draws flat rectangles into a window without one far faster.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Single samples: the table's framebuffer is copied into the window, which a multisampled
    // window would refuse.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

std::optional<DesktopRect> Bounds(int (*get)(int, SDL_Rect*)) {
    SDL_Rect r;
    if (get(0, &r) != 0)
        return std::nullopt;
    return DesktopRect{r.x, r.y, r.w, r.h};
}

// The window fits the display, so no part of the game opens off-screen, and a fullscreen one
// covers the display even where no window manager would enlarge it.
WindowPlacement Place(const WindowOptions& o) {
    const WindowPlacement p =
        WindowPlacement::Of({o.width, o.height, o.fullscreen}, Bounds(SDL_GetDisplayBounds),
                            Bounds(SDL_GetDisplayUsableBounds));
    if (o.size_given && (p.width != o.width || p.height != o.height)) {
        Log("window: " + std::to_string(o.width) + "x" + std::to_string(o.height) +
            " does not fit the display; opening at " + std::to_string(p.width) + "x" +
            std::to_string(p.height));
    }
    return p;
}

// SDL's video, which opens the display's input method.
bool InitVideo() {
    [[maybe_unused]] const EmptyComposeTable compose;
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

bool IsVisibleVideoDriver(const char* driver, const char* requested) {
    if (!driver)
        return false;
    if (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0)
        return true;
    return requested && SDL_strcasecmp(requested, driver) == 0;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& asked, std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<SdlWindow> {
        if (error)
            *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    // The mouse is one finger; SDL's own copies of fingers as mouse events are ignored.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL 2 reads the window's class from the environment; a value the player set stays.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", asked.window_class.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", asked.window_class.c_str(), 0);
    [[maybe_unused]] const SystemAllocations system;
    if (!InitVideo())
        return fail("no display");
    if (!IsVisibleVideoDriver(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
        SDL_SetError("only SDL's invisible %s driver is available", SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("no display");
    }
    const WindowOptions& o = asked;
    const WindowPlacement place = Place(o);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (o.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    AskForGles();
    if (SDL_Window* window = SDL_CreateWindow(
            o.title.c_str(), place.x.value_or(SDL_WINDOWPOS_CENTERED),
            place.y.value_or(SDL_WINDOWPOS_CENTERED), place.width, place.height, flags)) {
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
            KeepGlDriverLoaded();
            SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
            return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
        }
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no OpenGL ES 3.0 window");
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::Minimize() {
    SDL_MinimizeWindow(window_);
}

Vec2 SdlWindow::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

Vec2 SdlWindow::drawable_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::SetIcon(Texture& texture) {
    if (!DecodePixels(texture))
        return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(texture.rgba.data(), texture.width, texture.height, 32,
                                           texture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log(std::string("window: cannot make the icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace fd
