#include "engine/io/files.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

// Unique across every Files object of the process, so two of them on one folder never share a
// temporary name.
std::atomic<unsigned long long> tempCounter{0};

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
    std::error_code ec;
    fs::create_directories(documents_, ec);
    caches_ = documents_ / ".caches";
    temporary_ = documents_ / ".tmp";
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
        if (!plainComponent(part)) return std::nullopt;
        result /= part;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return result;
}

bool Files::exists(const std::string& name, Directory d) const {
    auto path = pathFor(name, d);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

std::optional<std::string> Files::readText(const std::string& name, Directory d) const {
    auto path = pathFor(name, d);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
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

    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    if (ec) return false;

    fs::path temp = target->parent_path() /
                    (target->filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(tempCounter.fetch_add(1)));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;

    auto giveUp = [&] {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };

    const char* bytes = static_cast<const char*>(data);
    if (failWrite && failWrite(*target)) {
        writeAll(fd, bytes, size / 2);
        return giveUp();
    }
    if (!writeAll(fd, bytes, size)) return giveUp();
    if (::fsync(fd) != 0) return giveUp();
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(target->parent_path());
    return true;
}

bool Files::remove(const std::string& name, Directory d) {
    auto path = pathFor(name, d);
    if (!path) return false;
    std::error_code ec;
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
    auto path = pathFor(trimmed, Directory::Resource);
    if (!path) return names;
    std::error_code ec;
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<nlohmann::json> Files::readJson(const std::string& name, Directory d) const {
    auto text = readText(name, d);
    if (!text) return std::nullopt;
    auto value = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

bool Files::writeJson(const std::string& name, Directory d, const nlohmann::json& value) {
    // Replace rather than throw on a string that is not valid UTF-8: a save must not crash the game.
    return writeText(name, d, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

fs::path Files::chooseDocumentsDir(int argc, char** argv) {
    const std::string option = "--documents";
    for (int i = 1; i < argc && argv[i]; ++i) {
        std::string arg = argv[i];
        if (arg == option && i + 1 < argc && argv[i + 1] && *argv[i + 1]) return argv[i + 1];
        if (arg.rfind(option + "=", 0) == 0 && arg.size() > option.size() + 1)
            return arg.substr(option.size() + 1);
    }
    if (const char* env = std::getenv("EMBERWAKE_DOCUMENTS"); env && *env) return env;
    // Relative values of XDG_DATA_HOME are to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "emberwake";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home && *home) return fs::path(home) / ".local" / "share" / "emberwake";
    std::error_code ec;
    return fs::temp_directory_path(ec) / "emberwake";
}

}  // namespace engine
