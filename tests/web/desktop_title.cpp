// Draws the title screen as the desktop draws it, at a window scale, into a
// PNG: what the browser test holds the page's picture to.
// Usage: desktop_title SCALE OUT.png
#include <filesystem>
#include <iostream>
#include <string>

#include "battle/main_frm.h"
#include "main/program_reset.h"
#include "main/startup.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/form_canvas.h"
#include "runtime/sdl/png_file.h"
#include "runtime/virtual/virtual_host.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::stoi(argv[1]) < 1) {
    std::cerr << "usage: desktop_title SCALE OUT.png\n";
    return 2;
  }
  const int scale = std::stoi(argv[1]);
  const std::filesystem::path out = argv[2];
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tank-battle-desktop-title";
  std::filesystem::create_directories(folder);
  rt::VirtualHost host{rt::ReadPictureFile};
  host.SetScale(scale);
  host.SetProgramFolder(folder);
  bool saved = false;
  host.CallAt(10, [&] {
    rt::FormCanvas canvas(MainFrm::Instance(), scale);
    canvas.Draw();
    saved = canvas.SavePng(out);
    rt::End();
  });
  ResetProgram();
  const int status = rt::RunProgram(host, API定義::Main);
  ResetProgram();
  std::filesystem::remove_all(folder);
  if (!saved) std::cerr << "desktop_title: cannot write " << out << '\n';
  return status != 0 || !saved ? 1 : 0;
}
