#include "raster/tool/raster_tool_arguments.h"

#include <string_view>

#include "platform/cp437.h"
#include "raster/raster_files.h"
#include "raster/tool/raster_tool_reduce.h"

namespace tiporax::raster::tool {

using namespace tiporax::literals;

namespace {

constexpr int kLowestGuarantee = 10;
constexpr int kHighestGuarantee = 12;

std::string Text(std::string_view cp) { return std::string(cp); }

ToolCommand ParseCheck(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2)
    return Refused(Text("pruefen erwartet genau eine Rasterdatei, z.B. pruefen RST/TEST1.4_4"_cp));
  ToolCommand command;
  command.action = ToolAction::Check;
  command.file = arguments[1];
  return command;
}

ToolCommand ParseGenerate(const std::vector<std::string>& arguments) {
  ToolCommand command;
  command.action = ToolAction::Generate;
  std::vector<std::string_view> counts;
  bool guaranteeGiven = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    if (!argument.starts_with("--")) {
      counts.push_back(argument);
      continue;
    }
    // "--name X" and "--name=X" both work.
    auto [option, value, hasValue] = SplitOption(argument);
    if (option == "--ueberschreiben" && !hasValue) {
      command.overwrite = true;
      continue;
    }
    if (option != "--garantie" && option != "--zeit" && option != "--kerne" &&
        option != "--name" && option != "--verzeichnis")
      return Refused(Text("Unbekannte Option: "_cp) + std::string(argument));
    if (!hasValue) {
      if (i + 1 >= arguments.size())
        return Refused(Text("Der Option "_cp) + std::string(option) + Text(" fehlt ihr Wert"_cp));
      value = arguments[++i];
    }
    if (option == "--garantie") {
      if (!ParseCount(value, kHighestGuarantee, command.guarantee) ||
          command.guarantee < kLowestGuarantee)
        return Refused(Text("Unbekannte Garantie: "_cp) + std::string(value) +
                       Text(" (erlaubt sind 12, 11 und 10 Richtige)"_cp));
      guaranteeGiven = true;
    } else if (option == "--zeit") {
      if (!ParseCount(value, kMaxSearchSeconds, command.seconds))
        return Refused(Text("Ungültige Suchzeit: "_cp) + std::string(value) +
                       Text(" (ganze Sekunden, 0 bis 604800)"_cp));
    } else if (option == "--kerne") {
      if (!ParseCount(value, kMaxSearchWorkers, command.workers) || command.workers < 1)
        return Refused(Text("Ungültige Anzahl Kerne: "_cp) + std::string(value) +
                       Text(" (1 bis "_cp) + std::to_string(kMaxSearchWorkers) + ")");
    } else if (option == "--name") {
      if (!IsSafeRasterName(value))
        return Refused(Text("Ungültiger Rastername: "_cp) + std::string(value) +
                       Text(" (1 bis 8 Zeichen, ohne Leerzeichen, Punkt, Pfadtrenner, "
                            "Doppelpunkt oder Platzhalter)"_cp));
      command.name = value;
    } else {
      if (value.empty()) return Refused(Text("Leeres Programmverzeichnis"_cp));
      command.directory = value;
    }
  }
  if (counts.size() != 2)
    return Refused(Text("erzeugen erwartet zwei Anzahlen: Zweiwege und Dreiwege, "
                        "z.B. erzeugen 4 4 --garantie 11"_cp));
  for (int k = 0; k < 2; ++k) {
    int& target = k == 0 ? command.twoWay : command.threeWay;
    if (counts[static_cast<std::size_t>(k)].starts_with("-"))
      return Refused(Text("Anzahlen dürfen nicht negativ sein: "_cp) +
                     std::string(counts[static_cast<std::size_t>(k)]));
    if (!ParseCount(counts[static_cast<std::size_t>(k)], 12, target))
      return Refused(Text("Ungültige Anzahl: "_cp) + std::string(counts[static_cast<std::size_t>(k)]) +
                     Text(" (0 bis 12)"_cp));
  }
  if (command.twoWay + command.threeWay > 12)
    return Refused(Text("Zweiwege und Dreiwege zusammen höchstens 12, nicht "_cp) +
                   std::to_string(command.twoWay + command.threeWay));
  if (command.twoWay + command.threeWay == 0)
    return Refused(Text("Ein Raster braucht mindestens ein Zweiweg- oder Dreiwegspiel"_cp));
  if (!guaranteeGiven) return Refused(Text("Die Garantie fehlt: --garantie 11 oder --garantie 10"_cp));
  if (command.name.empty()) command.name = DefaultRasterName(command.guarantee);
  return command;
}

}  // namespace

bool ParseCount(std::string_view text, int most, int& value) {
  if (text.empty() || text.size() > 9) return false;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  if (number > most) return false;
  value = number;
  return true;
}

ToolCommand Refused(std::string message) {
  ToolCommand command;
  command.error = std::move(message);
  return command;
}

std::string DefaultRasterName(int guarantee) { return "GAR" + std::to_string(guarantee); }

ToolOption SplitOption(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) return {argument, {}, false};
  return {argument.substr(0, equals), argument.substr(equals + 1), true};
}

ToolCommand ParseToolArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return Refused(std::string());
  const std::string_view verb = arguments[0];
  if (verb == "pruefen" || verb == "prüfen"_cp) return ParseCheck(arguments);
  if (verb == "erzeugen") return ParseGenerate(arguments);
  if (verb == "reduzieren") return ParseReduce(arguments);
  if (verb == "hilfe" || verb == "--hilfe" || verb == "-h" || verb == "--help") return ToolCommand{};
  return Refused(Text("Unbekannter Befehl: "_cp) + std::string(verb));
}

}  // namespace tiporax::raster::tool
