#include "platform/TrustedModule.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace pegelwart {

namespace {

namespace fs = std::filesystem;

// Root owns the system's folders; the user may own the module of a build of
// their own.
bool OwnedByUserOrRoot(const struct stat& info) { return info.st_uid == 0 || info.st_uid == ::geteuid(); }

// Another user may replace what stands in a folder that they may write,
// unless the sticky bit keeps them to their own entries.
bool OthersMayReplace(const struct stat& info) {
    return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !(S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0);
}

std::optional<std::string> StepReason(const fs::path& step, bool isFile) {
    struct stat info {};
    // The path has no links left: one appearing now was planted since.
    if (::lstat(step.c_str(), &info) != 0) return step.string() + ": " + std::strerror(errno);
    if (S_ISLNK(info.st_mode)) return step.string() + " wurde während der Prüfung durch einen Link ersetzt";
    if (isFile && !S_ISREG(info.st_mode)) return step.string() + " ist keine gewöhnliche Datei";
    if (!isFile && !S_ISDIR(info.st_mode)) return step.string() + " ist kein Ordner";
    if (!OwnedByUserOrRoot(info))
        return step.string() + " gehört weder dem Benutzer noch root (sondern der Kennung " +
               std::to_string(info.st_uid) + ")";
    if (OthersMayReplace(info)) return step.string() + " ist für andere Benutzer beschreibbar";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> UntrustedFileReason(const std::string& path) {
    if (path.empty() || path.front() != '/') return path + " ist kein absoluter Pfad";
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
    if (!resolved) return path + ": " + std::strerror(errno);
    const fs::path file(resolved.get());
    fs::path step = file.root_path();
    if (std::optional<std::string> why = StepReason(step, false)) return why;
    for (const fs::path& part : file.relative_path()) {
        step /= part;
        if (std::optional<std::string> why = StepReason(step, step == file)) return why;
    }
    return std::nullopt;
}

void* LoadTrustedModule(const std::string& path, std::string& refusal) {
    if (std::optional<std::string> why = UntrustedFileReason(path)) {
        refusal = *why;
        return nullptr;
    }
    // A name with a slash is opened as it stands: neither the library
    // search path nor the hardware-specific subfolders apply.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = ::dlerror();
        refusal = error != nullptr ? error : path + " kann nicht geladen werden";
    }
    return module;
}

}  // namespace pegelwart
