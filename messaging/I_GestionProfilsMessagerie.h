// The messaging profiles: named SMTP server configurations that the server keeps for every
// workstation. Only the server part of a profile's settings is kept (server, port,
// authentication, account, password, implicit TLS, ignore STARTTLS, time-out); its sender,
// reply and copy fields are always empty.
#pragma once

#include <vector>

#include "core/base/Interface.h"
#include "core/base/ResourceString.h"
#include "messaging/ParametresInternet.h"

namespace qv {

QV_RESOURCESTRING(SProfilMessagerieExisteDeja, u"Un profil de messagerie existe déjà avec ce nom (%s)")

#define QV_CHAMPS_TypeProfilMessagerie(C) \
  C(String, Identifiant)                  \
  C(String, Nom)                          \
  C(TypeParametresSmtp, Parametres)
QV_ENREGISTREMENT(TypeProfilMessagerie)
using TArrayProfilMessagerie = std::vector<TypeProfilMessagerie>;

// The server part of the settings, the other fields at their defaults.
TypeParametresSmtp PartieServeur(const TypeParametresSmtp& AParametres);

struct IGestionProfilsMessagerie : virtual IInterface {
  static constexpr TGUID IID = GUID("{D09363FC-8294-4D66-A265-3EEFB0E4EA25}");
  // Reads the section again: the profiles it holds are added or replace those of the same
  // identifier; the others stay.
  virtual void Charger() = 0;
  // Every profile, in the order of their identifiers.
  virtual TArrayProfilMessagerie RecupererListe() = 0;
  // A name already held by another profile (compared without case nor accents) raises
  // "Un profil de messagerie existe déjà avec ce nom (%s)" and nothing changes. Each change
  // writes the whole section and saves the settings store, whose failure passes.
  virtual void AjouterProfil(const TypeProfilMessagerie& AProfil) = 0;
  // Stored under that identifier (added when absent).
  virtual void ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) = 0;
  // Nothing happens to the profiles when none has that identifier.
  virtual void SupprimerProfil(const String& AIdentifiant) = 0;
};

// The store published in the dictionary of extensions, nil when none is.
TRef<IGestionProfilsMessagerie> GetGestionProfilsMessagerie();

}  // namespace qv
