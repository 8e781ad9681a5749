#include <functional>
#include <iterator>
#include <vector>

#include "content/room1/screen_panels_builder_parts.h"
#include "match_screen/ControlInterfaz.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

constexpr Vec2 kCardSize{920, 1820};
constexpr float kRowStep = 190;
// In landscape the window is wide and its buttons stand in two columns, so that it keeps a
// readable size on a short screen.
constexpr Vec2 kLandscapeCard{1640, 1000};
constexpr float kColumnX = 400;
constexpr float kLandscapeFirstRow = -230;

// Where the `index`th of a window's buttons stands in landscape: down the left column, then
// down the right.
Vec2 LandscapeSpot(std::size_t index, std::size_t count, float row_step) {
    const std::size_t rows = (count + 1) / 2;
    const bool right = index >= rows;
    const auto row = static_cast<float>(right ? index - rows : index);
    return {right ? kColumnX : -kColumnX, kLandscapeFirstRow - row * row_step};
}

// One question button: its code, the screen's label field and the swatch drawn beside it (a
// colour question shows its colour; the others have none).
struct QuestionButton {
    const char* code;
    TextLabel* ControlInterfaz::*label;
    Color swatch;
    const char* face = nullptr;  // a face in the asked-for colour, drawn instead of the swatch
};

constexpr Color kNone{0, 0, 0, 0};

const std::vector<QuestionButton> kHair = {
    {"hairBrown", &ControlInterfaz::C_HairBrown, theme::kSwatchBrown},
    {"hairBlack", &ControlInterfaz::C_HairBlack, theme::kSwatchBlack},
    {"hairYellow", &ControlInterfaz::C_HairBlonde, theme::kSwatchBlonde},
    {"hairOrange", &ControlInterfaz::C_HairGinger, theme::kSwatchGinger},
    {"hairLong", &ControlInterfaz::C_HairLong, kNone},
    {"hairShort", &ControlInterfaz::C_HairShort, kNone},
    {"hairBald", &ControlInterfaz::C_HairBald, kNone}};
const std::vector<QuestionButton> kEyes = {
    {"eyesBrown", &ControlInterfaz::C_EyesBrown, theme::kSwatchBrown},
    {"eyesGreen", &ControlInterfaz::C_EyesGreen, theme::kSwatchGreen},
    {"eyesBlue", &ControlInterfaz::C_EyesBlue, theme::kSwatchBlue}};
const std::vector<QuestionButton> kAccessories = {
    {"accGlasses", &ControlInterfaz::C_AccGlasses, kNone},
    {"accEarrings", &ControlInterfaz::C_AccEarrings, kNone},
    {"accHair", &ControlInterfaz::C_AccHair, kNone},
    {"accHat", &ControlInterfaz::C_AccHat, kNone}};
// Both skin buttons read the same word; a face of each skin tone, large on a white disc, tells
// them apart.
const std::vector<QuestionButton> kOther = {
    {"otherSkinWhite", &ControlInterfaz::C_OtherSkinW, theme::kSwatchLightSkin, "icons/skinblanco"},
    {"otherSkinBlack", &ControlInterfaz::C_OtherSkinB, theme::kSwatchDarkSkin, "icons/skinnegro"},
    {"otherBeard", &ControlInterfaz::C_OtherBeard, kNone},
    {"otherMoustache", &ControlInterfaz::C_OtherMoustache, kNone}};

// A wide pill with its label; the label field of the screen is wired to it.
TextLabel& PillButton(Scene& scene, SceneObject& parent, const char* name, float y, Vec2 landscape,
                      Color colour, std::function<void()> action) {
    SceneObject& button =
        UiButton(scene, name, parent, {{0.5f, 1}, {0, y}, {760, 150}}, colour, std::move(action));
    UiLandscape(button, {{0.5f, 1}, landscape, {760, 150}});
    return UiText(scene, "label", button, {{0.5f, 0.5f}, {0, 0}, {560, 130}}, 54, theme::kWhite,
                  true);
}

// The chooser's and the category panels' window: a title at the top and a back control.
SceneObject& QuestionWindow(Scene& scene, SceneObject& canvas, const char* name,
                            TextLabel*& title) {
    SceneObject& panel = UiModal(scene, name, canvas, "ventana", kCardSize);
    SceneObject& window = *panel.FindChild("ventana");
    UiLandscape(window, {{0.5f, 0.5f}, {0, 0}, kLandscapeCard});
    title =
        &UiText(scene, "title", window, {{0.5f, 1}, {0, -130}, {820, 170}}, 64, theme::kInk, true);
    UiLandscape(title->object(), {{0.5f, 1}, {0, -95}, {820, 150}});
    return panel;
}

