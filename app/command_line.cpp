/*
 * Turns the program's arguments into an Options value or one error message, checks the paths they
 * name against the disk in a separate call, and holds the help text. Parsing has two stages: a
 * loop fills the options one argument at a time and stops at the first it cannot accept, then
 * rules on combinations run once all are known, so the order of the arguments does not matter to
 * them. An empty error string means success; printing and the exit status are left to the caller.
 */
#include "command_line.h"

#include <charconv>
#include <system_error>

namespace velmora::app {
namespace {

// Cursor over the arguments, shared by the parsing loop and Value(). It holds a reference, so the
// argument list must outlive it; name and inlineValue belong to the argument at hand and are set
// anew on each turn of the loop.
struct Reader {
  const std::vector<std::string>& args;
  size_t index = 0;
  std::string name;
  std::optional<std::string> inlineValue;

  // Prefers the text after "="; otherwise takes the next argument and leaves index on it, so the
  // loop's own step then passes it. For "--lang ja --headless" index goes from 0 to 1 here and the
  // loop goes on at 2. A second call for the same option would swallow one more argument. The next
  // argument is taken even when it begins with a dash, which "--script -" relies on.
  std::optional<std::string> Value() {
    if (inlineValue) return inlineValue;
    if (index + 1 >= args.size()) return std::nullopt;
    return args[++index];
  }
};

std::string Missing(const std::string& option) { return "option " + option + " needs a value"; }

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  Reader r{args, 0, {}, std::nullopt};
  // The options read so far stay in the returned result, so a caller must look at error before it
  // uses them.
  const auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (; r.index < args.size(); ++r.index) {
    const std::string& arg = args[r.index];
    // Only the first "=" splits: "--content=a=b" gives the name "--content" and the value "a=b".
    // Without one, eq is npos and substr keeps the whole argument as the name.
    const size_t eq = arg.find('=');
    r.name = arg.substr(0, eq);
    // "--scene=" gives a value that is present but empty, so Value() does not reach for the next
    // argument and the empty test below refuses it.
    r.inlineValue = eq == std::string::npos ? std::nullopt : std::optional<std::string>(arg.substr(eq + 1));
    // This list and the chain of names further down must agree: a name only in the chain is
    // refused as unknown, and a name only here is accepted while its value is dropped.
    const bool takesValue = r.name == "--content" || r.name == "--scene" || r.name == "--frames" ||
                            r.name == "--screenshot" || r.name == "--script" || r.name == "--lang" ||
                            r.name == "--data-dir" || r.name == "--config-dir" || r.name == "--safe-area";
    if (!takesValue) {
      // Must come before the comparisons below, which use the whole argument: "--headless=1"
      // equals none of them and would be called unknown.
      if (r.inlineValue) return fail("option " + r.name + " takes no value");
      if (arg == "--help" || arg == "-h") {
        // The loop goes on after this, so a bad argument later in the line still makes the whole
        // line an error.
        o.help = true;
      } else if (arg == "--headless") {
        o.headless = true;
      } else if (arg == "--fullscreen") {
        o.fullscreen = true;
      } else if (arg == "--frame-stats") {
        o.frameStats = true;
      } else if (arg == "--check-content") {
        o.checkContent = true;
      } else {
        return fail("unknown option " + arg);
      }
      continue;
    }
    const std::optional<std::string> value = r.Value();
    // An empty value counts as missing because an empty path or scene in Options means that the
    // option was not given.
    if (!value || value->empty()) return fail(Missing(r.name));
    if (r.name == "--content") {
      o.contentDir = *value;
    } else if (r.name == "--scene") {
      o.scene = *value;
    } else if (r.name == "--frames") {
      int frames = 0;
      const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), frames);
      // All three tests are needed: ec catches "abc" and numbers too large for int, end catches
      // "12x", where 12 is read and the "x" is left over, and the last one catches "0" and "-3",
      // which parse well.
      if (ec != std::errc() || end != value->data() + value->size() || frames < 1) {
        return fail("--frames needs a whole number of at least 1, not \"" + *value + "\"");
      }
      o.frames = frames;
    } else if (r.name == "--screenshot") {
      o.screenshot = *value;
    } else if (r.name == "--script") {
      o.script = *value;
    } else if (r.name == "--lang") {
      if (*value == "ja") {
        o.language = platform::SystemLanguage::Japanese;
      } else if (*value == "en") {
        o.language = platform::SystemLanguage::English;
      } else {
        return fail("--lang takes ja or en, not \"" + *value + "\"");
      }
    } else if (r.name == "--data-dir") {
      o.dataDir = *value;
    } else if (r.name == "--config-dir") {
      o.configDir = *value;
    } else if (r.name == "--safe-area") {
      const auto insets = platform::ParseSafeAreaInsets(*value);
      if (!insets) return fail("--safe-area takes top,bottom,left,right in design pixels (for example 88,68,0,0), not \"" + *value + "\"");
      o.safeArea = *insets;
    }
  }
  // Help comes before the rules on combinations, so "--help --frames 5" shows the text instead of
  // asking for --headless.
  if (o.help) return result;
  // Stands before the --headless rules so that "--check-content --frames 5" is told that a check
  // plays nothing, not that it lacks --headless. The language, folder and safe area options are
  // not refused here.
  if (o.checkContent && (o.headless || o.fullscreen || o.frameStats || o.frames || !o.scene.empty() ||
                         !o.screenshot.empty() || !o.script.empty())) {
    return fail("--check-content plays nothing: leave out --headless, --scene, --frames, --screenshot, --script, --fullscreen and --frame-stats");
  }
  if (!o.headless) {
    if (o.frames) return fail("--frames needs --headless: a window runs until it is closed");
    if (!o.screenshot.empty()) return fail("--screenshot needs --headless; in a window, F12 saves a screenshot");
    if (!o.script.empty()) return fail("--script needs --headless");
  }
  if (o.headless && o.frameStats) return fail("--frame-stats counts a window's frames; it does nothing with --headless");
  // A script without --headless has been refused above, so these two rules only concern headless
  // runs.
  if (!o.script.empty() && !o.screenshot.empty()) return fail("use the script's screenshot command instead of --screenshot with --script");
  if (!o.script.empty() && o.frames) return fail("use the script's frames command instead of --frames with --script");
  return result;
}

