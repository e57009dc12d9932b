/*
 * Loads the sources into memory, turns them into packed tables and generated headers, and writes
 * those to disk. The steps of Pack share one Sources object, so their refusals end in one list,
 * which decides whether files are returned. Texts are read before the sheets, because their ids
 * resolve the sheets' text cells.
 */
#include "packer/packer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "packer/checks.h"
#include "packer/curves.h"
#include "packer/table_writer.h"
#include "packer/templates.h"
#include "packer/texts.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so WriteFiles can compare against a file
// that does not exist yet.
std::string ContentsOf(const fs::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

template <typename Row>
void ReadTable(Sheet<Row>& sheet, Sources& sources, const TextIds& texts) {
  sheet = ReadSheet<Row>(sources, SourceFileOf(Row::data_file), texts);
}

template <typename... Row>
void AddTables(Files& tables, const std::vector<Row>&... rows) {
  (tables.emplace(Row::data_file, TableWriter::Pack(rows)), ...);
}

}  // namespace

Files LoadSources(const fs::path& assets) {
  Files files;
  for (const fs::path folder : {"tables", "texts"}) {
    for (const fs::path& file : fs::directory_iterator(assets / folder)) {
      files[(folder / file.filename()).generic_string()] = ContentsOf(file);
    }
  }
  return files;
}

Packed Pack(const Files& files, const std::vector<fs::path>& templates) {
  Sources sources(files);
  const LevelTables levels = GenerateLevelTables(sources);
  const Texts texts = ReadTexts(sources);
  if (!templates.empty()) CheckTemplateTexts(templates, texts.ids, sources);
  WrittenTables written;
  std::apply([&](auto&... sheet) { (ReadTable(sheet, sources, texts.ids), ...); }, written);
  // One cell that did not parse would be refused again by every check that needs it.
  if (sources.Refusals().empty()) CheckTables(written, sources);
  // Tested again because CheckTables adds refusals of its own.
  if (!sources.Refusals().empty()) return {.refusals = sources.Refusals()};

  Packed packed;
  AddTables(packed.tables, levels.diggers, levels.lift, levels.storehouse, texts.rows);
  std::apply([&](const auto&... sheet) { AddTables(packed.tables, sheet.rows...); }, written);
  packed.headers = {{"text_ids.h", TextIdsHeader(texts.ids)},
                    {"text_names.h", TextNamesHeader(texts.ids)}};
  return packed;
}

void WriteFiles(const Files& files, const fs::path& folder) {
  fs::create_directories(folder);
  for (const auto& [name, contents] : files) {
    const fs::path file = folder / name;
    if (ContentsOf(file) == contents) continue;
    // The flush pushes buffered bytes out inside the condition. Without it a full disk might show
    // only when the stream is destroyed, where the error is lost.
    if (!(std::ofstream(file, std::ios::binary) << contents << std::flush)) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
}

}  // namespace packer
