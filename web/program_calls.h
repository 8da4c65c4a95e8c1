#pragma once

// The page's side of the browser program, in program_library.js.
extern "C" {

// Whether the page waits for the program's state.
int tank_program_state_wanted();
// Hands the page the state it waited for, as one line of JSON.
void tank_program_put_state(const char* json);
// Shows the game window's last frame dimmed and "Play again"; returns once
// that was pressed and the windows are gone.
void tank_program_ended(int status);
}
