// Opening addresses: only http and https go out, and the address reaches the opener program as one
// argument, with no shell in between to interpret it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/open_url.h"
#include "support/temp_dir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A stand-in opener that writes its argument count and arguments to a file.
struct FakeOpener {
    // Members initialise in declaration order, so folder must stay above dir, which copies its
    // path.
    testing_support::TempDir folder{"slipangle-url"};
    fs::path dir = folder.path();
    fs::path out;
    FakeOpener() {
        out = dir / "args.txt";
        fs::path script = dir / "fake-opener";
        // The script prints its argument count, then each argument on its own line. It writes to
        // tmp and renames that to args.txt, so a poll that sees args.txt never reads half of it.
        // The stream is a temporary that closes at the end of this statement, before the script
        // can be run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir / "tmp").string() << "\"\nmv \""
                              << (dir / "tmp").string() << "\" \"" << out.string() << "\"\n";
        // The script needs the execute bit to be started as a program.
        fs::permissions(script, fs::perms::owner_all);
        setUrlOpenerProgram(script.string());
    }
    // The opener setting outlives this object, so it is put back; otherwise later tests would
    // point at this folder's script.
    ~FakeOpener() { setUrlOpenerProgram("xdg-open"); }
    // The opener's output once it has run, or empty after two seconds.
    std::string waitForOutput() const {
        // Polls 200 times, 10 ms apart. If the file never appears, the stream fails to open and
        // the result is an empty string.
        for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
}  // namespace

TEST(OpenUrl, OnlyHttpAndHttpsAddressesAreOpenable) {
    struct Case { const char* url; bool ok; };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/path?q=1&r=2#frag", true},
        {"HTTPS://Example.com:8443/", true},
        {"http://[::1]:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"", false},
        {"http://", false},
        {"https:///path", false},
        {"http:example.com", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"https://user@example.com", false},
        {"https://example.com\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(isOpenableUrl(c.url), c.ok);
    }
    // The characters are all acceptable, so length alone refuses this one: 20 + 2100 = 2120
    // characters.
    EXPECT_FALSE(isOpenableUrl("https://example.com/" + std::string(2100, 'a')));
}

TEST(OpenUrl, AddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    FakeOpener fake;
    fs::path marker = fake.dir / "pwned";
    // Characters a shell would act on stay plain text.
    std::string url = "https://example.com/a?x=$(touch${IFS}" + marker.string() + ")&y=`id`;touch%20" + marker.string() + "|z>" + marker.string();
    ASSERT_TRUE(openUrl(url));
    // The leading 1 is the argument count; a split address would give a higher one. Waiting here
    // also lets the script finish before the marker is looked for.
    EXPECT_EQ(fake.waitForOutput(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));
}

TEST(OpenUrl, RefusedAddressesNeverStartTheOpener) {
    FakeOpener fake;
    EXPECT_FALSE(openUrl("file:///etc/passwd"));
    EXPECT_FALSE(openUrl("javascript:alert(1)"));
    // Gives a wrongly started opener time to write its file; checking at once could pass too
    // early.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(fake.out));
}

TEST(OpenUrl, MissingOpenerProgramIsReported) {
    // No FakeOpener here, so the test restores the default itself. EXPECT rather than ASSERT keeps
    // a failure from skipping that.
    setUrlOpenerProgram("/nonexistent/opener-program");
    EXPECT_FALSE(openUrl("https://example.com"));
    setUrlOpenerProgram("xdg-open");
    EXPECT_EQ(urlOpenerProgram(), "xdg-open");
}
