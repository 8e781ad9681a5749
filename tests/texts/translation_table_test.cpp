#include "texts/translation_table.h"

#include <gtest/gtest.h>

#include <array>

namespace fd {
namespace {

// The document's last row, without its final newline.
std::string LastLine(const std::string& doc) {
    const std::string body = doc.substr(0, doc.size() - 1);
    return body.substr(body.rfind('\n') + 1);
}

TEST(TranslationTableMarkdown, OneRowPerMessageWithEveryTextQuoted) {
    constexpr std::array<Message, 1> messages = {
        {{"Greeting", "Hola ", "Hallo", "Salut", "Ciao", "Olá", "你好"}}};
    const std::string doc = TranslationTableMarkdown(messages);
    EXPECT_NE(
        doc.find("| Message | ES | DE | FR | IT | PT | ZH |\n|---|---|---|---|---|---|---|\n"),
        std::string::npos);
    EXPECT_EQ(LastLine(doc),
              R"(| `Greeting` | "Hola " | "Hallo" | "Salut" | "Ciao" | "Olá" | "你好" |)");
}

// A bar, a backslash or a line break inside a text must not break the table's columns.
TEST(TranslationTableMarkdown, TableSyntaxInsideATextIsEscaped) {
    constexpr std::array<Message, 1> messages = {
        {{"Odd", "a|b", "c\\|d", "line\nbreak", "x", "y", "z"}}};
    EXPECT_EQ(LastLine(TranslationTableMarkdown(messages)),
              R"(| `Odd` | "a\|b" | "c\\\|d" | "line<br>break" | "x" | "y" | "z" |)");
}

}  // namespace
}  // namespace fd
