/*
 * Runs engine::Files against real folders under the system's temporary directory, covering name
 * checks, whole-file replacement, JSON loading with limits, background saves and the reports on
 * saves that fail. FilesTest builds a Files over a new root before each of its tests, while the
 * plain tests build their own where the environment, construction, destruction or a killed process
 * matters. Many inputs are laid down, and many results checked, with std::filesystem and streams,
 * so that Files is not its own only witness. Background saves go in through saveJson, are settled
 * by flush, and are then judged on disk or through takeSaveChanges. The failWrite hook plays a
 * full disk by returning true, or a slow one by sleeping and returning false.
 */
#include "engine/io/files.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::Directory;
using engine::Files;

namespace {

// The process id keeps test programs running side by side apart, and the counter separates calls
// within one program. The counter is shared by all tags: in process 4242 a first call with "files"
// ends in files-4242-0, and a following one with "writer" in writer-4242-1.
fs::path freshFolder(const std::string& tag) {
    static int counter = 0;
    fs::path p = fs::temp_directory_path() /
                 ("emberwake-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so an aborted run may have left a folder of this very name.
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Creates parent folders as needed and replaces any existing content. Binary mode keeps the bytes
// as given, zero bytes included, and the unnamed stream closes at the end of its statement, so the
// text can be read back as soon as this returns.
void put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Lists files, folders and dot names alike, without going down into subfolders. Directory
// iteration has no fixed order, so the names are sorted to make them comparable with a literal
// list.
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
        // Only the root exists at this point; the two subfolders are passed as paths. The optional
        // delays construction until the root is known, since the fixture's members are built
        // before SetUp runs.
        files.emplace(root / "resource", root / "documents");
    }
    void TearDown() override {
        // Files must go first: its destructor still writes waiting saves, and those would
        // otherwise run into a folder that is being deleted.
        files.reset();
        fs::remove_all(root);
    }
    fs::path root;
    std::optional<Files> files;
};

}  // namespace

TEST_F(FilesTest, DirectoriesLiveInsideTheDocumentsFolder) {
    // The fixture made nothing but the root, so the documents folder can only come from the Files
    // constructor.
    EXPECT_TRUE(fs::is_directory(root / "documents"));
    EXPECT_EQ(files->dir(Directory::Resource), root / "resource");
    EXPECT_EQ(files->dir(Directory::Documents), root / "documents");
    // Checking the parent pins both folders as direct children of documents without fixing their
    // names here.
    EXPECT_EQ(files->dir(Directory::Caches).parent_path(), root / "documents");
    EXPECT_EQ(files->dir(Directory::Temporary).parent_path(), root / "documents");
    EXPECT_NE(files->dir(Directory::Caches), files->dir(Directory::Temporary));

    // Caches and temporary folders appear on the first write.
    ASSERT_TRUE(files->writeText("c.json", Directory::Caches, "1"));
    ASSERT_TRUE(files->writeText("t.json", Directory::Temporary, "2"));
    EXPECT_EQ(files->readText("c.json", Directory::Caches), "1");
    EXPECT_EQ(files->readText("t.json", Directory::Temporary), "2");
    // The same name in two directories means two separate files, so a write to the caches must not
    // show up among the documents.
    EXPECT_FALSE(files->exists("c.json", Directory::Documents));
}

