/*
 * Turns each administration command into a fixed sequence of calls on the hooks of FEnvironnement,
 * testing a hook before calling it. Kind-driven commands pass through Notice or FicheBasesGEP1,
 * national runs through a guard on the archiving, and exports through a folder choice that must
 * succeed first. Two yes/no questions fall back to a built-in answer when their hook is empty. The
 * publishing functions at the end put one such service in the dictionary of extensions, where
 * callers find it by its IID.
 */
#include "imports/bases/administration/AdminImportExportDonnees.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVPath.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/timetable/ImportAutomatiqueKrT.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// Photo screens' populations.
constexpr Integer cGenrePhotosEleves = 0;
constexpr Integer cGenrePhotosProfesseurs = 1;

// Any other value is refused, so a call with 2 opens no screen at all.
bool GenrePhotosValide(Integer AGenre) { return AGenre == cGenrePhotosEleves || AGenre == cGenrePhotosProfesseurs; }

// The scheduled archiving switched off for the guard's life and put back as it was when it
// ends, also when the run raises.
class TSuspensionArchivage {
 public:
  // Reads the state before switching off, since afterwards it would always read as inactive.
  // Without an ArchivageActif hook the archiving counts as active, so it is switched on again at
  // the end.
  explicit TSuspensionArchivage(const TEnvironnementAdminImportExport& AEnv) : FEnv(AEnv) {
    FActif = !FEnv.ArchivageActif || FEnv.ArchivageActif();
    if (FEnv.ActiverArchivage) FEnv.ActiverArchivage(false);
  }
  // An archiving that was already off stays off: only a state read as active is restored.
  ~TSuspensionArchivage() {
    if (FEnv.ActiverArchivage && FActif) FEnv.ActiverArchivage(true);
  }
  // A copy would restore the archiving a second time, and possibly while the run is still going
  // on.
  TSuspensionArchivage(const TSuspensionArchivage&) = delete;
  TSuspensionArchivage& operator=(const TSuspensionArchivage&) = delete;

 private:
  // A reference, not a copy: the environment must outlive the guard. It does here, as guards are
  // locals of methods whose object owns the environment.
  const TEnvironnementAdminImportExport& FEnv;
  bool FActif = true;
};

// Calling an empty std::function raises std::bad_function_call, hence the test that lets a hook be
// left out.
void Appeler(const std::function<void()>& AHook) {
  if (AHook) AHook();
}

}  // namespace

TDialogueBaseAnneePrecedente PreparerDialogueBaseAnneePrecedente(const String& AFichierMemorise,
                                                                const String& ARepertoireDonnees,
                                                                const std::function<bool(const String&)>& AExiste) {
  TDialogueBaseAnneePrecedente D;
  D.Filtre = Texte(SFiltreFichiersBase);
  if (AFichierMemorise.empty()) {
    D.RepertoireInitial = IncludeTrailingPathDelimiter(ARepertoireDonnees);
    return D;
  }
  D.RepertoireInitial = IncludeTrailingPathDelimiter(ExtractFilePath(AFichierMemorise));
  if (AExiste && AExiste(AFichierMemorise)) D.NomFichier = AFichierMemorise;
  return D;
}

// The tests go from the slot to the loaded state, then to the base and its parameters; a null or
// unloaded step answers false before the next one is read.
bool GestionEntrepriseActiveBaseServie() {
  TNetBase* Servie = GetNetBaseParNumero(0);
  if (!Servie || !Servie->EstChargee()) return false;
  TBaseXiDor* Base = GetBaseXiDor(0);
  const TParametresConfiguration* Configuration = Base ? Base->Parametres<TParametresConfiguration>() : nullptr;
  return Configuration && Configuration->GetGestionEntrepriseActive();
}

TAdminServeurImportExportDonnees::TAdminServeurImportExportDonnees(TEnvironnementAdminImportExport AEnvironnement)
    : TObjetInterfacable(true), FEnvironnement(std::move(AEnvironnement)) {}

// The kind goes in first because the screen opened by the hook reads GenreImportEnCours. It is not
// reset afterwards, so it keeps the last kind started.
void TAdminServeurImportExportDonnees::Notice(Byte AGenre) {
  GenreImportEnCours = AGenre;
  Appeler(FEnvironnement.AfficherNoticeConstruction);
}