// Reports the first problem only, content before script. The error_code overloads make a path that
// cannot be queried count as unusable instead of throwing.
std::string CheckNamedPaths(const Options& options) {
  std::error_code ec;
  if (!options.contentDir.empty() && !std::filesystem::is_directory(options.contentDir, ec)) {
    const bool exists = std::filesystem::exists(options.contentDir, ec);
    return "--content " + options.contentDir.string() + (exists ? " is not a folder" : " does not exist") +
           ": it names a content root, the folder that holds Scenes/";
  }
  // The "-" is compared before the disk is asked, since it stands for standard input and need not
  // exist as a file.
  if (!options.script.empty() && options.script != kStandardInput &&
      !std::filesystem::is_regular_file(options.script, ec)) {
    const bool isFolder = std::filesystem::is_directory(options.script, ec);
    return "--script " + options.script.string() + (isFolder ? " is a folder, not a script file" : " does not exist");
  }
  return {};
}

std::string UsageText() {
  // A raw string: its line breaks and spaces are printed as they stand. An option added to the
  // parser has to be added here by hand.
  return R"(Usage: velmora [options]

Starts Velmora in a window. Mouse or touch plays; the arrows turn and go back, Enter or Space
goes on, 1 to 9 pick an item, Tab held shows what can be touched, M switches the sound; Escape
is the back key, F11 (or Alt+Enter) switches fullscreen, F12 saves a screenshot into the data
folder.

Options:
  --content DIR        content root to play (default: the game's own content)
  --scene NAME         scene to open instead of the start scene
  --lang ja|en         language of the texts (default: from the system locale)
  --data-dir DIR       where saved games and screenshots go (default: $XDG_DATA_HOME/velmora)
  --config-dir DIR     where settings go (default: $XDG_CONFIG_HOME/velmora)
  --safe-area T,B,L,R  simulate a notch: insets from the top, bottom, left and right edges, in
                       design pixels of the 750 x 1334 screen; the game gets that safe area and
                       the parts outside it are shaded
  --fullscreen         start in fullscreen
  --headless           run without a window or sound device, then exit
  --frames N           with --headless: frames to run at 60 per second (default 1)
  --screenshot FILE    with --headless: write the last frame as a 750 x 1334 PNG
  --script FILE        with --headless: run a driver script; its "screenshot FILE" lines write
                       the frame at that point; with FILE "-" the commands come on standard
                       input, each line run as it arrives and its output written at once
  --frame-stats        log each second how many frames ran and how many were drawn (a still
                       screen is not drawn again), and when the first frame is on screen
  --check-content      check the content root (--content, else the game's own) and exit: each
                       problem one line on stdout, then the warnings (screens not built or drawn
                       yet, what nothing uses); exit status 1 when there is any problem
  -h, --help           show this text

Exit status: 0 when all went well, 1 when the run failed, 2 for a wrong command line (also
when a window is asked for where none can be seen: use --headless there).
)";
}

}  // namespace velmora::app
