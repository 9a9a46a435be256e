/*
 * Makes the per-user working folder usable: the folder is created, each absent catalogue is copied
 * from a shipped folder and each absent scratch file is made empty. Presence checks do not follow
 * links, so whatever the user left at a name is kept. Every failure throws UserFolderError with a
 * German message naming the folder, and steps already done stay done.
 */
#include "app/UserFolder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "calc/DrinkLists.h"
#include "platform/MessageExcerpt.h"
#include "platform/SafeFile.h"

namespace pegelwart {

namespace {

namespace fs = std::filesystem;

// Far above any catalogue; the start-up refuses a larger one anyway.
constexpr std::uintmax_t kMaxCopiedBytes = 1024 * 1024;

// Catalogues are copied from a shipped folder; scratch files are only created empty.
const char* const kCatalogues[] = {kGetraenkeFile, kMengeFile};
const char* const kScratchFiles[] = {kGetrunkenFile, kMengeGesamtFile};

// A link counts as present, even a dangling one: it is the user's.
bool Present(const fs::path& file) {
    // symlink_status does not follow a link, so a dangling one still exists; a lookup that fails
    // counts as absent.
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

bool HoldsCatalogues(const fs::path& folder) {
    std::error_code ignored;
    // is_regular_file follows links, so a link to a regular file counts; both names must qualify.
    for (const char* name : kCatalogues)
        if (!fs::is_regular_file(folder / name, ignored)) return false;
    return true;
}

std::string Joined(const std::vector<std::string>& folders) {
    std::string text;
    // Gives "a, b, c", each folder shortened for the message.
    for (const std::string& folder : folders) text += (text.empty() ? "" : ", ") + MessageExcerpt(folder);
    return text;
}

[[noreturn]] void CannotFill(const fs::path& folder, const std::string& why) {
    throw UserFolderError("Der Benutzerordner " + MessageExcerpt(folder.string()) +
                          " kann nicht gefüllt werden: " + why);
}

std::optional<fs::path> FirstHoldingCatalogues(const std::vector<std::string>& folders) {
    // Folders are tried in the given order; a later one is used only when every earlier one lacks
    // a catalogue.
    for (const std::string& folder : folders)
        if (HoldsCatalogues(folder)) return folder;
    return std::nullopt;
}

void CopyAbsentCatalogues(const fs::path& folder, const std::vector<std::string>& shippedFolders) {
    std::vector<const char*> absent;
    // Example: with getraenke.txt present and menge.txt absent, only menge.txt is copied, yet its
    // source must hold both.
    for (const char* name : kCatalogues)
        if (!Present(folder / name)) absent.push_back(name);
    // With both present no shipped folder is looked at, so a missing source is no error then.
    if (absent.empty()) return;
    const std::optional<fs::path> source = FirstHoldingCatalogues(shippedFolders);
    if (!source)
        CannotFill(folder, std::string(kGetraenkeFile) + " und " + kMengeFile + " fehlen in " + Joined(shippedFolders));
    for (const char* name : absent) {
        const std::optional<std::string> bytes = ReadRegularFile((*source / name).string(), kMaxCopiedBytes);
        // A failed read, a file over 1 MiB or a failed write throws; a catalogue copied before it
        // stays.
        if (!bytes || !ReplaceFile((folder / name).string(), *bytes, Durability::Content))
            CannotFill(folder, MessageExcerpt((*source / name).string()) + " kann nicht kopiert werden");
    }
}

void CreateAbsentScratchFiles(const fs::path& folder) {
    for (const char* name : kScratchFiles)
        if (!Present(folder / name) && !ReplaceFile((folder / name).string(), "", Durability::Content))
            CannotFill(folder, std::string(name) + " kann nicht angelegt werden");
}

}  // namespace

// Any kind of entry at either name counts, unlike HoldsCatalogues.
bool HoldsACatalogue(const std::string& folder) {
    return std::any_of(std::begin(kCatalogues), std::end(kCatalogues),
                       [&folder](const char* name) { return Present(fs::path(folder) / name); });
}

std::string PrepareUserFolder(const std::string& dataHome, const std::vector<std::string>& shippedFolders) {
    if (dataHome.empty())
        throw UserFolderError(
            "Der Benutzerordner kann nicht angelegt werden: weder XDG_DATA_HOME noch HOME nennt einen "
            "absoluten Ordner");
    const fs::path folder = fs::path(dataHome) / "pegelwart";
    std::error_code error;
    // The error is checked together with is_directory, so a plain file named pegelwart also fails
    // here.
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error))
        throw UserFolderError("Der Benutzerordner " + MessageExcerpt(folder.string()) + " kann nicht angelegt werden");
    // Catalogues come first: a failed copy leaves the scratch files unmade.
    CopyAbsentCatalogues(folder, shippedFolders);
    CreateAbsentScratchFiles(folder);
    return folder.string();
}

}  // namespace pegelwart
