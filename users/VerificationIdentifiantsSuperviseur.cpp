/*
 * Checks a received "login:password" against a salted digest of the supervisor's current record.
 * Both public queries first call Actualiser, which compares the ciphered fields with those of the
 * last digest and derives a new one only when they differ. Thus a change in the users base takes
 * effect at the next query.
 */
#include "users/VerificationIdentifiantsSuperviseur.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "core/base/Exception.h"
#include "core/base/PagesDeCode.h"
#include "core/systeme/CryptographieMS.h"
#include "users/I_GestionBaseUtilisateurs.h"

namespace qv {

std::array<Byte, 32> TVerificationIdentifiantsSuperviseur::Deriver(std::string_view ATexte,
                                                                  const std::array<Byte, 16>& ASel) {
  std::array<Byte, 32> R{};
  if (PKCS5_PBKDF2_HMAC(ATexte.data(), static_cast<int>(ATexte.size()), ASel.data(), static_cast<int>(ASel.size()),
                        static_cast<int>(CIterations), EVP_sha256(), static_cast<int>(R.size()), R.data()) != 1)
    throw Exception(u"Échec de la dérivation des identifiants du superviseur");
  return R;
}

bool TVerificationIdentifiantsSuperviseur::Actualiser() {
  const TXiUtilisateur* Table = nullptr;
  try {
    Table = GetTableUtilisateurs();
  } catch (const std::exception&) {
    // A failure to get the table counts as having no supervisor, so callers get false or 0, not an
    // exception.
    Table = nullptr;
  }
  TypeUtilisateur Superviseur;
  if (!Table || Table->NumeroSuperviseur() == 0 || !Table->LireArticle(Table->NumeroSuperviseur(), Superviseur)) {
    FAvecEmpreinte = false;
    return false;
  }
  // Comparing the ciphered bytes avoids deciphering the record and running the slow derivation
  // when nothing changed.
  if (FAvecEmpreinte && Superviseur.LoginUtilisateur.FValeurCryptee == FLogin.FValeurCryptee &&
      Superviseur.MotDePasse.FValeurCryptee == FMotDePasse.FValeurCryptee)
    return true;
  std::string Texte = StringVersAnsi(Superviseur.LoginUtilisateur.GetValeur() + u":" + Superviseur.MotDePasse.GetValeur());
  GenererOctetsAleatoires(FSel.data(), FSel.size());
  FEmpreinte = Deriver(Texte, FSel);
  OPENSSL_cleanse(Texte.data(), Texte.size());
  FLogin = Superviseur.LoginUtilisateur;
  FMotDePasse = Superviseur.MotDePasse;
  FAvecEmpreinte = true;
  // Incremented before any success is returned, so a real version is at least 1 and 0 can mean no
  // supervisor.
  ++FVersion;
  return true;
}

uint64_t TVerificationIdentifiantsSuperviseur::VersionIdentifiantsSuperviseur() { return Actualiser() ? FVersion : 0; }

bool TVerificationIdentifiantsSuperviseur::IdentifiantsSuperviseurValides(std::string_view ALoginMotDePasse) {
  if (!Actualiser()) return false;
  // Must follow Actualiser, which may have just replaced the salt used here.
  const std::array<Byte, 32> Recue = Deriver(ALoginMotDePasse, FSel);
  return CRYPTO_memcmp(Recue.data(), FEmpreinte.data(), Recue.size()) == 0;
}

}  // namespace qv
