// RSA-2048 key pairs for the tests of the key wrapping and of the ciphered exchange file:
// (e, n) and (d, n) as 2048-bit integers, made by OpenSSL.
#pragma once

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <string>

#include "net/ChiffreurAES128.h"

namespace qv::essai {

struct TClesRsa {
  TypeEntierRsa2048 E{}, D{}, N{};
};

// The pair of an OpenSSL key.
inline TClesRsa ClesDeCle(EVP_PKEY* Cle) {
  TClesRsa R;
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
  return R;
}

// A new pair.
inline TClesRsa CreerClesRsa() {
  EVP_PKEY* Cle = EVP_RSA_gen(2048);
  TClesRsa R = ClesDeCle(Cle);
  EVP_PKEY_free(Cle);
  return R;
}

// A new pair with the PEM text of its private key (unencrypted), for the readers of a key file.
struct TClesRsaPem : TClesRsa {
  std::string Pem;
};
inline TClesRsaPem CreerClesRsaPem() {
  EVP_PKEY* Cle = EVP_RSA_gen(2048);
  TClesRsaPem R;
  static_cast<TClesRsa&>(R) = ClesDeCle(Cle);
  BIO* Bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(Bio, Cle, nullptr, nullptr, 0, nullptr, nullptr);
  char* Donnees = nullptr;
  const long Taille = BIO_get_mem_data(Bio, &Donnees);
  R.Pem.assign(Donnees, static_cast<size_t>(Taille));
  BIO_free(Bio);
  EVP_PKEY_free(Cle);
  return R;
}

// One pair for the whole test program (making one takes a moment).
inline const TClesRsa& ClesRsa() {
  static const TClesRsa LCles = CreerClesRsa();
  return LCles;
}

}  // namespace qv::essai
