/*
 * Turns plain names into paths in four folders and reads, writes, removes and moves aside the
 * files there. Direct writes and the writer thread's saves both end in writeNow, which replaces
 * the target by renaming a finished temporary file over it. Work on a named file first waits for
 * its queued save. The writer thread passes each result to keepFate, from which the game's thread
 * collects changes with takeSaveChanges or tries again with retryFailedSaves; fateMutex_ guards
 * what the two threads share.
 */
#include "engine/io/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/save_writer.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {

// write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on from
// where it stopped. On false, errno still tells the reason.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A component of a relative name: never empty, ".", or anything with "..".
bool plainComponent(const std::string& part) {
    return !part.empty() && part != "." && part.find("..") == std::string::npos;
}

void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: makes the rename itself durable
    ::close(fd);
}

}  // namespace

Files::Files(fs::path resourceDir, fs::path documentsDir)
    : resource_(std::move(resourceDir)), documents_(std::move(documentsDir)) {
    // The error is dropped here: writeNow creates the folder again when needed and reports why it
    // cannot.
    std::error_code ec;
    fs::create_directories(documents_, ec);
    caches_ = documents_ / ".caches";
    temporary_ = documents_ / ".tmp";
    // Must come before the writer exists, or it could delete the temporary file of a save in
    // progress.
    removeLeftovers();
    writer_ = std::make_unique<SaveWriter>([this](const fs::path& target, const std::string& bytes) {
        keepFate(target, bytes, writeNow(target, bytes.data(), bytes.size()));
    });
}

// The writer's callback uses the other members, so the writer has to finish before any of them is
// destroyed.
Files::~Files() { writer_.reset(); }

void Files::flush() { writer_->flush(); }
size_t Files::pendingSaves() const { return writer_->pending(); }
void Files::waitFor(const fs::path& path) const { writer_->flush(path); }

bool Files::isLeftoverName(const std::string& fileName) {
    // "a.json.tmp-x7Kq2B" and "a.json.tmp-812-3" match; "a.json.tmp-812" does not, having neither
    // six characters nor a second number.
    static const std::regex pattern(R"(.+\.tmp-([A-Za-z0-9]{6}|[0-9]+-[0-9]+))");
    return std::regex_match(fileName, pattern);
}

void Files::removeLeftovers() const {
    // Only the game's own temporary names, only plain files: a killed run's half-written saves.
    for (const fs::path& folder : {documents_, caches_, temporary_}) {
        // A folder that does not exist yet sets ec, and its loop never starts.
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code entryEc;
            if (it->is_regular_file(entryEc) && !it->is_symlink(entryEc) && isLeftoverName(it->path().filename().string()))
                fs::remove(it->path(), entryEc);
        }
    }
}

int Files::makeTemporary(const fs::path& target, fs::path& temp) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // mkostemp writes over the X's, so each attempt needs a new template. The file sits beside
        // the target because rename cannot cross file systems.
        std::string name = (target.parent_path() / (target.filename().string() + ".tmp-XXXXXX")).string();
        int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0) {
            temp = name;
            return fd;
        }
    }
    return -1;
}

fs::path Files::dir(Directory d) const {
    switch (d) {
        case Directory::Documents: return documents_;
        case Directory::Caches: return caches_;
        case Directory::Temporary: return temporary_;
        case Directory::Resource: return resource_;
    }
    return documents_;
}

std::optional<fs::path> Files::pathFor(const std::string& name, Directory d) const {
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    if (name.find('\\') != std::string::npos) return std::nullopt;
    if (name.front() == '/') return std::nullopt;

    if (d != Directory::Resource) {
        // The writable folders are flat: one plain file name.
        if (name.find('/') != std::string::npos || !plainComponent(name)) return std::nullopt;
        return dir(d) / name;
    }

    fs::path result = resource_;
    size_t start = 0;
    while (true) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // "data/lang/x.json" passes as three parts; "data//x.json" and "data/" fail on an empty
        // part. A name such as "a..b" is refused too, as ".." may not occur anywhere in a part.
        if (!plainComponent(part)) return std::nullopt;
        result /= part;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return result;
}

bool Files::exists(const std::string& name, Directory d) const {
    auto path = pathFor(name, d);
    if (!path) return false;
    waitFor(*path);
    std::error_code ec;
    return fs::exists(*path, ec);
}

