// The SMTP settings the mail client reads: one plain record, copied by value into each client.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"

namespace qv {

// The SMTP settings of the machine, used by the mail client, the mail batch, the settings form
// and the messaging profiles. Its fields are listed once, for its type descriptor (the profiles'
// service sends it); unlike a declared record it keeps its defaults.
#define QV_CHAMPS_TypeParametresSmtp(C) \
  C(Boolean, Confirmes)                 \
  C(String, NomServeur)                 \
  C(Integer, PortIpServeur)             \
  C(String, NomExpediteur)              \
  C(String, AdresseExpediteur)          \
  C(String, AdresseReponse)             \
  C(Boolean, ConserverUneCopie)         \
  C(String, AdresseDesCopies)           \
  C(Boolean, AvecAuthentification)      \
  C(String, Identifiant)                \
  C(String, MotDePasse)                 \
  C(Boolean, TLSImplicite)              \
  C(Boolean, IgnorerStartTls)           \
  C(Integer, TimeOut)
struct TypeParametresSmtp {
  Boolean Confirmes = false;
  String NomServeur;
  Integer PortIpServeur = 25;
  String NomExpediteur;
  String AdresseExpediteur;
  String AdresseReponse;
  Boolean ConserverUneCopie = false;
  String AdresseDesCopies;
  Boolean AvecAuthentification = false;
  String Identifiant;
  String MotDePasse;
  Boolean TLSImplicite = false;
  Boolean IgnorerStartTls = false;
  // Milliseconds; 0: no time-out.
  Integer TimeOut = 10000;
  // The settings below stay on this machine (the profiles' service does not send them).
  // AUTH LOGIN over a connection that TLS does not protect: refused unless this is set.
  Boolean AutoriserAuthentificationEnClair = false;
  // The authorities that sign the server's certificate (a PEM file); empty: the system's store.
  String FichierAutorites;
  // The client certificate with its private key (one PEM file); empty: none.
  String FichierCertificatClient;
  // The internal mail domain: a sender of this domain writes to its own domain only (the other
  // recipients are dropped and journalled); empty: no filter.
  String DomaineInterne;
  friend bool operator==(const TypeParametresSmtp&, const TypeParametresSmtp&) = default;
};
inline const TInfoType* InfoTypeDe(TypeParametresSmtp*) {
  using TSoi = TypeParametresSmtp;
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
  static const TInfoType LInfo = detail::AvecCycleDeVie<TSoi>(detail::InfoTypeEnregistrement(
      u"TypeParametresSmtp", static_cast<Integer>(sizeof(TSoi)), {QV_CHAMPS_TypeParametresSmtp(QV_DECRIRE_CHAMP_)}, false));
  _Pragma("GCC diagnostic pop")
  return &LInfo;
}

}  // namespace qv
