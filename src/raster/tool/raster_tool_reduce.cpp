#include "raster/tool/raster_tool_reduce.h"

#include <string_view>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/data_file_read.h"
#include "platform/dospath.h"
#include "platform/files.h"
#include "platform/standard_streams.h"
#include "raster/search/reduction_search.h"
#include "raster/search/reduction_tips.h"
#include "raster/search/target_set.h"
#include "raster/tool/parallel_search.h"
#include "ui/format.h"

namespace tiporax::raster::tool {

using namespace tiporax::literals;

namespace {

constexpr long long kProgressEveryMs = 250;
constexpr int kMostTips = 531441;

std::string Text(std::string_view cp) { return std::string(cp); }
std::string Grouped(long long value) { return ui::FormatGrouped(value); }

int Fail(const std::string& message, int code) {
  platform::WriteErrorLine(Text("tiporax-raster: "_cp) + message);
  return code;
}

std::string Percent(std::uint64_t part, std::uint64_t whole) {
  const std::uint64_t tenths = whole == 0 ? 0 : (part * 1000 + whole / 2) / whole;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " %";
}

}  // namespace

std::string ReducedFileName(const std::string& path) {
  const std::size_t nameStart = platform::SplitProgramPath(path).directory.size();
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return path + "R";
  return path.substr(0, dot) + "R" + path.substr(dot);
}

ToolCommand ParseReduce(const std::vector<std::string>& arguments) {
  ToolCommand command;
  command.action = ToolAction::Reduce;
  bool guaranteeGiven = false;
  std::vector<std::string_view> files;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!argument.starts_with("--")) {
      files.push_back(argument);
      continue;
    }
    auto [option, value, hasValue] = SplitOption(argument);
    if (option == "--ueberschreiben" && !hasValue) {
      command.overwrite = true;
      continue;
    }
    if (option != "--garantie" && option != "--zeit" && option != "--tips")
      return Refused(Text("Unbekannte Option: "_cp) + std::string(argument));
    if (!hasValue) {
      if (i + 1 >= arguments.size())
        return Refused(Text("Der Option "_cp) + std::string(option) + Text(" fehlt ihr Wert"_cp));
      value = arguments[++i];
    }
    int number = 0;
    if (option == "--garantie") {
      if (!ParseCount(value, 11, number) || number < 10)
        return Refused(Text("Unbekannte Garantie: "_cp) + std::string(value) +
                       Text(" (erlaubt sind 11 und 10 Richtige)"_cp));
      command.guarantee = number;
      guaranteeGiven = true;
    } else if (option == "--zeit") {
      if (!ParseCount(value, kMaxSearchSeconds, number))
        return Refused(Text("Ungültige Suchzeit: "_cp) + std::string(value) +
                       Text(" (ganze Sekunden, 0 bis 604800)"_cp));
      command.seconds = number;
    } else {
      if (!ParseCount(value, kMostTips, number) || number == 0)
        return Refused(Text("Ungültige Tipzahl: "_cp) + std::string(value) + Text(" (1 bis 531441)"_cp));
      command.tipLimit = static_cast<std::uint32_t>(number);
    }
  }
  if (files.size() != 1)
    return Refused(Text("reduzieren erwartet genau eine Tipdatei, z.B. reduzieren 7_3.tps --garantie 11"_cp));
  if (!guaranteeGiven) return Refused(Text("Die Garantie fehlt: --garantie 11 oder --garantie 10"_cp));
  command.file = files[0];
  return command;
}