// Resource accepts relative paths with forward slashes, while the other three directories take a
// bare file name only. Thus "data/lang/english.json" passes for Resource and fails for Temporary.
TEST_F(FilesTest, PathForRefusesNamesThatLeaveTheirDirectory) {
    struct Case {
        // A std::string rather than a C string, because two cases carry a zero byte in the middle.
        // Cut at that byte, "a\0b.json" would turn into the harmless name "a" and the case would
        // test nothing.
        std::string name;
        Directory dir;
        bool accepted;
    };
    // "data/.." is refused although it would resolve to the resource folder itself, so a name with
    // a parent step fails even when it does not end up outside.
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
        // has_value is compared before the path is used, so a wrongly refused name is reported
        // here and the check below is skipped.
        EXPECT_EQ(path.has_value(), c.accepted) << "name: " << c.name;
        if (path) {
            // Acceptance alone is not enough: the path must lead back to exactly the given name
            // below its directory. fs::relative also works for files that do not exist, as is the
            // case here.
            auto rel = fs::relative(*path, files->dir(c.dir));
            EXPECT_EQ(rel, fs::path(c.name)) << "name: " << c.name;
        }
    }
    // A refused name makes every operation fail without touching the file outside.
    put(root / "outside.json", "{\"keep\":true}");
    // Documents is root/documents, so this name would hit precisely the file just put in the root
    // if it were followed.
    EXPECT_FALSE(files->writeText("../outside.json", Directory::Documents, "{}"));
    EXPECT_FALSE(files->remove("../outside.json", Directory::Documents));
    EXPECT_FALSE(files->readJson("../outside.json", Directory::Documents));
    EXPECT_FALSE(files->exists("../outside.json", Directory::Documents));
    EXPECT_TRUE(fs::exists(root / "outside.json"));
}

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    ASSERT_TRUE(files->writeText("table_steps.json", Directory::Documents, "a much longer first version"));
    // Shorter than the first text on purpose: writing over the old bytes without cutting the file
    // would leave the tail of the longer version behind.
    ASSERT_TRUE(files->writeText("table_steps.json", Directory::Documents, "short"));
    EXPECT_EQ(files->readText("table_steps.json", Directory::Documents), "short");
    // Comparing the whole folder catches a stray temporary whatever it is called.
    EXPECT_EQ(entries(root / "documents"), std::vector<std::string>{"table_steps.json"});
}

TEST_F(FilesTest, FailedWriteKeepsTheOldContentAndLeavesNoTemporary) {
    const std::string old = R"({"currentScene":"scenes.bow"})";
    ASSERT_TRUE(files->writeText("table_settings.json", Directory::Documents, old));

    fs::path failing;
    // The hook is asked with the path of the file being saved, not of its temporary. It captures
    // by reference, so assigning a new name to failing below moves the fault to another file.
    files->failWrite = [&](const fs::path& p) { return p.filename() == failing; };

    failing = "table_settings.json";
    std::string big(100000, 'x');
    EXPECT_FALSE(files->writeText("table_settings.json", Directory::Documents, big));
    EXPECT_FALSE(files->writeJson("table_settings.json", Directory::Documents, {{"currentScene", "ui.map"}}));
    // Two refused writes in a row, one of text and one of JSON, must both leave the first content
    // readable.
    EXPECT_EQ(files->readText("table_settings.json", Directory::Documents), old);

    // A new file that fails to write does not appear at all.
    failing = "table_items.json";
    EXPECT_FALSE(files->writeBytes("table_items.json", Directory::Documents, big.data(), big.size()));
    EXPECT_FALSE(files->exists("table_items.json", Directory::Documents));

    // table_items.json is absent, and so is any temporary from the three failed attempts.
    EXPECT_EQ(entries(root / "documents"), std::vector<std::string>{"table_settings.json"});

    // The hook only hits its own path; other saves go through.
    EXPECT_TRUE(files->writeText("table_map.json", Directory::Documents, "[]"));
}

TEST_F(FilesTest, ReadJsonGivesNothingForMissingOrUndecodableFiles) {
    struct Case {
        const char* label;
        std::optional<std::string> content;  // nullopt: no file
    };
    // The binary case states its length so that the zero bytes at its end stay part of the
    // content.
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
        // All cases share one file name, so the missing case has to delete whatever an earlier
        // case left there.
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
    // An empty optional never equals a value, so this checks in one go that the file was read and
    // that the non-ASCII name survived.
    EXPECT_EQ(files->readJson("table_steps.json", Directory::Documents), table);

    put(root / "resource" / "data" / "lang" / "english.json", R"({"btnOkay":"OK"})");
    auto lang = files->readJson("data/lang/english.json", Directory::Resource);
    ASSERT_TRUE(lang.has_value());
    EXPECT_EQ((*lang)["btnOkay"], "OK");
}

