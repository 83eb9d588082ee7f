#pragma once

/// A switch that ends the process on entering a chosen write of the saved game, as a crash would: a page written to
/// the store or its journal, a file written aside, a rename. Saving is proved against it by ending a run at each of
/// an action's writes in turn and reading what a relaunch finds.
///
/// It belongs to the process, not to a world: it counts what reaches the disk, whichever world wrote it.
namespace Engine::WriteCut {

/// The exit status of a process that the switch ended.
inline constexpr int ExitStatus = 86;

/// Counts the writes of the store from now on, by standing between SQLite and the files it opens. Once for a process.
void Install();
/// Ends the process on entering the `nth` write from now; 0 or less turns the switch off.
void Arm(int nth);
/// The writes counted since the process began.
int Count();
/// Comes before each write and rename. Ends the process with `ExitStatus` when it is the one that the switch awaits.
void Reach();

}  // namespace Engine::WriteCut
