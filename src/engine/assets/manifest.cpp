/*
 * Matches an asset path against the rules' patterns and builds a source from each rule that fits.
 * Captured pieces of the path replace {name} in the rule's attributes right away, and also travel
 * along as parameters. Substitute fills these into ${name} later, while a sprite is being cut.
 */
#include "engine/assets/manifest.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Matches a path against a pattern in which {name} stands for one or more characters but '/'.
bool Match(std::string_view pattern, std::string_view path, Parameters& captures) {
  const size_t open = pattern.find('{');
  if (open == std::string_view::npos) return pattern == path;
  if (!path.starts_with(pattern.substr(0, open))) return false;

  const size_t close = pattern.find('}', open);
  path.remove_prefix(open);
  // Tries the shortest capture first and lengthens it until the rest matches. For "ui/{name}.png"
  // and "ui/ok.png", "o" leaves "k.png", which fails; "ok" leaves ".png", which fits.
  for (size_t length = 1; length <= path.size() && path[length - 1] != '/'; ++length) {
    if (Match(pattern.substr(close + 1), path.substr(length), captures)) {
      // Stored only once the rest has matched, so failed attempts leave no captures behind.
      captures.emplace(pattern.substr(open + 1, close - open - 1), path.substr(0, length));
      return true;
    }
  }
  return false;
}

AssetSource SourceOf(const Element& rule, const Parameters& captures) {
  AssetSource source{.parameters = captures};
  // The attribute is copied, so the replacements below leave the rule intact for other paths.
  for (auto [name, value, place] : rule.attributes) {
    for (const auto& [capture, text] : captures) {
      value = ReplaceAll(value, fmt::format("{{{}}}", capture), text);
    }
    if (name == "source") {
      source.file = value;
    } else if (name == "symbol") {
      source.symbol = value;
    } else if (name == "palette") {
      for (std::string_view file : Words(value)) source.palettes.emplace_back(file);
    } else if (name != "path") {
      // Overrides a capture of the same name, since the parameters started out as the captures.
      source.parameters[name] = value;
    }
  }
  return source;
}

}  // namespace

std::string Substitute(std::string_view text, const Parameters& parameters) {
  std::string result;
  for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
    const size_t close = text.find('}', open);
    const std::string_view name = text.substr(open + 2, close - open - 2);
    const auto value = parameters.find(name);
    // Without a closing brace, the name above is simply the rest of the text, and the first test
    // rejects it even if it is a known parameter.
    if (close == std::string_view::npos || value == parameters.end()) {
      throw std::invalid_argument(fmt::format("unknown parameter \"{}\"", name));
    }
    result.append(text.substr(0, open)).append(value->second);
    // Moves past the inserted value, so a "${" inside a value is not replaced in turn.
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

Manifest::Manifest(Element root) : root_(std::move(root)) {
  for (const Element& rule : root_.children) {
    if (rule.tag != "asset") throw MarkupError(rule.place, "a rule must be an <asset>");
    rule.Required("source");
    const std::string& path = rule.Required("path");
    // Checking the last opening brace is enough: a closing brace after it also follows every
    // earlier one. Match relies on this when it looks for the end of a name.
    if (const size_t open = path.rfind('{');
        open != std::string::npos && path.find('}', open) == std::string::npos) {
      throw MarkupError(rule.place, "a brace is not closed");
    }
  }
}

std::vector<AssetSource> Manifest::Candidates(std::string_view path) const {
  std::vector<AssetSource> sources;
  for (const Element& rule : root_.children) {
    Parameters captures;
    // Matching does not stop at the first rule, because AssetStore::Resolve falls back to later
    // sources when a file does not exist.
    if (Match(rule.Required("path"), path, captures)) sources.push_back(SourceOf(rule, captures));
  }
  return sources;
}

std::string_view Manifest::Setting(std::string_view name) const {
  const Attribute* setting = root_.Find(name);
  // The view points into the manifest's own element and must not outlive it.
  return setting ? std::string_view(setting->value) : std::string_view();
}

}  // namespace engine
