// What every table row is made of: a list of columns, which the reader and the packer both walk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace deepworks {

// Is shown a row's columns in file order, each with its name and its field.
class ColumnVisitor {
 public:
  virtual ~ColumnVisitor() = default;

  virtual void Integer(std::string_view name, int& field) = 0;
  virtual void Float(std::string_view name, float& field) = 0;
  virtual void String(std::string_view name, std::string& field) = 0;
  // An integer that is the id of a text.
  virtual void TextId(std::string_view name, int& field) { Integer(name, field); }
  // A string that holds a decimal number, which may be too large for a float.
  virtual void NumberText(std::string_view name, std::string& field) { String(name, field); }
};

// The base of every row type. Each adds `data_file`, the name of its table, a field for each
// column, and `Columns`, which shows them to a visitor. The first column is the row's key.
struct LocalBean {
  std::int16_t getLength() const { return messageLength; }

  // The row's length as the file gives it. Reading goes by the cells alone.
  std::int16_t messageLength = 0;
};

}  // namespace deepworks
