/*
 * Turns clear bytes into self-describing ciphered blocks and back, with an AES-128 key derived
 * from a key text. Each constructor receives or builds that text and gives it to the one
 * TChiffreurAES128 the object keeps. Chiffrer writes the 40-byte header then the ciphertext;
 * TryDechiffrer checks the recorded sizes, deciphers, then checks length and digest. Both set the
 * vector of that shared cipher first, so an object must not serve two threads at once. The
 * separators of credential key texts are common to the process and guarded by a mutex.
 */
#include "net/ChiffreurClientServeur.h"

#include <openssl/crypto.h>

#include <cstring>
#include <mutex>

#include "core/systeme/CryptographieMS.h"
#include "core/base/OctetsLE.h"

namespace qv {

namespace {

// Guards the three separators as one value: a reader must not get a mix of old and new ones, which
// would give a key the peer does not derive.
std::mutex GVerrouSeparateurs;
TypeSeparateursCleIdentification GSeparateurs = CSeparateursCleIdentificationParDefaut;

// Clears a text that held a secret before it is freed.
void Effacer(String& ATexte) {
  // A plain memset just before the memory is freed could be dropped by the compiler;
  // OPENSSL_cleanse is not.
  if (!ATexte.empty()) OPENSSL_cleanse(ATexte.data(), ATexte.size() * sizeof(char16_t));
}

// A cipher built from a credential key text, the text cleared afterwards.
std::unique_ptr<TChiffreurAES128> ChiffreurDepuisCle(String ACle) {
  auto R = std::make_unique<TChiffreurAES128>(ACle, CModeChiffrementCBC);
  Effacer(ACle);
  return R;
}

}  // namespace

TypeSeparateursCleIdentification SeparateursCleIdentification() {
  std::lock_guard Verrou(GVerrouSeparateurs);
  return GSeparateurs;
}

void DefinirSeparateursCleIdentification(const TypeSeparateursCleIdentification& ASeparateurs) {
  std::lock_guard Verrou(GVerrouSeparateurs);
  GSeparateurs = ASeparateurs;
}

namespace {

String Joindre(std::initializer_list<StringView> AMorceaux) {
  String R;
  // With the full size reserved, appending does not reallocate, so no freed buffer keeps part of a
  // password out of Effacer's reach.
  size_t Taille = 0;
  for (StringView M : AMorceaux) Taille += M.size();
  R.reserve(Taille);
  for (StringView M : AMorceaux) R += M;
  return R;
}

}  // namespace

String TChiffreurClientServeur::CleIdentification(StringView ALogin, StringView ALoginEtendu) {
  // One snapshot serves the whole text. Changing the setting affects only keys built afterwards.
  const TypeSeparateursCleIdentification S = SeparateursCleIdentification();
  const StringView D(&S.Delimiteur, 1), L(&S.SeparateurLogin, 1);
  return Joindre({D, ALogin, L, ALoginEtendu, D});
}

String TChiffreurClientServeur::CleAuthentification(StringView ALogin, StringView AMotDePasse, StringView ALoginEtendu,
                                                    StringView AMotDePasseEtendu) {
  const TypeSeparateursCleIdentification S = SeparateursCleIdentification();
  const StringView D(&S.Delimiteur, 1), L(&S.SeparateurLogin, 1), M(&S.SeparateurMotDePasse, 1);
  // Empty parts keep their separators: login "a" and password "b" alone give, by default, 02 a 1E
  // b 1F 1E 02.
  return Joindre({D, ALogin, M, AMotDePasse, L, ALoginEtendu, M, AMotDePasseEtendu, D});
}

TChiffreurClientServeur::TChiffreurClientServeur(StringView ACle)
    : FChiffreur(std::make_unique<TChiffreurAES128>(ACle, CModeChiffrementCBC)) {}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginCrypte& ALogin, const TypeLoginCrypte& ALoginEtendu) {
  String Login = ALogin.GetValeur(), Etendu = ALoginEtendu.GetValeur();
  FChiffreur = ChiffreurDepuisCle(CleIdentification(Login, Etendu));
  Effacer(Login);
  Effacer(Etendu);
}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                                 const TypeLoginCrypte& ALoginEtendu,
                                                 const TypeMotDePasseCrypte& AMotDePasseEtendu) {
  String Login = ALogin.GetValeur(), MotDePasse = AMotDePasse.GetValeur();
  String Etendu = ALoginEtendu.GetValeur(), MotDePasseEtendu = AMotDePasseEtendu.GetValeur();
  FChiffreur = ChiffreurDepuisCle(CleAuthentification(Login, MotDePasse, Etendu, MotDePasseEtendu));
  Effacer(Login);
  Effacer(MotDePasse);
  Effacer(Etendu);
  Effacer(MotDePasseEtendu);
}

