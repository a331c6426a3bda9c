// The scrambling of the SMS gateway's requests and answers. Obfuscation only: it hides nothing
// from whoever reads this file; the exchange's confidentiality is the transport's (https).
//
//   offset 0, 4 bytes   "xml=" in ASCII
//   offset 4, N bytes   the payload, byte i scrambled as  s_i = p_i XOR (state_i >> 8),
//                       state_0 = CEtatInitialSMS, state_{i+1} = (state_i + s_i) x
//                       CMultiplicateurSMS + CIncrementSMS modulo 65,536
// Unscrambling runs the same states over the scrambled bytes (p_i = s_i XOR (state_i >> 8)).
// An empty payload is the prefix alone.
#pragma once

#include <string>
#include <string_view>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_EXCEPTION(EMauvaisFormat, Exception)
QV_RESOURCESTRING(SFormatFluxIncorrect, u"Format de flux incorrect.")

inline constexpr Word CEtatInitialSMS = 0x5A3C;
inline constexpr Word CMultiplicateurSMS = 0x6F1D;
inline constexpr Word CIncrementSMS = 0x3B27;

TBytes CrypterSMS(std::string_view APayload);
// Raises EMauvaisFormat "Format de flux incorrect." for a stream shorter than 4 bytes or not
// beginning with "xml=".
std::string DecrypterSMS(const TBytes& AFlux);

}  // namespace qv
