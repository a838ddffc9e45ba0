/*
 * Checks the text rules of the protocol: chat lines, URL escapes, cleaned one-line text and room
 * names. The chat round trip chains prepare_chat, bytes_sent and decode_chat, so the two library
 * functions are tested as a pair. The other tests compare single calls with fixed results.
 */
#include "protocol/text.h"

#include <gtest/gtest.h>

#include "protocol/percent.h"
#include "protocol/utf8.h"

namespace tessarim::protocol {
namespace {

/// The bytes that url_encode escapes.
std::string bytes_sent(std::string_view text) {
    std::string bytes;
    for (const char32_t c : decode_utf8(text)) {
        // A character below 256 goes as that one byte and any other as UTF-8, so é is sent as E9
        // but 語 as E8 AA 9E. decode_chat has to tell the two apart.
        bytes += c < 256 ? std::string(1, static_cast<char>(c)) : encode_utf8({&c, 1});
    }
    return bytes;
}

TEST(ChatText, ArrivesAsTyped) {
    // Ã© is a hard one: its two single bytes, C3 A9, are also the UTF-8 form of é.
    for (const std::string typed : {"café", "Привет, мир", "こんにちは　世界", "안녕하세요",
                                    "«Fuß«", "Ã©", "é«« ñ¡¡¡", "éЖß😀"}) {
        EXPECT_EQ(decode_chat(bytes_sent(prepare_chat(typed))), typed);
    }
}

TEST(ChatText, IsCutByCharactersNotBytes) {
    const auto times = [](std::size_t count) { return encode_utf8(std::u32string(count, U'語')); };
    EXPECT_EQ(decode_chat(times(max_chat_length + 1)), times(max_chat_length));
}

TEST(UrlEncode, EscapesAllButLettersDigitsAndEightMarks) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"aZ09!'()*-._", "aZ09!'()*-._"},
        {" \"#$%&+,/:;<=>?@[\\]^`{|}~",
         "%20%22%23%24%25%26%2B%2C%2F%3A%3B%3C%3D%3E%3F%40%5B%5C%5D%5E%60%7B%7C%7D%7E"},
        {"\t\n\x7F", "%09%0A%7F"},
        {"é«ÿ", "%E9%AB%FF"},
        {"Я日", "%D0%AF%E6%97%A5"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(url_encode(text), encoded);
}

TEST(CleanText, GivesOneLineOfValidUtf8) {
    // Each byte that is not part of valid UTF-8 is read as the character of that number, so C0 A3
    // gives À and £.
    const std::pair<std::string, std::string> cases[] = {
        {"hi#Mivo42: gg", "hi＃Mivo42: gg"},
        {"a\r\n\x7F\u0085\u2028\u202E\u202C\u2066\u2069b", "ab"},
        {"  a \x01 \u00A0\u3000 b ", "a b"},
        {"\xC0\xA3", "À£"},           // an overlong '#'
        {"\xED\xA0\xBD", "í\u00A0½"}, // a surrogate
        {"\xF4\xBF\xBF\xBF", "ô¿¿¿"}, // beyond Unicode
        {"x\xE8\xAA", "xèª"},         // cut short
    };
    for (const auto& [text, clean] : cases) EXPECT_EQ(clean_text(text, 40), clean);
}

TEST(RoomName, IgnoresCaseBlanksAndWidth) {
    EXPECT_EQ(normal_room_name(" 12 ３４　5ab\t"), "12345AB");
}

} // namespace
} // namespace tessarim::protocol
