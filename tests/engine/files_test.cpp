#include "engine/io/files.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::Directory;
using engine::Files;

namespace {

fs::path freshFolder(const std::string& tag) {
    static int counter = 0;
    fs::path p = fs::temp_directory_path() /
                 ("emberwake-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

void put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = freshFolder("files");
        files.emplace(root / "resource", root / "documents");
    }
    void TearDown() override {
        files.reset();
        fs::remove_all(root);
    }
    fs::path root;
    std::optional<Files> files;
};

}  // namespace

TEST_F(FilesTest, DirectoriesLiveInsideTheDocumentsFolder) {
    EXPECT_TRUE(fs::is_directory(root / "documents"));
    EXPECT_EQ(files->dir(Directory::Resource), root / "resource");
    EXPECT_EQ(files->dir(Directory::Documents), root / "documents");
    EXPECT_EQ(files->dir(Directory::Caches).parent_path(), root / "documents");
    EXPECT_EQ(files->dir(Directory::Temporary).parent_path(), root / "documents");
    EXPECT_NE(files->dir(Directory::Caches), files->dir(Directory::Temporary));

    // Caches and temporary folders appear on the first write.
    ASSERT_TRUE(files->writeText("c.json", Directory::Caches, "1"));
    ASSERT_TRUE(files->writeText("t.json", Directory::Temporary, "2"));
    EXPECT_EQ(files->readText("c.json", Directory::Caches), "1");
    EXPECT_EQ(files->readText("t.json", Directory::Temporary), "2");
    EXPECT_FALSE(files->exists("c.json", Directory::Documents));
}

TEST_F(FilesTest, PathForRefusesNamesThatLeaveTheirDirectory) {
    struct Case {
        std::string name;
        Directory dir;
        bool accepted;
    };
    const Case cases[] = {
        {"table_settings.json", Directory::Documents, true},
        {"postcard_2024-1-5_9.5.7.png", Directory::Documents, true},
        {"x.json", Directory::Caches, true},
        {"x.json", Directory::Temporary, true},
        {"data/lang/english.json", Directory::Resource, true},
        {"images/scenes/x.jpg", Directory::Resource, true},
        {"", Directory::Documents, false},
        {"", Directory::Resource, false},
        {"/etc/passwd", Directory::Documents, false},
        {"/etc/passwd", Directory::Resource, false},
        {"..", Directory::Documents, false},
        {"../table_settings.json", Directory::Documents, false},
        {"data/../../secret", Directory::Resource, false},
        {"data/..", Directory::Resource, false},
        {"a/b.json", Directory::Documents, false},
        {"a/b.json", Directory::Caches, false},
        {"a\\b.json", Directory::Documents, false},
        {"data\\lang\\english.json", Directory::Resource, false},
        {"data/lang/english.json", Directory::Temporary, false},
        {"data//english.json", Directory::Resource, false},
        {".", Directory::Documents, false},
        {std::string("a\0b.json", 8), Directory::Documents, false},
        {std::string("data/a\0b", 8), Directory::Resource, false},
    };
    for (const auto& c : cases) {
        auto path = files->pathFor(c.name, c.dir);
        EXPECT_EQ(path.has_value(), c.accepted) << "name: " << c.name;
        if (path) {
            auto rel = fs::relative(*path, files->dir(c.dir));
            EXPECT_EQ(rel, fs::path(c.name)) << "name: " << c.name;
        }
    }
    // A refused name makes every operation fail without touching the file outside.
    put(root / "outside.json", "{\"keep\":true}");
    EXPECT_FALSE(files->writeText("../outside.json", Directory::Documents, "{}"));
    EXPECT_FALSE(files->remove("../outside.json", Directory::Documents));
    EXPECT_FALSE(files->readJson("../outside.json", Directory::Documents));
    EXPECT_FALSE(files->exists("../outside.json", Directory::Documents));
    EXPECT_TRUE(fs::exists(root / "outside.json"));
}

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    ASSERT_TRUE(files->writeText("table_steps.json", Directory::Documents, "a much longer first version"));
    ASSERT_TRUE(files->writeText("table_steps.json", Directory::Documents, "short"));
    EXPECT_EQ(files->readText("table_steps.json", Directory::Documents), "short");
    EXPECT_EQ(entries(root / "documents"), std::vector<std::string>{"table_steps.json"});
}

TEST_F(FilesTest, FailedWriteKeepsTheOldContentAndLeavesNoTemporary) {
    const std::string old = R"({"currentScene":"scenes.bow"})";
    ASSERT_TRUE(files->writeText("table_settings.json", Directory::Documents, old));

    fs::path failing;
    files->failWrite = [&](const fs::path& p) { return p.filename() == failing; };

    failing = "table_settings.json";
    std::string big(100000, 'x');
    EXPECT_FALSE(files->writeText("table_settings.json", Directory::Documents, big));
    EXPECT_FALSE(files->writeJson("table_settings.json", Directory::Documents, {{"currentScene", "ui.map"}}));
    EXPECT_EQ(files->readText("table_settings.json", Directory::Documents), old);

    // A new file that fails to write does not appear at all.
    failing = "table_items.json";
    EXPECT_FALSE(files->writeBytes("table_items.json", Directory::Documents, big.data(), big.size()));
    EXPECT_FALSE(files->exists("table_items.json", Directory::Documents));

    EXPECT_EQ(entries(root / "documents"), std::vector<std::string>{"table_settings.json"});

    // The hook only hits its own path; other saves go through.
    EXPECT_TRUE(files->writeText("table_map.json", Directory::Documents, "[]"));
}

