/*
 * Compares the dates of the exported files with those stored at the last import and, when they are
 * newer and settled, updates the current base from the folder. The idle-time service calls
 * ImportAutomatiqueKrT, which passes its guards and then does one of two things per call: a check,
 * through DetecterModificationExportKrT, or an import, through ImporterImportAuto. The
 * process-wide TEtatImportAutoKrT carries the result of a check to the call that imports. Settings
 * are read from the base's record and written back through guarded calls of the settings service.
 */
#include "imports/timetable/ImportAutomatiqueKrT.h"

#include <sys/stat.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "admin/GestionStatistiquesHebergement.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/config/Registre.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/FichiersImportKrT.h"
#include "imports/timetable/ImportAutoKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "imports/timetable/exchange/ImportExportVeltrac.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/stored/core/BasesXiVlt.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "tables/I_TransactionBase.h"

namespace qv {

QV_RESOURCESTRING(SCommitImportAutoKrT, u"Commit base après import des données")

namespace {

namespace fs = std::filesystem;

// 216 seconds: a loose table younger than this may still be being written.
constexpr TDateTime CLatenceImportAutoKrT = 0.0025;
constexpr TDateTime CUneHeureImportAuto = 1.0 / 24;

String TexteBooleenImportAuto(bool AValeur) { return AValeur ? u"True" : u"False"; }

void JournaliserImportAuto(const String& APriorite, const String& AMessage) {
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), APriorite, AMessage, Texte(STitreImportAutoKrT), 1);
}

std::vector<String>& RacinesImportAuto() {
  static std::vector<String> LRacines;
  return LRacines;
}

TEnvironnementImportAutoKrT& EnvironnementImportAuto() {
  static TEnvironnementImportAutoKrT LEnvironnement;
  return LEnvironnement;
}

TDateTime DateModificationImportAuto(const struct stat& AEtat) {
  return detail::DateHeureLocale(AEtat.st_mtim.tv_sec, AEtat.st_mtim.tv_nsec);
}

// Answers false, with ADate untouched, when no folder is set or the file cannot be read. Callers
// must therefore not use ADate after a false.
bool DateFichierServeurImportAuto(const String& ARepertoire, const String& ANom, bool AFichierEchange,
                                  TDateTime& ADate) {
  if (ARepertoire.empty()) return false;
  const String Chemin = IncludeTrailingPathDelimiter(ARepertoire) + ANom;
  struct stat Etat {};
  if (AFichierEchange) {
    if (::stat(StringVersUtf8(Chemin).c_str(), &Etat) != 0) return false;
    ADate = DateModificationImportAuto(Etat);
    return true;
  }
  // lstat describes the link itself, so a symbolic link is no regular file here and is refused
  // again in the scan below. The exact name is tried first to spare that scan when it matches.
  if (::lstat(StringVersUtf8(Chemin).c_str(), &Etat) == 0 && S_ISREG(Etat.st_mode)) {
    ADate = DateModificationImportAuto(Etat);
    return true;
  }
  // Another case of the same name, as the folder's reader keys its tables.
  std::error_code Erreur;
  fs::directory_iterator Entree(detail::CheminSysteme(ARepertoire), Erreur);
  if (Erreur) return false;
  const String Cle = CleNomFlux(ANom);
  for (; Entree != fs::directory_iterator(); Entree.increment(Erreur)) {
    if (Erreur) return false;
    const String Nom = detail::DepuisCheminSysteme(Entree->path().filename());
    // If several entries share the key, the first regular file in the folder's own order gives the
    // date, and that order is not defined.
    if (CleNomFlux(Nom) != Cle) continue;
    if (::lstat(Entree->path().c_str(), &Etat) == 0 && S_ISREG(Etat.st_mode)) {
      ADate = DateModificationImportAuto(Etat);
      return true;
    }
  }
  return false;
}

bool DateFichierImportAuto(const String& ARepertoire, const String& ANom, bool AFichierEchange, TDateTime& ADate) {
  const auto& Hook = EnvironnementImportAuto().DateFichier;
  return Hook ? Hook(ARepertoire, ANom, AFichierEchange, ADate)
              : DateFichierServeurImportAuto(ARepertoire, ANom, AFichierEchange, ADate);
}

bool ServeurEnServiceImportAuto() {
  if (EnvironnementImportAuto().EnService) return EnvironnementImportAuto().EnService();
  const TRef<IServeur> Serveur = GetServeur();
  return Serveur && Serveur->EstActif();
}

