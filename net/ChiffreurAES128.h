// The one symmetric cipher of the system: an AES-128 key used in CBC mode by the client/server
// traffic (net/ChiffreurClientServeur.h) and by the ciphered exchange file; and the wrapping
// of an AES key and its vector for a recipient's RSA-2048 public key.
//
// RSA key block, 256 bytes in the big-endian order of PKCS#1 (the order written to files):
//
//   offset  size
//        0     1  0x00
//        1     1  0x02 (block type 2)
//        2   205  padding, every byte non-zero
//      207     1  0x00
//      208    16  the AES-128 key
//      224    16  the initialisation vector
//      240    16  MD5 digest of the 32 bytes at 208..239
//
// The block is raised to the recipient's exponent modulo its modulus (textbook RSA). A reader
// checks bytes 0, 1, 207 and the digest, and accepts any padding. The padding is drawn from the
// cryptographically secure generator, a zero byte becoming 0xFF.
//
// Every failure of the cipher library raises EExceptionChiffrement with the library's error
// code; a size or consistency failure seen here raises it with code 0.
#pragma once

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SEchecOperationChiffrementCode, u"Échec de l'opération de chiffrement (0x%0:.8x) : %1:s")
QV_RESOURCESTRING(SEchecOperationChiffrement, u"Échec de l'opération de chiffrement")

class EExceptionChiffrement : public Exception {
 public:
  // Code 0: a size or consistency failure; else the library's error code and its text.
  explicit EExceptionChiffrement(Cardinal ACode = 0, const String& ATexteSysteme = {});
  [[noreturn]] void Lancer() const override { throw *this; }
  std::unique_ptr<Exception> Cloner() const override { return std::make_unique<EExceptionChiffrement>(*this); }
  Cardinal FCode;
};

using TypeCleAES128 = std::array<Byte, 16>;
using TypeVecteurAES128 = std::array<Byte, 16>;

// A 2048-bit unsigned integer: 64 words of 32 bits, least significant first.
using TypeEntierRsa2048 = std::array<Cardinal, 64>;
using TypeBlocRsa2048 = std::array<Byte, 256>;

// The cipher modes of a key.
constexpr Cardinal CModeChiffrementCBC = 1;
constexpr Cardinal CModeChiffrementECB = 2;

class TChiffreurAES128 {
 public:
  TChiffreurAES128(const TypeCleAES128& ACle, Cardinal AMode);
  // The key is the MD5 digest of the text's UTF-8 bytes.
  TChiffreurAES128(StringView ACle, Cardinal AMode);
  // A new random key.
  explicit TChiffreurAES128(Cardinal AMode);
  ~TChiffreurAES128();
  TChiffreurAES128(const TChiffreurAES128&) = delete;
  TChiffreurAES128& operator=(const TChiffreurAES128&) = delete;

  const TypeCleAES128& Cle() const { return FCle; }
  Cardinal Mode() const { return FMode; }
  const TypeVecteurAES128& VecteurInitialisation() const { return FVecteur; }
  // Also restarts the chain of the no-padding calls.
  void SetVecteurInitialisation(const TypeVecteurAES128& AVecteur);

  static TypeVecteurAES128 GenererVecteurInitialisation();
  // The next multiple of 16 strictly above the size.
  static size_t TailleAvecPadding(size_t ATailleSansPadding) { return (ATailleSansPadding / 16 + 1) * 16; }
  // The size rounded up to a multiple of 16.
  static size_t TailleAvecPaddingMaison(size_t ATailleSansPadding) { return (ATailleSansPadding + 15) / 16 * 16; }

  // One CBC message from the key's vector, PKCS#7 padding; ATailleChiffre must be
  // TailleAvecPadding(ATailleAChiffrer).
  void Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre, size_t ATailleChiffre);
  TBytes Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer);
  TBytes Chiffrer(const TBytes& AAChiffrer) { return Chiffrer(AAChiffrer.data(), AAChiffrer.size()); }
  // The text's UTF-8 bytes ciphered.
  TBytes ChiffrerChaine(StringView ATexte);

  // Deciphers ATailleBuffers bytes into ADechiffre (as large) and gives the clear size; false,
  // without raising, when the block is refused (size not a multiple of 16, bad padding).
  bool TryDechiffrer(const void* ADechiffrer, void* ADechiffre, size_t ATailleBuffers, size_t& ATailleDechiffre);
  // TryDechiffrer, raising EExceptionChiffrement (code 0) when it fails.
  TBytes Dechiffrer(const void* ADechiffrer, size_t ATaille);
  TBytes Dechiffrer(const TBytes& ADechiffrer) { return Dechiffrer(ADechiffrer.data(), ADechiffrer.size()); }

  // In place, without padding, continuing the CBC chain of the previous such call; the size
  // must be a multiple of 16.
  void ChiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees);
  void DechiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees);

 private:
  struct TLibererContexte {
    void operator()(EVP_CIPHER_CTX* AContexte) const { EVP_CIPHER_CTX_free(AContexte); }
  };
  using TContexte = std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte>;
  // ECB: one context per direction and padding choice, made with the key on first use and
  // started again for each message. CBC: one context per direction, without padding, made
  // once and never started again (see Cbc). Either way the key's schedule is computed once per
  // object. The object is thus not shared between threads (each holder of a key keeps its own).
  enum TypeUsageContexte : size_t { ucChiffrer, ucDechiffrer, ucChiffrerSansPadding, ucDechiffrerSansPadding, ucNombre };

  void Initialiser(const TypeCleAES128& ACle, Cardinal AMode);
  const EVP_CIPHER* Algorithme() const;
  EVP_CIPHER_CTX* Contexte(TypeUsageContexte AUsage, const Byte* AVecteur);
  // CBC over ATaille bytes (a non-zero multiple of 16) from the vector AVecteur, without
  // padding, through the direction's lasting context. Ciphering works in place only
  // (AEntree == ASortie); deciphering in place or not.
  void Cbc(bool AChiffrer, const TypeVecteurAES128& AVecteur, const Byte* AEntree, Byte* ASortie, size_t ATaille);

  std::array<TContexte, ucNombre> FContextes;
  // What the lasting CBC context of each direction chains the next block with: the last block
  // it ciphered, the last block it deciphered (index 0 ciphering, 1 deciphering).
  std::array<TypeVecteurAES128, 2> FChaineContexte{};

  TypeCleAES128 FCle{};
  Cardinal FMode = CModeChiffrementCBC;
  TypeVecteurAES128 FVecteur{};
  TypeVecteurAES128 FChaine{};  // the vector of the next no-padding call
};

// The RSA key block of the key and vector, raised to the exponent modulo the modulus.
void EnvelopperCleRsa(const TypeCleAES128& ACle, const TypeVecteurAES128& AVecteur, const TypeEntierRsa2048& AExposant,
                      const TypeEntierRsa2048& AModule, TypeBlocRsa2048& ABloc);
// False when the block, raised to the exponent modulo the modulus, is not a valid key block.
bool DesenvelopperCleRsa(const TypeBlocRsa2048& ABloc, const TypeEntierRsa2048& AExposant,
                         const TypeEntierRsa2048& AModule, TypeCleAES128& ACle, TypeVecteurAES128& AVecteur);

// Conversions of a 2048-bit integer from and to its 256 big-endian bytes.
TypeEntierRsa2048 EntierRsaDepuisOctetsGrandBoutiste(const Byte* AOctets);

}  // namespace qv
