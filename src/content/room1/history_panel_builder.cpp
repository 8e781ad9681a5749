/*
 * Lays out the question history as a fixed set of label rows and shows one page of them by
 * switching rows on and off. The page state sits in a shared `Pages` object; the callbacks of
 * "newer", "older" and the opener each hold a pointer to it, which keeps it alive after the
 * builder returns. No row gets its text here, and `HasRecords` reads the labels to decide how far
 * "older" may turn.
 */
#include "content/room1/history_panel_builder.h"

#include <memory>
#include <string>
#include <vector>

#include "match_screen/ControlInterfaz.h"
#include "platform/ui/fitted_content.h"
#include "platform/ui/text_label.h"

namespace fd::content {
namespace {

// At ten rows a page this makes four pages, the last with four rows.
constexpr int kRows = 34;
constexpr int kRowsPerPage = 10;
constexpr float kRowHeight = 170;
// In landscape a page's rows stand in two columns on a wide card.
constexpr int kLandscapeRowsPerColumn = kRowsPerPage / 2;
constexpr float kLandscapeRowHeight = 130;
// Five rows of 130 with gaps of 6 take 674 of the viewport's 700 in height, and the two columns
// span 1750 of its 1780 in width.
constexpr Vec2 kLandscapeCard{1840, 740};

// The screen has no scrolling view, so the rows are paged: only one page of rows is shown.
struct Pages {
    // Plain pointers to scene objects: they must not be used once the panel's rows are gone.
    std::vector<SceneObject*> rows;
    int page = 0;

    // Takes the page as given, so callers keep it in range: page 4 would hide every row, as `i /
    // kRowsPerPage` ends at 3.
    void Show(int wanted) {
        page = wanted;
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->SetActive(static_cast<int>(i) / kRowsPerPage == page);
    }
    // A page is worth turning to when its first row has a record.
    bool HasRecords(int wanted) const {
        // A negative page wraps to a huge index here, but `wanted >= 0` is tested before a row is
        // read. Page 4 gives 40, past the 34 rows, and so counts as empty.
        const std::size_t first = static_cast<std::size_t>(wanted * kRowsPerPage);
        return wanted >= 0 && first < rows.size() &&
               !rows[first]->GetComponent<TextLabel>()->text.empty();
    }
};

std::shared_ptr<Pages> AddRows(Scene& scene, SceneObject& panel) {
    SceneObject& card = UiObject(scene, "Historial", panel, {{0.5f, 0.5f}, {0, 20}, {1000, 1820}});
    UiLandscape(card, {{0.5f, 0.5f}, {0, 20}, kLandscapeCard});
    UiBox(card, theme::kCard, 50);
    SceneObject& viewport = UiObject(scene, "Viewport", card, {{0.5f, 0.5f}, {0, 0}, {940, 1760}});
    UiLandscape(viewport, {{0.5f, 0.5f}, {0, 0}, kLandscapeCard - Vec2{60, 40}});
    SceneObject& content = UiStretched(scene, "Content", viewport);
    auto pages = std::make_shared<Pages>();
    for (int i = 0; i < kRows; ++i) {
        // Centres are measured down from the top edge: row 1 at -85, row 2 at -261, and row 11
        // back at -85 on the next page. Ten rows take 1754 of the viewport's 1760.
        const float y = -kRowHeight / 2 - static_cast<float>(i % kRowsPerPage) * (kRowHeight + 6);
        TextLabel& row = UiText(scene, std::to_string(i + 1), content,
                                {{0.5f, 1}, {0, y}, {920, kRowHeight}}, 40, theme::kInk, true);
        row.align = TextAlign::Left;
        // The rows take the players' colours, light ones too: a dark rim keeps them readable.
        row.outline = {0, 0, 0, 1};
        row.outline_width = 2.5f;
        const int in_page = i % kRowsPerPage;
        // The first five rows of a page go left and the others right: row 7 has `in_page` 6, so it
        // stands in the right column, second from the top, at -201.
        const float column = in_page < kLandscapeRowsPerColumn ? -1.0f : 1.0f;
        const float landscape_y =
            -kLandscapeRowHeight / 2 -
            static_cast<float>(in_page % kLandscapeRowsPerColumn) * (kLandscapeRowHeight + 6);
        UiLandscape(row.object(),
                    {{0.5f, 1}, {column * 445, landscape_y}, {860, kLandscapeRowHeight}});
        pages->rows.push_back(&row.object());
    }
    // Without this the rows of all pages would lie over each other, since they reuse the same
    // places.
    pages->Show(0);
    return pages;
}

void AddPageButtons(Scene& scene, SceneObject& panel, const std::shared_ptr<Pages>& pages) {
    SceneObject& newer = UiIconButton(scene, "newer", panel, {{0.5f, 0}, {-130, 130}, {150, 150}},
                                      theme::kTeal, "icons/back", [pages] {
                                          if (pages->page > 0)
                                              pages->Show(pages->page - 1);
                                      });
    // Both page buttons use the same "back" icon, turned a quarter in opposite directions.
    newer.FindChild("icon")->transform().set_local_rotation(QuatFromEuler({0, 0, -90}));
    UiLandscape(newer, {{0.5f, 0}, {-130, 90}, {150, 150}});
    SceneObject& older = UiIconButton(scene, "older", panel, {{0.5f, 0}, {130, 130}, {150, 150}},
                                      theme::kTeal, "icons/back", [pages] {
                                          // Checked at the tap, not at build time, so a page opens
                                          // up as soon as its first row has text.
                                          if (pages->HasRecords(pages->page + 1))
                                              pages->Show(pages->page + 1);
                                      });
    older.FindChild("icon")->transform().set_local_rotation(QuatFromEuler({0, 0, 90}));
    UiLandscape(older, {{0.5f, 0}, {130, 90}, {150, 150}});
}

}  // namespace

SceneObject& BuildHistoryPanel(Scene& scene, SceneObject& canvas, SceneObject& bar, UiPlace opener,
                               ControlInterfaz& screen) {
    SceneObject& panel = UiStretched(scene, "panelHistorial", canvas);
    UiBox(panel, theme::kBackdrop, 0);
    // Its contents keep their proportions and shrink together on a short screen.
    auto& fitted = panel.AddComponent<FittedContent>();
    fitted.landscape_size = {1920, 1080};
    SceneObject& title =
        UiText(scene, "title", panel, {{0.5f, 1}, {0, -120}, {720, 140}}, 62, theme::kCard, true)
            .object();
    UiLandscape(title, {{0.5f, 1}, {0, -75}, {720, 140}});
    SceneObject& close =
        UiIconButton(scene, "close", panel, {{1, 1}, {-90, -120}, {120, 120}}, theme::kRed,
                     "icons/close", [&screen] { screen.ChangeVisibilityPanelHistory(); });
    UiLandscape(close, {{1, 1}, {-90, -75}, {120, 120}});
    const std::shared_ptr<Pages> pages = AddRows(scene, panel);
    AddPageButtons(scene, panel, pages);
    // Sits on the bar because the panel itself starts inactive. The page is reset before the
    // visibility call, so an earlier visit's page does not reappear.
    UiIconButton(scene, "history", bar, opener, theme::kTeal, "icons/history", [pages, &screen] {
        pages->Show(0);
        screen.ChangeVisibilityPanelHistory();
    });
    panel.SetActive(false);
    return panel;
}

}  // namespace fd::content