// Another import under way on the current base: a level of its transaction is open (the idle
// call then comes from the messages that its wait window processes).
bool ImportEnCoursSurLaBase() {
  const TBaseXiDor* Base = BaseXiDorAppelsGardes();
  IBaseTrans* Transactions = Base ? Base->GestionnaireTransactions() : nullptr;
  return Transactions && Transactions->GetTransactionCourante();
}

// The settings service's calls; a refusal is ignored.
template <class F>
void ParametresImportAuto(F&& AOperation) {
  AppelGarde(&GetServiceParametresImportKrt, [&](IServiceParametresImportKrt& S) { AOperation(S); });
}
void AjouterAlerteImportAuto(TypeMessageAlerteImportAutoKrT AAlerte) {
  ParametresImportAuto([&](IServiceParametresImportKrt& S) { S.AjouterMessageDAlerteImportAutoKrT(AAlerte); });
}

// Rethrows the exception to sort it by type, so AException must hold one. The text of a standard
// exception is read as UTF-8; anything else gives "?".
String MessageExceptionImportAuto(std::exception_ptr AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const Exception& E) {
    return E.Message();
  } catch (const std::exception& E) {
    return Utf8VersString(E.what());
  } catch (...) {
  }
  return String(u"?");
}

// A failure that the Part of the run does not report itself (the folder's reading, an exception
// of the run): journalled, recorded as an alert; the caller stores the dates, so that the same
// export is not read again until it changes.
void SignalerEchecImportAuto(const String& AMessage) {
  JournaliserImportAuto(Texte(SPrioriteAnomalie), Texte(SImportAutoKrTEchec, {AMessage}));
  AjouterAlerteImportAuto(MessageIA_Autre2);
}

// Step 7.6: the dates this process saw change.
void StockerDatesGenerationImportAuto() {
  const TEtatImportAutoKrT& Etat = EtatImportAutoKrT();
  for (Integer I = 0; I < CNombreFichiersSurveillesKrT; ++I) {
    const size_t P = static_cast<size_t>(I);
    // Only positions marked by a check are written, each by its own guarded call, so a refusal of
    // one date does not hold back the rest.
    if (!Etat.DatesVues[P]) continue;
    ParametresImportAuto([&](IServiceParametresImportKrt& S) {
      S.ModifierDateGenerationKrT(Etat.NouvellesDatesGeneration[P], static_cast<Cardinal>(I));
    });
  }
}

void JournaliserChangementImportAuto(const String& ANom, TDateTime ADateFichier, TDateTime ADateGeneration) {
  const TEtatImportAutoKrT& Etat = EtatImportAutoKrT();
  // The flags are printed as they stand at the call, so the caller sets them first. Eight decimals
  // of a day come to just under a millisecond.
  JournaliserImportAuto(Texte(SPrioriteInformations),
                        Format(u"fichier %s modifié : l_EnPeriodeDeLatence := %s, LImportAutoKrtPeutEtreLance := %s, "
                               u"DateFichier = %.8f, DateGeneration = %.8f",
                               {ANom, TexteBooleenImportAuto(Etat.EnPeriodeDeLatence),
                                TexteBooleenImportAuto(Etat.ImportAutoPeutEtreLance), ADateFichier, ADateGeneration}));
}

