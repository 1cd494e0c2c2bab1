#pragma once
// The four directories of the game and JSON files in them. Writes are atomic: a temporary file
// in the same folder is written, synced and renamed over the old one.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class Directory { Documents, Caches, Temporary, Resource };

class Files {
public:
    // resourceDir holds data/ and assets/; documentsDir is created when missing.
    Files(std::filesystem::path resourceDir, std::filesystem::path documentsDir);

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
    bool writeJson(const std::string& name, Directory d, const nlohmann::json& value);

    // Test hook: when set and returning true for a path, the write fails at that point
    // (after the temporary file is partly written), as a full disk would.
    std::function<bool(const std::filesystem::path&)> failWrite;

    // The documents directory: --documents DIR, else $EMBERWAKE_DOCUMENTS, else the user's data folder.
    static std::filesystem::path chooseDocumentsDir(int argc, char** argv);

private:
    std::filesystem::path resource_, documents_, caches_, temporary_;
};

}  // namespace engine
