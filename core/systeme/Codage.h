// Random character strings handed out by the server: generated logins and passwords, the random
// part of a reset password, the secret string of each client connection, PDF identifiers and
// short codes.
//
// These strings are secrets, so they are drawn from the cryptographic generator (OpenSSL's
// random bytes, GenererOctetsAleatoires), not from an ordinary pseudo-random one. A character is
// drawn from one random byte: bytes from the highest multiple of the alphabet's length up to 255
// are rejected and redrawn, so that every character of the alphabet is equally likely.
//
// The alphabet leaves out the characters easily confused when read or typed, in this order:
//   always            ABCDEFHJKMNPQRSTUVWXYZ   (22: no G, I, L, O)
//   with digits       2345789                  (7: no 0, 1, 6)
//   with small ones   abcdefhjkmnpqrstuvwxyz   (22: no g, i, l, o)
// so it holds 22, 29, 44 or 51 characters.
#pragma once

#include <cstddef>
#include <functional>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

class TCustomCodage : public TClasseNonInstanciable {
 public:
  // ANombreCaracteres characters of the alphabet (empty for 0 or less). With ASansRepetition,
  // and only when the alphabet is longer than the length asked for, no character occurs twice.
  // Raises when the cryptographic generator fails.
  static String GetRandomString(Integer ANombreCaracteres, Boolean ASansRepetition, Boolean AAvecChiffres,
                                Boolean AMelangerMinEtMaj);
};

namespace detail {

// Fills a buffer with random bytes.
using TSourceOctetsAleatoires = std::function<void(void* ATampon, size_t ALongueur)>;

// GetRandomString over the given source of bytes (the tests give a scripted one).
String ChaineAleatoire(Integer ANombreCaracteres, Boolean ASansRepetition, Boolean AAvecChiffres,
                       Boolean AMelangerMinEtMaj, const TSourceOctetsAleatoires& ASource);

}  // namespace detail

}  // namespace qv
