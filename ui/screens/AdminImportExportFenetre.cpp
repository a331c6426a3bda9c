/*
 * Connects the import and export administration to the windowed program's dialogs, by filling an
 * environment of hooks that PublierAdminImportExportFenetre hands to the service. A typical hook
 * finds the current base, asks the operator for a file or options, runs the work under a wait
 * window and then shows the report in one box. Making a new year's base takes several hooks in
 * order: LireBaseAvecNettoyage, NettoyerBaseLue, then EnregistrerBaseSous, or
 * FermerBaseSansEnregistrer when it is given up. The file dialog and the file-finding screen are
 * held in replaceable functions shared by the whole program.
 */
#include "ui/screens/AdminImportExportFenetre.h"

#include <QFileDialog>

#include <set>

#include "admin/hosting/AdminGestionBase.h"
#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "app/GestionnaireFichier.h"
#include "core/base/Collation.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/config/DonneesApplication.h"
#include "core/config/Registre.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/serial/AssociationCardinalCardinal.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/bases/administration/VltAffichageAttributionPhoto.h"
#include "imports/bases/administration/VltChoixBaseImport.h"
#include "imports/bases/viescolaire/VltExportAbsences.h"
#include "imports/bases/viescolaire/VltExportControleAcces.h"
#include "imports/bases/viescolaire/VltImportAbsencesAutreBase.h"
#include "imports/national/transferts/ImportSconetEcole.h"
#include "imports/national/transferts/ImportStsWebEcole.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "program/BaseHorsLigne.h"
#include "program/CommandeAdministration.h"
#include "school/services/teaching/JournalBase.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/parameters/Type_InformationBase.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/EcnAttributionPhoto.h"
#include "ui/screens/EcnCorrespondanceEleve.h"
#include "ui/screens/EcnCorrespondanceKrT.h"
#include "ui/screens/EcnImportSconetVLT.h"
#include "ui/screens/EcnBasesGEP1.h"
#include "ui/screens/EcnMessageConstruireBaseKrT.h"
#include "ui/screens/EcnNewImportASCII.h"
#include "ui/screens/EcnTransfertHistorique.h"
#include "ui/screens/Fiche_ChoixBasesAnneesPrecedentes.h"
#include "ui/screens/IHMGestionFichierAppGraphique.h"
#include "ui/screens/OptionsNettoyageBase.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVDialogueSystemeFichiers.h"

namespace qv {

QV_RESOURCESTRING(STitreChoixFichierStsWeb, u"Choix du fichier STSWEB")
QV_RESOURCESTRING(SFiltreFichierStsWeb, u"Fichiers XML (*.xml *.XML)")
QV_RESOURCESTRING(STitreImportStsWeb, u"Import STSWEB")
QV_RESOURCESTRING(STitreImportSconet, u"Import SCONET")
QV_RESOURCESTRING(STitreExportCOBA, u"Export COBA")
QV_RESOURCESTRING(STitreExportAbsences, u"Export des absences")
QV_RESOURCESTRING(SBoutonImporter, u"Importer")
QV_RESOURCESTRING(SAucuneBaseCourante, u"Aucune base n'est chargée.")
QV_RESOURCESTRING(SAttenteImportExport, u"Traitement en cours ...")

// The window's answers, in a namespace of their own (the unity batches gather other screens'
// helpers of the same names).
namespace fenetre_import_export {

// The construction and file-finding screen, unless a caller put another opening in its place.
std::function<void()>& OuvertureFicheBasesGEP1() {
  // Returned by reference so that DefinirOuvertureFicheBasesGEP1 can replace it in place. It may
  // be empty, so callers test it before calling.
  static std::function<void()> O = [] { AfficherFicheBasesGEP1(); };
  return O;
}

void Informer(const String& AMessage, const String& ATitre = {}) {
  // An empty message opens no box, so a run that reports nothing ends silently.
  if (!AMessage.empty()) AfficherMessage(true, AMessage, ATitre, GBM_Information, BM_Valider);
}

void InformerLignes(const std::vector<String>& ALignes, const String& ATitre) {
  String T;
  for (const String& L : ALignes) {
    // The separator is added only once there is text, so empty lines at the start vanish while
    // later ones stay as blank lines: "", "a", "b" gives two lines.
    if (!T.empty()) T += u"\r\n";
    T += L;
  }
  Informer(T, ATitre);
}

// The wait window of a run, shown while it lives; with AInterruption its button asks the run to stop.
class TAttenteImportExport {
 public:
  // Without interruption the window has an endless gauge and no stop button.
  explicit TAttenteImportExport(bool AInterruption)
      : FFenetre(CreerProgression(Texte(SAttenteImportExport), AInterruption ? OPT_BoutonInterrompre : OPT_JaugeInfinie)) {
    FFenetre->Afficher();
  }
  // Hiding in the destructor covers early returns and exceptions. Callers that show a report close
  // the window's block first, so the box does not appear beside it.
  ~TAttenteImportExport() { FFenetre->Masquer(); }
  // A copy would share the window, and the first of the two to be destroyed would hide it under
  // the other.
  TAttenteImportExport(const TAttenteImportExport&) = delete;
  TAttenteImportExport& operator=(const TAttenteImportExport&) = delete;
  bool Interrompu() { return FFenetre->EstInterrompu(); }
  IProgressionFenetre* Fenetre() const { return FFenetre.get(); }