TEST_F(FilesTest, WriteJsonWithBrokenUtf8SavesInsteadOfThrowing) {
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on such text with its
    // default settings.
    nlohmann::json table = {{"name", std::string("bad \xff byte")}};
    bool ok = false;
    EXPECT_NO_THROW(ok = files->writeJson("t.json", Directory::Documents, table));
    EXPECT_TRUE(ok);
    auto back = files->readJson("t.json", Directory::Documents);
    ASSERT_TRUE(back.has_value());
    // Only the type is checked: the test leaves open what takes the place of the bad byte, as long
    // as the file stays loadable JSON.
    EXPECT_TRUE((*back)["name"].is_string());
}

TEST_F(FilesTest, ResourceDirectoryIsReadOnly) {
    put(root / "resource" / "data" / "x.json", "{}");
    // This name is valid for Resource, so the refusal comes from the directory and not from the
    // name check.
    EXPECT_FALSE(files->writeText("data/x.json", Directory::Resource, "[]"));
    EXPECT_FALSE(files->remove("data/x.json", Directory::Resource));
    EXPECT_EQ(files->readText("data/x.json", Directory::Resource), "{}");
}

TEST_F(FilesTest, RemoveIsTrueWhenTheFileIsGone) {
    // The result tells whether the file is absent afterwards, not whether this call deleted
    // something.
    EXPECT_TRUE(files->remove("never_there.json", Directory::Documents));
    EXPECT_TRUE(files->remove("never_there.json", Directory::Caches));  // folder not even created

    ASSERT_TRUE(files->writeText("postcard_1.png", Directory::Documents, "png"));
    EXPECT_TRUE(files->remove("postcard_1.png", Directory::Documents));
    EXPECT_FALSE(files->exists("postcard_1.png", Directory::Documents));

    // The caches folder itself is not a file to remove.
    ASSERT_TRUE(files->writeText("c", Directory::Caches, "1"));
    // The folder's name is taken from dir(), so the test holds whatever it is called. As a child
    // of documents it can be reached by a bare name, and removing it would take the cached file
    // along.
    EXPECT_FALSE(files->remove(files->dir(Directory::Caches).filename().string(), Directory::Documents));
    EXPECT_TRUE(files->exists("c", Directory::Caches));
}