size_t TChiffreurClientServeur::TailleApresDechiffrement(const void* ADonneesChiffrees, size_t ATailleDonneesChiffrees) {
  // The sizes at offsets 32 and 36 may be read only once the header is known to be there.
  if (ATailleDonneesChiffrees < CTailleEnteteBlocChiffre) throw EExceptionChiffrement();
  const auto* Octets = static_cast<const Byte*>(ADonneesChiffrees);
  const size_t Total = LireCardinalLE(Octets + 32);
  const size_t Clair = LireCardinalLE(Octets + 36);
  // A clear size of 20 gives (20 | 15) + 1 + 40 = 72. Sizes 16 to 31 all give 72, so TryDechiffrer
  // still compares the exact length.
  if (Total != ATailleDonneesChiffrees || TailleApresChiffrement(Clair) != ATailleDonneesChiffrees)
    throw EExceptionChiffrement();
  return Clair;
}

void TChiffreurClientServeur::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre,
                                       size_t ATailleChiffre, const std::array<Byte, 16>* AEmpreinteClair) {
  // The limit makes both casts to 32 bits below lossless, the clear size being smaller than the
  // total.
  if (ATailleChiffre != TailleApresChiffrement(ATailleAChiffrer) || ATailleChiffre > UINT32_MAX)
    throw EExceptionChiffrement();
  auto* Bloc = static_cast<Byte*>(AChiffre);
  const TypeVecteurAES128 Vecteur = TChiffreurAES128::GenererVecteurInitialisation();
  TypeEmpreinteMD5 Empreinte;
  // A digest supplied by the caller is not compared with the text; a wrong one makes the
  // receiver's TryDechiffrer give false.
  if (AEmpreinteClair)
    Empreinte = *AEmpreinteClair;
  else
    CalculerMD5(AAChiffrer, ATailleAChiffrer, Empreinte);
  std::memcpy(Bloc, Vecteur.data(), 16);
  std::memcpy(Bloc + 16, Empreinte.data(), 16);
  EcrireCardinalLE(Bloc + 32, static_cast<Cardinal>(ATailleChiffre));
  EcrireCardinalLE(Bloc + 36, static_cast<Cardinal>(ATailleAChiffrer));
  // Must come before the ciphering, which starts from this vector; the receiver starts from the
  // copy in the header.
  FChiffreur->SetVecteurInitialisation(Vecteur);
  FChiffreur->Chiffrer(AAChiffrer, ATailleAChiffrer, Bloc + CTailleEnteteBlocChiffre,
                       ATailleChiffre - CTailleEnteteBlocChiffre);
}

TBytes TChiffreurClientServeur::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer) {
  TBytes R(TailleApresChiffrement(ATailleAChiffrer));
  Chiffrer(AAChiffrer, ATailleAChiffrer, R.data(), R.size());
  return R;
}

bool TChiffreurClientServeur::TryDechiffrer(const void* AADechiffrer, size_t ATailleADechiffrer, void* ADechiffre,
                                            size_t ATailleDechiffre) {
  const size_t Clair = TailleApresDechiffrement(AADechiffrer, ATailleADechiffrer);
  if (ATailleDechiffre < Clair) throw EExceptionChiffrement();
  const auto* Bloc = static_cast<const Byte*>(AADechiffrer);
  TypeVecteurAES128 Vecteur;
  std::memcpy(Vecteur.data(), Bloc, 16);
  FChiffreur->SetVecteurInitialisation(Vecteur);
  const size_t TailleChiffree = ATailleADechiffrer - CTailleEnteteBlocChiffre;
  // Deciphered in place when the destination holds the padding too; through a work buffer
  // otherwise. Either way the destination receives the clear text only once it is checked.
  TBytes Travail;
  Byte* Sortie = static_cast<Byte*>(ADechiffre);
  // For 20 clear bytes the ciphertext takes 32: a destination of 20 to 31 bytes goes through
  // Travail, one of 32 or more is used directly.
  if (ATailleDechiffre < TailleChiffree) {
    Travail.resize(TailleChiffree);
    Sortie = Travail.data();
  }
  size_t Dechiffre = 0;
  if (!FChiffreur->TryDechiffrer(Bloc + CTailleEnteteBlocChiffre, Sortie, TailleChiffree, Dechiffre) ||
      Dechiffre != Clair)
    return false;
  TypeEmpreinteMD5 Empreinte;
  CalculerMD5(Sortie, Dechiffre, Empreinte);
  if (std::memcmp(Empreinte.data(), Bloc + 16, 16) != 0) return false;
  // Empty clear text may come with a null destination, which memcpy does not accept.
  if (Clair > 0 && Sortie != ADechiffre) std::memcpy(ADechiffre, Sortie, Clair);
  return true;
}

void TChiffreurClientServeur::Dechiffrer(const void* AADechiffrer, size_t ATailleADechiffrer, void* ADechiffre,
                                         size_t ATailleDechiffre) {
  if (!TryDechiffrer(AADechiffrer, ATailleADechiffrer, ADechiffre, ATailleDechiffre)) throw EExceptionChiffrement();
}

}  // namespace qv
