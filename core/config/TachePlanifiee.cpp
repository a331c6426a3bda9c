/*
 * Runs work at due times, driven by the task's own timer or by calls to Traiter from the service.
 * Traiter tests whether the task is due, runs it through Executer and advances the due time; in
 * timer mode SurTimer calls it, re-arms through Programmer and then raises the error event. The
 * backup task makes Executer a pass over its items, with a second timer for passes that had to
 * wait, and gathers the items' errors into one group with the functions at the end.
 */
#include "core/config/TachePlanifiee.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SErreurDeSauvegarde, u"Erreur de Sauvegarde")
QV_RESOURCESTRING(SDetail, u"Détail :")

namespace {
constexpr double CUneSeconde = 1.0 / SecsPerDay;
constexpr double CToleranceEcheance = 1e-6;  // a day's fraction, about 0.09 s

// The first multiple of the period after now, counted from ADepart.
TDateTime ProchaineEcheance(TDateTime ADepart, TDateTime AMaintenant, double APeriode) {
  // With a start of 10.0, a period of 0.25 and now at 10.6, 0.6 / 0.25 + 1 = 3.4 is cut to 3,
  // which gives 10.75. A now exactly on a multiple (10.5) also gives 10.75. The period must not be
  // zero.
  return ADepart + std::trunc((AMaintenant - ADepart) / APeriode + 1) * APeriode;
}

TInscriptionTachesParService& InscriptionTachesParService() {
  // Built at the first call, with both pointers null; hence the tests before each use.
  static TInscriptionTachesParService L;
  return L;
}
}  // namespace

void DefinirInscriptionTachesParService(const TInscriptionTachesParService& AInscription) {
  InscriptionTachesParService() = AInscription;
}

// ---------------------------------------------------------------------------------------------
// TCustomTachePlanifiee

TCustomTachePlanifiee::TCustomTachePlanifiee(bool ALiberationAutomatique,
                                             TMulticastEventsManager* AGestionnaireEvenements, bool AGereParService)
    : TObjetInterfacable(ALiberationAutomatique),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FGereParService(AGereParService) {
  // A manager passed in is only borrowed and must outlive the task; one made here belongs to it.
  if (!FGestionnaireEvenements) {
    FGestionnairePropre = std::make_unique<TMulticastEventsManager>();
    FGestionnaireEvenements = FGestionnairePropre.get();
  }
  FDateProchaineExecution = 0;
  if (FGereParService) {
    // The derived part of the task is not built yet at this point; FActive is still false, so the
    // task is not due.
    if (InscriptionTachesParService().Ajouter) InscriptionTachesParService().Ajouter(this);
  } else {
    FTimer = std::make_unique<TTimer>();
    FTimer->OnTimer = [this] { SurTimer(); };
    FTimer->SetEnabled(false);
  }
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
  if (FGereParService && InscriptionTachesParService().Enlever) InscriptionTachesParService().Enlever(this);
  FTimer.reset();
}

TMulticastEvent<TErreurTachePlanifiee>& TCustomTachePlanifiee::GetEvenementErreurTachePlanifiee() {
  return FGestionnaireEvenements->Event<TErreurTachePlanifiee>();
}

void TCustomTachePlanifiee::SetDateDebut(TDateTime ADate) {
  FDateDebut = ADate;
  // Replaces any due time already computed: the periods are now counted from the new start.
  FDateProchaineExecution = ADate;
}

void TCustomTachePlanifiee::SetActive(bool AValeur) {
  FActive = AValeur;
  if (FActive)
    Programmer();
  else if (FTimer)
    FTimer->SetEnabled(false);
}

void TCustomTachePlanifiee::SetExecutionUnique(bool AValeur) {
  FExecutionUnique = AValeur;
  if (AValeur) {
    FPeriode = TypeDuree{};
    SetActive(true);
  }
}

void TCustomTachePlanifiee::SetLancementImmediat(bool AValeur) {
  FLancementImmediat = AValeur;
  if (AValeur) {
    SetActive(true);
    SetExecutionUnique(true);
    SetDateDebut(Now());
  }
}

void TCustomTachePlanifiee::SurException(const Exception&) {}

