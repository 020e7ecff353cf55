#include "platform/print_spool.h"

#include <cups/cups.h>

#include <algorithm>

#include "platform/cp437.h"
#include "platform/dospath.h"

namespace tiporax::platform {
namespace {

std::string LastSpoolError() {
  const char* text = cupsLastErrorString();
  return cp437::FromUtf8(text != nullptr ? text : "");
}

}  // namespace

void UseSpoolServer(std::string_view server) {
  const std::string name(server);
  cupsSetServer(name.empty() ? nullptr : name.c_str());
}

bool ListPrintQueues(std::vector<std::string>& queues, std::string& error) {
  queues.clear();
  error.clear();
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  const ipp_status_t status = cupsLastError();
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance != nullptr) continue;
    const std::string name = cp437::FromUtf8(dests[i].name);
    if (dests[i].is_default)
      queues.insert(queues.begin(), name);
    else
      queues.push_back(name);
  }
  cupsFreeDests(count, dests);
  // No queue with an error means the spooler did not answer; an empty list
  // from a spooler that answered is no error.
  if (count == 0 && status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    error = LastSpoolError();
    return false;
  }
  return true;
}

int SubmitPrintJob(std::string_view queue, std::string_view pdfProgramPath, std::string_view title,
                   PaperSize paper, std::string& error) {
  error.clear();
  const auto host = ToHostPath(pdfProgramPath);
  if (!host) {
    error = "Datei nicht vorhanden";
    return 0;
  }
  const std::string name = cp437::ToUtf8(queue);
  const std::string jobTitle = cp437::ToUtf8(title);
  cups_option_t* options = nullptr;
  int optionCount = 0;
  optionCount =
      cupsAddOption("media", paper == PaperSize::Letter ? "Letter" : "A4", optionCount, &options);
  optionCount = cupsAddOption("document-format", "application/pdf", optionCount, &options);
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.c_str(), host->c_str(), jobTitle.c_str(),
                                 optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (job <= 0) {
    // cups reports a spooler that is not running and a queue it does not
    // know with the system's English errno text; the queue list tells them
    // apart, every other refusal keeps the spooler's own text.
    error = LastSpoolError();
    std::vector<std::string> queues;
    std::string listError;
    if (!ListPrintQueues(queues, listError))
      error = "Drucksystem antwortet nicht";
    else if (std::find(queues.begin(), queues.end(), std::string(queue)) == queues.end())
      error = "Drucker nicht vorhanden";
    else if (error.empty())
      error = "Druckauftrag abgelehnt";
    return 0;
  }
  return job;
}

}  // namespace tiporax::platform
