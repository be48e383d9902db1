// One reset of the game's shared globals, run before every test.
#pragma once

// Puts every shared global the core keeps back to its start-up state and installs the
// tests' fatal hooks. Each subsystem adds its own state here as it is built.
void reset_shared_globals();
