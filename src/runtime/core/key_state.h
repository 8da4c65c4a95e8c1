#pragma once

#include <cstdint>

namespace rt {

// Virtual-key codes of the keys the game polls.
constexpr int VK_SPACE = 0x20;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;

// High bit: down now. Low bit: pressed since this key's previous query,
// which this query clears.
std::int16_t GetAsyncKeyState(int vk);
// Some key was pressed since its previous query: the next poll can see it.
bool KeyPressUnread();

// Fed by the runtime from the host's key events.
void KeyStateDown(int vk);
void KeyStateUp(int vk);
void KeyStateReleaseAll();
// A fresh program: no key down, no press pending.
void KeyStateReset();

}  // namespace rt