// Same order as Notice, for the other screen: the kind must be in place before the hook runs.
void TAdminServeurImportExportDonnees::FicheBasesGEP1(Byte AGenre) {
  GenreImportEnCours = AGenre;
  Appeler(FEnvironnement.AfficherFicheBasesGEP1);
}

// 1
Boolean TAdminServeurImportExportDonnees::EstGestionEntrepriseActive() {
  // An empty hook does not mean false here: the answer is then read from base 0.
  return FEnvironnement.GestionEntrepriseActive ? FEnvironnement.GestionEntrepriseActive()
                                                : GestionEntrepriseActiveBaseServie();
}

// 2, 3, 4
void TAdminServeurImportExportDonnees::RecupererDonneesDepuisZQ() { Notice(cGenreImportRecuperationZQ); }
void TAdminServeurImportExportDonnees::RecupererDonneesDepuisKRT() { Notice(cGenreImportRecuperationKRT); }
void TAdminServeurImportExportDonnees::RecupererDonneesDepuisGEP() { FicheBasesGEP1(cGenreImportRecuperationGEP); }

// 5
void TAdminServeurImportExportDonnees::ExporterDonneesBaseCOBA() {
  String Dossier;
  // Three cases end the export with nothing written: no chooser, a cancelled choice, or a choice
  // accepted with an empty folder. The order matters, as Dossier is only filled by the call in the
  // second test.
  if (!FEnvironnement.ChoisirRepertoire ||
      !FEnvironnement.ChoisirRepertoire(Dossier, Texte(SChoixRepertoireDestination), Texte(SBoutonExporter)) ||
      Dossier.empty())
    return;
  if (FEnvironnement.ExporterCOBA) FEnvironnement.ExporterCOBA(Dossier);
}

// 6
void TAdminServeurImportExportDonnees::ImporterMoyennesAnneePrecedente() { Appeler(FEnvironnement.ImporterMoyennes); }

// 7, 11: the same.
void TAdminServeurImportExportDonnees::ImporterBaseGEP() { FicheBasesGEP1(cGenreImportConstructionGEP); }
void TAdminServeurImportExportDonnees::ConstruireBaseDepuisGEP() { FicheBasesGEP1(cGenreImportConstructionGEP); }

// 8
void TAdminServeurImportExportDonnees::RecupererAbsencesAutreBase() {
  if (FEnvironnement.ImporterAbsencesAutreBase)
    FEnvironnement.ImporterAbsencesAutreBase(Texte(STitreRecuperationAbsencesAdmin), Texte(SMessageRecuperationAbsences));
}

// 9, 10
void TAdminServeurImportExportDonnees::RecupererAbsencesCOBA() { FicheBasesGEP1(cGenreImportAbsencesCOBA); }
void TAdminServeurImportExportDonnees::RecupererAbsencesFichiersVLT() { FicheBasesGEP1(cGenreImportAbsencesDBase); }

// 12, 13
void TAdminServeurImportExportDonnees::ConstruireBaseDepuisKRT() { Notice(cGenreImportConstructionKRT); }
void TAdminServeurImportExportDonnees::ConstruireBaseDepuisZQ() { Notice(cGenreImportConstructionZQ); }

// 14
void TAdminServeurImportExportDonnees::ConstruireBaseDepuisAnneePrecedente() {
  const TEnvironnementAdminImportExport& E = FEnvironnement;
  const TDialogueBaseAnneePrecedente Dialogue =
      PreparerDialogueBaseAnneePrecedente(E.FichierBaseMemorise ? E.FichierBaseMemorise() : String(),
                                          E.RepertoireDonnees ? E.RepertoireDonnees() : String(), E.FichierExiste);
  // From here the current base is closed, so giving up in the file dialog or failing to read does
  // not bring it back. Nothing has been loaded on the first of these exits, so there is nothing to
  // discard.
  if (!E.FermerBaseCouranteAvecConfirmation || !E.FermerBaseCouranteAvecConfirmation()) return;
  String Fichier;
  if (!E.ChoisirFichierBase || !E.ChoisirFichierBase(Dialogue, Fichier) || Fichier.empty()) return;
  if (!E.LireBaseAvecNettoyage || !E.LireBaseAvecNettoyage(Fichier)) return;
  // Last year's base is kept only as the new year's, cleaned and saved under another name: a
  // cancel, a refused save or a failure closes it unwritten, its file as it was.
  bool Gardee = false;
  // The order of the tests is the order of the work: the save is tried only once the cleaning has
  // answered true. A missing hook counts as a refusal and leaves Gardee false.
  try {
    Gardee = E.NettoyerBaseLue && E.NettoyerBaseLue() && E.EnregistrerBaseSous && E.EnregistrerBaseSous();
  } catch (...) {
    // The base is closed before the exception goes on, so the caller never finds the half-cleaned
    // base still open.
    if (E.FermerBaseSansEnregistrer) E.FermerBaseSansEnregistrer();
    throw;
  }
  if (!Gardee && E.FermerBaseSansEnregistrer) E.FermerBaseSansEnregistrer();
}

