#include "replay/state_json.h"

#include <cstdio>

#include "api/module_state.h"
#include "battle/main_frm.h"
#include "ranking/game_counters.h"
#include "ranking/rank_table.h"
#include "replay/game_view.h"

namespace replay {
namespace {

// Appends fields and elements in order, with the commas between them.
class JsonWriter {
 public:
  void Begin(char bracket) {
    Separate();
    text_ += bracket;
    first_ = true;
  }
  void Begin(std::string_view key, char bracket) {
    Key(key);
    text_ += bracket;
    first_ = true;
  }
  void End(char bracket) {
    text_ += bracket;
    first_ = false;
  }
  void Number(std::string_view key, std::int64_t value) { Field(key, std::to_string(value)); }
  void Bool(std::string_view key, bool value) { Field(key, value ? "true" : "false"); }
  void String(std::string_view key, std::string_view value) { Field(key, JsonQuoted(value)); }
  void Null(std::string_view key) { Field(key, "null"); }

  const std::string& Text() const { return text_; }

 private:
  void Separate() {
    if (!first_) text_ += ',';
    first_ = false;
  }
  void Key(std::string_view key) {
    Separate();
    text_ += JsonQuoted(key);
    text_ += ':';
  }
  void Field(std::string_view key, std::string_view value) {
    Key(key);
    text_ += value;
  }

  std::string text_;
  bool first_ = true;
};

void WriteTanks(JsonWriter& json, const MainFrm& frm) {
  json.Begin("tanks", '[');
  for (int row = 0; row < kCountedTankRows; ++row) {
    const TankRow& tank = frm.TankData[static_cast<std::size_t>(row)];
    json.Begin('{');
    json.Number("row", row);
    json.Bool("on", tank.flag == 1);
    json.Number("x", tank.X);
    json.Number("y", tank.Y);
    json.String("facing", WordOf(tank.facing));
    json.Number("kind", tank.kind);
    json.End('}');
  }
  json.End(']');
}

template <std::size_t N>
void WriteShots(JsonWriter& json, std::string_view key, const std::array<ShotRow, N>& shots) {
  json.Begin(key, '[');
  for (std::size_t slot = 0; slot < N; ++slot) {
    json.Begin('{');
    json.Number("slot", static_cast<std::int64_t>(slot));
    json.Bool("on", shots[slot].flag);
    json.Number("x", shots[slot].X);
    json.Number("y", shots[slot].Y);
    json.String("dir", WordOf(shots[slot].dir));
    json.End('}');
  }
  json.End(']');
}

void WriteRanking(JsonWriter& json) {
  using namespace 設定ファイル;
  static constexpr std::array<const char*, kFields> kFieldNames{"name", "score", "stage", "date"};
  json.Begin("ranking", '[');
  for (int rank = 0; rank < kRanks; ++rank) {
    json.Begin('{');
    for (int field = 0; field < kFields; ++field) {
      json.String(kFieldNames[static_cast<std::size_t>(field)], DisplayText(RankTable(field, rank)));
    }
    json.End('}');
  }
  json.End(']');
}

void WriteWindows(JsonWriter& json) {
  json.Begin("windows", '{');
  for (const char* name : {"MainFrm", "Dialog"}) json.String(name, StateWord(WindowState(name)));
  json.End('}');
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          quoted += escape;
        } else {
          quoted += c;
        }
    }
  }
  quoted += '"';
  return quoted;
}

std::string StateJson(std::int64_t time) {
  const MainFrm& frm = MainFrm::Instance();
  JsonWriter json;
  json.Begin('{');
  json.Number("time", time);
  json.Number("score", 設定ファイル::Score);
  json.Number("life", 設定ファイル::Life);
  json.Number("stage", 設定ファイル::Stage);
  json.Number("menu_select", API定義::MenuSelect);
  json.Number("end_flag", API定義::EndFlag);
  WriteTanks(json, frm);
  WriteShots(json, "player_shots", frm.PlayerShotData);
  WriteShots(json, "enemy_shots", frm.EnemyShotData);
  WriteRanking(json);
  WriteWindows(json);
  if (const std::string* banner = ShownBanner()) {
    json.String("banner", *banner);
  } else {
    json.Null("banner");
  }
  json.End('}');
  return json.Text();
}

}  // namespace replay