TEST_F(FilesTest, ReadJsonGivesNothingForMissingOrUndecodableFiles) {
    struct Case {
        const char* label;
        std::optional<std::string> content;  // nullopt: no file
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"whitespace", "  \n"},
        {"truncated", R"({"bow": {"door": tr)"},
        {"invalid", "not json at all"},
        {"trailing garbage", R"({"a":1} x)"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    for (const auto& c : cases) {
        if (c.content) put(root / "documents" / "table.json", *c.content);
        else fs::remove(root / "documents" / "table.json");
        EXPECT_FALSE(files->readJson("table.json", Directory::Documents).has_value()) << c.label;
    }
    // A folder under a file's name reads as nothing too.
    fs::create_directories(root / "resource" / "data" / "lang" / "folder.json");
    EXPECT_FALSE(files->readJson("data/lang/folder.json", Directory::Resource).has_value());
}

TEST_F(FilesTest, JsonRoundTripsAndReadsFromResource) {
    nlohmann::json table = {{"bow", {{"doorOpen", true}}}, {"count", 3}, {"name", "Ünïcode ✓"}};
    ASSERT_TRUE(files->writeJson("table_steps.json", Directory::Documents, table));
    EXPECT_EQ(files->readJson("table_steps.json", Directory::Documents), table);

    put(root / "resource" / "data" / "lang" / "english.json", R"({"btnOkay":"OK"})");
    auto lang = files->readJson("data/lang/english.json", Directory::Resource);
    ASSERT_TRUE(lang.has_value());
    EXPECT_EQ((*lang)["btnOkay"], "OK");
}

TEST_F(FilesTest, WriteJsonWithBrokenUtf8SavesInsteadOfThrowing) {
    nlohmann::json table = {{"name", std::string("bad \xff byte")}};
    bool ok = false;
    EXPECT_NO_THROW(ok = files->writeJson("t.json", Directory::Documents, table));
    EXPECT_TRUE(ok);
    auto back = files->readJson("t.json", Directory::Documents);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE((*back)["name"].is_string());
}

TEST_F(FilesTest, ResourceDirectoryIsReadOnly) {
    put(root / "resource" / "data" / "x.json", "{}");
    EXPECT_FALSE(files->writeText("data/x.json", Directory::Resource, "[]"));
    EXPECT_FALSE(files->remove("data/x.json", Directory::Resource));
    EXPECT_EQ(files->readText("data/x.json", Directory::Resource), "{}");
}

TEST_F(FilesTest, RemoveIsTrueWhenTheFileIsGone) {
    EXPECT_TRUE(files->remove("never_there.json", Directory::Documents));
    EXPECT_TRUE(files->remove("never_there.json", Directory::Caches));  // folder not even created

    ASSERT_TRUE(files->writeText("postcard_1.png", Directory::Documents, "png"));
    EXPECT_TRUE(files->remove("postcard_1.png", Directory::Documents));
    EXPECT_FALSE(files->exists("postcard_1.png", Directory::Documents));

    // The caches folder itself is not a file to remove.
    ASSERT_TRUE(files->writeText("c", Directory::Caches, "1"));
    EXPECT_FALSE(files->remove(files->dir(Directory::Caches).filename().string(), Directory::Documents));
    EXPECT_TRUE(files->exists("c", Directory::Caches));
}

TEST_F(FilesTest, ListResourceIsSortedAndEmptyWhenMissing) {
    put(root / "resource" / "images" / "scenes" / "bow.jpg", "");
    put(root / "resource" / "images" / "scenes" / "anchor.jpg", "");
    put(root / "resource" / "images" / "scenes" / "Zeta.jpg", "");
    fs::create_directories(root / "resource" / "images" / "scenes" / "cellar");
    put(root / "resource" / "images" / "scenes" / "cellar" / "deep.jpg", "");

    const std::vector<std::string> expected = {"Zeta.jpg", "anchor.jpg", "bow.jpg", "cellar"};
    EXPECT_EQ(files->listResource("images/scenes"), expected);
    EXPECT_EQ(files->listResource("images/scenes/"), expected);
    EXPECT_EQ(files->listResource("images"), std::vector<std::string>{"scenes"});
    EXPECT_TRUE(files->listResource("images/none").empty());
    EXPECT_TRUE(files->listResource("images/scenes/bow.jpg").empty());
    EXPECT_TRUE(files->listResource("../documents").empty());
    EXPECT_TRUE(files->listResource("/").empty());
}

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvGuard {
public:
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(FilesDocumentsDir, CommandLineThenEnvironmentThenUserDataFolder) {
    struct Case {
        std::vector<std::string> args;
        const char* documentsEnv;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {{"--documents", "/a"}, "/env", "/xdg", "/home/u", "/a"},
        {{"--fullscreen", "--documents=/b"}, "/env", "/xdg", "/home/u", "/b"},
        {{"--documents"}, "/env", "/xdg", "/home/u", "/env"},  // option without a value
        {{"--documents="}, "/env", "/xdg", "/home/u", "/env"},
        {{}, "/env", "/xdg", "/home/u", "/env"},
        {{}, "", "/xdg", "/home/u", "/xdg/emberwake"},
        {{}, nullptr, "/xdg", "/home/u", "/xdg/emberwake"},
        {{}, nullptr, "relative", "/home/u", "/home/u/.local/share/emberwake"},
        {{}, nullptr, nullptr, "/home/u", "/home/u/.local/share/emberwake"},
    };
    for (const auto& c : cases) {
        EnvGuard env;
        env.set("EMBERWAKE_DOCUMENTS", c.documentsEnv);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        std::vector<std::string> storage = {"emberwake"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (auto& s : storage) argv.push_back(s.data());
        argv.push_back(nullptr);
        EXPECT_EQ(Files::chooseDocumentsDir(static_cast<int>(storage.size()), argv.data()), c.expected)
            << "case expecting " << c.expected;
    }
}
