#pragma once

namespace fd {

/// Whether a character is an ideograph, kana, hangul or full-width form: lines may break on
/// either side of it.
bool IsWideCharacter(char32_t c);

/// Whether a line must not start with this character (closing marks, sentence punctuation).
bool MustNotStartLine(char32_t c);

/// Whether a line must not end with this character (opening marks, "¿", "¡").
bool MustNotEndLine(char32_t c);

/// Whether a character is a blank that a line break may replace.
bool IsBreakingSpace(char32_t c);

/// Whether a line may break between two neighbouring characters (spaces are dealt with apart).
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace fd
