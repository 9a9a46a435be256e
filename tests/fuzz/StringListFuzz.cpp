// String lists: any file loads; what is saved loads again as the same lines
// and saves again as the same bytes; a value set under a name reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzSupport.h"
#include "TempWorkDir.h"
#include "platform/StringList.h"

namespace pegelwart {
namespace {

using fuzz::Require;
using test::TempWorkDir;

void CheckLines(const TStringList& list) {
    for (const std::string& line : list.Lines())
        Require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "a loaded line holds no line end and no zero byte", line);
}

// The name of the first line, made usable as a name: no "=" in it.
std::string NameFrom(const TStringList& list) {
    std::string name = list.Count() > 0 ? list.Strings(0) : std::string();
    std::erase(name, '=');
    return name;
}

void CheckValue(TStringList list) {
    const std::string name = NameFrom(list);
    const std::string value = list.Count() > 0 ? list.Strings(list.Count() - 1) : std::string("v");
    const int count = list.Count();
    list.SetValue(name, value);
    Require(list.Value(name) == value, "a value set under a name reads back", name);
    Require(list.Count() - count <= 1, "setting a value adds at most one line", name);
}

}  // namespace
}  // namespace pegelwart

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pegelwart;
    const fuzz::InWorkDir inWorkDir;
    TempWorkDir::WriteBytes("liste.txt", std::string(reinterpret_cast<const char*>(data), size));

    TStringList loaded;
    loaded.LoadFromFile("liste.txt");
    CheckLines(loaded);
    loaded.SaveToFile("kopie.txt");
    const std::string saved = TempWorkDir::ReadBytes("kopie.txt");

    TStringList again;
    again.LoadFromFile("kopie.txt");
    Require(again.Lines() == loaded.Lines(), "a saved list loads as the same lines");
    again.SaveToFile("kopie.txt");
    Require(TempWorkDir::ReadBytes("kopie.txt") == saved, "a loaded list saves as the same bytes");

    CheckValue(std::move(loaded));
    return 0;
}
