/*
 * Splits a text's CP932 bytes into one code per character.
 */
#include "common/text/cp932_codes.h"

#include <string>

#include "platform/text_codec.h"

namespace common {

std::vector<int> Cp932CharacterCodes(const QString& text) {
  const std::string bytes = platform::ToCp932(text);
  std::vector<int> codes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int code = lead;
    // A lead byte at the very end has no trail byte and stands as its own code.
    if (platform::IsCp932LeadByte(lead) && i + 1 < bytes.size())
      code = lead * 256 + static_cast<unsigned char>(bytes[++i]);
    codes.push_back(code);
  }
  return codes;
}

}  // namespace common
