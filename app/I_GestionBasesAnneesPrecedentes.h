// The store of previous-year bases (".bap" archives with their catalogue) and the next-year
// preparation files, as the stream managers, the previous-year service and the administration
// reach them: each is published in the extension dictionary under its GUID by the server's start
// (admin/ImplGestionBasesAnneesPrecedentes.h, admin/ImplGestionBasePreparationAnneeSuivante.h).
#pragma once

#include <functional>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Version.h"

namespace qv {

// Identifiant: a GUID text with braces, naming the archive file. Empreinte: the MD5 of the
// archive file, 32 upper-case hexadecimal digits. NoVersion, NoSousVersion, NoRelease: the
// first three numbers of the version that wrote the archive.
#define QV_CHAMPS_TypeInfosBaseAnneePrecedente(C) \
  C(String, Identifiant)                           \
  C(String, Nom)                                   \
  C(String, NomBaseChoisie)                        \
  C(TDateTime, DateDebut)                          \
  C(TDateTime, DateFin)                            \
  C(String, Empreinte)                             \
  C(Cardinal, NoVersion)                           \
  C(Cardinal, NoSousVersion)                       \
  C(Cardinal, NoRelease)                           \
  C(Boolean, BasePreparationAnneeSuivante)
QV_ENREGISTREMENT(TypeInfosBaseAnneePrecedente)
using TArrayInfosBaseAnneePrecedente = std::vector<TypeInfosBaseAnneePrecedente>;

struct IGestionBasesAnneesPrecedentes : virtual IInterface {
  static constexpr TGUID IID = GUID("{BC3A8606-9799-47A1-A050-9707C27DFA77}");
  virtual void RecupererListe(TArrayInfosBaseAnneePrecedente& ABases) = 0;
  virtual void AjouterBase(const String& ANom, const String& ANomBaseChoisie, const TBytes& AArchive,
                           bool ABasePreparationAnneeSuivante, TDateTime ADateFin, TDateTime ADateDebut) = 0;
  virtual void SupprimerBase(const String& AIdentifiant) = 0;
  // The "Base" entry of the archive (converted to the current version when asked); empty for an
  // unknown identifier.
  virtual void GetContenu(const String& AIdentifiant, bool AConvertir, TBytes& AOctets) = 0;
  // False for an unknown identifier or a missing archive.
  virtual bool GetInfosBase(const String& AIdentifiant, String& ANom, TypeVersion& AVersion, String& AEmpreinte) = 0;
  virtual String GetNomFichierBase(const String& AIdentifiant) = 0;
  virtual void DeclarerAnnee(Word AAnnee, bool ARemplacer) = 0;
};

// Builds an archive into the file named (written beside it and renamed over it once whole).
using TConstructionPreparation = std::function<void(const String& ANomFichier)>;

struct IGestionBasePreparationAnneeSuivante : virtual IInterface {
  static constexpr TGUID IID = GUID("{E3D21A9A-4AD6-4918-AA20-3E1D7F733EF8}");
  // The preparation file's full path.
  virtual String GetNomFichierPreparation(Integer AAnnee) = 0;
  // Has AConstruire write the preparation file of AAnnee; an existing one raises
  // TExceptionFichierExistant unless ARemplacer, and is otherwise kept under "SauvegardeAS".
  virtual void ConstruirePreparation(const TConstructionPreparation& AConstruire, Integer AAnnee, bool ARemplacer) = 0;
};

QV_RESOURCESTRING(SIdentifiantBaseAnneePrecedenteInvalide, u"Identifiant de base d'année précédente invalide : %s")

// A previous-year base's identifier: a GUID text with braces ("{" 8-4-4-4-12 hexadecimal digits
// "}"), checked before any path is made from it.
bool EstIdentifiantBaseAnneePrecedente(StringView AIdentifiant);

// The published ones; nil when none is.
TRef<IGestionBasesAnneesPrecedentes> GetGestionBasesAnneesPrecedentes();
TRef<IGestionBasePreparationAnneeSuivante> GetGestionBasePreparationAnneeSuivante();

}  // namespace qv
