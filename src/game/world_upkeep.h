// The world's upkeep between the actors' turns: what happens on its own as time passes.
#pragma once

// Runs on every game turn and does its work on every tenth.
void process_world();
// The sound of the surroundings: day or night in the town, a deeper hum further down.
void play_ambient_sound();
