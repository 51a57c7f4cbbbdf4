#pragma once

#include <string>

#include "core/Prelude.h"

namespace Zorvik {

/// A row of "book".
struct StoryBookData {
  int id = 0;
  std::string name;
  std::string filePath;
  std::string title;
  std::string desc;
  std::string coverImg;
  bool isRecommend = false;
  int chapterNum = 0;
  bool isRelease = false;  ///< The book is complete.
  bool isBanner = false;
  bool isFirst = false;  ///< Offered in the book selection.
  std::string label;     ///< "1,New|2,Hot": a colour index and a text each.
  std::string bannerImage;
  int viewNum = 0;
  int likeNum = 0;
  bool isOpen = false;
  int mainRoleId = 0;
  std::string chooseBookImg;
  std::string logoImg;
  int order = 0;
  bool isWrite = false;  ///< Its scripts are text commands, not JSON nodes.

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("name", name);
    ar("filePath", filePath);
    ar("title", title);
    ar("desc", desc);
    ar("coverImg", coverImg);
    ar("isRecommend", isRecommend);
    ar("chapterNum", chapterNum);
    ar("isRelease", isRelease);
    ar("isBanner", isBanner);
    ar("isFirst", isFirst);
    ar("label", label);
    ar("bannerImage", bannerImage);
    ar("viewNum", viewNum);
    ar("likeNum", likeNum);
    ar("isOpen", isOpen);
    ar("mainRoleId", mainRoleId);
    ar("chooseBookImg", chooseBookImg);
    ar("logoImg", logoImg);
    ar("order", order);
    ar("isWrite", isWrite);
  }
};

/// A row of "chapter".
struct ChapterData {
  int bookID = 0;
  int chapterID = 0;
  int nextID = 0;
  std::string poster;
  std::string image;
  std::string title;
  std::string description;
  int ticket = 0;  ///< The price of opening it.
  bool isExchange = false;
  int gem = 0;
  int reward = 0;
  bool isLabel = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("bookID", bookID);
    ar("chapterID", chapterID);
    ar("nextID", nextID);
    ar("poster", poster);
    ar("image", image);
    ar("title", title);
    ar("description", description);
    ar("ticket", ticket);
    ar("isExchange", isExchange);
    ar("gem", gem);
    ar("reward", reward);
    ar("isLabel", isLabel);
  }
};

/// A row of "banner": advertises up to two paid choices once its node has been read.
struct BannerData {
  int id = 0;
  std::string image;
  bool isShow = false;
  int order = 0;
  int bookId = 0;
  int chapter = 0;
  int paragraph = 0;
  int nodeNumber = 0;
  std::string pay_point1;
  std::string pay_point2;
  std::string desc;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("image", image);
    ar("isShow", isShow);
    ar("order", order);
    ar("bookId", bookId);
    ar("chapter", chapter);
    ar("paragraph", paragraph);
    ar("nodeNumber", nodeNumber);
    ar("pay_point1", pay_point1);
    ar("pay_point2", pay_point2);
    ar("desc", desc);
  }
};

}  // namespace Zorvik
