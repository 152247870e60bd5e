// The program's words: the panels' fixed texts, the titles, the keys' help, the notices and what
// a screen reader hears, in Russian and in English.
#pragma once

#include "app/state.h"
#include "platform/host.h"

#include <string>
#include <vector>

struct ValueLine;

struct ScreenText {
    int X, Y; // design pixels of the top-left corner
    const char* Utf8;
};
// The fixed texts of the three side panels, in the order they are drawn, in ScreenLanguage or in
// Lang.
const std::vector<ScreenText>& PanelTexts();
const std::vector<ScreenText>& PanelTexts(Language Lang);
// UTF-8: the times panel's title, which says which body races, in ScreenLanguage.
const char* TimesTitleText();
// UTF-8, for the window.
const char* WindowTitle(Language Lang);
// UTF-8 text that tells the user the picture was saved at Where, or was not, for Fault: the
// reason first, where a title bar cuts the text, and what Where names last.
std::string SavedNotice(Language Lang, bool Saved, SaveFault Fault, const std::string& Where);
// Why the window did not open and what to do instead, one line in Lang.
std::string NoWindowText(Language Lang, const WindowFailure& Failure);
// What a screen reader hears, in ScreenLanguage, numbers as their read-outs show them with the
// decimal comma in Russian and units in words: after a Draw, B, V0 and the times; after B moves,
// its coordinates; the pace, a path or the marks shown or hidden; a value's line opened, its text
// after each digit typed, and a typed text refused.
std::string DrawAnnouncement();
std::string CoordinatesAnnouncement();
std::string PaceAnnouncement();
std::string ShownAnnouncement(const char* Name, bool Shown);
std::string MarksAnnouncement();
// Bernoulli's layers stepped on or off.
std::string LayersAnnouncement();
// UTF-8: the ray's label for the panel ("луч N=16"), or as said ("луч, N = 16"); the line the plot
// shows when the layers have no ray to show, for the problem last solved.
std::string RayLabel(bool Spoken);
std::string NoLayersText();
std::string WheelAnnouncement();
// UTF-8, in ScreenLanguage: line Line of what the wheel cannot show (empty past its last line):
// CuspAbove, the line it rolls on lying above the plot's frame, by how much above A, in lines
// short enough for the frame's corner above A; else the fall, which is no cycloid.
constexpr int WheelNoteLines = 3;
std::string WheelNote(bool CuspAbove, int Line);
// The pad closed by its button, and the problem the panel shows then.
std::string PadClosedAnnouncement();
// The body that races (the rolling ball or the sliding body), said when B switches it; and
// Said, what a Draw announces, told first that a ball rolls when it does.
std::string BodyAnnouncement();
std::string BodyNamed(const std::string& Said);
// The track's friction, said when F steps it (or B turns it off), and Mu as the screen shows it,
// to three decimals at most, with the decimal comma in Russian.
std::string FrictionAnnouncement();
std::string FrictionValue(Language Lang, double Mu);
// UTF-8: the line under the fastest curve's time while friction acts: that V0 plays no part, or
// what B needs to be reached.
const char* FrictionNote();
std::string OpenedAnnouncement(const char* Name, const ValueLine& Line, double Value);
std::string TypedAnnouncement(const std::string& Text);
std::string RefusedAnnouncement(const char* Name, const ValueLine& Line, double Value);
// Shown, a number's text, as a reader should say it in ScreenLanguage.
std::string SpokenNumber(const std::string& Shown);
// UTF-8, for readers of the page: the name of the screen as an image, and what the keys and the
// pointer do.
const char* ScreenName(Language Lang);
std::string KeysHelp(Language Lang);
// The same for --help, in English, in columns.
std::string KeysUsage();
// The rows of KeysUsage: what to press, and what it does.
struct UsageKey {
    std::string Press, Does;
};
std::vector<UsageKey> UsageKeys();
// UTF-8 text that says the race runs at 1/Slowdown of true time; empty at true time.
std::string PaceLabel(Language Lang, int Slowdown);
// UTF-8 text that stands for a path's time when its body never leaves A: it never arrives.
const char* NeverText(Language Lang);
// UTF-8: the race's clock at race time T ("t = 0.3735537 с"), the word for a race standing still,
// and what a screen reader hears when a race stands still at T.
std::string RaceClockText(Language Lang, double T);
const char* StandsText(Language Lang);
std::string PausedAnnouncement(double T);
