// One zlib stream (RFC 1950) made or read whole, at zlib's default level, as the chunked
// transfers carry their streams.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/base/Types.h"

namespace qv::test {

inline TBytes DeflaterZlib(const TBytes& AClair) {
  uLongf Taille = compressBound(static_cast<uLong>(AClair.size()));
  TBytes C(Taille);
  EXPECT_EQ(compress2(C.data(), &Taille, AClair.data(), static_cast<uLong>(AClair.size()), Z_DEFAULT_COMPRESSION), Z_OK);
  C.resize(Taille);
  return C;
}

// At most AMax bytes.
inline TBytes InflaterZlib(const TBytes& AOctets, size_t AMax) {
  TBytes Clair(AMax);
  uLongf Taille = static_cast<uLongf>(AMax);
  EXPECT_EQ(uncompress(Clair.data(), &Taille, AOctets.data(), static_cast<uLong>(AOctets.size())), Z_OK);
  Clair.resize(Taille);
  return Clair;
}

}  // namespace qv::test