int RunReduce(const ToolCommand& command) {
  std::string bytes;
  switch (platform::ReadDataFile(command.file, static_cast<std::size_t>(kMostTips) * kTipRowBytes, bytes)) {
    case platform::DataFileRead::Missing: return Fail(Text("Datei nicht gefunden: "_cp) + command.file, kToolFailed);
    case platform::DataFileRead::Damaged: return Fail(Text("Datei nicht lesbar: "_cp) + command.file, kToolFailed);
    case platform::DataFileRead::Read: break;
  }
  std::vector<std::uint32_t> tips;
  if (bytes.empty() || !TipsOfBytes(bytes, tips))
    return Fail(Text("Keine Tipdatei (Zeilen zu 12 Bytes 1, 2, 3): "_cp) + command.file, kToolFailed);
  const std::string target = ReducedFileName(command.file);
  if (platform::FileOpens(target) && !command.overwrite)
    return Fail(Text("Datei "_cp) + target + Text(" gibt es schon; --ueberschreiben ersetzt sie"_cp), kToolFailed);

  const int radius = RadiusOfGuarantee(command.guarantee);
  const TargetSet set = MakeTargetSet(tips, radius);
  const auto limit = static_cast<std::int32_t>(command.tipLimit);
  const std::int32_t bound = ReducesAsWholeSystem(set, limit) ? 1 : TargetLowerBound(set);
  const long long start = platform::MonotonicMilliseconds();
  ReductionSearch search;
  StartReduction(search, set, limit, bound, static_cast<std::uint64_t>(start) * 2654435761u + 1, SearchWorkerCount());
  const bool showProgress = platform::ProgressCanShow();
  platform::WatchInterrupt();
  const long long deadline = start + 1000LL * command.seconds;
  long long nextProgress = start;
  while (!search.finished && search.running > 0) {
    const long long now = platform::MonotonicMilliseconds();
    if (now >= deadline || platform::InterruptRequested()) break;
    if (showProgress && now >= nextProgress) {
      const ReductionSnapshot snapshot = SnapshotOfReduction(search);
      if (snapshot.started)
        platform::ShowProgress(Text("Suche "_cp) + std::to_string((now - start) / 1000) + " von " +
                               std::to_string(command.seconds) + " s: bestes " +
                               Grouped(static_cast<long long>(ReducedTargets(snapshot, limit).size())) +
                               " Tips, Schranke " + Grouped(snapshot.lowerBound) + " (Strg-C beendet)");
      nextProgress = now + kProgressEveryMs;
    }
    WaitForReduction(search, 20);
  }
  StopReduction(search);
  if (showProgress) platform::ClearProgress();
  const ReductionSnapshot snapshot = SnapshotOfReduction(search);
  const std::vector<std::int32_t>& kept = ReducedTargets(snapshot, limit);
  if (kept.empty()) return Fail(Text("Keine Reduktion gefunden"_cp), kToolFailed);

  // The guarantee is printed as counted again here, not as the search saw it.
  const auto count = static_cast<std::uint32_t>(TargetCount(set));
  const std::uint32_t guaranteed = count - static_cast<std::uint32_t>(UncoveredTargets(set, kept));
  const int error = platform::WriteFileReplacing(target, target, TipBytesOf(set, kept));
  if (error != 0)
    return Fail(Text("Datei nicht geschrieben (Fehler "_cp) + std::to_string(error) + "): " + target, kToolFailed);
  platform::WriteOutputLine(Grouped(count) + Text(" Tips → "_cp) + Grouped(static_cast<long long>(kept.size())) +
                            " Tips, Garantie " + std::to_string(command.guarantee));
  platform::WriteOutputLine(Text("Untere Schranke "_cp) + Grouped(snapshot.lowerBound) + " Tips" +
                            (search.finished ? Text(", weniger Tips sind nicht möglich"_cp) : ""));
  if (guaranteed == count)
    platform::WriteOutputLine(Text("Nachgezählt: alle "_cp) + Grouped(count) + Text(" Tips der Datei haben "_cp) +
                              std::to_string(command.guarantee) + Text(" Richtige in einem behaltenen Tip"_cp));
  else
    platform::WriteOutputLine(Text("Nachgezählt: "_cp) + Grouped(guaranteed) + " von " + Grouped(count) +
                              Text(" Tips der Datei ("_cp) + Percent(guaranteed, count) + Text(") haben "_cp) +
                              std::to_string(command.guarantee) + Text(" Richtige in einem behaltenen Tip"_cp));
  platform::WriteOutputLine(Text("Datei: "_cp) + platform::ExpandPath(target));
  return kToolOk;
}

}  // namespace tiporax::raster::tool
