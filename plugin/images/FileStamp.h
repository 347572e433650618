// The version of an image file, as the text "size_timehigh-timelow".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string FileStamp(uint32_t size, uint64_t fileTime);

bool IsFileStamp(std::string_view text);

// The digits that a received stamp begins with; none count as 0.
// Nothing when the stamp has no "_", or when the size does not fit 32 bits.
std::optional<uint32_t> SizeInStamp(std::string_view stamp);
