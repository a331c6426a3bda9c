// The SMTP settings the mail client reads: one plain record, copied by value into each client.
#pragma once

#include "core/base/Types.h"

namespace qv {

struct TypeParametresSmtp {
  Boolean Confirmes = false;
  String NomServeur;
  Word PortIpServeur = 25;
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
  Cardinal TimeOut = 10000;
  // AUTH LOGIN over a connection that TLS does not protect: refused unless this is set.
  Boolean AutoriserAuthentificationEnClair = false;
  // The authorities that sign the server's certificate (a PEM file); empty: the system's store.
  String FichierAutorites;
  // The client certificate with its private key (one PEM file); empty: none.
  String FichierCertificatClient;
  // The internal mail domain: a sender of this domain writes to its own domain only (the other
  // recipients are dropped and journalled); empty: no filter.
  String DomaineInterne;
};

}  // namespace qv
