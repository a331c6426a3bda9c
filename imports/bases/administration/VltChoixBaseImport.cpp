/*
 * Loads a second base beside the current one, compares their school years, and builds the averages
 * of an earlier year into the current base's history. An archive is first reduced to a temporary
 * base file, then takes the same path as a file chosen directly: load, year check, acceptance or
 * release. The manager holds the loaded base and any temporary folder until another choice, a
 * release or its own end. Much of the code depends on a shared current base number, which is
 * pushed and popped around the calls that need another one.
 */
#include "imports/bases/administration/VltChoixBaseImport.h"

#include "admin/LecteurZip.h"
#include "app/GestionnaireFichier.h"
#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/systeme/QVDirectory.h"
#include "school/services/assessment/AppelsGardesEvaluation.h"
#include "school/services/assessment/VltConstructionHistorique.h"
#include "school/services/lists/VltNiveau.h"
#include "school/services/teaching/JournalBase.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/Type_InformationBase.h"
#include "school/tables/people/Requetes_EtablissementBase.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// The current base number pushed for a while, popped on every path.
struct TBaseCouranteEmpilee {
  // The push comes before the change, so that the pop brings back the number that was current
  // before.
  explicit TBaseCouranteEmpilee(Integer ANumero) {
    EmpilerBaseCourante();
    SetNumeroBaseCourante(ANumero);
  }
  ~TBaseCouranteEmpilee() { DepilerBaseCourante(); }
  // A copy would pop a second time for a single push.
  TBaseCouranteEmpilee(const TBaseCouranteEmpilee&) = delete;
  TBaseCouranteEmpilee& operator=(const TBaseCouranteEmpilee&) = delete;
};

// The calendar years of the first and last dates of the school base at ANumero; false without one.
bool AnneesBase(Integer ANumero, Integer& APremiere, Integer& ADerniere) {
  TBaseXiDor* Base = GetBaseXiDor(ANumero);
  // On false the two years are left untouched, which is why the callers start them at zero.
  if (!Base) return false;
  const TParametresAnnee* Annee = Base->Parametres<TParametresAnnee>();
  APremiere = AnneeDeDate(Annee->GetPremiereDate());
  ADerniere = AnneeDeDate(Annee->GetDerniereDate());
  return true;
}

}  // namespace

TGestionnaireChoixBaseImport::TGestionnaireChoixBaseImport()
    : FNetBaseDest(GetNetBaseCourante()), FIndexBaseDest(GetNumeroBaseCourante()) {}

TGestionnaireChoixBaseImport::~TGestionnaireChoixBaseImport() {
  // An exception leaving a destructor would end the program, so it stops here.
  try {
    LibererBaseSource();
  } catch (...) {
    // A base that cannot be unloaded cleanly is given up all the same.
  }
}

bool TGestionnaireChoixBaseImport::LireBase(const String& ANomFichier, TNetBase* ABase) {
  return TBaseAuxiliaireChargee::LireParGestionnaire(ANomFichier, ABase, FIHMGestionFichier);
}

void TGestionnaireChoixBaseImport::SupprimerDossierTemporaire() {
  // With no folder held there is nothing to delete; clearing the name afterwards makes a second
  // call harmless.
  if (FDossierTemporaire.empty()) return;
  TDirectory::Delete(FDossierTemporaire, true);
  FDossierTemporaire.clear();
}

// The base is released before the folder that may hold its file is deleted. FMsgErreur is left
// alone, so a refusal can set its message first and release afterwards.
void TGestionnaireChoixBaseImport::LibererBaseSource() {
  FNomBase.clear();
  FAnneeEnCours = false;
  FSource.Liberer();
  SupprimerDossierTemporaire();
}

bool TGestionnaireChoixBaseImport::VerifierAnnee() {
  Integer A = 0, AFin = 0, C = 0, CFin = 0;
  if (!AnneesBase(FSource.Rang(), A, AFin) || !AnneesBase(FIndexBaseDest, C, CFin)) {
    FMsgErreur = Texte(SErreurLectureBaseChoisie);
    return false;
  }
  // Only the first years count. With the current base starting in 2023, a base starting in 2024 is
  // refused with "(2024 - 2025)", one of 2023 is accepted with FAnneeEnCours true, and one of 2022
  // with it false.
  if (C < A) {
    FMsgErreur = Texte(SBaseChoisieAnneeUlterieure, {A, A + 1});
    return false;
  }
  FAnneeEnCours = A == C;
  return true;
}