 private:
  TRef<IProgressionFenetre> FFenetre;
};

bool Question(const String& AQuestion) {
  // Any answer other than Yes counts as a refusal.
  return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
}

TRef<IAdministrationGestionBase> GestionBase() {
  return Supports<IAdministrationGestionBase>(
      TSingletonDictionnaireExtensions::GetExtension(IAdministrationGestionBase::IID));
}

// The current school base, after a box when there is none.
TBaseXiDor* BaseCourante(const String& ATitre) {
  TNetBase* Net = GetNetBaseParNumero(GetNumeroBaseCourante());
  // The school base is asked for only once the current slot is known to hold a loaded base.
  // Callers get null after the box has been shown, and simply stop.
  TBaseXiDor* Xi = Net && Net->EstChargee() ? BaseXiDorAppelsGardes() : nullptr;
  if (!Xi) Informer(Texte(SAucuneBaseCourante), ATitre);
  return Xi;
}

// The Windows-style filter "Nom (*.x)|*.x|" as Qt's "Nom (*.x)".
QString FiltreQt(const String& AFiltre) {
  // Only the first label is kept, and a filter without a bar passes whole. The patterns must
  // therefore already stand in the label's parentheses, where Qt reads them.
  const size_t Barre = AFiltre.find(u'|');
  return VersQString(Barre == String::npos ? AFiltre : AFiltre.substr(0, Barre));
}

String ChoisirFichierQt(const String& ATitre, const String& AFiltre, const String& APropose) {
  return DepuisQString(QFileDialog::getOpenFileName(nullptr, VersQString(ATitre), VersQString(APropose), FiltreQt(AFiltre)));
}

TChoixFichierImportExport& ChoixFichier() {
  // Starts as Qt's dialog. DefinirChoixFichierImportExport never stores an empty function here,
  // which lets ChoisirFichier call it untested.
  static TChoixFichierImportExport C = ChoisirFichierQt;
  return C;
}

String ChoisirFichier(const String& ATitre, const String& AFiltre, const String& ARepertoire) {
  return ChoixFichier()(ATitre, AFiltre, ARepertoire);
}

// The base-file manager's prompts in the window's boxes and dialogs.
TRef<IIHMGestionFichier> IHMFenetre() { return TRef<IIHMGestionFichier>(Creer<TIHMGestionFichierAppGraphique>().get()); }

bool LancerStsWeb(Byte AMode) {
  const String Titre = Texte(STitreImportStsWeb);
  // A construction fills a new base: the current one closed after the question, the new one's
  // name asked; nothing is built into a base that holds data.
  if (AMode == cModeStsWebConstruction) {
    // The same prompts serve both the creation and the handler of its file-lock results.
    const TRef<IIHMGestionFichier> IHM = IHMFenetre();
    if (!TGestionnaireFichier::DemanderEtCreerBase(
            GetNumeroBaseCourante(), IHM,
            TRef<IGestionResultatVerrouillageFichier>(Creer<TGestionnaireResultatVerrouillageFichierServeur>(IHM).get())))
      return false;
  }
  // Looked up only after the construction step, which changes the current base; a pointer taken
  // earlier could refer to the base that was closed.
  TBaseXiDor* Xi = BaseCourante(Titre);
  if (!Xi) return false;
  TOptionsImportStsWeb Options;
  // This session value holds the full path of the last file, so its folder is extracted here. The
  // SCONET value below is already a folder.
  Options.Fichier = ChoisirFichier(Texte(STitreChoixFichierStsWeb), Texte(SFiltreFichierStsWeb),
                                   ExtractFilePath(LireValeurSession(u"STSWEB")));
  // Cancelling leaves the remembered path as it was. In construction mode the new base has already
  // been created by then.
  if (Options.Fichier.empty()) return false;
  EcrireValeurSession(u"STSWEB", Options.Fichier);
  Options.ModeMiseAJour = AMode == cModeStsWebRecuperation;
  TChoixCorrespondanceKrTFenetre Choix;
  // Must be a named local: it then lives through the import, where a temporary would be destroyed
  // at the end of its own statement.
  const TIdentiteSuperviseur Superviseur;
  TBilanImportStsWeb Bilan;
  {
    TAttenteImportExport Attente(true);
    // The callback refers to Attente, which dies at the end of this block while Options lives on.
    // It must not be called after the import returns.
    Options.Interrompre = [&Attente] { return Attente.Interrompu(); };
    Bilan = ImporterStsWeb(*Xi, Options, &Choix);
  }
  InformerLignes(Bilan.Rapport, Titre);
  return Bilan.Reussi;
}

bool LancerSconet() {
  const String Titre = Texte(STitreImportSconet);
  TBaseXiDor* Xi = BaseCourante(Titre);
  if (!Xi) return false;
  const TParametresAnnee* Annee = Xi->Parametres<TParametresAnnee>();
  TChoixImportSconet Choix;
  const String Dossier = LireValeurSession(u"SCONET");
  // The first time, with no folder remembered, the screen starts in the application's data folder.
  // Without year parameters both date bounds are 0.
  if (!ChoisirFichiersImportSconet(Dossier.empty() ? RepertoireDonneesApplication() : Dossier,
                                   Annee ? Annee->GetPremiereDate() : 0, Annee ? Annee->GetDerniereDate() : 0, Choix))
    return false;
  // All the files are remembered through the folder of the first one; the second member of each
  // pair is its path.
  if (!Choix.Fichiers.empty()) EcrireValeurSession(u"SCONET", ExtractFilePath(Choix.Fichiers.front().second));
  TOptionsImportSconet Import;
  Import.Fichiers = Choix.Fichiers;
  Import.ImporterNouvellesDonnees = Choix.NouveauxEleves;
  Import.DateReferenceEleve = Choix.DateReference;
  Import.MiseAJour = Choix.MiseAJour;
  Import.AvecTraces = true;
  TChoixCorrespondanceKrTFenetre Ressources;
  TChoixElevesSconet Eleves;
  // The match screen's answer: when the operator ends the import, each candidate stands for the
  // student he settled as; otherwise for none.
  Eleves.Correspondances = [](TUtilitaireCorrespondanceEleve& ACorrespondance) {
    TAssociationCardinalCardinal Association(0, false);
    const bool Valide = AfficherCorrespondancesElevesEcran(ACorrespondance, &Association, nullptr);
    std::vector<std::pair<Cardinal, Cardinal>> Paires;
    std::set<Cardinal> Candidats;
    // The screen's lines are numbered from 1, so the last one is included.
    for (Integer L = 1; L <= ACorrespondance.NombreCorrespondanceEleve(); ++L) {
      const Cardinal Candidat = ACorrespondance.NumeroEleveVLTDeLigne(Cardinal(L));
      // Lines without a candidate are skipped, and a candidate shown on several lines is answered
      // once: 7, 0, 7, 9 gives pairs for 7 and 9 only.
      if (!Candidat || !Candidats.insert(Candidat).second) continue;
      // A cancelled screen still lists each candidate, paired with 0.
      Paires.emplace_back(Candidat, Valide ? Association.GetValeur(Candidat) : 0);
    }
    return Paires;
  };
  const TIdentiteSuperviseur Superviseur;
  TResultatRunSconet Resultat;
  {
    TAttenteImportExport Attente(true);
    // As for STSWEB, this refers to the wait window and is valid only inside the block.
    Import.Interrompre = [&Attente] { return Attente.Interrompu(); };
    Resultat = ExecuterRunSconet(*Xi, Import, &Ressources, Eleves);
  }
  std::vector<String> Lignes = Resultat.Bilan.Rapport;
  // The heading is added only when there is imported data to list under it.
  if (!Resultat.DonneesImportees.empty()) {
    Lignes.push_back(Texte(SSconetDonneesImportees));
    Lignes.insert(Lignes.end(), Resultat.DonneesImportees.begin(), Resultat.DonneesImportees.end());
  }
  InformerLignes(Lignes, Titre);
  return Resultat.Bilan.Reussi;
}

bool EnregistrerBaseCourante() {
  const TRef<IAdministrationGestionBase> G = GestionBase();
  // False covers both a missing base manager and a save that failed.
  return G && G->EnregistrerBase();
}

void ImporterMoyennes() {
  TypeConfigurationChoix Configuration;
  ChoisirBaseAnneePrecedente(
      Texte(STitreImportMoyennes), Texte(SBoutonImporter),
      [](const TypeChoixBaseAnneePrecedente& AChoix) {
        // Held by the callback rather than by ImporterMoyennes, so it lasts for one import and not
        // for the time the choice screen is open.
        const TIdentiteSuperviseur Superviseur;
        const TResultatImportMoyennes R = ImporterMoyennesAnneePrecedente(AChoix.NomFichier, ConfirmerTransfertHistorique);
        InformerLignes(R.Messages, Texte(STitreImportMoyennes));
        // Saved only when the averages were really imported; with any other issue this code writes
        // nothing. The save follows the messages, so the operator has read them first.
        if (R.Issue == TypeIssueImportMoyennes::Importee) EnregistrerBaseCourante();
      },
      Configuration);
}

void ImporterAbsencesAutreBase(const String& ATitre, const String& AMessage) {
  // Called for its check and its box alone: the importer below is not given the base pointer.
  if (!BaseCourante(ATitre)) return;
  // The folder of the product's bases last chosen for an import.
  const String Fichier = ChoisirFichier(AMessage, Texte(SFiltreFichiersBase), LireValeurSession(u"Base VLT"));
  if (Fichier.empty()) return;
  // Only the folder is stored, since the next dialog proposes it directly.
  EcrireValeurSession(u"Base VLT", ExtractFilePath(Fichier));
  const TIdentiteSuperviseur Superviseur;
  TImportateurDonneesAbsencesRetards Import;
  // The other base's reading reports to the operator (a file that is no base is said so).
  Import.SetIHMGestionFichier(IHMFenetre());
  // Option 0: the absences imported open stay open; the base is saved below.
  Import.SetFermerAbsencesOuvertes(false);
  Import.SetEnregistrerBase(false);
  const TResultatImportAbsencesAutreBase& R = Import.ImporterAbsences(Fichier);
  InformerLignes(R.Messages, ATitre);
  // Both flags are needed: the other base must have been read and its absences imported before the
  // current base is written.
  if (R.Lue && R.Reussi) EnregistrerBaseCourante();
}

bool ChoisirRepertoire(String& ADossier, const String& ATitre, const String& ABouton) {
  QString Chemin = VersQString(ADossier);
  // The caller's folder is changed only when the operator accepts.
  if (!TQVDialogueFichiers::ChoisirRepertoire(Chemin, VersQString(ATitre), VersQString(ABouton), nullptr, false))
    return false;
  ADossier = DepuisQString(Chemin);
  return true;
}

void ExporterCOBA(const String& ADossier) {
  if (!BaseCourante(Texte(STitreExportCOBA))) return;
  // Trailing slashes are trimmed from a copy, so "/tmp/coba//" becomes "/tmp/coba". A lone "/" is
  // kept, because trimming it would leave no folder at all.
  String Dossier = ADossier;
  while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
  // The files already there are replaced only when the operator says so.
  bool Existe = false;
  // One existing file is enough to require the question, and the disk is no longer consulted once
  // one is found.
  for (const String& F : FichiersExportControleAcces()) Existe = Existe || TFile::Exists(IncludeTrailingPathDelimiter(Dossier) + F);
  // A refusal does not cancel the export: it still runs, with overwriting off.
  const bool Ecraser = !Existe || Question(Texte(SExportControleAccesExistant));
  TResultatExportControleAcces R;
  {
    const TAttenteImportExport Attente(false);
    R = ExporterFichiersControleAcces(Dossier, Ecraser, Date());
  }
  InformerLignes(R.Messages, Texte(STitreExportCOBA));
}

void ExporterAbsencesDBF(const String& ADossier) {
  if (!BaseCourante(Texte(STitreExportAbsences))) return;
  String Dossier = ADossier;
  while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
  TResultatExportAbsences R;
  {
    // No stop button here, because the export is given no way to ask whether it should stop.
    const TAttenteImportExport Attente(false);
    R = EcrireFichiersAbsencesDBF(Dossier);
  }
  InformerLignes(MessagesExportAbsences(R), Texte(STitreExportAbsences));
}

bool ActiviteArchivage() {
  TSauvegardeArchivageBaseServie* S = SauvegardeArchivageBaseServie();
  // Without the archiving service the task counts as inactive, and ActiverArchivage then does
  // nothing.
  return S && S->TacheArchivage().GetActive();
}

void ActiverArchivage(bool AActif) {
  if (TSauvegardeArchivageBaseServie* S = SauvegardeArchivageBaseServie()) S->TacheArchivage().SetActive(AActif);
}

bool ChoisirFichierBase(const TDialogueBaseAnneePrecedente& ADialogue, String& ANomFichier) {
  // A file already named takes precedence over the initial folder as the starting point.
  const String Propose = ADialogue.NomFichier.empty() ? ADialogue.RepertoireInitial : ADialogue.NomFichier;
  // The output is overwritten even on cancel, when it becomes empty; callers should rely on the
  // returned flag.
  ANomFichier = ChoisirFichier({}, ADialogue.Filtre, Propose);
  return !ANomFichier.empty();
}

bool LireBaseAvecNettoyage(const String& ANomFichier) {
  const Integer Rang = GetNumeroBaseCourante();
  // The file is read into the current base's own slot, so the steps that follow find it through
  // the same number.
  TNetBase* Net = GetListeBases().GetNetBase(Rang);
  if (!Net) return false;
  const std::unique_ptr<TGestionnaireFichier> G = TGestionnaireFichier::CreerDepuisApplication(ANomFichier, Net, IHMFenetre());
  // A manager that could not be created counts as a failed read.
  return G && G->LireLaBase(true, {});
}

// The new year's cleaning of the base just read, after its options' screen; the base's history
// records how it was made.
bool NettoyerBaseLue() {
  const Integer Rang = GetNumeroBaseCourante();
  TNetBase* Net = GetNetBaseParNumero(Rang);
  TBaseXiDor* Xi = BaseXiDorAppelsGardes();
  // Requires a base that is already loaded, so the read must have succeeded before.
  if (!Net || !Net->EstChargee() || !Xi) return false;
  const TParametresAnnee* Annee = Xi->Parametres<TParametresAnnee>();
  // Tells the options screen which base it is about. Without year parameters the school year is
  // blank and the first date 0.
  const TypeBaseANettoyer Base{ExtractFileName(Net->GetNomFichier()), Annee ? Annee->GetAnneeScolaire() : String(),
                               Annee ? Annee->GetPremiereDate() : TDateTime(0)};
  TOptionsNettoyage Options;
  // Cancelling returns before anything has been cleaned, with the base still loaded for the caller
  // to close.
  if (!DemanderOptionsNettoyage(Base, Options)) return false;
  const TIdentiteSuperviseur Superviseur;
  const TAttenteImportExport Attente(false);
  // Both the old identifier and the set of server identifiers are taken before the cleaning, so
  // the test passed to it compares new candidates with the state from before. Serveur is captured
  // by reference and must outlive NettoyerBase.
  const Cardinal Ancien = IdentificateurBaseDeRang(Rang);
  const std::set<Cardinal> Serveur = IdentifiantsBasesServeur(GetListeBases().RangLibre(), {Net->GetNomFichier()});
  NettoyerBase(
      *Net, Options, [Ancien, &Serveur](Cardinal AIdentifiant) { return IdentifiantBaseConnu(AIdentifiant, Ancien, Serveur); },
      Attente.Fenetre());
  // Written after the cleaning, so an exception during it leaves no such entry in the history.
  EnregistrerOperationInformationBase(IBO_CreationDepuisAncienneBase);
  return true;
}

// The window's prompts with the save-as name asked in the shared save dialog and imposed on the
// write (the stored base has no dialog of its own, so a choice left to it is always abandoned).
// The base's own file is never the target: it is asked again; another base's file is replaced
// only after the question.
class TIHMEnregistrerSousFenetre : public TIHMGestionFichierAppGraphique {
 public:
  explicit TIHMEnregistrerSousFenetre(String AFichierBase) : FFichierBase(std::move(AFichierBase)) {}
  std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String& ARepertoire) override {
    // Both names are expanded to full paths before they are compared, so a relative spelling of
    // the base's own file is recognised too.
    const String Base = TFile::ExpandName(FFichierBase);
    for (;;) {
      String Nom;
      // Cancelling or giving an empty name answers null, which abandons the save.
      if (!DemanderNomNouvelleBase(Nom, ARepertoire, ExtractFileExt(FFichierBase)) || Nom.empty()) return nullptr;
      Nom = TFile::ExpandName(Nom);
      // The comparison ignores case, so the same name in capitals is also asked again. The dialog
      // simply reopens, without a message.
      if (MinusculesFr(Nom) == MinusculesFr(Base)) continue;
      // Refusing the replacement abandons the save instead of asking for another name.
      if (TFile::Exists(Nom) && !ConfirmerRemplacement()) return nullptr;
      auto Infos = std::make_unique<TInfosFichierEnregistrerSous>();
      Infos->InitChoixImpose(Nom, false);
      return Infos;
    }
  }

