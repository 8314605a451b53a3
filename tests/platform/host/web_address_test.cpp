/*
 * Checks that IsWebAddress takes http and https in either letter case and turns down other
 * schemes, missing hosts and stray characters.
 */
#include "platform/host/web_address.h"

#include <gtest/gtest.h>

namespace Kestrava::Engine {

using namespace std::string_view_literals;

TEST(WebAddress, IsHttpOrHttpsAndNothingElse) {
    for (const std::string_view address : {"https://example.org", "HTTP://example.org/terms?lang=ru&v=2#top"})
        EXPECT_TRUE(IsWebAddress(address)) << address;
    // The sv suffix keeps the full length, so the address with a null character inside reaches the
    // check whole instead of ending there.
    for (const std::string_view address :
         {""sv, "example.org"sv, "https://"sv, "https:///etc/passwd"sv, "file:///etc/passwd"sv,
          "httpsx://example.org"sv, "javascript:go('https://example.org')"sv, "--open=https://example.org"sv,
          "https://example.org --flag"sv, "https://example.org\nfile:///"sv, "https://example.org\0/more"sv})
        EXPECT_FALSE(IsWebAddress(address)) << address;
}

} // namespace Kestrava::Engine
