// The real dialog on a virtual X display, driven by key presses: leaving
// changes nothing, the default button uninstalls, and a folder that is not an
// installation gets a message instead of the question. Skipped without Xvfb.
#include "uninstall/core/ScriptText.h"
#include "uninstall/core/Texts.h"

#include "UninstallTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Starts the program, waits for a window with the expected title, gives it
// the focus and presses the keys; then, when asked, does the same in the
// message box (the program's window with an empty title). Keys are pressed
// and released: a key held down repeats into the next window.
constexpr const char* driver = R"(
"$1" & pid=$!
xdotool search --sync --onlyvisible --name "^$2\$" windowfocus --sync $3
if [ -n "$4" ]; then
    xdotool search --sync --all --onlyvisible --pid $pid --name '^$' windowfocus --sync $4
fi
wait $pid
)";

// Waits for the program's message box, notes whether the question (the window
// titled $2) is shown beside it, and closes the box. Exits with the program's
// code, or 99 when the question was shown.
constexpr const char* refusalDriver = R"(
"$1" & pid=$!
xdotool search --sync --all --onlyvisible --pid $pid --name '^$' >/dev/null
asked=no
if xdotool search --all --onlyvisible --pid $pid --name "^$2\$" >/dev/null; then asked=yes; fi
xdotool search --all --onlyvisible --pid $pid --name '^$' windowfocus --sync key Return
wait $pid
code=$?
[ $asked = no ] || exit 99
exit $code
)";

class DialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (RunCommand("command -v xvfb-run && command -v xdotool") != 0)
            GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    }

    void MakeGame(int language)
    {
        MakeGameFolder(Game(), {true, true, language});
        fs::copy_file(UNINSTALL_PROGRAM, Game() + "/Uninstall.exe", fs::copy_options::overwrite_existing);
        MakeShortcuts(home_, Game());
    }

    // The program's exit code; a window that never shows fails within the time limit.
    // In sanitizer builds, leak checking is off for the program: GTK, fontconfig
    // and D-Bus keep caches to the end of the process, which would fail it.
    int Drive(int language, const std::string& dialogKeys, const std::string& messageKeys = "")
    {
        return RunDriver(driver,
                         {Game() + "/Uninstall.exe", std::string(titleTexts[language]), dialogKeys, messageKeys});
    }

    // Runs a driver script with `arguments` on a display of its own.
    static int RunDriver(const char* script, const std::vector<std::string>& arguments)
    {
        std::string quoted;
        for (const std::string& argument : arguments)
            quoted += " " + ShellQuote(argument);
        // Tests run side by side: each starts looking for a free display at its own number.
        const std::string display = std::to_string(100 + getpid() % 800);
        return RunCommand("ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a -n " + display +
                          " -s '-screen 0 1024x768x24' sh -c " + ShellQuote(script) + " sh" + quoted +
                          " >/dev/null 2>&1");
    }

    std::string Game() const { return parent_ / "Floebound Demo"; }

    FakeHome home_;
    TempDir parent_;
};

TEST_F(DialogTest, EscapeAndCancelChangeNothing)
{
    MakeGame(LANGUAGE_POLISH);
    const std::set<std::string> game = Snapshot(Game());
    const std::set<std::string> home = Snapshot(home_.Home());
    // The focus starts on the uninstall button; Tab moves it to the cancel button.
    for (const char* keys : {"key Escape", "key Tab key Return"}) {
        EXPECT_EQ(Drive(LANGUAGE_POLISH, keys), 0) << keys;
        EXPECT_EQ(Snapshot(Game()), game) << keys;
        EXPECT_EQ(Snapshot(home_.Home()), home) << keys;
        EXPECT_EQ(CleanupFolders(home_.Temporary()), 0) << keys;
    }
}

TEST_F(DialogTest, ReturnPressesTheDefaultUninstallButton)
{
    MakeGame(LANGUAGE_ENGLISH);
    EXPECT_EQ(Drive(LANGUAGE_ENGLISH, "key Return", "key Return"), 0);
    EXPECT_TRUE(WaitFor([&] { return !Exists(Game()) && CleanupFolders(home_.Temporary()) == 0; }));
    EXPECT_FALSE(Exists(home_.Desktop() + "/Floebound Demo.desktop"));
    EXPECT_FALSE(Exists(home_.Programs() + "/Floebound Demo"));
}

TEST_F(DialogTest, UsersFilesStayWhenTheGameIsRemoved)
{
    MakeGame(LANGUAGE_POLISH);
    parent_.Write("Floebound Demo/letter.txt", "the user's own");
    parent_.Write("Floebound Demo/Sound/my_song.ogg", "the user's own");
    EXPECT_EQ(Drive(LANGUAGE_POLISH, "key Return", "key Return"), 0);
    EXPECT_TRUE(WaitFor([&] { return !Exists(Game() + "/Uninstall.exe") && CleanupFolders(home_.Temporary()) == 0; }));
    EXPECT_EQ(Snapshot(Game()), (std::set<std::string>{"Sound", "Sound/my_song.ogg", "letter.txt"}));
    EXPECT_FALSE(Exists(home_.Desktop() + "/Floebound Demo.desktop"));
}

TEST_F(DialogTest, FolderThatIsNoInstallationGetsAMessageInsteadOfTheQuestion)
{
    const std::string folder = parent_ / "Downloads";
    parent_.Write("Downloads/Sound/my_song.ogg", "the user's own");
    parent_.Write("Downloads/letter.txt", "the user's own");
    parent_.Write("Downloads/par.lv", std::string{static_cast<char>(LANGUAGE_POLISH), 0, 0, 0});
    fs::copy_file(UNINSTALL_PROGRAM, folder + "/Uninstall.exe");
    MakeShortcuts(home_, folder);
    const std::set<std::string> before = Snapshot(folder);
    const std::set<std::string> home = Snapshot(home_.Home());

    EXPECT_EQ(RunDriver(refusalDriver, {folder + "/Uninstall.exe", std::string(titleTexts[LANGUAGE_POLISH])}), 1);
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_EQ(Snapshot(home_.Home()), home);
    EXPECT_EQ(CleanupFolders(home_.Temporary()), 0);
}

} // namespace
