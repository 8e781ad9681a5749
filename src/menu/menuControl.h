#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/asset_store.h"
#include "platform/audio_output.h"
#include "platform/component.h"

namespace fd {

class Button;
class Image;
class RawImage;
class SceneObject;
class TextLabel;

/// The main menu: stored-settings start-up, captions and switches, the language panel, the
/// set-up panel with colours and boards to browse and buy, the coin video, the gift alert, the
/// rating prompt, and the way into a match.
class menuControl : public Component {
  public:
    menuControl();
    const char* type_name() const override { return "menuControl"; }
    nlohmann::json Fields() const override;

    // ==== Start, the way into a match and leaving (menuControl.cpp). ====

    /// The menu start: stored settings, swatches, captions, music and the two label routines.
    void Start() override;
    /// Watches the back key.
    void Update() override;
    /// Chooses one or two players for the next match.
    void SetGamePlayers(int players);
    /// Starts a match: interstitial, loading panel, click, stores "PLAYERS", loads "room1".
    void initGame();
    /// Quits the application at once.
    void ExitGame();
    /// Click; hides the exit confirmation.
    void cancelExitGame();
    /// Opens the host's customer-service page.
    void KeBtn();
    /// Opens the host's more-games page.
    void MoreBtn();
    /// Asks the host for its "hide" action.
    void YinBtn();

    /// The confirmation asked before the program is closed.
    SceneObject* panelConfirmExit = nullptr;
    /// Covers the menu while the match loads.
    SceneObject* panelLoading = nullptr;
    /// The click of every menu button.
    std::shared_ptr<AudioClip> SoundClick;

    // ==== Captions, switches, language and the panels (menuControl_panels.cpp). ====

    /// Click; redraws the sound markers, the language flag and the captions.
    void DrawControls();
    /// Opens the language panel, or closes it and reloads the menu when the language changed.
    void ShowLanguagePanel();
    /// Highlights the stored language's flag in the language panel.
    void RefreshLanguageFlags();
    /// Interstitial, click, and shows or hides the gifts panel.
    void ShowPanelGifts();
    /// Interstitial, click, shows or hides the set-up panel, and redraws its choices.
    void ShowPanelConfig();
    /// Click; shows or hides the coin-video offer.
    void ShowPanelRewarded();
    /// Shows the gift alert exactly when the chest is due or the roulette is ready.
    void GiftOrChestAvailable();

    /// The music switch; its child "isOff" shows while music is off.
    SceneObject* buttonMusic = nullptr;
    /// The sound-effects switch; its child "isOff" shows while effects are off.
    SceneObject* buttonSfx = nullptr;
    /// The language button; its child "flag" shows the current language's flag.
    SceneObject* buttonLanguage = nullptr;
    /// The language chooser; its child "Panel" holds the flags "EN", "ES", "FR", "DE", "IT", "PT".
    SceneObject* panelLanguages = nullptr;
    /// The gifts panel with the chest and the roulette.
    SceneObject* panelGifts = nullptr;
    /// The gifts button's icon; its child "alert" shows while a gift is waiting.
    SceneObject* giftIcon = nullptr;
    /// The set-up panel: colours, board and the start button.
    SceneObject* panelConfig = nullptr;
    /// The coin-video offer.
    SceneObject* panelRewarded = nullptr;
    /// Captions drawn in the current language by `DrawControls`.
    TextLabel* C_OnePlayer = nullptr;
    TextLabel* C_TwoPlayer = nullptr;
    TextLabel* C_ChangeLanguage = nullptr;
    TextLabel* C_ExitGame = nullptr;
    TextLabel* C_ColorP1 = nullptr;
    TextLabel* C_ColorP2 = nullptr;
    TextLabel* C_BoardTitle = nullptr;
    TextLabel* C_StartGame = nullptr;

    // ==== Colours and boards to browse and buy (menuControl_shop.cpp). ====

    /// Steps player 1's colour by `valueChange`, wrapping at the ends, and stores it.
    void Player1ChangeColor(int valueChange);
    /// Steps player 2's colour by `valueChange`, wrapping at the ends, and stores it.
    void Player2ChangeColor(int valueChange);
    /// Steps the board by `valueChange`, wrapping at the ends, and stores it.
    void ChangeBoard(int valueChange);
    /// Redraws both swatches and colour lock markers, then the start button.
    void RefreshPlayerColors();
    /// Shows the four preview pictures of the board on show.
    void RefreshBoard();
    /// Enables the start button exactly when no lock marker shows.
    void EvaluateIfCanStart();
    /// Buys player 1's colour on show.
    void BuyColorP1();
    /// Buys player 2's colour on show.
    void BuyColorP2();
    /// Buys palette colour `index` for `boardColorPrice` coins, when the balance allows.
    void BuyColor(int index);
    /// Buys the board on show for `charactersBoardPrice` coins, when the balance allows.
    void BuyBoard();

    /// The colour swatches of player 1 and player 2.
    Image* P1Color = nullptr;
    Image* P2Color = nullptr;
    /// Lock markers shown over a colour or board that is not owned.
    SceneObject* P1ColorLocked = nullptr;
    SceneObject* P2ColorLocked = nullptr;
    SceneObject* BoardLocked = nullptr;
    /// Starts the match; enabled only while nothing chosen is locked.
    Button* startGameButton = nullptr;
    /// Board previews, four per board: board b uses entries 4b to 4b + 3.
    std::vector<std::shared_ptr<Material>> charsMats;
    /// The four preview pictures of the board on show.
    RawImage* BoardChar1 = nullptr;
    RawImage* BoardChar2 = nullptr;
    RawImage* BoardChar3 = nullptr;
    RawImage* BoardChar4 = nullptr;
    /// Price of one player colour, in coins.
    int boardColorPrice = 20;
    /// Price of one character board, in coins.
    int charactersBoardPrice = 100;
    /// The sound of a purchase.
    std::shared_ptr<AudioClip> SoundBuy;

    // ==== Coins and the coin video (menuControl_coins.cpp). ====

    /// Asks the host for the coin video.
    void RequestRewarded();
    /// The coin video was watched: pays 2 coins and shows the balance at once.
    void AddCocinSucc();

    /// The coin balance, "x" and the number.
    TextLabel* userCoins = nullptr;

    // ==== The rating prompt (menuControl_rating.cpp). ====

    /// Shows the rating prompt when a day has passed since the install, unrated and online.
    void RateDelayed();
    /// Stores the rating, closes the prompt and, for five stars, opens the store page.
    void RateConfirm(int rating);

    /// The rating prompt; its child "Panel" holds the question label "text".
    SceneObject* panelRating = nullptr;
    /// The game's identifier in the app store, for the five-star store page.
    std::string packageId = "com.facedown.game";

  private:
    // The click sound, through the sound-effects switch (menuControl.cpp).
    void Click();
    // The gift alert, now and every 2.5 s while the menu lasts (menuControl_panels.cpp).
    Routine CheckGiftAlert();
    // The coin label, now and every 2.5 s; several runs may be going at once
    // (menuControl_coins.cpp).
    Routine RefreshCoins();

    // Players of the next match.
    int nPlayers = 1;
    // The stored language when the language panel was opened.
    std::string initialLanguage;
    // The palette indices and the board on show.
    int P1ColorIdx = 0;
    int P2ColorIdx = 0;
    int boardIdx = 0;
};

}  // namespace fd
