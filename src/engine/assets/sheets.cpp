#include "engine/assets/sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/assets/asset_folder.h"
#include "engine/assets/manifest.h"

namespace engine {
namespace {

// Visits the element and every element below it.
template <typename Visit>
void Walk(pugi::xml_node node, const Visit& visit) {
  visit(node);
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) Walk(child, visit);
  }
}

// The id in "#id" of a link, or in "url(#id)"; else the empty text.
std::string_view ReferenceIn(pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
    return value.substr(1);
  }
  constexpr std::string_view kUrl = "url(#";
  const size_t url = value.find(kUrl);
  if (url == std::string_view::npos) return {};
  const std::string_view rest = value.substr(url + kUrl.size());
  return rest.substr(0, rest.find(')'));
}

std::array<float, 4> FourNumbers(pugi::xml_node node, const char* name) {
  const std::vector<std::string_view> words = Words(node.attribute(name).value());
  std::array<float, 4> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto number =
        words.size() == numbers.size() ? ParseNumber<float>(words[i]) : std::nullopt;
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" must be four numbers", name));
    numbers[i] = *number;
  }
  return numbers;
}

Vec2 SizeOf(pugi::xml_node picture) {
  const auto [x, y, width, height] = FourNumbers(picture, "viewBox");
  if (width <= 0 || height <= 0) throw std::invalid_argument("the viewBox is empty");
  return {width, height};
}

using Classes = std::set<std::string, std::less<>>;

Classes ClassesIn(pugi::xml_node root) {
  Classes classes;
  Walk(root, [&](pugi::xml_node element) {
    for (const std::string_view name : Words(element.attribute("class").value())) {
      classes.emplace(name);
    }
  });
  return classes;
}

// Whether a selector may match an element of a document with those classes: one that asks for a
// class that nothing has matches nothing. What it does not follow, it keeps.
bool MayMatch(std::string_view selector, const Classes& classes) {
  if (selector.find_first_of(":[\\") != std::string_view::npos) return true;
  for (std::size_t dot = selector.find('.'); dot != std::string_view::npos;
       dot = selector.find('.', dot + 1)) {
    const std::size_t end = selector.find_first_of(" \t\n\r>+~.#*", dot + 1);
    if (!classes.contains(selector.substr(dot + 1, end - dot - 1))) return false;
  }
  return true;
}

// A style sheet without its comments.
std::string WithoutComments(std::string_view css) {
  std::string plain;
  for (std::size_t at = 0; at < css.size();) {
    const std::size_t comment = css.find("/*", at);
    plain += css.substr(at, comment - at);
    if (comment == std::string_view::npos) break;
    const std::size_t end = css.find("*/", comment + 2);
    at = end == std::string_view::npos ? css.size() : end + 2;
  }
  return plain;
}

// Those of a rule's comma-separated selectors that may match, joined again; empty where none may.
std::string UsedSelectors(std::string_view prelude, const Classes& classes) {
  // A comma within parentheses, as in :is(.a, .b), parts no selectors.
  if (prelude.find('(') != std::string_view::npos) return std::string(Trim(prelude));
  std::string selectors;
  for (const std::string_view selector : Split(prelude, ',')) {
    const std::string_view trimmed = Trim(selector);
    if (!MayMatch(trimmed, classes)) continue;
    if (!selectors.empty()) selectors += ',';
    selectors += trimmed;
  }
  return selectors;
}

// The rules of a style sheet that may apply to the document. Every sprite carries the style sheets
// of the sheets it draws from, and the palettes of all the figures would otherwise make the
// reading of each small picture slow. A sheet that the pruning does not follow stays whole.
std::string UsedRules(std::string_view css, const Classes& classes) {
  const std::string plain = WithoutComments(css);
  if (plain.find_first_of("@\"'") != std::string::npos) return std::string(css);
  std::string used;
  const std::string_view rules = plain;
  for (std::size_t at = 0;;) {
    const std::size_t open = rules.find('{', at);
    const std::size_t close = rules.find('}', at);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      // Only blanks may follow the last rule.
      if (rules.substr(at).find_first_not_of(" \t\n\r") != std::string_view::npos) {
        return std::string(css);
      }
      return used;
    }
    const std::string selectors = UsedSelectors(rules.substr(at, open - at), classes);
    if (!selectors.empty()) {
      used += selectors;
      used += rules.substr(open, close + 1 - open);
      used += '\n';
    }
    at = close + 1;
  }
}

void SetSize(pugi::xml_node node, Vec2 size) {
  node.remove_attribute("width");
  node.remove_attribute("height");
  node.append_attribute("width") = fmt::format("{}", size.x).c_str();
  node.append_attribute("height") = fmt::format("{}", size.y).c_str();
}

}  // namespace

struct Sheets::Sheet {
  pugi::xml_node Find(std::string_view id) const {
    const auto found = by_id.find(id);
    return found == by_id.end() ? pugi::xml_node() : found->second;
  }

  pugi::xml_document document;
  StringMap<pugi::xml_node> by_id;
};

// Builds the document of one sprite.
class Sheets::Cutter {
 public:
  Cutter(Sheets& sheets, const AssetSource& source) : sheets_(sheets), source_(source) {}