void TCustomTachePlanifiee::Programmer() {
  if (FGereParService || !FTimer || !FActive || !(FDateDebut > 0)) return;
  const TDateTime Maintenant = Now();
  // Used as it stands for a zero period: the timer then looks about every second until the start
  // date has passed.
  double Delai = CUneSeconde;
  if (FPeriode.FValeur != 0 && FDateProchaineExecution != 0) {
    const TDateTime Prochaine =
        FDateDebut >= Maintenant ? FDateDebut : ProchaineEcheance(FDateDebut, Maintenant, FPeriode.FValeur);
    Delai = Prochaine - Maintenant;
    if (Delai == 0) Delai = CUneSeconde;
  }
  const Int64 DelaiMs = std::max<Int64>(0, std::llround(Delai * MSecsPerDay));
  // Ten minutes (600,000 ms) get 30,000 ms more; one hour would get 180,000 and is held to 60,000.
  const Int64 Marge = std::min<Int64>((DelaiMs / 100) * 5, 60000);
  FTimer->SetEnabled(false);
  // The interval is capped at the largest 32-bit value, about 49.7 days. A longer wait ends early,
  // Traiter finds nothing due and SurTimer arms the timer again.
  FTimer->SetInterval(static_cast<Cardinal>(std::min<Int64>(DelaiMs + Marge, 0xFFFFFFFFll)));
  FTimer->SetEnabled(true);
}

void TCustomTachePlanifiee::Traiter(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FActive) return;
  const TDateTime Maintenant = Now();
  // A due time earlier than the start is never used.
  FDateProchaineExecution = std::max(FDateProchaineExecution, FDateDebut);
  if (!(Maintenant - FDateProchaineExecution > CToleranceEcheance)) return;
  try {
    Executer(AErreur);
  } catch (const Exception& E) {
    // The exception ends here and the due time still advances below, so a failing periodic task
    // waits for its next period instead of running again at once.
    SurException(E);
  }
  if (FPeriode.FValeur == 0)
    SetActive(false);
  else
    FDateProchaineExecution = ProchaineEcheance(FDateProchaineExecution, Maintenant, FPeriode.FValeur);
}

void TCustomTachePlanifiee::SurTimer() {
  TRef<IErreur> Erreur;
  Traiter(Erreur);
  // Done before the event, so the timer is already armed again if a handler raises an exception.
  Programmer();
  if (Erreur) GetEvenementErreurTachePlanifiee().Declencher(TRef<ITachePlanifiee>(this), Erreur);
}

// ---------------------------------------------------------------------------------------------
// TTacheSauvegarde

TTacheSauvegarde::TTacheSauvegarde(bool ALiberationAutomatique, TMulticastEventsManager* AGestionnaireEvenements,
                                   bool AGereParService)
    : TCustomTachePlanifiee(ALiberationAutomatique, AGestionnaireEvenements, AGereParService) {
  if (!AGereParService) {
    FTimerReessai = std::make_unique<TTimer>();
    // A retry calls the pass directly, without the due-time test of Traiter.
    FTimerReessai->OnTimer = [this] { Sauvegarder(); };
    FTimerReessai->SetInterval(CIntervalleReessai);
    FTimerReessai->SetEnabled(false);
  }
}

bool TTacheSauvegarde::AjouterSauvegardable(const TRef<ISauvegardable>& AItem) {
  if (std::find(FSauvegardables.begin(), FSauvegardables.end(), AItem) != FSauvegardables.end()) return false;
  // The list order is the order of saving.
  FSauvegardables.push_back(AItem);
  return true;
}

bool TTacheSauvegarde::EnleverSauvegardable(const TRef<ISauvegardable>& AItem) {
  const auto It = std::find(FSauvegardables.begin(), FSauvegardables.end(), AItem);
  if (It == FSauvegardables.end()) return false;
  FSauvegardables.erase(It);
  return true;
}

void TTacheSauvegarde::ArreterReessai() {
  if (FTimerReessai) FTimerReessai->SetEnabled(false);
}

void TTacheSauvegarde::SetActive(bool AValeur) {
  if (!AValeur) ArreterReessai();
  TCustomTachePlanifiee::SetActive(AValeur);
}

void TTacheSauvegarde::Executer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  Sauvegarder();
}

void TTacheSauvegarde::Sauvegarder() {
  if (!PeutSauvegarder()) {
    // A retry already waiting is left alone. In service mode there is no retry timer and the pass
    // is simply skipped.
    if (FTimerReessai && !FTimerReessai->Enabled()) FTimerReessai->SetEnabled(true);
    return;
  }
  ArreterReessai();
  // Counts the passes that were allowed to start, including those with no item or with errors.
  ++FNombreSauvegardes;
  TRef<IErreur> Groupe;
  // The pass works on a copy, so an item may add or remove entries while it is being saved; the
  // change counts from the next pass. The copied references also keep the items alive until the
  // end.
  const std::vector<TRef<ISauvegardable>> Items = FSauvegardables;
  for (const TRef<ISauvegardable>& Item : Items) {
    TRef<IErreur> Erreur;
    try {
      Item->Sauvegarder(Erreur);
    } catch (const Exception& E) {
      Item->SignalerEchec(E.Message());
      throw;
    }
    RegrouperErreurSousTitre(Erreur, Groupe, Texte(SErreurDeSauvegarde));
  }
  // The group stays null when no item gave an error, since it is only made for the first one.
  if (Groupe) TraiterErreurSauvegarde(Groupe);
}

