// The cipher of the client/server frames: an AES-128 key in CBC mode built from a key text
// (the session key of a connection, or a key text built from a peer's credentials).
//
// Ciphered block (the body of a frame of format 2), little-endian:
//
//   offset  size
//        0    16  initialisation vector, 16 random bytes drawn for every block
//       16    16  MD5 digest of the clear text
//       32     4  total size of the block, header included
//       36     4  size c of the clear text
//       40     -  the clear text ciphered in CBC mode with the vector above, PKCS#7 padding
//                 (1 to 16 bytes): ((c OR 15) + 1) bytes
//
// A block is used only when its recorded sizes agree with each other and with the bytes
// received, and when the deciphered text has the recorded size and digest.
//
// Credential key texts (identification and authentication) are made of the deciphered logins
// and passwords and of three separator characters, shared with the peers, which are one
// setting (SeparateursCleIdentification) whose default is CSeparateursCleIdentificationParDefaut:
//
//   login only:      D L1 S L2 D
//   with passwords:  D L1 P M1 S L2 P M2 D
//
// D the delimiter, S the login separator, P the password separator, L1/M1 the login and
// password, L2/M2 the extended ones.
#pragma once

#include <memory>

#include "net/ChiffreurAES128.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"

namespace qv {

struct TypeSeparateursCleIdentification {
  char16_t Delimiteur;
  char16_t SeparateurLogin;
  char16_t SeparateurMotDePasse;
  friend bool operator==(const TypeSeparateursCleIdentification&, const TypeSeparateursCleIdentification&) = default;
};
// Control characters that no login or password holds: STX, US, RS.
inline constexpr TypeSeparateursCleIdentification CSeparateursCleIdentificationParDefaut{u'\x02', u'\x1F', u'\x1E'};
TypeSeparateursCleIdentification SeparateursCleIdentification();
void DefinirSeparateursCleIdentification(const TypeSeparateursCleIdentification& ASeparateurs);

constexpr size_t CTailleEnteteBlocChiffre = 40;

class TChiffreurClientServeur {
 public:
  explicit TChiffreurClientServeur(StringView ACle);
  TChiffreurClientServeur(const TypeLoginCrypte& ALogin, const TypeLoginCrypte& ALoginEtendu);
  TChiffreurClientServeur(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                          const TypeLoginCrypte& ALoginEtendu, const TypeMotDePasseCrypte& AMotDePasseEtendu);

  // The key texts of the two credential forms (exposed for the peers' implementers' tests).
  static String CleIdentification(StringView ALogin, StringView ALoginEtendu);
  static String CleAuthentification(StringView ALogin, StringView AMotDePasse, StringView ALoginEtendu,
                                    StringView AMotDePasseEtendu);

  // ((n OR 15) + 1) + 40.
  static size_t TailleApresChiffrement(size_t ATailleDonneesEnClair) { return ((ATailleDonneesEnClair | 15) + 1) + 40; }
  // The clear size recorded in a block, after checking the sizes; EExceptionChiffrement when
  // they disagree.
  static size_t TailleApresDechiffrement(const void* ADonneesChiffrees, size_t ATailleDonneesChiffrees);

  // ATailleChiffre must be TailleApresChiffrement(ATailleAChiffrer). AEmpreinteClair: the MD5
  // digest of the clear text when the caller has it already (one text ciphered for many peers).
  void Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre, size_t ATailleChiffre,
                const std::array<Byte, 16>* AEmpreinteClair = nullptr);
  TBytes Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer);
  // Raises on inconsistent sizes (and when ADechiffre is smaller than the clear text); false
  // when the deciphered text is not the one recorded (size or digest). A destination that holds
  // the whole ciphertext (block size less 40) is deciphered into directly, without a work
  // buffer: its content is then undefined when false is given; a smaller one is written only
  // with a checked text.
  bool TryDechiffrer(const void* AADechiffrer, size_t ATailleADechiffrer, void* ADechiffre, size_t ATailleDechiffre);
  // TryDechiffrer, raising EExceptionChiffrement when it gives false.
  void Dechiffrer(const void* AADechiffrer, size_t ATailleADechiffrer, void* ADechiffre, size_t ATailleDechiffre);

 private:
  std::unique_ptr<TChiffreurAES128> FChiffreur;
};

}  // namespace qv
