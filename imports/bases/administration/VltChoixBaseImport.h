// Another base of the product brought beside the served one for an import, and the import of a
// previous year's averages into the served base's history.
//
// TGestionnaireChoixBaseImport loads the chosen base (a base file, or the ".vlt" base of a
// next-year preparation archive) read-only in a free number of the list of bases, checks its
// school year against the served base's, and frees it again: when it is released, when another
// base is chosen, when it ends. Its name, where one is shown, is a label: the file loaded is the
// one the operator named, or a file of a private temporary folder for an archive's base.
//
// ImporterMoyennesAnneePrecedente brings the averages of a base of an earlier school year into
// the served base's history (the history's construction from another base), after a
// confirmation that sees the seven rows of what the chosen base holds; the served base is then
// to be saved by the caller.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/base/Progression.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "imports/otherbase/importer/VltBaseAuxiliaireChargee.h"

namespace qv {

class TNetBase;

QV_RESOURCESTRING(SErreurLectureBaseChoisie, u"Erreur lors de la lecture de la base")
QV_RESOURCESTRING(SBaseChoisieAnneeUlterieure, u"La base contient des informations de l'année (%d - %d).")
QV_RESOURCESTRING(STitreChoixAutreBase, u"Choix d'une autre base")
QV_RESOURCESTRING(STitreImportMoyennes, u"Import des moyennes")
QV_RESOURCESTRING(SImportBaseChoisieEchoue, u"L'import des données de cette base a échoué !")
QV_RESOURCESTRING(SImportMoyennesAnneeRefusee,
                  u"Impossible d'importer les moyennes de l'année %d-%d dans votre base. Seules les années %d-%d et "
                  u"antérieures peuvent être importées.")
QV_RESOURCESTRING(STitreTransfertHistorique, u"Importer les données de la base d'une année précédente")
QV_RESOURCESTRING(SSeparateurTransfertHistorique, u"Caractéristiques de la base à importer")
QV_RESOURCESTRING(SPanneauTransfertHistorique, u"Importation des moyennes de la base de l'année")
QV_RESOURCESTRING(SAucunTransfertHistorique, u"Aucun")
QV_RESOURCESTRING(SAucuneTransfertHistorique, u"Aucune")

class TGestionnaireChoixBaseImport {
 public:
  // The destination is the current base when the manager is made.
  TGestionnaireChoixBaseImport();
  virtual ~TGestionnaireChoixBaseImport();
  TGestionnaireChoixBaseImport(const TGestionnaireChoixBaseImport&) = delete;
  TGestionnaireChoixBaseImport& operator=(const TGestionnaireChoixBaseImport&) = delete;

  // A base file chosen: any base chosen before is freed first. True when the file was read and
  // its year accepted; otherwise nothing is held and MsgErreur() says why ("Erreur lors de la
  // lecture de la base", the later year's message, or the loaded base's).
  bool ChoisirFichierBase(const String& ANomFichier);
  // A next-year preparation archive chosen: its first ".vlt" entry written into a private
  // temporary folder (bounded by the archive reader) and chosen as a file; the folder removed
  // when the base is freed.
  bool ChoisirArchivePreparation(const String& ANomArchive);
  // The chosen base unloaded, its number freed, its name forgotten.
  void LibererBaseSource();

  // The chosen base, nil when none.
  TNetBase* GetNetBaseSource() const noexcept { return FSource.NetBase(); }
  // Its number in the list of bases, -1 when none.
  Integer IndexBaseSource() const noexcept { return FSource.Rang(); }
  TNetBase* NetBaseDest() const noexcept { return FNetBaseDest; }
  // The chosen base is of the served base's school year.
  bool AnneeEnCours() const noexcept { return FAnneeEnCours; }
  const String& MsgErreur() const noexcept { return FMsgErreur; }
  const String& NomBase() const noexcept { return FNomBase; }
  // The prompts through which the file manager says why a file could not be read; none: nothing.
  void SetIHMGestionFichier(const TRef<IIHMGestionFichier>& AIHM) { FIHMGestionFichier = AIHM; }

 protected:
  // Reads the chosen file into ABase, whose number is current meanwhile (the file manager of an
  // auxiliary base with the prompts given); false when it could not be read.
  virtual bool LireBase(const String& ANomFichier, TNetBase* ABase);

 private:
  bool VerifierAnnee();
  void SupprimerDossierTemporaire();

  TBaseAuxiliaireChargee FSource;
  TNetBase* FNetBaseDest = nullptr;
  Integer FIndexBaseDest = 0;
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  bool FAnneeEnCours = false;
  String FMsgErreur;
  String FNomBase;
  String FDossierTemporaire;
};

// What the confirmation shows of a chosen school base.
struct TInfosTransfertHistorique {
  String NomBase;
  String Etablissement;
  Integer AnneeDebut = 0, AnneeFin = 0;  // calendar years of its first and last dates
  Integer NombreNiveaux = 0;
  Integer NombreNotes = 0;
  Integer NombreAppreciationsBrevet = 0;  // annual brevet appraisals of the built-in 4e level
  String AutresAnnees;                    // "2021 - 2022, 2022 - 2023", empty without history
};

struct TLigneTransfertHistorique {
  String Titre, Valeur;
};
using TLignesTransfertHistorique = std::array<TLigneTransfertHistorique, 7>;

// The figures of the school base at number AIndexBase, made current for the time of the
// computation (the former current number back on every path).
TInfosTransfertHistorique CalculerInfosTransfertHistorique(Integer AIndexBase);
// "Importation des moyennes de la base de l'année A-B".
String TitrePanneauTransfertHistorique(const TInfosTransfertHistorique& AInfos);
// The seven rows of the confirmation, titles and values ("Aucun"/"Aucune" for nothing).
TLignesTransfertHistorique LignesTransfertHistorique(const TInfosTransfertHistorique& AInfos);
// The hint of a value cell: the value, empty for "Aucun" and "Aucune".
String IndiceValeurTransfertHistorique(const String& AValeur);

enum class TypeIssueImportMoyennes {
  BaseNonLue,    // no base chosen or read: nothing imported
  AnneeRefusee,  // a base of the served base's year or a later one: nothing imported
  NonConfirme,   // the confirmation declined: nothing imported
  Importee       // the history built and the operation recorded: the served base is to be saved
};

struct TResultatImportMoyennes {
  TypeIssueImportMoyennes Issue = TypeIssueImportMoyennes::BaseNonLue;
  // The messages the boxes would show, in order.
  std::vector<String> Messages;
  TInfosTransfertHistorique Infos;
};

// Answers whether the import goes on, given what the chosen base holds.
using TConfirmationTransfertHistorique = std::function<bool(const TInfosTransfertHistorique&)>;

// The averages of the base file ANomFichier (an earlier school year than the current base's)
// built into the current base's history; AConfirmer nil declines. AProgression may be nil.
TResultatImportMoyennes ImporterMoyennesAnneePrecedente(const String& ANomFichier,
                                                        const TConfirmationTransfertHistorique& AConfirmer,
                                                        const TRef<IIHMGestionFichier>& AIHM = {},
                                                        IProgression* AProgression = nullptr);

}  // namespace qv