 private:
  String FFichierBase;
};

// Under the name the operator gives in the save dialog; false when he cancels or the save fails
// (shown), the base then still on last year's file.
bool EnregistrerBaseSous() {
  TNetBase* Net = GetNetBaseParNumero(GetNumeroBaseCourante());
  if (!Net || !Net->EstChargee()) return false;
  // This class is needed rather than IHMFenetre, because its override is what supplies the new
  // name during the save.
  const TRef<IIHMGestionFichier> IHM(Creer<TIHMEnregistrerSousFenetre>(Net->GetNomFichier()).get());
  const std::unique_ptr<TGestionnaireFichier> G = TGestionnaireFichier::CreerDepuisApplication(Net->GetNomFichier(), Net, IHM);
  return G && G->EnregistrerLaBaseSous(ExtractFilePath(Net->GetNomFichier()));
}

// Last year's base read for the new year and not kept, closed unwritten: the server's manager
// writes every base it closes, which would put the half-made new year into last year's file; the
// plain manager closes it as it is, its file untouched, after the served base's backup stops.
void FermerBaseSansEnregistrer() {
  TNetBase* Net = GetNetBaseParNumero(GetNumeroBaseCourante());
  if (!Net || !Net->EstChargee()) return;
  // Base number 0 is the served one. When another base is being closed, the backup keeps running.
  if (Net == GetNetBaseParNumero(0)) ArreterSauvegardeArchivageBaseServie();
  // A temporary manager without a file name or prompts is enough to close the base, and no
  // question can be put to the operator.
  TGestionnaireFichier(String(), Net, TRef<IIHMGestionFichier>()).FermerBase();
}

}  // namespace fenetre_import_export

