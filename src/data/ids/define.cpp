/*
 * Keeps one ProductSettings for the whole process; Define hands it out by reference and replaces
 * it as a whole.
 */
#include "data/ids/define.h"

#include <utility>

namespace velmora {
namespace {

ProductSettings& CurrentSettings() {
  // Created on first use, so it is ready whenever it is asked for.
  static ProductSettings settings;
  return settings;
}

}  // namespace

const ProductSettings& Define::Settings() { return CurrentSettings(); }

void Define::UseSettings(ProductSettings settings) { CurrentSettings() = std::move(settings); }

void Define::LoadSettingsFile(const std::filesystem::path& path) {
  UseSettings(LoadProductSettingsFile(path));
}

}  // namespace velmora
