// The messaging profiles kept in the section "PROFILSMESSAGERIE" of the application settings
// store (core/config/I_PersistanceParametresApplicatif.h):
//
//   <PROFILSMESSAGERIE VERSION="1">
//     <PROFIL>
//       <IDENTIFIANTPROFIL>{GUID}</IDENTIFIANTPROFIL> <NOM>...</NOM> <NOMSERVEUR>...</NOMSERVEUR>
//       <PORTIPSERVEUR>25</PORTIPSERVEUR> <AVECAUTHENTIFICATION>true|false</AVECAUTHENTIFICATION>
//       <IDENTIFIANT>...</IDENTIFIANT> <MOTDEPASSE>hex</MOTDEPASSE>
//       <TLSIMPLICITE>true|false</TLSIMPLICITE> <IGNORERSTARTTLS>true|false</IGNORERSTARTTLS>
//       <TIMEOUT>10000</TIMEOUT>
//     </PROFIL> ...
//   </PROFILSMESSAGERIE>
//
// in this order, one PROFIL per profile. MOTDEPASSE is the password ciphered by the program's
// string cipher into max(16, 2 x characters + 4) bytes, as upper-case hexadecimal text. Reading:
// a missing text is empty, a missing or non-numeric number 0, a Boolean true only for "true"
// (any case), a password that cannot be deciphered empty; a PROFIL without identifier is
// skipped. The section is rewritten whole (recreated at version 1) at each change.
#pragma once

#include <map>

#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/objets/ObjetInterfacable.h"
#include "messaging/I_GestionProfilsMessagerie.h"

namespace qv {

inline constexpr char16_t CSectionProfilsMessagerie[] = u"PROFILSMESSAGERIE";

class TGestionProfilsMessagerie : public TObjetInterfacable, public virtual IGestionProfilsMessagerie {
  QV_INTERFACES(TObjetInterfacable, IGestionProfilsMessagerie)
 public:
  // Reads the section at once; without a store nothing is read nor written.
  TGestionProfilsMessagerie(bool ALiberationAutomatique, TRef<IPersistanceParametresApplicatif> APersistance);

  void Charger() override;
  TArrayProfilMessagerie RecupererListe() override;
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override;
  void ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) override;
  void SupprimerProfil(const String& AIdentifiant) override;

 private:
  void VerifierNom(const String& AIdentifiant, const String& ANom) const;
  void Ecrire();

  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::map<String, TypeProfilMessagerie> FProfils;
};

}  // namespace qv