TEST_F(FilesTest, ListResourceIsSortedAndEmptyWhenMissing) {
    put(root / "resource" / "images" / "scenes" / "bow.jpg", "");
    put(root / "resource" / "images" / "scenes" / "anchor.jpg", "");
    put(root / "resource" / "images" / "scenes" / "Zeta.jpg", "");
    fs::create_directories(root / "resource" / "images" / "scenes" / "cellar");
    put(root / "resource" / "images" / "scenes" / "cellar" / "deep.jpg", "");

    // Order goes by byte value, so the capital Z of Zeta.jpg comes before the small a of
    // anchor.jpg. The subfolder cellar is listed by name, but deep.jpg inside it is not.
    const std::vector<std::string> expected = {"Zeta.jpg", "anchor.jpg", "bow.jpg", "cellar"};
    EXPECT_EQ(files->listResource("images/scenes"), expected);
    EXPECT_EQ(files->listResource("images/scenes/"), expected);
    EXPECT_EQ(files->listResource("images"), std::vector<std::string>{"scenes"});
    EXPECT_TRUE(files->listResource("images/none").empty());
    // A file in the place of a folder gives an empty list, just as a missing folder does, so
    // callers have no separate error to handle.
    EXPECT_TRUE(files->listResource("images/scenes/bow.jpg").empty());
    EXPECT_TRUE(files->listResource("../documents").empty());
    EXPECT_TRUE(files->listResource("/").empty());
}

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvGuard {
public:
    // A null value clears the variable. The old value is stored only on the first call for a name,
    // so setting it twice still restores what was there before the guard.
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // Copied into a string because a later setenv may invalidate the pointer from getenv.
            // An empty optional means the variable was not set, which is different from being set
            // to empty text.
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

// The first usable source wins: EMBERWAKE_DOCUMENTS exactly as given, then XDG_DATA_HOME with the
// game's folder added, then .local/share under HOME. An empty override counts as unset, and a
// relative XDG_DATA_HOME is passed over.
TEST(FilesDocumentsDir, EnvironmentThenUserDataFolder) {
    struct Case {
        const char* documentsEnv;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/env", "/xdg", "/home/u", "/env"},
        {"", "/xdg", "/home/u", "/xdg/emberwake"},
        {nullptr, "/xdg", "/home/u", "/xdg/emberwake"},
        {nullptr, "relative", "/home/u", "/home/u/.local/share/emberwake"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/emberwake"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so the real environment is back before the next case starts.
        EnvGuard env;
        env.set("EMBERWAKE_DOCUMENTS", c.documentsEnv);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(Files::defaultDocumentsDir(), c.expected) << "case expecting " << c.expected;
    }
}

// ---------------------------------------------------------------- damaged files and leftovers

TEST_F(FilesTest, JsonTooBigOrTooDeepReadsAsDamagedBeforeItIsParsed) {
    // Well-formed JSON of 160006 bytes, so a damaged result cannot be put down to a syntax error.
    const std::string deep = "{\"x\":" + std::string(80000, '[') + std::string(80000, ']') + "}";
    struct Case {
        const char* label;
        std::optional<std::string> content;  // nullopt: no file
        engine::JsonFile::Status status;
    };
    // The two string cases stay under 1000 bytes, at 508 and 310, and are only one level deep.
    // Counting brackets without regard to strings and escapes would find hundreds of levels and
    // refuse them. The oversized case is a valid empty array padded to 2002 bytes, so size alone
    // condemns it.
    const Case cases[] = {
        {"missing", std::nullopt, engine::JsonFile::Status::Missing},
        {"sound", R"({"a":[1,{"b":[2]}]})", engine::JsonFile::Status::Loaded},
        {"nested 80000 deep", deep, engine::JsonFile::Status::Damaged},
        {"deep brackets inside a string only", "{\"x\":\"" + std::string(500, '[') + "\"}", engine::JsonFile::Status::Loaded},
        {"an escaped quote does not end the string", "{\"x\":\"\\\"" + std::string(300, '[') + "\"}",
         engine::JsonFile::Status::Loaded},
        {"larger than the limit", "[" + std::string(2000, ' ') + "]", engine::JsonFile::Status::Damaged},
        {"not JSON", "{{", engine::JsonFile::Status::Damaged},
    };
    const engine::JsonLimits limits{.maxBytes = 1000, .maxDepth = 16};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove(root / "documents" / "t.json");
        if (c.content) put(root / "documents" / "t.json", *c.content);
        EXPECT_EQ(files->loadJson("t.json", Directory::Documents, limits).status, c.status);
    }
    // Within the limits by one level and one byte.
    EXPECT_TRUE(engine::parseJson(std::string(16, '[') + std::string(16, ']'), limits));
    // Sixteen levels equal maxDepth and pass, seventeen do not. At 34 bytes this text is far below
    // the size limit, so only the depth can refuse it.
    EXPECT_FALSE(engine::parseJson(std::string(17, '[') + std::string(17, ']'), limits));
}

TEST(FilesLeftovers, AStartRemovesOnlyTheGamesOwnTemporaryNames) {
    const fs::path root = freshFolder("leftovers");
    const fs::path docs = root / "documents";
    // These names end in ".tmp-" followed by two numbers joined by a hyphen, or by six letters and
    // digits. They also lie in the caches and temporary subfolders, which the clean-up has to
    // visit too.
    const std::vector<std::string> leftovers = {"table_steps.json.tmp-4242-0", "table_map.json.tmp-aB3dE9",
                                                ".caches/cached.json.tmp-17-3", ".tmp/x.png.tmp-Zz09Aa"};
    // Near misses: nothing after the hyphen, a single short number, three letters, seven digits. A
    // looser pattern would delete files that belong to the player.
    const std::vector<std::string> kept = {"table_steps.json", "notes.tmp", "table_map.json.tmp-", "a.tmp-12",
                                           "b.json.tmp-abc", "c.json.tmp-1234567", ".caches/cached.json"};
    for (const auto& n : leftovers) put(docs / n, "half");
    for (const auto& n : kept) put(docs / n, "mine");
    fs::create_directories(docs / "folder.json.tmp-1-2");  // not a file: not ours to remove
    // The constructor does the clean-up, so everything above has to be on disk before this line.
    Files files(root / "resource", docs);
    for (const auto& n : leftovers) EXPECT_FALSE(fs::exists(docs / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(docs / n)) << n;
    EXPECT_TRUE(fs::is_directory(docs / "folder.json.tmp-1-2"));
    fs::remove_all(root);
}

// SetUp has already built Files, so its clean-up cannot remove these fifty names. They carry this
// process's id and the numbers 0 to 49, which a new temporary could well pick; a save must get
// past them instead of failing on a taken name.
TEST_F(FilesTest, TemporaryNamesOfEarlierRunsNeverBlockASave) {
    // What a killed run with this process id would have left, made after the start's clean-up.
    for (int i = 0; i < 50; ++i)
        put(root / "documents" / ("t.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(i)), "half");
    EXPECT_TRUE(files->writeJson("t.json", Directory::Documents, {{"a", 1}}));
    files->saveJson("t.json", Directory::Documents, {{"a", 2}});
    // The second save may still be waiting on the writer thread; reading the file waits for it, so
    // no flush is needed.
    EXPECT_EQ(files->readJson("t.json", Directory::Documents), (nlohmann::json{{"a", 2}}));
}

TEST_F(FilesTest, KeepAsideMovesTheFileOverAnOlderCopy) {
    put(root / "documents" / "t.json", "second damage");
    put(root / "documents" / "t.json.damaged", "first damage");
    // The file moves to its own name plus ".damaged", and only the latest damaged copy is kept.
    EXPECT_TRUE(files->keepAside("t.json", Directory::Documents));
    EXPECT_FALSE(fs::exists(root / "documents" / "t.json"));
    std::ifstream in(root / "documents" / "t.json.damaged");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "second damage");
    EXPECT_FALSE(files->keepAside("t.json", Directory::Documents));  // nothing left to move
    EXPECT_FALSE(files->keepAside("t.json", Directory::Resource));
}

// ---------------------------------------------------------------- saves behind the frame

TEST_F(FilesTest, SavesAreWrittenBehindAndEveryOtherUseOfTheFileWaitsForThem) {
    // A slow disk: each write takes a while on the writer thread.
    files->failWrite = [](const fs::path&) {
        // The delay lets later saves pile up behind the one being written, and returning false
        // lets the write itself go ahead.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    };
    for (int i = 0; i < 5; ++i) files->saveJson("a.json", Directory::Documents, {{"n", i}});
    files->saveJson("b.json", Directory::Documents, {{"n", 9}});
    // A read, an existence test, a direct write and a removal each see the newest save first.
    EXPECT_EQ(files->readJson("a.json", Directory::Documents), (nlohmann::json{{"n", 4}}));
    EXPECT_TRUE(files->exists("b.json", Directory::Documents));
    files->saveJson("a.json", Directory::Documents, {{"n", 5}});
    // The save with 5 may still be queued when 6 is written directly. The flush and read after it
    // show that no late background write puts 5 back.
    EXPECT_TRUE(files->writeJson("a.json", Directory::Documents, {{"n", 6}}));
    files->flush();
    EXPECT_EQ(files->readJson("a.json", Directory::Documents), (nlohmann::json{{"n", 6}}));
    files->saveJson("b.json", Directory::Documents, {{"n", 10}});
    // The same holds for removal: after the flush, the queued save with 10 must not have brought
    // the file back.
    EXPECT_TRUE(files->remove("b.json", Directory::Documents));
    files->flush();
    EXPECT_FALSE(fs::exists(root / "documents" / "b.json"));
    EXPECT_EQ(files->pendingSaves(), 0u);
    EXPECT_FALSE(files->saveJson("a.json", Directory::Resource, {}));
    EXPECT_FALSE(files->saveJson("../a.json", Directory::Documents, {}));
    // Every save handed over counts, also one the writer dropped for a newer; a direct write and
    // a refused save do not.
    EXPECT_EQ(files->savesHandedOver("a.json", Directory::Documents), 6);
    // Handed over with 9 and with 10. For a.json the six are the five from the loop and the one
    // with 5.
    EXPECT_EQ(files->savesHandedOver("b.json", Directory::Documents), 2);
    EXPECT_EQ(files->savesHandedOver("a.json", Directory::Resource), 0);
}

TEST(FilesSaveWriter, WaitingSavesAreWrittenWhenTheFilesGo) {
    const fs::path root = freshFolder("writer");
    {
        // The inner scope ends without a flush, so the destructor alone has to empty the queue.
        Files files(root / "resource", root / "documents");
        files.failWrite = [](const fs::path&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return false;
        };
        // Twenty different names, so no save replaces another. At 5 ms each the writer needs about
        // 100 ms, and most are still waiting when the scope closes.
        for (int i = 0; i < 20; ++i) files.saveJson("f" + std::to_string(i) + ".json", Directory::Documents, {{"n", i}});
    }
    for (int i = 0; i < 20; ++i) {
        std::ifstream in(root / "documents" / ("f" + std::to_string(i) + ".json"));
        // With exceptions turned off, a missing or torn file parses to a discarded value, which
        // fails the comparison instead of throwing.
        EXPECT_EQ(nlohmann::json::parse(in, nullptr, false), (nlohmann::json{{"n", i}})) << i;
    }
    fs::remove_all(root);
}

// A process killed at any moment of its saves leaves every file whole: the old table or the new.
TEST(FilesKilledDuringSaves, EveryFileStaysWhole) {
    const fs::path root = freshFolder("kills");
    const fs::path docs = root / "documents";
    // A fixed seed repeats the sequence of delays, though scheduling still shifts the exact moment
    // of each kill.
    std::mt19937 dice(7);
    for (int run = 0; run < 60; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Built after the fork, because fork copies only the calling thread and a writer
            // thread of the parent would not exist in the child.
            Files files(root / "resource", docs);
            // Endless, so the child ends only by the signal and never runs on into the parent's
            // checks.
            for (int n = 0;; ++n) {
                for (const char* name : {"table_steps.json", "table_items.json", "table_map.json"}) {
                    nlohmann::json t = nlohmann::json::object();
                    // The table has from 50 entries at n = 0 to 249 at n = 199, so new and old
                    // versions differ in length and a mixture would be likely to show.
                    for (int k = 0; k < 50 + n % 200; ++k) t["k" + std::to_string(k)] = n;
                    files.saveJson(name, Directory::Documents, t);
                }
                // Flushing in every third round only lets kills fall both on a single save and on
                // a queue where newer tables replace waiting ones.
                if (n % 3 == 0) files.flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(500, 6000)(dice)));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that nothing is still writing when the files are
        // examined, and frees its process entry.
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const char* name : {"table_steps.json", "table_items.json", "table_map.json"}) {
            if (!fs::exists(docs / name)) continue;  // killed before its first save
            std::ifstream in(docs / name);
            const auto table = nlohmann::json::parse(in, nullptr, false);
            ASSERT_TRUE(table.is_object()) << name << " torn in run " << run;
            // The smallest table ever saved has 50 entries, so fewer would mean lost content even
            // in valid JSON.
            EXPECT_GE(table.size(), 50u);
        }
    }
    // The next start clears what the kills left half-written.
    Files files(root / "resource", docs);
    for (const auto& e : fs::directory_iterator(docs)) EXPECT_FALSE(Files::isLeftoverName(e.path().filename().string()));
    fs::remove_all(root);
}

// ---------------------------------------------------------------- the fate of saves

TEST_F(FilesTest, ASaveThatStartsFailingAndOneThatSucceedsAgainAreEachToldOnce) {
    const fs::path target = root / "documents" / "table_steps.json";
    bool full = true;
    // Matches the full path, so the save of table_map.json goes through while the disk counts as
    // full for this one file.
    files->failWrite = [&](const fs::path& p) { return full && p == target; };
    for (int i = 0; i < 3; ++i) {
        files->saveJson("table_steps.json", Directory::Documents, {{"n", i}});
        files->flush();
    }
    files->saveJson("table_map.json", Directory::Documents, nlohmann::json::object());  // another file goes through
    files->flush();
    auto changes = files->takeSaveChanges();
    // Three failures in a row give one entry, because only the change from working to failing is
    // reported. The map file never failed, so its success adds nothing.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].path, target);
    EXPECT_TRUE(changes[0].failing);
    // A write refused by the hook is reported as a disk without space.
    EXPECT_EQ(changes[0].reason, std::error_code(ENOSPC, std::generic_category()).message());
    EXPECT_TRUE(files->takeSaveChanges().empty()) << "each turn is told once";

    full = false;
    // The first success after the failures is again a change and gives one entry with failing set
    // to false.
    files->saveJson("table_steps.json", Directory::Documents, {{"n", 3}});
    files->flush();
    changes = files->takeSaveChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].failing);
    EXPECT_EQ(files->readText("table_steps.json", Directory::Documents), R"({"n":3})");
}