namespace fie = fenetre_import_export;

std::function<void()> DefinirOuvertureFicheBasesGEP1(std::function<void()> AOuverture) {
  // Moving leaves the stored function in an unspecified state, so the assignment that follows is
  // needed even when AOuverture is empty. An empty one disables the screen.
  std::function<void()> Precedente = std::move(fie::OuvertureFicheBasesGEP1());
  fie::OuvertureFicheBasesGEP1() = std::move(AOuverture);
  return Precedente;
}

TChoixFichierImportExport DefinirChoixFichierImportExport(TChoixFichierImportExport AChoix) {
  TChoixFichierImportExport Precedent = std::move(fie::ChoixFichier());
  fie::ChoixFichier() = AChoix ? std::move(AChoix) : TChoixFichierImportExport(fie::ChoisirFichierQt);
  return Precedent;
}

// None of the hooks captures a local, so the environment can safely outlive this call.
TEnvironnementAdminImportExport EnvironnementAdminImportExportFenetre() {
  TEnvironnementAdminImportExport E;
  E.AfficherNoticeConstruction = [] {
    // The order matters: the notice is shown first, and the next screen opens only if the operator
    // continues and an opening is set.
    if (OuvrirFicheMessageConstruireBaseKrT(GenreImportEnCours) && fie::OuvertureFicheBasesGEP1()) fie::OuvertureFicheBasesGEP1()();
  };
  E.AfficherFicheBasesGEP1 = [] {
    if (fie::OuvertureFicheBasesGEP1()) fie::OuvertureFicheBasesGEP1()();
  };
  E.AfficherPhotos = [](Integer AGenre, bool AExport) {
    AfficherAttributionPhotos(AGenre, AExport ? TypeModeFichePhoto::Export : TypeModeFichePhoto::Attribution);
  };
  // The kind passed by the service is ignored: the text import opens the same way for all of them.
  E.OuvrirImportFichierTexte = [](Integer) { OuvrirImportFichierTexte(false, {}); };
  E.ImporterMoyennes = fie::ImporterMoyennes;
  E.ImporterAbsencesAutreBase = fie::ImporterAbsencesAutreBase;
  E.ChoisirRepertoire = fie::ChoisirRepertoire;
  E.ExporterCOBA = fie::ExporterCOBA;
  E.ExporterAbsencesDBF = fie::ExporterAbsencesDBF;
  E.LancerStsWeb = fie::LancerStsWeb;
  E.LancerSconet = fie::LancerSconet;
  E.ArchivageActif = fie::ActiviteArchivage;
  E.ActiverArchivage = fie::ActiverArchivage;
  E.EnregistrerBaseCourante = fie::EnregistrerBaseCourante;
  E.FichierBaseMemorise = [] {
    const String Fichier = LireValeurSession(u"Base 1");
    // A single space in the session stands for no file and is turned into an empty name.
    return Fichier == u" " ? String() : Fichier;
  };
  E.RepertoireDonnees = [] { return RepertoireDonneesApplication(); };
  E.FichierExiste = [](const String& AFichier) { return TFile::Exists(AFichier); };
  E.FermerBaseCouranteAvecConfirmation = [] { return TGestionnaireFichier::FermerBaseAvecConfirmation(false, -1); };
  E.ChoisirFichierBase = fie::ChoisirFichierBase;
  E.LireBaseAvecNettoyage = fie::LireBaseAvecNettoyage;
  E.NettoyerBaseLue = fie::NettoyerBaseLue;
  E.EnregistrerBaseSous = fie::EnregistrerBaseSous;
  E.FermerBaseSansEnregistrer = fie::FermerBaseSansEnregistrer;
  return E;
}

void PublierAdminImportExportFenetre() { PublierAdminImportExportDonnees(EnvironnementAdminImportExportFenetre()); }

}  // namespace qv
