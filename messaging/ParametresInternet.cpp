/*
 * Reads and writes the mail settings of one registry file, and gives complete settings to the code
 * that sends mail. Each attempt at a source fills a fresh record, copied to the caller only on
 * success, so a half-read source never mixes with the next. A number missing from a source is
 * signalled by a private exception that does not leave the reading functions. The form that
 * completes the settings is one function shared by the whole process, while each read or save
 * builds its own registry object and nothing is cached between calls.
 */
#include "messaging/ParametresInternet.h"

#include <algorithm>
#include <utility>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/PagesDeCode.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/systeme/FichierRegistre.h"
#include "core/systeme/QVDirectory.h"

namespace qv {

namespace {

// Built at the first call, so that a form installed during another file's static initialisation
// finds it ready.
TDemandeParametresSmtp& DemandeInstallee() {
  static TDemandeParametresSmtp D;
  return D;
}

// A source that is not there, or a value that should be there and is not: the reader goes on to
// the next source.
struct ESourceAbsente {};

// Typed reads of one key. It keeps a reference to the registry object, which must outlive it.
// Strings tolerate absence but numbers throw, so an optional number has to be tested with Present
// first.
class TLecteurCle {
 public:
  TLecteurCle(const TFichierRegistre& ARegistre, const char16_t* ACle) : FRegistre(ARegistre), FCle(ACle) {}
  bool Existe() const { return FRegistre.CleExiste(FCle); }
  bool Lire(const char16_t* ANom, TValeurRegistre& AValeur) const { return FRegistre.LireValeur(FCle, ANom, AValeur); }
  bool Present(const char16_t* ANom) const {
    TValeurRegistre V;
    return Lire(ANom, V);
  }
  // A missing string reads empty.
  String Chaine(const char16_t* ANom) const {
    TValeurRegistre V;
    return Lire(ANom, V) ? V.EnTexte() : String();
  }
  // A missing or non-integer value makes the source absent.
  Cardinal Entier(const char16_t* ANom) const {
    TValeurRegistre V;
    Cardinal N = 0;
    if (!Lire(ANom, V) || !V.EnEntier(N)) throw ESourceAbsente{};
    return N;
  }
  // Any non-zero integer is true; a missing one throws, as in Entier.
  bool Booleen(const char16_t* ANom) const { return Entier(ANom) != 0; }
  // A decimal text; anything else makes the source absent.
  Integer EntierTexte(const char16_t* ANom) const {
    Int64 N = 0;
    // The bounds make the cast below exact; a larger number rejects the source instead of being
    // cut.
    if (!EssayerEntierDecimal(Chaine(ANom), N, INT32_MIN, INT32_MAX)) throw ESourceAbsente{};
    return static_cast<Integer>(N);
  }

