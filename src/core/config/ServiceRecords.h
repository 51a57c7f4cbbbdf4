/*
 * Holds plain rows for attribution events, support questions and global settings. `Fields` passes
 * each member to an archive by reference under its property name, so a new column needs both a
 * member and a line there.
 */
#pragma once

#include <string>

#include "core/Prelude.h"

namespace Zorvik {

/// A row of "data_point": an attribution event.
struct AdjustDotData {
  std::string point;
  std::string token;
  int repeat = 0;
  std::string desc;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("point", point);
    ar("token", token);
    ar("repeat", repeat);
    ar("desc", desc);
  }
};

/// A row of "support".
struct SupportData {
  // `GetSupportDataByGenere` filters on this, so several rows may share a genre.
  int genre = 0;
  int id = 0;
  std::string question;
  std::string answer;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("genre", genre);
    ar("id", id);
    ar("question", question);
    ar("answer", answer);
  }
};

/// A row of "global".
struct GlobalData {
  std::string variable;
  int intValue = 0;
  std::string stringValue;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("variable", variable);
    ar("intValue", intValue);
    ar("stringValue", stringValue);
  }
};

}  // namespace Zorvik
