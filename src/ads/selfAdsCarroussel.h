#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace fd {

class RawImage;
class TextLabel;
class VideoPlayer;

/// A widget that advertises other games, one at a time: their clip and name fade in, stay,
/// fade out, and the next follows, for ever. A tap opens the shown game's store page.
class selfAdsCarroussel : public Component {
  public:
    selfAdsCarroussel();
    const char* type_name() const override { return "selfAdsCarroussel"; }
    nlohmann::json Fields() const override;

    void Start() override;

    /// Opens the store page of the game on show (or fading out).
    void OpenGame();

    /// Per game, in parallel: its store package identifier, its clip and its name.
    std::vector<std::string> URLs;
    std::vector<std::string> videos;
    std::vector<std::string> names;
    /// Seconds of each fade and seconds a game stays fully shown.
    float fadeDuration = 0.5f;
    float showDuration = 5;
    /// The clip player, the picture that shows it and the name label.
    VideoPlayer* vPlayer = nullptr;
    RawImage* iconHolder = nullptr;
    TextLabel* nameHolder = nullptr;

  private:
    Routine DoCarroussel();
    bool CanRun() const;
    void ShowGame();
    bool FadeStep(double start, float from, float to);
    double Now();
    void SetOpacity(float alpha);

    int curIndex = 0;
    bool running_ = false;
};

}  // namespace fd
