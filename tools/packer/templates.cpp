#include "packer/templates.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/markup/expand.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

// Every template below the folders, as a path within them: "templates/kit/Dialog.xml".
std::set<std::string> TemplateFiles(const std::vector<fs::path>& folders) {
  std::set<std::string> files;
  for (const fs::path& folder : folders) {
    const fs::path templates = folder / "templates";
    if (!fs::is_directory(templates)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(templates)) {
      if (entry.is_regular_file() && entry.path().extension() == ".xml") {
        files.insert(entry.path().lexically_relative(folder).generic_string());
      }
    }
  }
  return files;
}

// Each parameter that the file names, standing for itself: "${m}" for m.
engine::Parameters SelfStanding(const engine::AssetFolder& folder, const std::string& file) {
  engine::Parameters parameters;
  const std::string text = folder.Read(file);
  for (std::size_t open = text.find("${"); open != std::string::npos;
       open = text.find("${", open + 2)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    parameters[text.substr(open + 2, close - open - 2)] = text.substr(open, close + 1 - open);
  }
  return parameters;
}

// The file as the game would read it; nothing for a part that cannot stand alone.
std::optional<engine::Element> Expand(engine::AssetStore& store, const std::string& file) {
  try {
    return engine::LoadMarkup(store, {.file = file});
  } catch (const engine::MarkupError&) {
  }
  // A part that needs values from the template that includes it is read with each value standing
  // for itself. Where even that does not do, it is checked where it is included.
  try {
    return engine::LoadMarkup(store,
                              {.file = file, .parameters = SelfStanding(store.Folder(), file)});
  } catch (const engine::MarkupError&) {
    return std::nullopt;
  }
}

// The attributes that name a text: a label's caption, and the tip of a gold prompt.
bool NamesText(const engine::Element& element, const engine::Attribute& attribute) {
  if (attribute.name == "caption") return true;
  if (attribute.name != "tip") return false;
  const engine::Attribute* const listed = element.Find("component");
  return element.tag == "GoldPrompt" ||
         (listed && std::ranges::count(engine::Words(listed->value), "GoldPrompt") > 0);
}

class TextChecker {
 public:
  TextChecker(const TextIds& texts, Sources& sources) : texts_(texts), sources_(sources) {}

  void Check(const engine::Element& element, const std::string& file) {
    for (const engine::Attribute& attribute : element.attributes) {
      // A value that the including template gives is checked there.
      if (!NamesText(element, attribute) || attribute.value.find("${") != std::string::npos ||
          texts_.contains(attribute.value)) {
        continue;
      }
      const std::string& written = attribute.place.file ? *attribute.place.file : file;
      std::string reason = fmt::format("there is no text \"{}\"", attribute.value);
      if (written != file) reason += fmt::format(", given by {}", file);
      if (refused_.insert(fmt::format("{}:{}:{}", written, attribute.place.line, reason)).second) {
        sources_.Refuse({written, attribute.place.line}, attribute.name, reason);
      }
    }
    for (const engine::Element& child : element.children) Check(child, file);
  }

 private:
  const TextIds& texts_;
  Sources& sources_;
  std::set<std::string> refused_;
};

}  // namespace

void CheckTemplateTexts(const std::vector<fs::path>& folders, const TextIds& texts,
                        Sources& sources) {
  std::vector<std::string> roots;
  roots.reserve(folders.size());
  for (const fs::path& folder : folders) roots.push_back(folder.string());
  engine::AssetStore store(roots);
  TextChecker checker(texts, sources);
  for (const std::string& file : TemplateFiles(folders)) {
    // Styles name no texts, and a part's styles may stand for themselves, so they are left out.
    if (const std::optional<engine::Element> root = Expand(store, file)) checker.Check(*root, file);
  }
}

}  // namespace packer