 private:
  const TFichierRegistre& FRegistre;
  String FCle;
};

// For the values ciphered over 8-bit text. A failure gives an empty password, so that the other
// settings of the source are still used.
String DechiffrerMotDePasseAnsi(const Byte* AOctets, size_t ATaille) {
  try {
    return AnsiVersString(DechiffrerChaineAnsi(AOctets, static_cast<Integer>(ATaille)));
  } catch (const Exception&) {
    return {};
  }
}

// The program's key; false when it does not answer.
bool LireClePrincipale(const TFichierRegistre& ARegistre, TypeParametresSmtp& P) {
  const TLecteurCle K(ARegistre, CCleParametresSmtp);
  if (!K.Existe()) return false;
  P.Confirmes = true;
  P.NomServeur = K.Chaine(u"NomServeur");
  // The port and AvecAuthentification are required: without either, the exception abandons this
  // key and the older one is tried.
  P.PortIpServeur = static_cast<Integer>(K.Entier(u"PortIpServeur"));
  P.NomExpediteur = K.Chaine(u"NomExpediteur");
  P.AdresseExpediteur = K.Chaine(u"AdresseExpediteur");
  P.AdresseReponse = K.Chaine(u"AdresseReponse");
  P.AvecAuthentification = K.Booleen(u"AvecAuthentification");
  P.Identifiant = K.Chaine(u"Identifiant");
  // The key may lack the values from here on. Testing Present keeps the record's default, where
  // Entier alone would reject the whole source.
  if (K.Present(u"TLSImplicite")) P.TLSImplicite = K.Booleen(u"TLSImplicite");
  if (K.Present(u"IgnorerStartTls")) P.IgnorerStartTls = K.Booleen(u"IgnorerStartTls");
  if (K.Present(u"TimeOut")) P.TimeOut = static_cast<Integer>(K.Entier(u"TimeOut"));
  if (K.Present(u"ConserverUneCopie")) P.ConserverUneCopie = K.Booleen(u"ConserverUneCopie");
  if (K.Present(u"AdresseDesCopies")) P.AdresseDesCopies = K.Chaine(u"AdresseDesCopies");
  if (K.Present(u"AutoriserAuthentificationEnClair"))
    P.AutoriserAuthentificationEnClair = K.Booleen(u"AutoriserAuthentificationEnClair");
  if (K.Present(u"FichierAutorites")) P.FichierAutorites = K.Chaine(u"FichierAutorites");
  if (K.Present(u"FichierCertificatClient")) P.FichierCertificatClient = K.Chaine(u"FichierCertificatClient");
  if (K.Present(u"DomaineInterne")) P.DomaineInterne = K.Chaine(u"DomaineInterne");
  TValeurRegistre V;
  // The current password value wins over the older one. If it cannot be deciphered, the password
  // is empty but the key still answers, and "MotDePasse" is not tried.
  if (K.Lire(u"MotDePasseCrypte", V)) {
    P.MotDePasse = DechiffrerMotDePasse(V.Donnees);
    return true;
  }
  if (K.Lire(u"MotDePasse", V)) {
    P.MotDePasse = DechiffrerMotDePasseAnsi(V.Donnees.data(), V.Donnees.size());
    return true;
  }
  // A key with neither password value does not answer, and what was read from it is dropped.
  // Saving writes MotDePasseCrypte even for an empty password, so a saved key passes this test.
  return false;
}

// The older key; false when it does not answer.
bool LireCleAncienne(const TFichierRegistre& ARegistre, TypeParametresSmtp& P) {
  const TLecteurCle K(ARegistre, CCleParametresInternetAncienne);
  if (!K.Existe()) return false;
  P.Confirmes = true;
  P.NomServeur = K.Chaine(u"SMTP");
  P.PortIpServeur = K.EntierTexte(u"PortSMTP");
  P.NomExpediteur = K.Chaine(u"Name");
  P.AdresseExpediteur = K.Chaine(u"Email");
  P.AdresseReponse = K.Chaine(u"ReplyTo");
  P.AvecAuthentification = K.Booleen(u"UtiliserAuthentificationSMTP");
  P.Identifiant = K.Chaine(u"StockageParametresInternet");
  const String Hexa = K.Chaine(u"MotDePasseSMTP");
  // Two digits make one byte, so an odd count cannot be a ciphered password and the older key does
  // not answer.
  if (Hexa.size() % 2 != 0) return false;
  TBytes Octets(Hexa.size() / 2);
  if (!HexaVersBin(Hexa, Octets.data(), static_cast<Integer>(Octets.size()))) return false;
  // An empty text means no password and does not go through the cipher.
  P.MotDePasse = Octets.empty() ? String() : DechiffrerMotDePasseAnsi(Octets.data(), Octets.size());
  return true;
}

// Runs one reader on a record holding the defaults. A false result or an exception leaves
// AParametres untouched, so the next source starts clean of leftovers.
template <class F>
bool EssayerSource(F&& ALire, TypeParametresSmtp& AParametres) {
  TypeParametresSmtp P;
  try {
    if (!ALire(P)) return false;
  } catch (const ESourceAbsente&) {
    return false;
  } catch (const Exception&) {
    return false;
  }
  AParametres = std::move(P);
  return true;
}

}  // namespace

TBytes ChiffrerMotDePasse(StringView AMotDePasse) {
  // 3 characters need 2 x 3 + 4 = 10 bytes and get the minimum of 16; 10 characters get 24.
  TBytes T(static_cast<size_t>(std::max<size_t>(16, 2 * AMotDePasse.size() + 4)));
  ChiffrerChaine(AMotDePasse, T.data(), static_cast<Integer>(T.size()));
  return T;
}

String DechiffrerMotDePasse(const TBytes& ATampon) {
  try {
    return DechiffrerChaine(ATampon.data(), static_cast<Integer>(ATampon.size()));
  } catch (const Exception&) {
    return {};
  }
}

// A password that could not be deciphered reads empty, so with authentication on the settings
// count as incomplete and sending asks for them again.
bool ParametresSmtpIncomplets(const TypeParametresSmtp& P) {
  const bool Complets = P.Confirmes && !P.NomServeur.empty() && P.PortIpServeur != 0 && !P.NomExpediteur.empty() &&
                        !P.AdresseExpediteur.empty() && (!P.ConserverUneCopie || !P.AdresseDesCopies.empty()) &&
                        (!P.AvecAuthentification || (!P.Identifiant.empty() && !P.MotDePasse.empty()));
  return !Complets;
}

// Returning the previous form lets a caller put it back later.
TDemandeParametresSmtp DefinirDemandeParametresSmtp(TDemandeParametresSmtp ADemande) {
  return std::exchange(DemandeInstallee(), std::move(ADemande));
}

TParametresInternet::TParametresInternet() : TParametresInternet(RepertoireConfigurationServeur()) {}

TParametresInternet::TParametresInternet(String ADossierRegistre)
    : FFichier(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_CURRENT_USER, ADossierRegistre)) {}

TypeParametresSmtp TParametresInternet::LireParametresSmtp() const {
  const TFichierRegistre Registre(FFichier);
  TypeParametresSmtp P;
  if (EssayerSource([&](TypeParametresSmtp& A) { return LireClePrincipale(Registre, A); }, P)) return P;
  if (EssayerSource([&](TypeParametresSmtp& A) { return LireCleAncienne(Registre, A); }, P)) return P;
  return {};
}

