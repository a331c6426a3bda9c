// RSA-2048 key pairs for the tests of the key wrapping and of the ciphered exchange file:
// (e, n) and (d, n) as 2048-bit integers, made by OpenSSL.
#pragma once

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "net/ChiffreurAES128.h"

namespace qv::essai {

struct TClesRsa {
  TypeEntierRsa2048 E{}, D{}, N{};
};

// A new pair.
inline TClesRsa CreerClesRsa() {
  TClesRsa R;
  EVP_PKEY* Cle = EVP_RSA_gen(2048);
  auto Lire = [&](const char* ANom, TypeEntierRsa2048& AEntier) {
    BIGNUM* Valeur = nullptr;
    EVP_PKEY_get_bn_param(Cle, ANom, &Valeur);
    Byte Octets[256];
    BN_bn2binpad(Valeur, Octets, 256);
    AEntier = EntierRsaDepuisOctetsGrandBoutiste(Octets);
    BN_clear_free(Valeur);
  };
  Lire(OSSL_PKEY_PARAM_RSA_E, R.E);
  Lire(OSSL_PKEY_PARAM_RSA_D, R.D);
  Lire(OSSL_PKEY_PARAM_RSA_N, R.N);
  EVP_PKEY_free(Cle);
  return R;
}

// One pair for the whole test program (making one takes a moment).
inline const TClesRsa& ClesRsa() {
  static const TClesRsa LCles = CreerClesRsa();
  return LCles;
}

}  // namespace qv::essai