  void Cut(Sprite& sprite) {
    const Sheet& sheet = sheets_.Open(source_.file);
    pugi::xml_node root = document_.append_copy(
        source_.symbol.empty() ? sheet.document.document_element() : sheet.Find(source_.symbol));
    root.set_name("svg");
    if (!root.attribute("xmlns")) root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    definitions_ = root.append_child("defs");
    if (source_.symbol.empty()) styled_sheets_.insert(&sheet);
    Adopt(root, sheet);
    AddStyles(root);

    sprite.size = SizeOf(root);
    SetSize(root, sprite.size);
    const std::array<float, 4> view = FourNumbers(root, "viewBox");
    sprite.origin = {-view[0] / sprite.size.x, 1 + view[1] / sprite.size.y};
    if (root.attribute("data-slice")) {
      const auto [left, top, right, bottom] = FourNumbers(root, "data-slice");
      sprite.slice = {left, top, right, bottom};
    }
    std::ostringstream text;
    document_.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    sprite.data = text.str();
  }

 private:
  // Fills in the parameters of a copied element, and copies in whatever it refers to.
  void Adopt(pugi::xml_node copy, const Sheet& sheet) {
    if (styled_sheets_.insert(&sheet).second) {
      for (pugi::xml_node style : sheet.document.document_element().children("style")) {
        css_ += style.text().get();
      }
    }
    std::vector<pugi::xml_node> elements;
    Walk(copy, [&](pugi::xml_node element) {
      for (pugi::xml_attribute attribute : element.attributes()) {
        attribute = Substitute(attribute.value(), source_.parameters).c_str();
      }
      if (const auto id = element.attribute("id")) present_.emplace(id.value(), element);
      elements.push_back(element);
    });
    for (pugi::xml_node element : elements) Link(element, sheet);
  }

  void Link(pugi::xml_node element, const Sheet& sheet) {
    for (pugi::xml_attribute attribute : element.attributes()) {
      const std::string id(ReferenceIn(attribute));
      if (id.empty()) continue;
      const pugi::xml_node target = Bring(id, sheet);
      // Without a size of its own, a used symbol would be stretched over the whole picture.
      if (target.name() == std::string_view("symbol") && !element.attribute("width")) {
        SetSize(element, SizeOf(target));
      }
    }
  }

  pugi::xml_node Bring(const std::string& id, const Sheet& referrer) {
    if (const auto found = present_.find(id); found != present_.end()) return found->second;

    const Sheet* sheet = &referrer;
    if (!sheet->Find(id)) {
      std::string file;
      for (std::string_view pattern : Words(sheets_.manifest_.Setting("library"))) {
        if (file.empty()) file = sheets_.FindSymbol(pattern, id);
      }
      if (file.empty()) throw std::invalid_argument(fmt::format("nothing has the id \"{}\"", id));
      sheet = &sheets_.Open(file);
    }
    const pugi::xml_node copy = definitions_.append_copy(sheet->Find(id));
    Adopt(copy, *sheet);
    return copy;
  }

  // The common style sheet comes first and the palettes last, so that a palette has the last word.
  void AddStyles(pugi::xml_node root) {
    const Classes classes = ClassesIn(root);
    const std::string_view common = sheets_.manifest_.Setting("stylesheet");
    if (!common.empty()) {
      root.prepend_child("style").text() = UsedRules(sheets_.folder_.Read(common), classes).c_str();
    }
    for (const std::string& palette : source_.palettes) css_ += sheets_.folder_.Read(palette);
    root.append_child("style").text() =
        UsedRules(Substitute(css_, source_.parameters), classes).c_str();
  }

  Sheets& sheets_;
  const AssetSource& source_;
  pugi::xml_document document_;
  pugi::xml_node definitions_;
  StringMap<pugi::xml_node> present_;
  std::set<const Sheet*> styled_sheets_;
  std::string css_;
};

Sheets::Sheets(const AssetFolder& folder, const Manifest& manifest)
    : folder_(folder), manifest_(manifest) {}

Sheets::~Sheets() = default;

std::string Sheets::FindSymbol(std::string_view pattern, std::string_view symbol) {
  auto listing = listings_.find(pattern);
  if (listing == listings_.end()) listing = listings_.emplace(pattern, folder_.List(pattern)).first;
  for (const std::string& file : listing->second) {
    if (Open(file).Find(symbol).name() == std::string_view("symbol")) return file;
  }
  return {};
}

void Sheets::Cut(const AssetSource& source, Sprite& sprite) {
  try {
    Cutter(*this, source).Cut(sprite);
  } catch (const std::invalid_argument& fault) {
    throw std::runtime_error(fmt::format("{}#{}: {}", source.file, source.symbol, fault.what()));
  }
}

const Sheets::Sheet& Sheets::Open(const std::string& file) {
  if (const auto found = sheets_.find(file); found != sheets_.end()) return *found->second;

  const std::string text = folder_.Read(file);
  auto sheet = std::make_unique<Sheet>();
  if (const auto result = sheet->document.load_buffer(text.data(), text.size()); !result) {
    const auto lines = std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
    throw std::runtime_error(fmt::format("{}:{}: {}", file, lines + 1, result.description()));
  }
  Walk(sheet->document.document_element(), [&](pugi::xml_node element) {
    if (const auto id = element.attribute("id")) sheet->by_id.emplace(id.value(), element);
  });
  return *(sheets_[file] = std::move(sheet));
}

}  // namespace engine