// Steps 6 and 7: the import of the stored folder.
bool ImporterImportAuto(const TypeParametresLectureAutoKrT& AParametres) {
  TEtatImportAutoKrT& Etat = EtatImportAutoKrT();
  GenreImportEnCours =
      AParametres.ImportAutomatiqueDe == TI_ZQ ? cGenreImportMAJAutoCoursZQ : cGenreImportMAJAutoCoursKRT;
  DonneesImportSelectionnees = {I_KRT_Cours};
  TRef<ICollectionFluxImportExport> Collection;
  try {
    ChargerRepertoireEchange(AParametres.RepertoireDeLecture, Collection);
  } catch (...) {
    // A deciphering or a cap refused: reported once, and not retried until the export changes.
    SignalerEchecImportAuto(MessageExceptionImportAuto(std::current_exception()));
    StockerDatesGenerationImportAuto();
    Etat.ImportAutoPeutEtreLance = false;
    return false;
  }
  // With nothing to read, the flag and the stored dates stay as they are and the next call tries
  // the folder again.
  if (!Collection || Collection->Nombre() == 0) return false;

  bool Echec = false, Leve = false;
  String Anomalie;
  // AlertesSauvees and Tables stand outside the try because they are needed after it: the lambda
  // below fills the first by reference, and the second is freed whether the run raised or not.
  TypeEnsembleMessagesDAlerte AlertesSauvees;
  TTablesKrT Tables;
  try {
    TGestionVersionImportDonneesExternes::RechercheDeLaVersionEtDeLaDateDebutImport(
        Collection.get(), AParametres.ImportAutomatiqueDe == TI_KRT, AParametres.RepertoireDeLecture);
    CreerTablesKrT(Tables);
    ChercherFichiersKrTDBase(Collection.get());
    TContexteImportKrT Contexte(Tables);
    InstallerImporteursKrT(Contexte);
    // The alerts a failed run records are kept before its rollback.
    Contexte.AvantFinTransaction = [&AlertesSauvees](bool AValider) {
      AlertesSauvees = ParametresImportAutoKrTCourants().MessagesDAlerte;
      if (AValider) JournaliserImportAuto(Texte(SPrioriteInformations), Texte(SCommitImportAutoKrT));
    };
    if (EnvironnementImportAuto().PreparerContexte) EnvironnementImportAuto().PreparerContexte(Contexte);
    if (FichiersObligatoiresPresents()) {
      const auto& Hook = EnvironnementImportAuto().ImporterMiseAJour;
      Echec =
          Hook ? Hook(Collection.get(), nullptr, Contexte) : ImporterDonneesKrT(Collection.get(), nullptr, Contexte);
    } else {
      // A missing mandatory file is not a failure: the alert is recorded, the update is skipped,
      // Echec stays false and the caller gets true. The dates are stored all the same, so the
      // alert is not repeated for an unchanged export.
      AjouterAlerteImportAuto(MessageIA_PasDeDBF);
      JournaliserImportAuto(Texte(SPrioriteInformations), Texte(SCommitImportAutoKrT));
      EnregistrerOperationsRecuperationKrT(Contexte, false);
    }
  } catch (...) {
    Echec = Leve = true;
    Anomalie = MessageExceptionImportAuto(std::current_exception());
  }
  // Written after the run has ended, so the rollback of a failed update does not take the dates
  // with it and the same export is not imported in a loop.
  StockerDatesGenerationImportAuto();
  Etat.ImportAutoPeutEtreLance = false;
  LibererTablesKrT(Tables);
  JournaliserImportAuto(
      Texte(SPrioriteInformations),
      Format(u"l_EnPeriodeDeLatence := %s, LImportAutoKrtPeutEtreLance := %s",
             {TexteBooleenImportAuto(Etat.EnPeriodeDeLatence), TexteBooleenImportAuto(Etat.ImportAutoPeutEtreLance)}));
  // The alerts that the failed update recorded survive its rollback.
  if (Echec)
    for (Integer A = 0; A <= static_cast<Integer>(MessageIA_PremierJourSemaine); ++A) {
      // The loop runs to MessageIA_PremierJourSemaine inclusive, so an alert numbered after it
      // would not be carried over. AlertesSauvees is empty when the run stopped before
      // AvantFinTransaction was called.
      const auto Alerte = static_cast<TypeMessageAlerteImportAutoKrT>(A);
      if (AlertesSauvees.Contient(Alerte)) AjouterAlerteImportAuto(Alerte);
    }
  if (Leve) SignalerEchecImportAuto(Anomalie);
  return !Echec;
}

}  // namespace

TEtatImportAutoKrT& EtatImportAutoKrT() {
  static TEtatImportAutoKrT LEtat;
  return LEtat;
}

void ReinitialiserEtatImportAutoKrT() { EtatImportAutoKrT() = TEtatImportAutoKrT{}; }

TEnvironnementImportAutoKrT DefinirEnvironnementImportAutoKrT(TEnvironnementImportAutoKrT AEnvironnement) {
  return std::exchange(EnvironnementImportAuto(), std::move(AEnvironnement));
}

void DefinirRepertoiresAutorisesImportAutoKrT(std::vector<String> ARacines) {
  RacinesImportAuto() = std::move(ARacines);
}

bool RepertoireImportAutoKrTAutorise(const String& ARepertoire) {
  if (ARepertoire.empty()) return false;
  const std::vector<String> Donnees{RepertoireDonneesApplication()};
  // An empty list falls back to the data folder; it does not open every folder.
  return DestinationStatistiquesAutorisee(ARepertoire, RacinesImportAuto().empty() ? Donnees : RacinesImportAuto());
}

