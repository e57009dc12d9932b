// Typed reading of one element's attributes. Each Read leaves its target alone and gives false when
// the attribute is absent, and throws MarkupError when its value is not of the type.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/markup/element.h"

namespace engine {

template <typename Value>
using Choice = std::pair<std::string_view, Value>;

class Properties {
 public:
  Properties(const Element& element, AssetStore& assets);

  AssetStore& Assets() const { return assets_; }
  bool Has(std::string_view name) const { return element_.Find(name) != nullptr; }
  // The names of all the attributes.
  std::vector<std::string> Names() const;

  bool Read(std::string_view name, std::string& value);
  bool Read(std::string_view name, bool& value);
  bool Read(std::string_view name, int& value);
  bool Read(std::string_view name, float& value);
  // Numbers separated by spaces.
  bool Read(std::string_view name, std::vector<float>& values);
  // "x y", or one number for both.
  bool Read(std::string_view name, Vec2& value);
  // "left top right bottom", "sides top-and-bottom", or one number for all.
  bool Read(std::string_view name, Insets& value);
  bool Read(std::string_view name, Color& value);
  // A sprite's path; a bare name is in the manifest's default folder.
  bool Read(std::string_view name, AssetRef<Sprite>& sprite);

  template <typename T>
  bool Read(std::string_view name, AssetRef<T>& asset) {
    std::string path;
    if (!Read(name, path)) return false;
    asset = assets_.Load<T>(path);
    return true;
  }

  template <typename T>
  bool Read(std::string_view name, std::optional<T>& value) {
    return Has(name) && Read(name, value.emplace());
  }

  // One of a list of words.
  template <typename Value>
  bool Read(std::string_view name, Value& value,
            std::type_identity_t<std::span<const Choice<Value>>> choices) {
    std::string word;
    if (!Read(name, word)) return false;
    std::string expected = "one of";
    for (const auto& [key, choice] : choices) {
      if (key == word) {
        value = choice;
        return true;
      }
      expected.append(" ").append(key);
    }
    Reject(name, expected);
  }

  // The attribute's value, which must be given.
  template <typename T>
  T Required(std::string_view name) {
    T value{};
    if (!Read(name, value)) Fail("needs \"" + std::string(name) + "\"");
    return value;
  }

  // Reads each child element with that tag, and checks it as CheckAllRead does.
  void ReadChildren(std::string_view tag, const std::function<void(Properties&)>& read);

  // Throws for an attribute that nobody has read: it is misspelt or in the wrong place.
  void CheckAttributesRead() const;
  // The same for attributes and child elements.
  void CheckAllRead() const;

  [[noreturn]] void Fail(std::string_view fault) const;
  [[noreturn]] void Reject(std::string_view name, std::string_view expected) const;

 private:
  const Element& element_;
  AssetStore& assets_;
  std::vector<bool> attributes_read_;
  std::vector<bool> children_read_;
};

}  // namespace engine