bool TGestionnaireChoixBaseImport::ChoisirFichierBase(const String& ANomFichier) {
  // Runs before the name is looked at: an empty name still releases the base held, and returns
  // false without a message.
  LibererBaseSource();
  FMsgErreur.clear();
  if (ANomFichier.empty()) return false;
  TypeIssueChargementBaseAuxiliaire Issue = TypeIssueChargementBaseAuxiliaire::NonLue;
  // Whatever the read raises is turned into NonLue, so the caller gets false and a message rather
  // than an exception.
  try {
    Issue = FSource.Charger(ANomFichier, FNetBaseDest,
                            [this](const String& ANom, TNetBase* ABase) { return LireBase(ANom, ABase); });
  } catch (...) {
    // Any fault of the read: the guard has freed the number.
    Issue = TypeIssueChargementBaseAuxiliaire::NonLue;
  }
  // The order matters: VerifierAnnee runs only once a base is loaded and a school base is found at
  // its number. FNomBase is set last, so it names only an accepted base.
  if (Issue == TypeIssueChargementBaseAuxiliaire::BaseOuverte) {
    FMsgErreur = Texte(SFichierBaseChargee, {ANomFichier});
  } else if (Issue == TypeIssueChargementBaseAuxiliaire::NonLue || !GetBaseXiDor(FSource.Rang())) {
    FMsgErreur = Texte(SErreurLectureBaseChoisie);
  } else if (VerifierAnnee()) {
    FNomBase = ANomFichier;
    return true;
  }
  // Every refusal ends here, including a base that loaded well but was turned down for its year.
  LibererBaseSource();
  return false;
}

bool TGestionnaireChoixBaseImport::ChoisirArchivePreparation(const String& ANomArchive) {
  LibererBaseSource();
  FMsgErreur.clear();
  if (ANomArchive.empty()) return false;
  String Fichier;
  try {
    TArchiveZipLue Archive;
    Archive.Ouvrir(ANomArchive);
    const TEntreeZipLue* Base = nullptr;
    // A directory entry can match the pattern too, so the first match that is not one is taken.
    // The entry pointer belongs to the archive's listing, hence its use within this block.
    for (const TEntreeZipLue* E : Archive.Correspondant(u"*.vlt"))
      if (!E->Dossier) {
        Base = E;
        break;
      }
    // Raised to reach the handler below, so that a missing entry, a missing folder and a failed
    // extraction share one clean-up and one message.
    if (!Base) throw Exception(Texte(SErreurLectureBaseChoisie));
    FDossierTemporaire = CreerDossierTemporairePrive(u"quorvale-preparation-");
    if (FDossierTemporaire.empty()) throw Exception(Texte(SErreurLectureBaseChoisie));
    // The entry's name is only a label: the file written has a name of ours.
    Fichier = FDossierTemporaire + u"base.vlt";
    Archive.ExtraireVers(*Base, Fichier);
  } catch (const Exception&) {
    SupprimerDossierTemporaire();
    FMsgErreur = Texte(SErreurLectureBaseChoisie);
    return false;
  }
  const String Dossier = FDossierTemporaire;
  // ChoisirFichierBase frees what is held first: the folder is kept for the file's time.
  FDossierTemporaire.clear();
  const bool Choisie = ChoisirFichierBase(Fichier);
  // Held again from here, so that the next release removes the folder along with the base.
  FDossierTemporaire = Dossier;
  // After a refusal no base uses the folder, so it goes at once. After success the archive's name
  // replaces the temporary path that ChoisirFichierBase recorded.
  if (!Choisie) SupprimerDossierTemporaire();
  else FNomBase = ANomArchive;
  return Choisie;
}

// ---------------------------------------------------------------------------------------------
// The confirmation's figures and rows

TInfosTransfertHistorique CalculerInfosTransfertHistorique(Integer AIndexBase) {
  TInfosTransfertHistorique I;
  TBaseXiDor* Base = GetBaseXiDor(AIndexBase);
  // Without a school base at that number, the result has empty texts and zero counts.
  if (!Base) return I;
  I.NomBase = Base->Parametres<TParametresPropriete>()->GetNomBase();
  if (const TRequetesEtablissementBase* R = Base->Requetes<TRequetesEtablissementBase>())
    I.Etablissement = R->GetNomEtablissementPrincipal();
  AnneesBase(AIndexBase, I.AnneeDebut, I.AnneeFin);
  I.NombreNotes = Base->Table<TXiNoteDEleve>()->NombreArticles();
  // The calls below that take no base work on the current one, so the number is switched here; it
  // is restored on return.
  const TBaseCouranteEmpilee Courante(AIndexBase);
  I.NombreNiveaux = Base->Table<TXiNiveau>()->NombreArticles();
  // A level number of zero means the base lacks that level, and the count stays at 0.
  if (const Cardinal Quatrieme = NumeroNiveauPredefini(0))
    I.NombreAppreciationsBrevet = Integer(NombreAppreciationsAnnuellesDuNiveau(Quatrieme));
  I.AutresAnnees = StrAnneesHistorique();
  return I;
}