bool ServeurEnModeExclusif() {
  if (EnvironnementImportAuto().ModeExclusif) return EnvironnementImportAuto().ModeExclusif();
  const TRef<IServeur> Serveur = GetServeur();
  return Serveur && (Serveur->ModeExclusif() || Serveur->ModeExclusifVerrouille());
}

// Takes one of two ways: the exchange file alone when the product is TI_KRT and that file exists,
// else the loose tables one by one. A file counts as changed only when strictly newer than its
// stored date, so an older copy put back is not seen.
bool DetecterModificationExportKrT() {
  TEtatImportAutoKrT& Etat = EtatImportAutoKrT();
  const TypeParametresLectureAutoKrT P = ParametresImportAutoKrTCourants();
  const String& Repertoire = P.RepertoireDeLecture;
  TDateTime Date = 0;
  if (P.ImportAutomatiqueDe == TI_KRT && DateFichierImportAuto(Repertoire, CNomFichierEchangeVeltrac, true, Date)) {
    // The exchange file alone, at position 0, without latency.
    Etat.NouvellesDatesGeneration.fill(0);
    Etat.DatesVues.fill(false);
    if (!(Date > P.DateGenerationKrT[0])) return false;
    Etat.EnPeriodeDeLatence = false;
    Etat.ImportAutoPeutEtreLance = true;
    Etat.NouvellesDatesGeneration[0] = Date;
    Etat.DatesVues[0] = true;
    JournaliserChangementImportAuto(CNomFichierEchangeVeltrac, Date, P.DateGenerationKrT[0]);
    return true;
  }
  const TDateTime Maintenant = Now();
  bool EnLatence = false;
  std::vector<Integer> Vus;
  for (Integer I = 0; I < CNombreFichiersSurveillesKrT; ++I) {
    const size_t Position = static_cast<size_t>(I);
    if (P.ImportAutomatiqueDe == TI_ZQ && I != 0 && I != 6) {
      Etat.NouvellesDatesGeneration[Position] = 0;
      continue;
    }
    if (!DateFichierImportAuto(Repertoire, FichiersSurveillesKrT[Position], false, Date)) {
      // The mark in DatesVues stays: if this table was seen before and has gone, the next import
      // stores 0 for it, and it counts as new when it comes back.
      Etat.NouvellesDatesGeneration[Position] = 0;
      continue;
    }
    if (!(Date > P.DateGenerationKrT[Position])) continue;
    // At 10:10:00 the limit is 10:06:24: a table written at 10:05 is settled, one written at 10:08
    // is not. A date in the future also counts as unsettled until the clock has passed it by the
    // latency.
    if (Date < Maintenant - CLatenceImportAutoKrT) {
      Vus.push_back(I);
      Etat.NouvellesDatesGeneration[Position] = Date;
      Etat.DatesVues[Position] = true;
    } else {
      EnLatence = true;
    }
  }
  // An export is imported only once none of its tables is still being written.
  Etat.EnPeriodeDeLatence = EnLatence;
  // If KRT_COURS.DBF is settled but KRT_ABSENCE.DBF was written a minute ago, Vus holds one
  // position and EnLatence is true, so this check launches nothing; EnPeriodeDeLatence brings the
  // next call back here.
  const bool Vu = !Vus.empty() && !EnLatence;
  if (Vu) Etat.ImportAutoPeutEtreLance = true;
  if (Vu)
    for (const Integer I : Vus) {
      const size_t Position = static_cast<size_t>(I);
      JournaliserChangementImportAuto(FichiersSurveillesKrT[Position], Etat.NouvellesDatesGeneration[Position],
                                      P.DateGenerationKrT[Position]);
    }
  return Vu;
}

