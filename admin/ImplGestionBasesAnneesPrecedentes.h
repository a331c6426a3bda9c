// The store of previous-year bases: in its folder, one ".bap" archive per base named by its
// identifier, a folder of that name for the users' settings of that base, and the catalogue
// "BasesAnneesPrecedentes.xml" (a settings file: section BASESANNEESPRECEDENTES, VERSION 1, one
// BASE element per base). The fingerprint is the archive's MD5, computed, never stored.
//
// The folder is the one registered under "ANNEEPRECEDENTE" when there is one, else
// "<shared folder>/Quorvale/<application title>-<major>-<minor>/AnneePrecedente", else (no
// shared folder, or one the program may not write into) "<data folder>/AnneePrecedente".
//
// An identifier is checked (a braced GUID text) before any path is made from it. Every archive
// and the catalogue are written beside their file and renamed over it: a crash leaves the old
// file or the new one. A year declared again replaces its earlier base only once the new archive
// is written, in one write of the catalogue; the earlier files go afterwards.
//
// Used on the main thread only.
#pragma once

#include <functional>
#include <map>

#include "app/I_GestionBasesAnneesPrecedentes.h"
#include "app/I_InfosAnneeScolaire.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/ResourceString.h"
#include "core/config/I_InformationApplication.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "store/InstanciateurBase.h"

namespace qv {

QV_RESOURCESTRING(SBaseAnneePrecedenteHomonyme, u"Une base d'année précédente existe déjà avec ce nom (%s)")
QV_RESOURCESTRING(SSuppressionFichierBAPImpossible, u"Suppression du fichier impossible")
QV_RESOURCESTRING(SErreurDeveloppement0, u"Erreur développement 0 !!")
QV_RESOURCESTRING(SFichierPreparationInexistant, u"Fichier inexistant ")
QV_RESOURCESTRING(SAnneeDejaDeclaree, u"L'année %d-%d a déjà été déclarée")
QV_RESOURCESTRING(SEcritureArchiveAnneePrecedenteImpossible, u"Écriture impossible de %s : %s")

inline constexpr char16_t CCodeRepertoireAnneePrecedente[] = u"ANNEEPRECEDENTE";
inline constexpr char16_t CSectionBasesAnneesPrecedentes[] = u"BASESANNEESPRECEDENTES";

class TGestionBasesAnneesPrecedentes : public TObjetInterfacable, public virtual IGestionBasesAnneesPrecedentes {
  QV_CLASSE(TGestionBasesAnneesPrecedentes)
  QV_INTERFACES(TObjetInterfacable, IGestionBasesAnneesPrecedentes)
 public:
  // Any may be nil but the application information; the catalogue is read at once.
  TGestionBasesAnneesPrecedentes(TRef<IInformationApplication> AInformationApplication,
                                 TRef<IInfosAnneeScolaire> AInfosAnneeScolaire,
                                 TRef<IGestionBasePreparationAnneeSuivante> AGestionPreparation,
                                 TRef<IInstanciateurBase> AInstanciateurBase,
                                 TRef<IGestionnaireRepertoire> AGestionnaireRepertoire);

  void RecupererListe(TArrayInfosBaseAnneePrecedente& ABases) override;
  // The archive is checked first (VerifierArchiveAnneePrecedente).
  void AjouterBase(const String& ANom, const String& ANomBaseChoisie, const TBytes& AArchive,
                   bool ABasePreparationAnneeSuivante, TDateTime ADateFin, TDateTime ADateDebut) override;
  void SupprimerBase(const String& AIdentifiant) override;
  void GetContenu(const String& AIdentifiant, bool AConvertir, TBytes& AOctets) override;
  bool GetInfosBase(const String& AIdentifiant, String& ANom, TypeVersion& AVersion, String& AEmpreinte) override;
  // Raises for an identifier that is no braced GUID text.
  String GetNomFichierBase(const String& AIdentifiant) override;
  void DeclarerAnnee(Word AAnnee, bool ARemplacer) override;

  // The folder in use, with its trailing delimiter (empty when none could be had).
  String Repertoire();
  String NomCatalogue();
  // Called at the steps of a conversion ("ArchiveConstruite", "ArchiveRemplacee"), for tests.
  std::function<void(const char*)> FEtapeConversion;

 private:
  void DeterminerRepertoire();
  void ChargerCatalogue();
  void LireCatalogue();
  void EcrireCatalogue();
  String CheminArchive(const String& AIdentifiant);
  void VerifierNomUnique(const String& ANom, const std::vector<String>& AIgnores = {});
  // The record of a new archive written to its file (the catalogue not written).
  TypeInfosBaseAnneePrecedente EcrireNouvelleArchive(const String& ANom, const String& ANomBaseChoisie,
                                                     const TBytes& AArchive, bool ABasePreparationAnneeSuivante,
                                                     TDateTime ADateFin, TDateTime ADateDebut);
  void SupprimerFichiers(const String& AIdentifiant);

  TRef<IInformationApplication> FInformationApplication;
  TRef<IGestionnaireRepertoire> FGestionnaireRepertoire;
  TRef<IInstanciateurBase> FInstanciateurBase;
  TRef<IInfosAnneeScolaire> FInfosAnneeScolaire;
  TRef<IGestionBasePreparationAnneeSuivante> FGestionPreparation;
  String FRepertoire;
  String FRepertoireConfigure;
  bool FRechargerCatalogue = false;
  std::map<String, TypeInfosBaseAnneePrecedente> FBases;
  TRef<IPersistanceParametresApplicatif> FPersistance;
};

// The MD5 of a file's content, 32 upper-case hexadecimal digits (empty when it cannot be read).
String EmpreinteFichier(const String& ANomFichier);

}  // namespace qv
