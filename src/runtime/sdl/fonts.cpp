#include "runtime/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/fatal_error.h"

namespace rt {
namespace {

struct Candidate {
  const char* family;
  bool exact;  // fontconfig answers any name with some font: insist on this family
};

// Japanese gothic first, like the original's, then any CJK sans, then any sans.
std::vector<Candidate> CandidatesFor(FontFace face) {
  if (face == FontFace::FixedPitch) {
    return {{"IPAGothic", true}, {"Noto Sans Mono CJK JP", true}, {"VL Gothic", true}, {"monospace", false}};
  }
  return {{"IPAPGothic", true}, {"Noto Sans CJK JP", true}, {"VL PGothic", true}, {"sans-serif", false}};
}

std::string Find(const Candidate& candidate) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(candidate.family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  FcChar8* family = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    if (!candidate.exact || std::string(reinterpret_cast<char*>(family)) == candidate.family) {
      file = reinterpret_cast<char*>(path);
    }
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

const std::string& FontFile(FontFace face) {
  static std::map<FontFace, std::string> files;
  auto [it, inserted] = files.try_emplace(face);
  if (inserted) {
    if (!FcInit()) throw FatalError("fontconfig cannot start; install fontconfig and fonts-ipafont-gothic");
    for (const Candidate& candidate : CandidatesFor(face)) {
      it->second = Find(candidate);
      if (!it->second.empty()) break;
    }
    if (it->second.empty()) throw FatalError("no usable font found; install fonts-ipafont-gothic");
  }
  return it->second;
}

}  // namespace

// Open for the whole run; closed at exit so nothing is left behind.
struct OpenFonts {
  ~OpenFonts() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
    FcFini();
  }
  std::map<std::pair<FontFace, int>, TTF_Font*> fonts;
};

TTF_Font* OpenFont(FontFace face, int pixel_size) {
  static OpenFonts open;
  auto& fonts = open.fonts;
  auto [it, inserted] = fonts.try_emplace({face, pixel_size}, nullptr);
  if (inserted) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw FatalError(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    const std::string& file = FontFile(face);
    it->second = TTF_OpenFont(file.c_str(), pixel_size);
    if (!it->second) {
      fonts.erase(it);
      throw FatalError("cannot open the font " + file + ": " + TTF_GetError() + "; install fonts-ipafont-gothic");
    }
  }
  return it->second;
}

}  // namespace rt