bool ImportAutomatiqueKrT() {
  TEtatImportAutoKrT& Etat = EtatImportAutoKrT();
  TypeParametresLectureAutoKrT P = ParametresImportAutoKrTCourants();
  if (Etat.ImportAutoEnCours || ServeurEnModeExclusif() || FicheImportOuverte || ImportEnCoursSurLaBase() ||
      P.FrequenceDActivation == FA_Aucune)
    return false;
  const TDateTime Maintenant = Now();
  const bool Programme = Maintenant >= P.DateTimeProchainImportAutoKrT;
  // Three things let a call go on: the due time, a change waiting for its import, and a table
  // still settling. With the next import at 14:00, a call at 13:10 returns here unless one of the
  // two flags is set.
  if (!Programme && !Etat.ImportAutoPeutEtreLance && !Etat.EnPeriodeDeLatence) return false;
  if (P.RepertoireDeLecture.empty()) {
    // The folder last chosen on this machine serves from the next call.
    const String Session = LireValeurSession(NomValeurSessionImportAutoKrT(P.ImportAutomatiqueDe));
    if (!Session.empty())
      ParametresImportAuto([&](IServiceParametresImportKrt& S) { S.ModifierRepertoireDeLecture(Session); });
    return false;
  }
  if (!RepertoireImportAutoKrTAutorise(P.RepertoireDeLecture)) {
    // The refusal is reported when the folder differs from the last one refused, since this point
    // is reached again at each due call. The clearing further down makes a folder refused again
    // after another was accepted be reported anew.
    if (Etat.RepertoireRefuse != P.RepertoireDeLecture) {
      Etat.RepertoireRefuse = P.RepertoireDeLecture;
      JournaliserImportAuto(Texte(SPrioriteAvertissement),
                            Texte(SImportAutoKrTRepertoireRefuse, {P.RepertoireDeLecture}));
      AjouterAlerteImportAuto(MessageIA_Autre2);
    }
    return false;
  }
  Etat.RepertoireRefuse.clear();

  Etat.ImportAutoEnCours = true;
  // The destructor runs on each way out below, returns and exceptions alike. Without it
  // ImportAutoEnCours could stay set and turn away the calls that follow.
  struct TFin {
    ~TFin() {
      DonneesImportSelectionnees = {};
      EtatImportAutoKrT().ImportAutoEnCours = false;
    }
  } Fin;
  try {
    // A check and an import never share a call: the check leaves its answer in the state's flags
    // and returns false even when a change was seen.
    if (!Etat.ImportAutoPeutEtreLance) {
      // A scheduled check moves the next one forward from the stored time; a call made only
      // because a table was settling does not.
      if (Programme && P.FrequenceDActivation == FA_Jour)
        ParametresImportAuto([&](IServiceParametresImportKrt& S) {
          // Adding to the stored date, not to Now(), keeps the hour fixed. After a stop the date
          // catches up one day per check: from Monday 08:00, on Thursday at 09:00, it takes four
          // checks to reach Friday 08:00.
          S.ModifierDateTimeProchainImportAutoKrT(P.DateTimeProchainImportAutoKrT + 1);
        });
      else if (Programme && P.FrequenceDActivation == FA_NHeure)
        ParametresImportAuto([&](IServiceParametresImportKrt& S) {
          // An interval of 0 counts as 1, else the date would not move and each call would be due.
          // An interval of 3 adds 3/24, or 0.125 day.
          S.ModifierDateTimeProchainImportAutoKrT(P.DateTimeProchainImportAutoKrT +
                                                  std::max<Cardinal>(P.IntervalleDImport, 1) * CUneHeureImportAuto);
        });
      // Runs after the next date is stored, so a check that raises does not repeat at once for the
      // same due time.
      DetecterModificationExportKrT();
      return false;
    }
    return ImporterImportAuto(P);
  } catch (...) {
    JournaliserExceptionIgnoree(u"ImportAutomatiqueKrT");
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// The idle-time service

namespace {

class TServiceImportAutoKrT : public TServiceQuorvale {
 public:
  using TServiceQuorvale::TServiceQuorvale;

 protected:
  void ExecuterService(TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    try {
      if (GetNumeroBaseCourante() != 0 || !GetBaseXiDor(0) || !ServeurEnServiceImportAuto()) return;
      ImportAutomatiqueKrT();
    } catch (...) {
      // Nothing leaves the idle call: the service would never run again.
      JournaliserExceptionIgnoree(u"TServiceImportAutoKrT");
    }
  }
};

}  // namespace

TServiceQuorvale* TSingletonImportAutoKrT::CreerService() {
  return CreerServiceSingleton<TServiceImportAutoKrT>(u"TSingletonImportAutoKrT", new TStockageInterfaces(nullptr),
                                                      TServicesApplication::S_OnIdle, PS_3, true);
}

void InstallerImportAutoKrT(std::vector<String> ARacines) {
  // The folders come first, so the first idle call already tests against them.
  DefinirRepertoiresAutorisesImportAutoKrT(std::move(ARacines));
  TSingletonImportAutoKrT::SetServiceActif(true);
}

void RetirerImportAutoKrT() {
  // The service is freed before the list is emptied; the other way round, a call in between would
  // test against the data folder.
  TSingletonImportAutoKrT::Finaliser();
  DefinirRepertoiresAutorisesImportAutoKrT({});
}

}  // namespace qv