std::optional<std::string> Files::readText(const std::string& name, Directory d) const {
    auto path = pathFor(name, d);
    if (!path) return std::nullopt;
    waitFor(*path);
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return std::nullopt;
    if (failRead && failRead(*path)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it reads as an empty string and not
    // as an error.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool Files::writeText(const std::string& name, Directory d, const std::string& text) {
    return writeBytes(name, d, text.data(), text.size());
}

bool Files::writeBytes(const std::string& name, Directory d, const void* data, size_t size) {
    // The resource directory is the game's own read-only data.
    if (d == Directory::Resource) return false;
    auto target = pathFor(name, d);
    if (!target) return false;
    waitFor(*target);  // a waiting save must not land over this later write
    return writeNow(*target, data, size) == 0;
}

// The order is what makes the write atomic. The data is synced before the rename, or a power cut
// could leave the target's name on incomplete contents; the folder is synced after it, since the
// rename is a change to the folder. Until the rename, the target keeps its old contents.
int Files::writeNow(const fs::path& target, const void* data, size_t size) const {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return ec.value() ? ec.value() : EIO;

    fs::path temp;
    int fd = makeTemporary(target, temp);
    if (fd < 0) return errno ? errno : EIO;

    auto giveUp = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        // The caller reads errno before close and unlink can change it. EIO replaces 0, so a
        // failure is never returned as success.
        return error ? error : EIO;
    };

    const char* bytes = static_cast<const char*>(data);
    if (failWrite && failWrite(target)) {
        writeAll(fd, bytes, size / 2);
        return giveUp(ENOSPC);
    }
    if (!writeAll(fd, bytes, size)) return giveUp(errno);
    if (::fsync(fd) != 0) return giveUp(errno);
    // giveUp is not used from here on, as it would close again: on Linux the descriptor is
    // released even when close fails, and another thread may already have been given its number.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return error ? error : EIO;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return error ? error : EIO;
    }
    syncFolder(target.parent_path());
    return 0;
}

void Files::keepFate(const fs::path& target, const std::string& bytes, int error) {
    std::lock_guard lock(fateMutex_);
    if (error) {
        // try_emplace inserts only a new path, so first is true just for the failure that starts a
        // run; later ones only replace the bytes. Saves that fail, fail, succeed and succeed
        // record two changes, at the first and the third.
        auto [it, first] = unsaved_.try_emplace(target);
        it->second = bytes;
        if (first) saveChanges_.push_back({target, true, std::error_code(error, std::generic_category()).message()});
    } else if (unsaved_.erase(target)) {
        saveChanges_.push_back({target, false, {}});
    }
}

std::vector<Files::SaveChange> Files::takeSaveChanges() {
    std::lock_guard lock(fateMutex_);
    return std::exchange(saveChanges_, {});
}

std::vector<Files::SaveChange> Files::retryFailedSaves() {
    flush();  // nothing waits now, so a retry cannot land over a newer save
    std::vector<std::pair<fs::path, std::string>> retries;
    {
        // Copies the bytes and lets go of the lock before writing, because keepFate takes the same
        // mutex, which is not recursive.
        std::lock_guard lock(fateMutex_);
        for (const auto& [path, bytes] : unsaved_)
            if (bytes) retries.emplace_back(path, *bytes);
    }
    std::vector<SaveChange> still;
    for (const auto& [path, bytes] : retries) {
        const int error = writeNow(path, bytes.data(), bytes.size());
        keepFate(path, bytes, error);
        if (error) still.push_back({path, true, std::error_code(error, std::generic_category()).message()});
    }
    return still;
}

bool Files::remove(const std::string& name, Directory d) {
    auto path = pathFor(name, d);
    if (!path) return false;
    waitFor(*path);
    {
        // A file meant to be gone is not written back from a save that failed before.
        std::lock_guard lock(fateMutex_);
        // The entry stays, without bytes: retryFailedSaves skips it, while a later save that
        // succeeds still erases it and records the recovery.
        if (auto it = unsaved_.find(*path); it != unsaved_.end()) it->second.reset();
    }
    std::error_code ec;
    // Looks at a link itself, not at what it points to, so a dangling link counts as present and
    // the link is what gets removed.
    auto status = fs::symlink_status(*path, ec);
    if (!fs::exists(status)) return true;
    // Files only: a folder (such as the caches folder) is never removed through here.
    if (d == Directory::Resource || fs::is_directory(status)) return false;
    fs::remove(*path, ec);
    return !fs::exists(fs::symlink_status(*path, ec));
}

