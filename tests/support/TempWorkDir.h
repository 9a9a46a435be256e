#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace pegelwart::test {

// A fresh temporary folder that is the working directory while the object
// lives; the program resolves all its file names against the working directory.
class TempWorkDir {
public:
    TempWorkDir() : previous_(std::filesystem::current_path()) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("pegelwart-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~TempWorkDir() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // The bytes of a file, or what stands in its place.
    static std::string FileState(const std::filesystem::path& file) {
        if (std::filesystem::is_symlink(file)) return "<link>";
        if (std::filesystem::is_directory(file)) return "<folder>";
        if (!std::filesystem::exists(file)) return "<missing>";
        return ReadBytes(file);
    }
    // Sets the file's time an hour back, so that a rewrite would show.
    static void Backdate(const std::filesystem::path& file) {
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // The names in the working folder, e.g. to see that no file was left behind.
    static std::set<std::string> Entries() {
        std::set<std::string> names;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("."))
            names.insert(entry.path().filename().string());
        return names;
    }
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace pegelwart::test
