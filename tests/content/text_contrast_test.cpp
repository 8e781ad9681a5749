// Text is readable on every panel: each shown label reaches a contrast of 4.5 to 1 (the web
// accessibility guidelines' AA level) against the plain colour drawn behind it, or against its
// own outline; player colours are tried over the whole palette.
#include <cmath>
#include <optional>

#include "match_screen/room1_fixture.h"
#include "menu/options.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text_label.h"

namespace fd {
namespace {

constexpr double kLeast = 4.5;
constexpr int kPaletteSize = 14;

double Linear(float c) {
    return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The plain colour drawn under the middle of node `i`; none when it is a picture or the table.
std::optional<Color> Backdrop(const std::vector<UiNode>& nodes, std::size_t i) {
    const Vec2 centre = CanvasLayout::ToScreen(nodes[i], nodes[i].size * 0.5f);
    while (i-- > 0) {
        const UiNode& n = nodes[i];
        if (!CanvasLayout::Contains(n, centre))
            continue;
        if (const auto* raw = n.object->GetComponent<RawImage>(); raw && raw->color.a > 0.05f)
            return std::nullopt;
        const auto* image = n.object->GetComponent<Image>();
        if (!image || image->color.a * image->fade_alpha * n.opacity < 0.05f)
            continue;
        if (image->sprite || image->color.a * image->fade_alpha * n.opacity < 0.95f)
            return std::nullopt;
        return image->color;
    }
    return std::nullopt;
}

class TextContrastTest : public testing::Room1Fixture {
  protected:
    // Every readable label now on the screen that falls short.
    std::vector<std::string> Faint() {
        std::vector<std::string> faint;
        const auto nodes = CanvasLayout::Build(*engine.active_scene(), engine.screen_size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const auto* label = nodes[i].object->GetComponent<TextLabel>();
            if (!label || label->text.empty() || label->color.a * nodes[i].opacity < 0.5f)
                continue;
            const std::optional<Color> back = Backdrop(nodes, i);
            if (!back)
                continue;
            double ratio = Contrast(label->color, *back);
            if (label->outline.a > 0.9f && label->outline_width > 0)
                ratio = std::max(ratio, Contrast(label->color, label->outline));
            if (ratio < kLeast)
                faint.push_back(nodes[i].object->Path() + " " + std::to_string(ratio));
        }
        return faint;
    }

    // Shows each panel of the canvas in turn, collecting what falls short.
    std::vector<std::string> FaintOnEveryPanel() {
        std::vector<std::string> faint = Faint();
        SceneObject* canvas = engine.active_scene()->Find("Canvas");
        for (SceneObject* panel : canvas->children()) {
            const bool was = panel->active_self();
            panel->SetActive(true);
            for (std::string& f : Faint())
                faint.push_back(std::move(f));
            panel->SetActive(was);
        }
        return faint;
    }
};

TEST_F(TextContrastTest, EveryPanelOfBothScenesIsReadableInEveryPlayerColour) {
    for (int colour = 0; colour < kPaletteSize; ++colour) {
        store().WriteInt("P1C", colour);
        store().WriteInt("P2C", (colour + 1) % kPaletteSize);
        store().WriteInt("PLAYERS", 1);
        for (const char* scene : {"menu", "room1"}) {
            Load(scene);
            if (std::string(scene) == "room1") {
                Controller().logPreguntas = {"Tú: Lleva gafas?", "No", "Oponente: Es calvo?", "Sí"};
                Controller().lastLogSaved = 2;
                Screen().ActualizaLog();
            }
            EXPECT_EQ(FaintOnEveryPanel(), std::vector<std::string>{})
                << scene << " with player colours " << colour;
        }
    }
}

}  // namespace
}  // namespace fd
