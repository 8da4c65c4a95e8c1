#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

#include "runtime/virtual/virtual_host.h"

// Plays the whole program as a restless player would: starts games, mashes
// the arrows and the space bar (half the time going for the nearest enemy),
// types odd names and leaves the ranking window by any of its ways, now and
// then closing the game window in the middle of play.
class RandomPlayer {
 public:
  RandomPlayer(rt::VirtualHost& host, std::uint64_t seed) : host_(host), random_(seed) {}

  // The first move, shortly after the program starts.
  void Start();
  // The name prompt is open: answer it after a while.
  void AnswerNamePrompt();

 private:
  // Looks at the screen and acts; then comes back a little later.
  void Act();
  std::int64_t TitleMenu();
  std::int64_t RankingWindow();
  std::int64_t Play();
  int AimedKey();
  int AnyKey();

  void Press(int vk);
  void Click(const std::string& form, float x, float y);
  // A press on a button of the ranking window let go beside it: no click.
  void SlideOff(float x);

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool OneIn(int n) { return Between(1, n) == 1; }
  // An index into the weights, drawn in proportion to them.
  int Pick(std::initializer_list<double> weights);

  rt::VirtualHost& host_;
  std::mt19937_64 random_;
};