String TitrePanneauTransfertHistorique(const TInfosTransfertHistorique& AInfos) {
  return Texte(SPanneauTransfertHistorique) + u" " + IntToStr(AInfos.AnneeDebut) + u"-" + IntToStr(AInfos.AnneeFin);
}

TLignesTransfertHistorique LignesTransfertHistorique(const TInfosTransfertHistorique& AInfos) {
  // The word for zero is passed in because it agrees with the French noun: "Aucun" for niveaux,
  // "Aucune" for notes and appréciations.
  const auto Nombre = [](Integer ANombre, const TResourceString& AAucun) {
    return ANombre == 0 ? Texte(AAucun) : IntToStr(ANombre);
  };
  return {{
      {u"Nom de la base", AInfos.NomBase},
      {u"Etablissement", AInfos.Etablissement},
      {u"Année Scolaire", IntToStr(AInfos.AnneeDebut) + u"-" + IntToStr(AInfos.AnneeFin)},
      {u"Nombre de niveaux", Nombre(AInfos.NombreNiveaux, SAucunTransfertHistorique)},
      {u"Nombre de notes", Nombre(AInfos.NombreNotes, SAucuneTransfertHistorique)},
      {u"Appréciations brevet de 4ème", Nombre(AInfos.NombreAppreciationsBrevet, SAucuneTransfertHistorique)},
      {u"Autres années scolaires",
       AInfos.AutresAnnees.empty() ? Texte(SAucuneTransfertHistorique) : AInfos.AutresAnnees},
  }};
}

String IndiceValeurTransfertHistorique(const String& AValeur) {
  // The test is on the displayed text, so it must use the same resource strings as
  // LignesTransfertHistorique.
  if (AValeur == Texte(SAucunTransfertHistorique) || AValeur == Texte(SAucuneTransfertHistorique)) return {};
  return AValeur;
}

// ---------------------------------------------------------------------------------------------
// The averages of a previous year

TResultatImportMoyennes ImporterMoyennesAnneePrecedente(const String& ANomFichier,
                                                        const TConfirmationTransfertHistorique& AConfirmer,
                                                        const TRef<IIHMGestionFichier>& AIHM, IProgression* AProgression) {
  // Issue starts as BaseNonLue, so the first failure path needs only to add messages.
  TResultatImportMoyennes R;
  const Integer Servie = GetNumeroBaseCourante();
  // Takes the same current base as its destination, and its destructor releases the chosen base on
  // every return below.
  TGestionnaireChoixBaseImport Gestionnaire;
  Gestionnaire.SetIHMGestionFichier(AIHM);
  if (!Gestionnaire.ChoisirFichierBase(ANomFichier)) {
    // An empty file name leaves no message in the manager, so only the general one is shown. A
    // later year's base also stops here, with the manager's year message and the BaseNonLue issue.
    if (!Gestionnaire.MsgErreur().empty()) R.Messages.push_back(Gestionnaire.MsgErreur());
    R.Messages.push_back(Texte(SImportBaseChoisieEchoue));
    return R;
  }
  const Integer Source = Gestionnaire.IndexBaseSource();
  Integer A = 0, B = 0, C = 0, CFin = 0;
  // The results need no test: ChoisirFichierBase has just read the years of both bases.
  AnneesBase(Source, A, B);
  AnneesBase(Servie, C, CFin);
  // Later years were refused above, so what this stops is the same year. For two bases of
  // 2023-2024 the message names 2023-2024 as refused and 2022-2023 as the latest accepted.
  if (A >= C) {
    R.Issue = TypeIssueImportMoyennes::AnneeRefusee;
    R.Messages.push_back(Texte(SImportMoyennesAnneeRefusee, {A, B, C - 1, C}));
    return R;
  }
  R.Infos = CalculerInfosTransfertHistorique(Source);
  // The function is tested before the call, since calling an empty std::function throws; without
  // one the import counts as declined.
  if (!AConfirmer || !AConfirmer(R.Infos)) {
    R.Issue = TypeIssueImportMoyennes::NonConfirme;
    return R;
  }
  ConstruireHistorique(Source, AProgression, Servie);
  // Makes the served base current so that the operation is recorded there. Being declared after
  // the manager, it is undone first, before the chosen base is released.
  const TBaseCouranteEmpilee Courante(Servie);
  EnregistrerResultatOperationInformationBase(IBO_ImportMoyenne, false);
  R.Issue = TypeIssueImportMoyennes::Importee;
  return R;
}

}  // namespace qv
