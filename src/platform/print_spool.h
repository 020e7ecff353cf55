// The system's print spooler: its queues and one job per print.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf_render.h"

namespace tiporax::platform {

// Points the spooler connection at a server ("/run/x.sock", "host:631");
// empty goes back to the system's default.
void UseSpoolServer(std::string_view server);

// The queues the spooler knows, the default queue first. False when no
// spooler answers; `error` then holds its text (code page 437).
bool ListPrintQueues(std::vector<std::string>& queues, std::string& error);

// Submits a PDF file (program path) as one job. Gives the job number, or 0
// with "Drucksystem antwortet nicht", "Drucker nicht vorhanden" or the
// spooler's own error text.
int SubmitPrintJob(std::string_view queue, std::string_view pdfProgramPath, std::string_view title,
                   PaperSize paper, std::string& error);

}  // namespace tiporax::platform