TEST_F(FilesTest, ARetryWritesTheLastFailedSaveOfEachFileButNeverOneThatWasRemovedSince) {
    bool full = true;
    files->failWrite = [&](const fs::path&) { return full; };
    files->saveJson("table_steps.json", Directory::Documents, {{"n", 1}});
    files->saveJson("table_items.json", Directory::Documents, nlohmann::json{"rope"});
    // Replaces the save with 1 as the one to retry, so the file must end up holding 2.
    files->saveJson("table_steps.json", Directory::Documents, {{"n", 2}});
    files->flush();
    full = false;
    // Removing the file must also drop its failed save, or the retry would bring back data that
    // was deleted on purpose.
    ASSERT_TRUE(files->remove("table_items.json", Directory::Documents));  // a game reset, say
    (void)files->takeSaveChanges();

    // The result lists the files that still cannot be written, so empty means that every retry
    // succeeded.
    EXPECT_TRUE(files->retryFailedSaves().empty());
    EXPECT_EQ(files->readText("table_steps.json", Directory::Documents), R"({"n":2})");
    EXPECT_FALSE(files->exists("table_items.json", Directory::Documents));
    // Earlier reports were taken before the retry, so this holds only what the retry changed.
    const auto changes = files->takeSaveChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].path.filename(), "table_steps.json");
    EXPECT_FALSE(changes[0].failing);

    // Still refused, the retry names the file and the reason.
    full = true;
    files->saveJson("table_steps.json", Directory::Documents, {{"n", 3}});
    files->flush();
    const auto still = files->retryFailedSaves();
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].path.filename(), "table_steps.json");
    EXPECT_FALSE(still[0].reason.empty());
    // A refused retry leaves the last good version alone: 2 stays on disk while 3 is still
    // unsaved.
    EXPECT_EQ(files->readText("table_steps.json", Directory::Documents), R"({"n":2})");
}