std::vector<std::string> Files::listResource(const std::string& folder) const {
    std::vector<std::string> names;
    std::string trimmed = folder;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    // The trailing slash had to go, since pathFor refuses the empty part after it. A lone "/" is
    // kept and refused, and gives an empty list just as a missing folder does.
    auto path = pathFor(trimmed, Directory::Resource);
    if (!path) return names;
    std::error_code ec;
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Follows only the depth: "[[1]]" reaches 2, so it passes with maxDepth 2 and fails with 1.
// Mismatched brackets go unnoticed here and are left to the parser.
bool nestingWithin(const std::string& text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') --depth;
    }
    return true;
}

std::optional<nlohmann::json> parseJson(const std::string& text, const JsonLimits& limits) {
    // Too deep is damaged before the parser builds anything: writing such a value back would
    // recurse once per level.
    if (text.size() > limits.maxBytes || !nestingWithin(text, limits.maxDepth)) return std::nullopt;
    auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

JsonFile Files::loadJson(const std::string& name, Directory d, const JsonLimits& limits) const {
    JsonFile result;
    auto path = pathFor(name, d);
    if (!path) return result;
    waitFor(*path);
    std::error_code ec;
    const auto status = fs::status(*path, ec);
    if (!fs::exists(status)) return result;
    // From here the file is known to exist, so each early return below reports Damaged; only a
    // parsed value turns it into Loaded.
    result.status = JsonFile::Status::Damaged;
    // A file far larger than any save is not read at all.
    if (!fs::is_regular_file(status) || fs::file_size(*path, ec) > limits.maxBytes || ec) return result;
    auto text = readText(name, d);
    if (!text) return result;
    auto value = parseJson(*text, limits);
    if (!value) return result;
    result.status = JsonFile::Status::Loaded;
    result.value = std::move(*value);
    return result;
}

std::optional<nlohmann::json> Files::readJson(const std::string& name, Directory d) const {
    auto file = loadJson(name, d);
    if (file.status != JsonFile::Status::Loaded) return std::nullopt;
    return std::move(file.value);
}

namespace {
std::string jsonText(const nlohmann::json& value) {
    // Replace rather than throw on a string that is not valid UTF-8: a save must not crash the game.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

bool Files::writeJson(const std::string& name, Directory d, const nlohmann::json& value) {
    return writeText(name, d, jsonText(value));
}

bool Files::saveJson(const std::string& name, Directory d, const nlohmann::json& value) {
    if (d == Directory::Resource) return false;
    auto target = pathFor(name, d);
    if (!target) return false;
    // A path seen for the first time starts at 0. The writer's callback does not touch this map,
    // so no lock is needed against it.
    ++handedOver_[*target];
    // The text is made here, on the caller's thread, so the caller may change the value as soon as
    // this returns.
    writer_->queue(*target, jsonText(value));
    return true;
}

int Files::savesHandedOver(const std::string& name, Directory d) const {
    const auto target = pathFor(name, d);
    const auto it = target ? handedOver_.find(*target) : handedOver_.end();
    return it == handedOver_.end() ? 0 : it->second;
}

bool Files::keepAside(const std::string& name, Directory d) {
    if (d == Directory::Resource) return false;
    auto path = pathFor(name, d);
    if (!path) return false;
    // Otherwise a queued save could create the file anew after it was moved.
    waitFor(*path);
    fs::path aside = *path;
    // += extends the file name, giving "a.json.damaged"; /= would name an entry inside a folder.
    aside += ".damaged";
    std::error_code ec;
    // Renaming works for a file that cannot be read, too.
    if (!fs::is_directory(fs::symlink_status(aside, ec))) fs::remove(aside, ec);
    // A folder that already has the new name was left in place above, and renaming a file over it
    // fails, so the file stays where it is.
    if (::rename(path->c_str(), aside.c_str()) != 0) return false;
    syncFolder(path->parent_path());
    return true;
}

fs::path Files::defaultDocumentsDir() {
    if (const char* env = std::getenv("EMBERWAKE_DOCUMENTS"); env && *env) return env;
    // Relative values of XDG_DATA_HOME are to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "emberwake";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The user's entry in the password database comes next, and the
    // system's temporary folder is the last resort.
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home && *home) return fs::path(home) / ".local" / "share" / "emberwake";
    std::error_code ec;
    return fs::temp_directory_path(ec) / "emberwake";
}

}  // namespace engine
