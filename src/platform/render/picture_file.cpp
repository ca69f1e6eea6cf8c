/*
 * Finds a picture's pixel size from its file without decoding it. ReadPictureSize picks the PNG or
 * SVG reader by extension, anything but SVG being read as PNG, and fits an SVG into the requested
 * box when both its sides are positive.
 */
#include "platform/render/picture_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>

#include "platform/core/ascii_case.h"

namespace velmora::platform {
namespace {

bool ReadPngSize(std::ifstream& in, int& w, int& h) {
  std::array<unsigned char, 24> header{};
  // These 24 bytes hold the signature (8), the first chunk's length and type (4 each), then width
  // at 16 and height at 20, both big-endian.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return false;
  const auto be32 = [&](size_t at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
  };
  w = be32(16);
  h = be32(20);
  // A size with its top bit set has come out negative and is refused here along with zero.
  return w > 0 && h > 0;
}

bool ReadSvgSize(std::ifstream& in, int& w, int& h) {
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  // The space demanded before the name keeps "stroke-width" from matching, and [^>]* stays inside
  // the svg tag. What follows the number is ignored, so "120px" reads as 120.
  static const std::regex kWidth(R"(<svg[^>]*\swidth\s*=\s*["']([0-9.]+))");
  static const std::regex kHeight(R"(<svg[^>]*\sheight\s*=\s*["']([0-9.]+))");
  static const std::regex kViewBox(R"(<svg[^>]*viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
  if (std::regex_search(text, m, kWidth)) w = static_cast<int>(std::lround(std::stof(m[1])));
  if (std::regex_search(text, m, kHeight)) h = static_cast<int>(std::lround(std::stof(m[1])));
  // The viewBox replaces both sides even if one was found: width 50 with no height and a viewBox
  // of "0 0 24 12" gives 24 x 12.
  if ((w <= 0 || h <= 0) && std::regex_search(text, m, kViewBox)) {
    w = static_cast<int>(std::lround(std::stof(m[1])));
    h = static_cast<int>(std::lround(std::stof(m[2])));
  }
  return w > 0 && h > 0;
}

// The size the rasteriser gives an SVG asked for at `width` x `height`: the largest that fits,
// in its own proportions, rounded up (in single precision, as it computes it).
PictureSize FitSvg(PictureSize own, int width, int height) {
  // The tighter side decides: 32 x 9 in a 48 x 48 box has scale 1.5 and becomes 48 x 14, from 13.5
  // rounded up.
  const float scale = std::min(static_cast<float>(width) / static_cast<float>(own.width),
                               static_cast<float>(height) / static_cast<float>(own.height));
  return {static_cast<int>(std::ceil(static_cast<float>(own.width) * scale)),
          static_cast<int>(std::ceil(static_cast<float>(own.height) * scale))};
}

}  // namespace

PictureFormat PictureFormatOf(const std::filesystem::path& file) {
  const std::string extension = AsciiLower(file.extension().string());
  if (extension == ".png") return PictureFormat::Png;
  if (extension == ".svg") return PictureFormat::Svg;
  return PictureFormat::Unknown;
}

std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file, int width, int height,
                                           std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error != nullptr) *error = "cannot open " + file.string();
    return std::nullopt;
  }
  const bool svg = PictureFormatOf(file) == PictureFormat::Svg;
  // The requested size counts for an SVG alone; a PNG keeps the size in its header.
  const bool sized = svg && width > 0 && height > 0;
  PictureSize size;
  if (!(svg ? ReadSvgSize(in, size.width, size.height) : ReadPngSize(in, size.width, size.height))) {
    // An SVG that tells no size still succeeds with the requested box, and `error` stays
    // untouched.
    if (sized) return PictureSize{width, height};
    if (error != nullptr) *error = "cannot read the picture size of " + file.string();
    return std::nullopt;
  }
  if (sized) return FitSvg(size, width, height);
  return size;
}

}  // namespace velmora::platform
