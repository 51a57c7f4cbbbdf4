#pragma once

#include "match3/rules/matching/MatchResult.h"
#include "match3/rules/matching/MatchedPiece.h"

namespace Zorvik::Match3Core::Gathering {

/// Plays out a special match: hits its neighbours, draws its pieces into the combine point and makes the special piece.
void Start(const MatchResult& match, const std::vector<MatchedPiece>& pieces);

}  // namespace Zorvik::Match3Core::Gathering