void TParametresInternet::EnregistrerParametresSmtp(const TypeParametresSmtp& P) const {
  TFichierRegistre Registre(FFichier);
  const String Cle = CCleParametresSmtp;
  const auto Chaine = [&](const char16_t* ANom, const String& AValeur) {
    Registre.EcrireValeur(Cle, ANom, TValeurRegistre::Chaine(AValeur));
  };
  const auto Entier = [&](const char16_t* ANom, Cardinal AValeur) {
    Registre.EcrireValeur(Cle, ANom, TValeurRegistre::Entier(AValeur));
  };
  Registre.CreerCle(Cle);
  Chaine(u"NomServeur", P.NomServeur);
  // The port and the time-out are stored as unsigned 32-bit values; reading casts them back to the
  // signed type.
  Entier(u"PortIpServeur", static_cast<Cardinal>(P.PortIpServeur));
  Chaine(u"NomExpediteur", P.NomExpediteur);
  Chaine(u"AdresseExpediteur", P.AdresseExpediteur);
  Chaine(u"AdresseReponse", P.AdresseReponse);
  Entier(u"ConserverUneCopie", P.ConserverUneCopie ? 1 : 0);
  Chaine(u"AdresseDesCopies", P.AdresseDesCopies);
  Entier(u"AvecAuthentification", P.AvecAuthentification ? 1 : 0);
  Chaine(u"Identifiant", P.Identifiant);
  Registre.EcrireValeur(Cle, u"MotDePasseCrypte", TValeurRegistre::Binaire(ChiffrerMotDePasse(P.MotDePasse)));
  Entier(u"TLSImplicite", P.TLSImplicite ? 1 : 0);
  Entier(u"IgnorerStartTls", P.IgnorerStartTls ? 1 : 0);
  Entier(u"TimeOut", static_cast<Cardinal>(P.TimeOut));
  // This system's own settings are written only when set, so a default never appears in the key.
  const auto Option = [&](const char16_t* ANom, bool AEcrite, const TValeurRegistre& AValeur) {
    if (AEcrite) Registre.EcrireValeur(Cle, ANom, AValeur);
    else Registre.SupprimerValeur(Cle, ANom);
  };
  Option(u"AutoriserAuthentificationEnClair", P.AutoriserAuthentificationEnClair, TValeurRegistre::Entier(1));
  Option(u"FichierAutorites", !P.FichierAutorites.empty(), TValeurRegistre::Chaine(P.FichierAutorites));
  Option(u"FichierCertificatClient", !P.FichierCertificatClient.empty(), TValeurRegistre::Chaine(P.FichierCertificatClient));
  Option(u"DomaineInterne", !P.DomaineInterne.empty(), TValeurRegistre::Chaine(P.DomaineInterne));
}

// The key must hold "UtiliserProxy" to answer, not merely exist: saving the SMTP settings creates
// the program's key without proxy values, and the older key must then still be looked at.
TypeParametresProxy TParametresInternet::LireParametresProxy() const {
  const TFichierRegistre Registre(FFichier);
  try {
    const TLecteurCle Principale(Registre, CCleParametresSmtp);
    if (Principale.Existe() && Principale.Present(u"UtiliserProxy")) {
      TypeParametresProxy P;
      P.UtiliserProxy = Principale.Booleen(u"UtiliserProxy");
      P.NomProxy = Principale.Chaine(u"NomProxy");
      P.PortIpProxy = static_cast<Word>(Principale.Entier(u"PortIpProxy"));
      return P;
    }
    const TLecteurCle Ancienne(Registre, CCleParametresInternetAncienne);
    if (Ancienne.Existe() && Ancienne.Present(u"UtiliserProxy")) {
      // The older key has its own names for the server and port, and keeps the port as decimal
      // text.
      TypeParametresProxy P;
      P.UtiliserProxy = Ancienne.Booleen(u"UtiliserProxy");
      P.NomProxy = Ancienne.Chaine(u"ServeurProxy");
      P.PortIpProxy = static_cast<Word>(Ancienne.EntierTexte(u"PortProxy"));
      return P;
    }
  } catch (const ESourceAbsente&) {
  } catch (const Exception&) {
  }
  return {};
}

TypeParametresSmtp TParametresInternet::ObtenirParametresSmtpPourEnvoi() const {
  TypeParametresSmtp P = LireParametresSmtp();
  if (!ParametresSmtpIncomplets(P)) return P;
  // Works on a copy, so the function being run stays alive even if another form is installed while
  // it is open.
  const TDemandeParametresSmtp Demande = DemandeInstallee();
  // An empty function is tested first, since calling it would throw std::bad_function_call. The
  // form edits P in place; on a cancel the exception discards those edits before anything is
  // written.
  if (!Demande || !Demande(P)) throw EAbort(Texte(SParametresInternetIncomplets));
  // Confirmes is not stored in the key; it is set here for the caller, who receives this record
  // and not one read back.
  P.Confirmes = true;
  EnregistrerParametresSmtp(P);
  return P;
}

}  // namespace qv
