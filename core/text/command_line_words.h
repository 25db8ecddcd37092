// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's words of the command line: its help, every complaint about how it was
// used, and what it says when its output fails.

#include <cstdint>
#include <string>
#include <string_view>

namespace words::command_line {

// The help: what the program is, what an option does (by its long name), how its value
// is shown ("файл"), and the file a window opens.
std::string programHelp();
std::string optionHelp(std::string_view option);
std::string valueName(std::string_view value);
std::string fileArgument();
std::string fileArgumentHelp();
std::string fileArgumentSyntax();

// Where the help is, after a complaint about the command line.
std::string seeHelp();

// Options given without the command they belong to.
std::string policyOptionsWithoutRun();
std::string generateOptionsAlone();
std::string reportOptionsWithoutRun();
std::string journalWithoutWindow();
// Qt's options (`names`) beside a command that opens no window.
std::string toolkitOptionsWithoutWindow(std::string_view names);

std::string filesAfterCommand(std::string_view command, std::string_view files);
std::string oneRunAtATime();
std::string emptyFileName(std::string_view option);
std::string badTicks(std::string_view text);
std::string badFormat(std::string_view text);
std::string badTickModel(std::string_view text);
std::string badLanguage(std::string_view text);
std::string unknownPolicy(std::string_view name, std::string_view known);
std::string onePolicyWithoutCompare();
std::string onePolicyHere();
std::string onePolicyToGenerate();
std::string badReportName(std::string_view text);
std::string oneWindowFile();
std::string oneAnswerFile();
std::string answerTooLarge();
std::string generateReadsNoFiles(std::string_view files);
std::string notANumber(std::string_view option, std::string_view text);
std::string notARange(std::string_view option, std::string_view text);

// What the program could not put out in full, and why.
enum class Output : std::uint8_t { Help, Version, Journal, Comparison, Problem, Check, Exercise };
std::string outputFailed(Output output, std::string_view reason);
std::string outOfMemory();
// The program with the window could not be started.
std::string windowProgramFailed(std::string_view program, std::string_view reason);

} // namespace words::command_line