// 15, 16
void TAdminServeurImportExportDonnees::StsWeb(Byte AMode) {
  // Declared first so that it is destroyed last: the archiving stays off during the run and also
  // during the save that follows.
  const TSuspensionArchivage Suspension(FEnvironnement);
  if (FEnvironnement.LancerStsWeb && FEnvironnement.LancerStsWeb(AMode) && FEnvironnement.EnregistrerBaseCourante)
    FEnvironnement.EnregistrerBaseCourante();
}
void TAdminServeurImportExportDonnees::ConstruireBaseDepuisSTSWEB() { StsWeb(cModeStsWebConstruction); }
void TAdminServeurImportExportDonnees::RecupererDonneesSTSWEB() { StsWeb(cModeStsWebRecuperation); }

// 17
void TAdminServeurImportExportDonnees::RecupererElevesSconet() {
  // As for STSWEB, the guard covers both run and save; here the save depends on the run having
  // changed the base.
  const TSuspensionArchivage Suspension(FEnvironnement);
  if (FEnvironnement.LancerSconet && FEnvironnement.LancerSconet() && FEnvironnement.EnregistrerBaseCourante)
    FEnvironnement.EnregistrerBaseCourante();
}

// 18
void TAdminServeurImportExportDonnees::ImporterFichierTexte() {
  if (FEnvironnement.OuvrirImportFichierTexte) FEnvironnement.OuvrirImportFichierTexte(0);
}

// 19, 22
void TAdminServeurImportExportDonnees::AttribuerPhotosAutomatiquement(Integer AGenre) {
  // The final false selects attributing; ExporterPhotos opens the same screen with true.
  if (GenrePhotosValide(AGenre) && FEnvironnement.AfficherPhotos) FEnvironnement.AfficherPhotos(AGenre, false);
}
void TAdminServeurImportExportDonnees::ExporterPhotos(Integer AGenre) {
  if (GenrePhotosValide(AGenre) && FEnvironnement.AfficherPhotos) FEnvironnement.AfficherPhotos(AGenre, true);
}

// 20
Boolean TAdminServeurImportExportDonnees::LancerImportAutomatique() {
  // As with the company management question, an empty hook leads to the built-in check rather than
  // to false.
  return FEnvironnement.ImportAutomatique ? FEnvironnement.ImportAutomatique() : ImportAutomatiqueKrT();
}

// 21
void TAdminServeurImportExportDonnees::ExporterAbsencesVersDBF() {
  String Dossier;
  if (!FEnvironnement.ChoisirRepertoire ||
      !FEnvironnement.ChoisirRepertoire(Dossier, Texte(SChoixRepertoireDestination), Texte(SBoutonExporter)) ||
      Dossier.empty())
    return;
  if (FEnvironnement.ExporterAbsencesDBF) FEnvironnement.ExporterAbsencesDBF(Dossier);
}

void PublierAdminImportExportDonnees(TEnvironnementAdminImportExport AEnvironnement) {
  // The new service is built before the old one is withdrawn, so a failure while building it
  // leaves the former still published.
  const TRef<TAdminServeurImportExportDonnees> S = Creer<TAdminServeurImportExportDonnees>(std::move(AEnvironnement));
  // Removing first makes a second publication replace the first instead of adding to it.
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminImportExportDonnees::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminImportExportDonnees::IID,
                                                     TRef<IInterface>(static_cast<IAdminImportExportDonnees*>(S.get())));
}

void RetirerAdminImportExportDonnees() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminImportExportDonnees::IID);
}

TRef<IAdminImportExportDonnees> AdminImportExportDonnees() {
  return Supports<IAdminImportExportDonnees>(TSingletonDictionnaireExtensions::GetExtension(IAdminImportExportDonnees::IID));
}

}  // namespace qv
