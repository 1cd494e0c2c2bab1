#pragma once
// The four directories of the game and JSON files in them. Writes are atomic: a temporary file
// of a unique name in the same folder is written, synced and renamed over the old one. Saves
// (saveJson) are written behind the frame by a writer thread; every other access to a file
// first waits for that file's waiting save.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class SaveWriter;

enum class Directory { Documents, Caches, Temporary, Resource };

// What a JSON file may be before it is decoded at all: bigger or deeper reads as damaged.
struct JsonLimits {
    std::uintmax_t maxBytes = 64u << 20;
    int maxDepth = 256;
};

// A file read for its JSON: missing, damaged (unreadable, over the limits, not JSON), or loaded.
struct JsonFile {
    enum class Status { Missing, Damaged, Loaded } status = Status::Missing;
    nlohmann::json value;
};

// Text that is JSON within the limits; nullopt otherwise. The depth is checked before parsing.
std::optional<nlohmann::json> parseJson(const std::string& text, const JsonLimits& limits = {});
// Whether no array or object in the text is nested deeper than maxDepth (strings are skipped).
bool nestingWithin(const std::string& text, int maxDepth);

class Files {
public:
    // resourceDir holds data/ and assets/; documentsDir is created when missing.
    // Temporary files that a killed run left behind are removed here.
    Files(std::filesystem::path resourceDir, std::filesystem::path documentsDir);
    ~Files();  // writes every waiting save
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    std::filesystem::path dir(Directory d) const;
    // A full path for a plain name inside a directory; std::nullopt when `name` would leave the
    // directory (absolute, "..", empty, NUL). Only resource names may have subfolders ("data/lang/x.json").
    std::optional<std::filesystem::path> pathFor(const std::string& name, Directory d) const;

    bool exists(const std::string& name, Directory d) const;
    std::optional<std::string> readText(const std::string& name, Directory d) const;
    // Writes and removes fail in the resource directory, which is read-only.
    bool writeText(const std::string& name, Directory d, const std::string& text);
    bool writeBytes(const std::string& name, Directory d, const void* data, size_t size);
    bool remove(const std::string& name, Directory d);  // true when the file is gone afterwards
    // Names of the entries of a folder under the resource directory, sorted.
    std::vector<std::string> listResource(const std::string& folder) const;

    // Missing or undecodable file: nullopt.
    std::optional<nlohmann::json> readJson(const std::string& name, Directory d) const;
    JsonFile loadJson(const std::string& name, Directory d, const JsonLimits& limits = {}) const;
    bool writeJson(const std::string& name, Directory d, const nlohmann::json& value);
    // Hands the JSON text to the writer thread and returns at once; false only for a name or
    // directory that can never be written. A write that fails there is skipped, and its fate
    // is kept for takeSaveChanges.
    bool saveJson(const std::string& name, Directory d, const nlohmann::json& value);
    // How many saves of a file have been handed over so far (the writer keeps only the newest of
    // those waiting, so the disk cannot tell how often a move saved).
    int savesHandedOver(const std::string& name, Directory d) const;

    // A turn in the fate of a file's saves: the first of its saves to fail (with the system's
    // reason), or the first to succeed after failing. Saves that fail again in between make none.
    struct SaveChange {
        std::filesystem::path path;
        bool failing = false;
        std::string reason;
    };
    // The turns since the last call, in the order they happened; called on the game's thread.
    std::vector<SaveChange> takeSaveChanges();
    // Waits for the disk, then writes once more each file whose last save failed, from the bytes
    // of that save. Returns those that still fail, with the reason; their turns are kept as well.
    std::vector<SaveChange> retryFailedSaves();
    // Moves a file aside as "<name>.damaged", replacing an older copy; true when it was moved.
    bool keepAside(const std::string& name, Directory d);

    // Waits until every save handed over so far is on disk (suspend, exit).
    void flush();
    size_t pendingSaves() const;

    // Test hooks. failWrite: when set and returning true for a path, the write fails at that
    // point (after the temporary file is partly written), as a full disk would. failRead: the
    // file exists but cannot be opened, as one without read permission. Both may run on the
    // writer thread: set them while no save is waiting.
    std::function<bool(const std::filesystem::path&)> failWrite;
    std::function<bool(const std::filesystem::path&)> failRead;

    // The game's own temporary names: "<file>.tmp-" and six letters or digits (older versions:
    // "<file>.tmp-<pid>-<counter>").
    static bool isLeftoverName(const std::string& fileName);
    // Creates a temporary file of a unique name beside `target`, trying a fresh name once more
    // when the first cannot be made. Returns the descriptor (or -1) and sets `temp`.
    static int makeTemporary(const std::filesystem::path& target, std::filesystem::path& temp);

    // The documents directory when the command line names none: $EMBERWAKE_DOCUMENTS, else
    // $XDG_DATA_HOME/emberwake, else ~/.local/share/emberwake.
    static std::filesystem::path defaultDocumentsDir();

private:
    // 0, or the errno of what failed.
    int writeNow(const std::filesystem::path& target, const void* data, size_t size) const;
    void keepFate(const std::filesystem::path& target, const std::string& bytes, int error);
    void waitFor(const std::filesystem::path& path) const;
    void removeLeftovers() const;

    std::filesystem::path resource_, documents_, caches_, temporary_;
    // What the writer thread learns of each save, for the game's thread. A file whose last save
    // failed keeps the bytes of that save (none once the file was removed: nothing to retry).
    mutable std::mutex fateMutex_;
    std::map<std::filesystem::path, std::optional<std::string>> unsaved_;
    std::vector<SaveChange> saveChanges_;
    std::map<std::filesystem::path, int> handedOver_;
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace engine
