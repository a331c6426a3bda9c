// The reader of the network layer's trace levels: 32-bit values under the local machine's root
// of the registry file (core/systeme/FichierRegistre.h), below one key path. A failure answers the
// default and records an error flag and text. (Named TRegistreVCL: core's TRegistre is the
// string-valued registry object.)
#pragma once

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SEchecOuvertureCleRegistre, u"Échec à l'ouverture de la clé de registre ")

// The registry views of a 64-bit Windows; one file serves them all here.
enum TypeRegistreAlternatif : Byte { RA_Defaut, RA_Registre32, RA_Registre64 };

class TRegistreVCL {
 public:
  // The registry of the server's configuration folder.
  TRegistreVCL();
  explicit TRegistreVCL(String ADossier);

  String Racine;

  // The 32-bit value ANom of the key Racine; ADefaut when the key cannot be opened or the
  // value is missing or not a 32-bit number.
  Cardinal LireEntier(const String& ANom, Cardinal ADefaut, TypeRegistreAlternatif AVue = RA_Defaut);
  bool Erreur() const { return FErreur; }
  const String& TexteErreur() const { return FTexteErreur; }

 private:
  String FDossier;
  bool FErreur = false;
  String FTexteErreur;
};

// "Software\Quorvale\Traces", where the values "Reseau" and "DebugME" are read.
inline constexpr char16_t CCleTracesReseau[] = u"Software\\Quorvale\\Traces";

}  // namespace qv