void TTacheSauvegarde::TraiterErreurSauvegarde(const TRef<IErreur>&) {}

void TTacheSauvegarde::ForcerSauvegarde() {
  if (GereParService()) {
    TRef<IErreur> Erreur;
    // Traiter keeps its own tests, so an inactive task, or one not yet due, saves nothing here.
    TRef<ITachePlanifiee>(this)->Traiter(Erreur);
  } else if (FTimerReessai && FTimerReessai->Enabled()) {
    TRef<IErreur> Erreur;
    Executer(Erreur);
  }
}

void TTacheSauvegarde::ConstruireMessageErreur(const TRef<IErreur>& AErreur, String& AMessage) {
  AMessage = AErreur ? AErreur->GetMessage() : String();
  // A null error gives an empty message; an error without children gives its own message alone.
  if (!AErreur || AErreur->NbResultats() == 0) return;
  AMessage += u"\r\n\r\n" + Texte(SDetail) + u"\r\n";
  // Only direct children are listed; the results below them are not visited.
  for (const TRef<IResultat>& Enfant : AErreur->GetResultats()) AMessage += u"\r\n" + Enfant->GetMessage();
}

// ---------------------------------------------------------------------------------------------
// Error grouping

namespace {
template <class G>
void Regrouper(IResultat* AElement, TRef<G>& AGroupe, const std::function<String()>& ATitre) {
  if (!AElement) return;
  // The group is made at the first non-null element and then reused, so its title comes from that
  // call and the titles of later calls are ignored.
  if (!AGroupe) AGroupe = Creer<TErreur>(true, ATitre());
  AGroupe->AjouterResultat(AElement);
}
}  // namespace

void RegrouperErreurSousTitre(const TRef<IErreur>& AElement, TRef<IErreur>& AGroupe, const String& ATitre) {
  Regrouper(AElement.get(), AGroupe, [&] { return ATitre; });
}
void RegrouperErreurSousTitre(const TRef<IErreur>& AElement, TRef<IResultat>& AGroupe, const String& ATitre) {
  Regrouper(AElement.get(), AGroupe, [&] { return ATitre; });
}
void RegrouperErreurSousTitre(const TRef<IInterface>& AElement, TRef<IErreur>& AGroupe, const String& ATitre) {
  if (!AElement) return;
  // An element that does not support IResultat gives null here and is ignored without notice. The
  // temporary reference lives until the end of the call, so the bare pointer stays valid.
  Regrouper(Supports<IResultat>(AElement).get(), AGroupe, [&] { return ATitre; });
}
void RegrouperErreurSousTitre(const TRef<IResultat>& AElement, TRef<IResultat>& AGroupe, const String& ATitre) {
  Regrouper(AElement.get(), AGroupe, [&] { return ATitre; });
}

void RegrouperErreurSousTitreFmt(const TRef<IErreur>& AElement, TRef<IErreur>& AGroupe, const String& ATitre,
                                 std::initializer_list<TVarRec> AArguments) {
  // Capturing the arguments by reference is enough, because the title function is called, if at
  // all, before Regrouper returns.
  Regrouper(AElement.get(), AGroupe, [&] { return Format(ATitre, AArguments); });
}
void RegrouperErreurSousTitreFmt(const TRef<IErreur>& AElement, TRef<IResultat>& AGroupe, const String& ATitre,
                                 std::initializer_list<TVarRec> AArguments) {
  Regrouper(AElement.get(), AGroupe, [&] { return Format(ATitre, AArguments); });
}
void RegrouperErreurSousTitreFmt(const TRef<IInterface>& AElement, TRef<IErreur>& AGroupe, const String& ATitre,
                                 std::initializer_list<TVarRec> AArguments) {
  if (!AElement) return;
  // As in the unformatted form, an element without IResultat creates no group and formats no
  // title.
  Regrouper(Supports<IResultat>(AElement).get(), AGroupe, [&] { return Format(ATitre, AArguments); });
}
void RegrouperErreurSousTitreFmt(const TRef<IResultat>& AElement, TRef<IResultat>& AGroupe, const String& ATitre,
                                 std::initializer_list<TVarRec> AArguments) {
  Regrouper(AElement.get(), AGroupe, [&] { return Format(ATitre, AArguments); });
}

}  // namespace qv
