/*
 * Holds the one bound host and passes the program's requests to its callbacks; a request whose
 * callback is unset does nothing or answers false.
 */
#include "platform/host.h"

#include "graph/graph.h"

#include <cstdlib>

namespace {

ProgramHost Bound;

} // namespace

void BindHost(const ProgramHost& Host) {
    Bound = Host;
}

const ProgramHost& BoundHost() {
    return Bound;
}

bool KeepsPictures() {
    // Scripted is asked on each call, so the answer can change with the input.
    return Bound.SavePicture != nullptr && !(Bound.Scripted && Bound.Scripted());
}

bool SavePicture(const std::string& Stem, std::string& Where, SaveFault& Fault) {
    Where.clear();
    // Stands when the callback fails without setting a fault.
    Fault = WriteFault;
    return Bound.SavePicture && Bound.SavePicture(Stem, Where, Fault);
}

void Notify(const std::string& Text) {
    if (Bound.Notify) Bound.Notify(Text);
}

void ReportDrawn(const DrawnProblem& Problem) {
    if (Bound.Drawn) Bound.Drawn(Problem);
}

bool CanAnnounce() {
    return Bound.Announce != nullptr;
}

void Announce(const std::string& Text, bool Often) {
    if (Bound.Announce) Bound.Announce(Text, Often);
}

void EndProgram(int Code) {
    CloseGraph();
    if (Bound.Exit) Bound.Exit(Code);
    // Reached when the host has no Exit.
    std::exit(Code);
}
