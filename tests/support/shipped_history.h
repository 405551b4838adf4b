// The paths of the shipped history in the source tree, as CSV and in the block layout,
// which the tests feed the program and its commands.
#pragma once

namespace goldfinch {

inline constexpr const char* kShippedCsvPath = GOLDFINCH_TEST_DATA_DIR "/../../src/resources/history.csv";
inline constexpr const char* kShippedBlockPath = GOLDFINCH_TEST_DATA_DIR "/../../src/resources/history.bin";

}  // namespace goldfinch
