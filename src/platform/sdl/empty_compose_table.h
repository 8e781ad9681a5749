#pragma once

namespace fd {

/// While alive, points the display's input method at an empty table of compose sequences
/// (XCOMPOSEFILE), unless the player has chosen a table. The game takes no typed text, and
/// Xlib's input method reads the locale's table as SDL connects (for a UTF-8 locale some six
/// thousand lines, a character at a time: a tenth of the launch). The environment is put back
/// afterwards, so that programs the game starts (the browser) read their tables as before.
class EmptyComposeTable {
  public:
    /// The file named while alive: empty.
    static constexpr const char* kFile = "/dev/null";

    EmptyComposeTable();
    ~EmptyComposeTable();
    EmptyComposeTable(const EmptyComposeTable&) = delete;
    EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

  private:
    bool set_ = false;
};

}  // namespace fd
