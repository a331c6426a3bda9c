// The machine's SMTP settings and its older proxy settings, kept in the current user's registry
// file (core/systeme/FichierRegistre.h), and the settings that sending asks for.
//
// Key "Software\Quorvale\Parametres SMTP", written by EnregistrerParametresSmtp in this order:
//   NomServeur (string), PortIpServeur (32-bit integer), NomExpediteur, AdresseExpediteur,
//   AdresseReponse (strings), ConserverUneCopie (Boolean, integer 0 or 1), AdresseDesCopies,
//   AvecAuthentification (Boolean), Identifiant (string), MotDePasseCrypte (binary: the
//   password's UTF-16 text ciphered by the program's string cipher into max(16, 2 x characters
//   + 4) bytes), TLSImplicite, IgnorerStartTls (Booleans), TimeOut (32-bit integer, ms).
// Confirmes is not written: the settings are confirmed whenever the key exists. An older value
// "MotDePasse" (binary, the same cipher over an 8-bit text) is still read. The proxy values
// "UtiliserProxy", "NomProxy" and "PortIpProxy" are read there and never written.
//
// Older key "Software\Quorvale\Internet", read only: "SMTP", "PortSMTP" (text), "Name",
// "Email", "ReplyTo", "UtiliserAuthentificationSMTP", "StockageParametresInternet" (account),
// "MotDePasseSMTP" (the ciphered 8-bit password as upper-case hexadecimal text); proxy:
// "UtiliserProxy", "ServeurProxy", "PortProxy" (text).
//
// Reading never raises: a source that cannot be read counts as absent, and the next one is
// tried from the defaults. The mail programs' own account stores of the Windows editions do
// not exist here: the program's key, then the older one, then the defaults.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "messaging/TypeParametresSmtp.h"

namespace qv {

QV_RESOURCESTRING(SParametresInternetIncomplets, u"Les paramètres internet sont incomplets.")

inline constexpr char16_t CCleParametresSmtp[] = u"Software\\Quorvale\\Parametres SMTP";
inline constexpr char16_t CCleParametresInternetAncienne[] = u"Software\\Quorvale\\Internet";


struct TypeParametresProxy {
  Boolean UtiliserProxy = false;
  String NomProxy;
  Word PortIpProxy = 8080;
  friend bool operator==(const TypeParametresProxy&, const TypeParametresProxy&) = default;
};

// A password ciphered by the program's string cipher into max(16, 2 x characters + 4) bytes,
// and back; a buffer that cannot be deciphered gives an empty password.
TBytes ChiffrerMotDePasse(StringView AMotDePasse);
String DechiffrerMotDePasse(const TBytes& ATampon);

// True unless the settings are confirmed and name a server, a port, a sender's name and
// address, the copies' address when copies are kept, and an account and password when the
// server asks for authentication.
bool ParametresSmtpIncomplets(const TypeParametresSmtp& AParametres);

// The form that completes incomplete settings before a mail is sent, installed by the screens:
// true when the operator validated (AParametres then holds the edited settings).
using TDemandeParametresSmtp = std::function<bool(TypeParametresSmtp& AParametres)>;
// Installs the form (none: sending with incomplete settings stops); the one it replaces.
TDemandeParametresSmtp DefinirDemandeParametresSmtp(TDemandeParametresSmtp ADemande);

class TParametresInternet {
 public:
  // The current user's registry file of that folder; by default the server's configuration
  // folder.
  TParametresInternet();
  explicit TParametresInternet(String ADossierRegistre);

  TypeParametresSmtp LireParametresSmtp() const;
  // Creates the key when needed; lets the registry's errors pass.
  void EnregistrerParametresSmtp(const TypeParametresSmtp& AParametres) const;
  TypeParametresProxy LireParametresProxy() const;
  // The saved settings when they are complete; otherwise the installed form on them: validated,
  // they are saved confirmed and returned; cancelled, or without a form, EAbort "Les paramètres
  // internet sont incomplets." and nothing is saved.
  TypeParametresSmtp ObtenirParametresSmtpPourEnvoi() const;

  const String& FichierRegistre() const { return FFichier; }

 private:
  String FFichier;
};

}  // namespace qv
