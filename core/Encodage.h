// Text encodings of the formatters: how a String becomes bytes in a stream and back.
// The encodings are process-wide stateless objects, referred to by pointer.
#pragma once

#include <string>

#include "core/Types.h"

namespace qv {

class TEncoding {
 public:
  TEncoding(const TEncoding&) = delete;
  TEncoding& operator=(const TEncoding&) = delete;

  // Replaces the content of AOctets with the text's bytes (no byte-order mark, no terminator).
  virtual void VersOctets(StringView ATexte, std::string& AOctets) const = 0;
  // Invalid sequences become U+FFFD.
  virtual String DepuisOctets(const char* AOctets, size_t ANombre) const = 0;
  virtual String Nom() const = 0;

  static const TEncoding& UTF8();
  static const TEncoding& Unicode();  // UTF-16, little-endian

 protected:
  TEncoding() = default;
  ~TEncoding() = default;
};

}  // namespace qv
