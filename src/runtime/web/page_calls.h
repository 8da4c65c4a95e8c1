#pragma once

#include <cstdint>

// The page's half of the web host, in web_host.js. Positions and sizes are
// in pixels of the page's desk, the area the windows live in.
extern "C" {

// Milliseconds since the page started.
double tank_page_now();
// Reads the game controllers, if any are connected, into the input queue.
void tank_page_poll_pads();
// The oldest input not yet taken: kind first (see PageEvent), then its
// values. Returns 0 when there is none.
int tank_page_next_event(double* event);
// Sleeps until `timeout_ms` (-1: no timeout) has passed or input arrives.
void tank_page_wait(int timeout_ms);
// True once after something asked for every window to be drawn again.
int tank_page_take_redraw();
// Whether typed keys would reach the game: the page has the focus and no
// dialog of its own is open.
int tank_page_keys_reach_game();

// The desk: its width and height, and the viewport's.
void tank_page_desk(int* size);
void tank_page_window(int id, int shown, int left, int top, int width, int height, const char* caption);
void tank_page_raise(int id);
void tank_page_round_corners(int id, int corner);
void tank_page_define_picture(int id, int width, int height, const std::uint32_t* argb);
void tank_page_draw(int id, const std::int32_t* commands, int count, const char* texts);

void tank_page_open_input_box(const char* prompt, const char* title, const char* default_text);
// The answer once the box was closed, allocated with malloc; null before.
char* tank_page_take_input_answer();

double tank_page_clock_seed();
// The date in the short form of the browser's language, allocated with malloc.
char* tank_page_short_date(int year, int month, int day);
}
