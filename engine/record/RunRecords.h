#pragma once
// What a run keeps for its summary: the announcements, the log lines, the analytics and ad
// records, the time-scale changes and the sound records. A window session plays run after run
// in one process and forgets them at every scene load, so that none grows with the hours played.
namespace vm {

class Engine;

void forgetRunRecords(Engine& engine);

}  // namespace vm
