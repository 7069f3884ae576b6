#pragma once
// The rating of a round's winner, behind the result panel's grade and the
// play record's best rating.
#include <cstdint>

struct Fighter;

// Different states the fighter entered this round (both columns of its
// states_used table): 0..274.
int32_t CountMovesUsed(const Fighter* fighter);

// A perfect round: the winner took no clean hit (chip damage may have
// touched it) and kept its full life.
bool WonPerfectly(const Fighter* winner);

// The rating of the current round's winner (side round_result of Battle,
// which must be 0 or 1). Not clamped: it can fall below 0 or pass 255.
int32_t ComputeWinRating();

// Grades of a rating, 0 the best to 5 the worst: above 100 the best, below 50
// the worst, one grade per ten points in between.
constexpr int32_t RATING_GRADES = 6;
int32_t RatingGrade(int32_t rating);