void AddBack(Scene& scene, SceneObject& window, const char* icon, std::function<void()> action) {
    SceneObject& back = UiIconButton(scene, "back", window, {{0.5f, 0}, {0, 130}, {150, 150}},
                                     theme::kSoft, icon, std::move(action));
    back.FindChild("icon")->GetComponent<Image>()->color = theme::kInk;
    UiLandscape(back, {{0.5f, 0}, {0, 100}, {150, 150}});
}

SceneObject& CategoryPanel(Scene& scene, SceneObject& canvas, ControlInterfaz& screen,
                           const char* name, TextLabel*& title,
                           const std::vector<QuestionButton>& questions, Color colour) {
    SceneObject& panel = QuestionWindow(scene, canvas, name, title);
    SceneObject& window = *panel.FindChild("ventana");
    float y = -330;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const QuestionButton& question = questions[i];
        const std::string code = question.code;
        const Vec2 landscape = LandscapeSpot(i, questions.size(), kRowStep - 20);
        TextLabel& label =
            PillButton(scene, window, question.code, y, landscape, colour, [&screen, code] {
                screen.ClickSound();
                screen.MakeQuestion(code);
            });
        screen.*question.label = &label;
        if (question.face) {
            SceneObject& disc = UiObject(scene, "swatch", *label.object().parent(),
                                         {{0, 0.5f}, {86, 0}, {128, 128}});
            UiBox(disc, theme::kWhite, 64);
            UiPicture(scene, "face", disc, {{0.5f, 0.5f}, {0, 0}, {112, 112}}, question.face);
        } else if (question.swatch.a > 0) {
            SceneObject& swatch =
                UiObject(scene, "swatch", *label.object().parent(), {{0, 0.5f}, {80, 0}, {90, 90}});
            UiBox(swatch, question.swatch, 45);
        }
        y -= kRowStep;
    }
    // Back to the chooser, as the back key does.
    AddBack(scene, window, "icons/back", [&screen] {
        screen.ClickSound();
        screen.ChangeVisibilityPanelPreguntas();
    });
    return panel;
}

void BuildChooser(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    SceneObject& panel = QuestionWindow(scene, canvas, "panelPreguntas", screen.C_TitleNewQuestion);
    SceneObject& window = *panel.FindChild("ventana");
    const struct {
        const char* name;
        TextLabel* ControlInterfaz::*label;
        Color colour;
        void (ControlInterfaz::*open)();
    } categories[] = {{"hair", &ControlInterfaz::C_Hair, theme::kOrange,
                       &ControlInterfaz::ChangeVisibilityPanelHair},
                      {"eyes", &ControlInterfaz::C_Eyes, theme::kTeal,
                       &ControlInterfaz::ChangeVisibilityPanelEyes},
                      {"accessories", &ControlInterfaz::C_Accessories, theme::kPurple,
                       &ControlInterfaz::ChangeVisibilityPanelAccessories},
                      {"other", &ControlInterfaz::C_Other, theme::kGreen,
                       &ControlInterfaz::ChangeVisibilityPanelOther}};
    float y = -420;
    for (std::size_t i = 0; i < std::size(categories); ++i) {
        const auto& category = categories[i];
        const auto open = category.open;
        const Vec2 landscape = LandscapeSpot(i, std::size(categories), 260);
        screen.*category.label =
            &PillButton(scene, window, category.name, y, landscape + Vec2{0, -90}, category.colour,
                        [&screen, open] {
                            screen.ClickSound();
                            (screen.*open)();
                        });
        y -= 260;
    }
    // Closing without a question returns to the bar, which also frees the camera again.
    AddBack(scene, window, "icons/close", [&screen] {
        screen.ClickSound();
        screen.ChangeVisibilityPanelJuego();
    });
    screen.panelPreguntas = &panel;
}

}  // namespace

void BuildQuestionPanels(Scene& scene, SceneObject& canvas, ControlInterfaz& screen) {
    BuildChooser(scene, canvas, screen);
    screen.panelHair = &CategoryPanel(scene, canvas, screen, "panelHair", screen.C_HairTitle, kHair,
                                      theme::kOrange);
    screen.panelEyes =
        &CategoryPanel(scene, canvas, screen, "panelEyes", screen.C_EyesTitle, kEyes, theme::kTeal);
    screen.panelAccessories = &CategoryPanel(scene, canvas, screen, "panelAccessories",
                                             screen.C_AccTitle, kAccessories, theme::kPurple);
    screen.panelOther = &CategoryPanel(scene, canvas, screen, "panelOther", screen.C_OtherTitle,
                                       kOther, theme::kGreen);
}

}  // namespace fd::content
