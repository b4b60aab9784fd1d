#pragma once
// What every paid part-time job shares: the piece rate that grows with one of the player's
// attributes, and the step that counts the round's job earnings towards achievement 7.

namespace job {

// The piece-rate wage for attribute value `x` and base pay `base`, in single precision as the
// jobs have always paid it (the multiplier steps up at 703, 1488, 2378, ...); never below 0.
int PieceRateWage(int x, int base);

// Run by every outcome that pays a job, before its effect string: adds `pay` to the round's job
// earnings and advances achievement 7 while they stand above 4999.
void JobPayStep(int pay);

}  // namespace job
