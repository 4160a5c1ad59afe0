#pragma once

#include "drive/Driver.h"

/// Figures that compare the game with a floor measured in the same run. The game starts once in a process, so each
/// measurement is a child process that prints `name value` lines.
namespace bench {

using engine::Seconds;

void Print(std::string_view name, double value);
Seconds Time(const engine::Action& action);
/// The sample below which that part of them lies.
Seconds Percentile(std::vector<Seconds> samples, double part);
/// The median frame in which a translucent layer repaints a whole 1280 x 720 window of the running game.
Seconds FullRepaint(drive::Driver& driver);
/// A line of /proc/self/status, such as "VmHWM", in kilobytes.
double Memory(std::string_view field);

struct Run {
    /// From its start to its first line.
    Seconds untilReady;
    std::string output;
};

/// Runs a program that lies beside this one to its end. Throws when it fails.
Run RunSibling(const std::string& program, const std::vector<std::string>& arguments);

void MeasureScreens();
void MeasureMemory();
void MeasureMemoryGrowth();

void MeasureStartUp();
/// The children of `MeasureStartUp`: each prints a line as soon as it has got that far.
void ShowFirstFrame(const std::string& dataFolder);
void ReachLobby(const std::string& dataFolder);

void MeasureSpin();
/// Simulates a million spins of every machine.
void MeasureReturns();

} // namespace bench
