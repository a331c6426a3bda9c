/*
 * Changes punishments, their executions, sanctions and dossiers through guarded service calls, and
 * builds on those calls the purge of old records, the corrections after loading and the move of
 * places to a new grid. These treatments read the tables directly, choose the records concerned,
 * then write through the wrappers. The purge depends on a shared decision, which has to be set
 * before the load steps run, or the old records are kept. The installer at the end of the load
 * treatments connects them to the loading steps.
 */
#include "school/services/life/VltPunition.h"

#include <algorithm>
#include <cmath>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/Duree.h"
#include "core/objets/Version.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/life/VltCriteresPunition.h"
#include "school/services/life/VltSanction.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"

#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/NetBase.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

namespace {

// The static is built on first use, so the decision can be set from anywhere without depending on
// the order in which globals are initialised. It is empty until DefinirDecisionPurgeDePlusDUnAn
// fills it.
TDecisionPurgeDePlusDUnAn& DecisionPurge() {
  static TDecisionPurgeDePlusDUnAn D;
  return D;
}

void Journaliser(const String& AInfos, const String& ADetail) {
  AjouterEvenementSiPublie(u"Base", u"Information", AInfos, ADetail, 1);
}

// An array operation of I under OOT_ContinuerSiErreur, guarded.
template <class I>
bool DepersonnaliserTableau(TGetterService<I> AGetter, const TCardinalDynArray& ATableau) {
  // Nothing to do counts as success, and no service is looked up for it.
  if (ATableau.empty()) return true;
  return AppelGarde(AGetter, [&](I& S) { S.DepersonnaliserTableau(ATableau, OOT_ContinuerSiErreur); });
}

// The purge of the records of T older than a year (AEstVieux), asked through the decision.
template <class T>
Integer Depersonnaliser(const std::function<bool(Cardinal)>& AEstVieux, const char16_t* AQuestion,
                        const char16_t* AFait, const char16_t* AGarde,
                        bool (*ADepersonnaliser)(const TCardinalDynArray&)) {
  T* Table = TableCourante<T>();
  if (!Table) return 0;
  TCardinalDynArray Vieux;
  // The numbers are gathered before anything is asked, because the question needs their count and
  // the purge changes the records. AEstVieux may itself write: the punishment test dates an
  // undated punishment, even if the purge is then refused.
  for (const Cardinal N : Table->ListeNumeros())
    if (AEstVieux(N)) Vieux.push_back(N);
  if (Vieux.empty()) return 0;
  const Integer Nombre = static_cast<Integer>(Vieux.size());
  const TDecisionPurgeDePlusDUnAn& Decision = DecisionPurge();
  // No decision installed has the same effect as a refusal: the records stay and the journal says
  // how many, for example "12 punitions de plus d'un an conservées (sans réponse Oui)".
  if (!Decision || !Decision(AQuestion, Nombre)) {
    Journaliser(IntToStr(Nombre) + u" " + AGarde, AQuestion);
    return 0;
  }
  // A failed call answers 0 and leaves no line announcing a purge. On success the answer is the
  // number of records handed over.
  if (!ADepersonnaliser(Vieux)) return 0;
  Journaliser(IntToStr(Nombre) + u" " + AFait, AQuestion);
  return Nombre;
}

// The yearly purge is limited to the base numbered 0; the corrections that follow it run for other
// numbers too.
bool EstBaseServie(TNetBase& ANetBase) { return ANetBase.GetNumeroBase() == 0; }

// The grid's places per day and minutes per place, both above 0; false (journalled) otherwise
// or when a former one is 0.
bool GrillesUtilisables(Cardinal AAncienNombrePlacesParJour, Cardinal AAncienneDureePlace, Cardinal& APP, Cardinal& ADP,
                        const char16_t* ALieu) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  // Both results are set even when the answer is false, 0 standing for an absent or unusable
  // value, and the journal line below shows them.
  APP = G && G->PlacesParJour() > 0 ? static_cast<Cardinal>(G->PlacesParJour()) : 0;
  ADP = G && G->MinutesParPlace() > 0 ? static_cast<Cardinal>(G->MinutesParPlace()) : 0;
  // The four values are the factors and divisors of the place conversions: a former number of
  // places or a current duration of 0 would divide by zero there.
  if (APP && ADP && AAncienNombrePlacesParJour && AAncienneDureePlace) return true;
  Journaliser(String(ALieu) + u" : places conservées, grille sans places ou de places sans durée",
              u"ancienne grille " + IntToStr(Int64(AAncienNombrePlacesParJour)) + u" places de " +
                  IntToStr(Int64(AAncienneDureePlace)) + u" min, grille " + IntToStr(Int64(APP)) + u" places de " +
                  IntToStr(Int64(ADP)) + u" min");
  return false;
}

}  // namespace

// The wrappers.

bool CreerDossierPourElementDeGenre(TypeGenreElementDossier AGenre, Cardinal ANumeroElement, Cardinal ANumeroObjetDossier,
                                    Cardinal ANumeroProfesseur) {
  // The service gives the new dossier's number through N, which the creation helper supplies; the
  // caller learns only whether the creation succeeded.
  return AppelGardeCreation<TXiDossier>(&GetServiceDossier, [&](IServiceDossier& S, Cardinal& N) {
    S.CreerPourElementDeGenre(AGenre, ANumeroElement, ANumeroObjetDossier, ANumeroProfesseur, N);
  });
}

bool CreerProgrammationPunitionSurModele(const TypeProgrammationPunition& AProgrammation) {
  return AppelGardeCreation<TXiProgrammationPunition>(
      &GetServiceProgrammationPunition,
      [&](IServiceProgrammationPunition& S, Cardinal& N) { S.CreerSurModele(AProgrammation, N); });
}

// Interface is pasted into both the getter and the interface name: the first line below defines
// ModifierNaturePunition, which calls IServicePunition::ModifierNature on the service from
// GetServicePunition. Type has to match the declaration exactly, since another type would define a
// separate overload and leave the declared function without a body.
#define QV_ENVELOPPE_DISCIPLINE_(Enveloppe, Interface, Operation, Type)                               \
  bool Enveloppe(Cardinal ANumero, Type AValeur) {                                                    \
    return AppelGarde(&GetService##Interface, [&](IService##Interface& S) { S.Operation(ANumero, AValeur); }); \
  }
QV_ENVELOPPE_DISCIPLINE_(ModifierNaturePunition, Punition, ModifierNature, Cardinal)
QV_ENVELOPPE_DISCIPLINE_(ModifierPlaceExclusionPunition, Punition, ModifierPlaceExclusion, Cardinal)
QV_ENVELOPPE_DISCIPLINE_(ModifierDateDemandePunition, Punition, ModifierDateDemande, TDateTime)
QV_ENVELOPPE_DISCIPLINE_(ModifierPlaceExecutionProgrammation, ProgrammationPunition, ModifierPlaceExecution, Cardinal)
QV_ENVELOPPE_DISCIPLINE_(ModifierDateDebutSanction, Sanction, ModifierDateDebut, TDateTime)
QV_ENVELOPPE_DISCIPLINE_(ModifierDateFinSanction, Sanction, ModifierDateFin, TDateTime)
QV_ENVELOPPE_DISCIPLINE_(ModifierRetenueMultiplePunition, Punition, ModifierRetenueMultiple, Boolean)
QV_ENVELOPPE_DISCIPLINE_(ModifierDateExecutionProgrammation, ProgrammationPunition, ModifierDateExecution, TDateTime)
QV_ENVELOPPE_DISCIPLINE_(ModifierDureeExecutionProgrammation, ProgrammationPunition, ModifierDureeExecution, TypeDuree)
QV_ENVELOPPE_DISCIPLINE_(ModifierDateRealisationProgrammation, ProgrammationPunition, ModifierDateRealisation, TDateTime)
QV_ENVELOPPE_DISCIPLINE_(ModifierPunition, Punition, Modifier, const TypePunition&)
#undef QV_ENVELOPPE_DISCIPLINE_

#define QV_SUPPRESSION_DISCIPLINE_(Enveloppe, Interface)                                              \
  bool Enveloppe(Cardinal ANumero) {                                                                  \
    return AppelGarde(&GetService##Interface, [&](IService##Interface& S) { S.Supprimer(ANumero); }); \
  }
QV_SUPPRESSION_DISCIPLINE_(SupprimerDossier, Dossier)
QV_SUPPRESSION_DISCIPLINE_(SupprimerProgrammationPunition, ProgrammationPunition)
QV_SUPPRESSION_DISCIPLINE_(SupprimerPunition, Punition)
#undef QV_SUPPRESSION_DISCIPLINE_

bool CreerPunitionSurModele(const TypePunition& APunition, Boolean AAffecterDureeSelonCours, Cardinal ANumeroProfesseur) {
  return AppelGardeCreation<TXiPunition>(&GetServicePunition, [&](IServicePunition& S, Cardinal& N) {
    S.CreerSurModele(APunition, AAffecterDureeSelonCours, ANumeroProfesseur, N);
  });
}

bool SupprimerDossiersTableau(const TCardinalDynArray& ATableau) {
  return AppelGardeTableau(&GetServiceDossier, ATableau, [](IServiceDossier& S, const TCardinalDynArray& A,
                                                           TypeOptionOperationTableau O) { return S.SupprimerTableau(A, O); });
}

bool SupprimerToutesPunitions() {
  return AppelGardeToutes(&GetServicePunition, [](IServicePunition& S, TypeOptionOperationTableau O) { return S.SupprimerToutes(O); });
}

bool SupprimerToutesSanctions() {
  return AppelGardeToutes(&GetServiceSanction, [](IServiceSanction& S, TypeOptionOperationTableau O) { return S.SupprimerToutes(O); });
}

// The functions on a current article read its number from the table's cursor at the time of the
// call, so the cursor has to be on the intended record beforehand.
bool SupprimerDossierCourant() { return SupprimerDossier(NumeroCourant<TXiDossier>()); }
bool SupprimerPunitionCourante() { return SupprimerPunition(NumeroCourant<TXiPunition>()); }
bool ModifierNaturePunitionCourante(Cardinal ANumeroNature) {
  return ModifierNaturePunition(NumeroCourant<TXiPunition>(), ANumeroNature);
}
bool ModifierPlaceExclusionPunitionCourante(Cardinal APlace) {
  return ModifierPlaceExclusionPunition(NumeroCourant<TXiPunition>(), APlace);
}
bool ModifierDateDemandePunitionCourante(TDateTime ADate) {
  return ModifierDateDemandePunition(NumeroCourant<TXiPunition>(), ADate);
}
bool ModifierPlaceExecutionProgrammationCourante(Cardinal APlace) {
  return ModifierPlaceExecutionProgrammation(NumeroCourant<TXiProgrammationPunition>(), APlace);
}
bool ModifierDateDebutSanctionCourante(TDateTime ADate) {
  return ModifierDateDebutSanction(NumeroCourant<TXiSanction>(), ADate);
}
bool ModifierDateFinSanctionCourante(TDateTime ADate) { return ModifierDateFinSanction(NumeroCourant<TXiSanction>(), ADate); }

bool DepersonnaliserPunitions(const TCardinalDynArray& ATableau) {
  return DepersonnaliserTableau<IServicePunition>(&GetServicePunition, ATableau);
}

bool DepersonnaliserSanctions(const TCardinalDynArray& ATableau) {
  return DepersonnaliserTableau<IServiceSanction>(&GetServiceSanction, ATableau);
}

// The purge.

TDecisionPurgeDePlusDUnAn DefinirDecisionPurgeDePlusDUnAn(TDecisionPurgeDePlusDUnAn ADecision) {
  // After the swap the parameter holds the former decision, which is returned so that a caller can
  // put it back when done.
  std::swap(DecisionPurge(), ADecision);
  return ADecision;
}

bool EstPunitionDePlusDUnAn(Cardinal ANumero, TDateTime AMaintenant) {
  TXiPunition* T = TableCourante<TXiPunition>();
  if (!T || !T->ArticleExiste(ANumero)) return false;
  // An undated punishment takes the first date of the school year and is aged from there. Left at
  // 0, its date would make it more than a year old at once.
  if (T->Lire(ANumero).DateDemande == 0) {
    TBaseXiDor* B = BaseXiDorHelpers();
    const TParametresAnnee* A = B ? B->Parametres<TParametresAnnee>() : nullptr;
    if (A) ModifierDateDemandePunition(ANumero, A->GetPremiereDate());
  }
  // The article is read after the possible write above, so that the comparison uses the new date.
  const TypePunition& P = T->Lire(ANumero);
  // A punishment asked for on day 45000 becomes old once AMaintenant passes 45364: at exactly
  // 45364 it is not, at 45364.5 it is. One without a student is not counted, so it is not put to
  // the decision.
  return P.NumeroEleve != 0 && AMaintenant > P.DateDemande + 364;
}

bool EstSanctionDePlusDUnAn(Cardinal ANumero, TDateTime AMaintenant) {
  const TXiSanction* T = TableCourante<TXiSanction>();
  if (!T || !T->ArticleExiste(ANumero)) return false;
  const TypeSanction& S = T->Lire(ANumero);
  // Unlike a punishment, an undated sanction is left as it is and is not old. The limit of 364
  // days is the same.
  return S.NumeroEleve != 0 && S.DateDemande > 0 && AMaintenant > S.DateDemande + 364;
}

Integer DepersonnaliserPunitionsDePlusDUnAn(TDateTime AMaintenant) {
  return Depersonnaliser<TXiPunition>([&](Cardinal N) { return EstPunitionDePlusDUnAn(N, AMaintenant); },
                                      u"Voulez-vous supprimer les punitions datant de plus d'un an ?",
                                      u"punitions de plus d'un an ont été supprimées.",
                                      u"punitions de plus d'un an conservées (sans réponse Oui)",
                                      &DepersonnaliserPunitions);
}

Integer DepersonnaliserSanctionsDePlusDUnAn(TDateTime AMaintenant) {
  return Depersonnaliser<TXiSanction>([&](Cardinal N) { return EstSanctionDePlusDUnAn(N, AMaintenant); },
                                      u"Voulez-vous supprimer les sanctions datant de plus d'un an ?",
                                      u"sanctions de plus d'un an ont été supprimées.",
                                      u"sanctions de plus d'un an conservées (sans réponse Oui)",
                                      &DepersonnaliserSanctions);
}

Cardinal ProfesseurDeLAuthentifiantCourant() {
  // The user must be defined before the login number is read. Each missing link (user, login,
  // table or teacher) gives 0, which the dossier creation receives as the teacher's number.
  if (!AuthentifiantCourant().Defini) return 0;
  const Cardinal Login = GetNumeroAuthentifiantCourant();
  const TXiProfesseur* T = TableCourante<TXiProfesseur>();
  if (!Login || !T) return 0;
  const TCardinalDynArray P = T->NumerosProfesseursDAuthentifiant(Login);
  // When several teachers share the login, the first of the table's list is taken.
  return P.empty() ? 0 : P.front();
}

// The load treatments.

void CorrigerPunitionsApresChargement(Cardinal AParties) {
  TXiPunition* T = TableCourante<TXiPunition>();
  if (!T) return;
  // AParties is a set of bits: 1 creates the dossiers of punishments that carry a dossier subject,
  // 2 corrects the natures and adds the missing executions. With 3 the dossiers come first.
  if (AParties & 1u) {
    // The teacher depends on the user and not on the punishment, so it is looked up once for the
    // whole loop.
    const Cardinal Professeur = ProfesseurDeLAuthentifiantCourant();
    for (const Cardinal N : T->ListeNumeros())
      if (T->ArticleExiste(N) && T->Lire(N).NumeroObjetDossier != 0 && T->AvecObjetDossier(N))
        CreerDossierPourElementDeGenre(GE_Punition, N, T->Lire(N).NumeroObjetDossier, Professeur);
  }
  if (!(AParties & 2u)) return;
  const TXiNaturePunition* Natures = TableCourante<TXiNaturePunition>();
  if (Natures) {
    const Cardinal Exclusion = Natures->GetNatureExclusionCours();
    for (const Cardinal N : T->ListeNumeros()) {
      if (!T->ArticleExiste(N)) continue;
      const TypePunition P = T->Lire(N);
      // Without a course exclusion nature to move to, or with a nature that no longer exists, the
      // punishment keeps the nature it has.
      if (!Exclusion || !Natures->ArticleExiste(P.NumeroNaturePunition)) continue;
      const TypeNaturePunition& Nature = Natures->Lire(P.NumeroNaturePunition);
      // Only a nature of the exclusion genre under another label is replaced, and only if the
      // punishment holds an exclusion place or a NumeroMatiere. For example, one labelled "Renvoi"
      // with PlaceExclusion 12 moves to Exclusion, but with both fields at 0 it stays.
      if (Nature.GenrePunition == GP_ExclusionCours && Nature.Libelle != u"Exclusion de cours" &&
          (P.PlaceExclusion != 0 || P.NumeroMatiere != 0))
        ModifierNaturePunition(N, Exclusion);
    }
  }
  // This step does not depend on the natures table and runs even when the one above was skipped.
  TXiProgrammationPunition* Programmations = TableCourante<TXiProgrammationPunition>();
  if (!Programmations) return;
  for (const Cardinal N : T->ListeNumeros()) {
    // Only a punishment without any execution receives one, so running the step again adds no
    // second execution to it.
    if (!T->ArticleExiste(N) || !Programmations->GetListeProgrammationsDePunition(N).empty()) continue;
    TypeProgrammationPunition R;
    Programmations->InitialiserContenu(R);
    R.NumeroPunition = N;
    CreerProgrammationPunitionSurModele(R);
  }
}

void CorrigerSanctionsApresChargement(Cardinal AParties) {
  const TXiSanction* T = TableCourante<TXiSanction>();
  if (!T) return;
  const auto JoursEntiers = [&] {
    for (const Cardinal N : T->ListeNumeros()) {
      if (!T->ArticleExiste(N)) continue;
      // S has to be a copy: the end date is tested after the start date may have been written, and
      // must still be the value read here.
      const TypeSanction S = T->Lire(N);
      // Truncation drops the time and keeps the day: 45000.375 becomes 45000. A date that is
      // already whole causes no service call.
      if (S.DateDebut != std::trunc(S.DateDebut)) ModifierDateDebutSanction(N, std::trunc(S.DateDebut));
      if (S.DateFin != std::trunc(S.DateFin)) ModifierDateFinSanction(N, std::trunc(S.DateFin));
    }
  };
  // Both bits run the same rounding. When both are set, the second pass writes only where a date
  // still has a time, that is, where the first pass did not succeed.
  if (AParties & 1u) JoursEntiers();
  if (AParties & 2u) JoursEntiers();
}

void TraitementsApresChargementPunitions(const TypeVersion& AVersion, TNetBase& ANetBase) {
  // The purge comes before the corrections, so these work on the records as the purge left them.
  if (EstBaseServie(ANetBase)) DepersonnaliserPunitionsDePlusDUnAn();
  CorrigerPunitionsApresChargement((VersionInferieure(AVersion, CreerVersion({9, 0, 0, 8})) ? 1u : 0u) |
                                   (ANetBase.AEtat(EB_Conversion) ? 2u : 0u));
}

void TraitementsApresChargementSanctions(const TypeVersion& AVersion, TNetBase& ANetBase) {
  if (EstBaseServie(ANetBase)) DepersonnaliserSanctionsDePlusDUnAn();
  CorrigerSanctionsApresChargement((VersionInferieure(AVersion, CreerVersion({9, 0, 0, 9})) ? 1u : 0u) |
                                   (VersionInferieure(AVersion, CreerVersion({11, 0, 0, 9})) ? 2u : 0u));
}

Integer CorrigerPunitionsSeancesMultiples() {
  const TXiPunition* T = TableCourante<TXiPunition>();
  const TXiProgrammationPunition* Programmations = TableCourante<TXiProgrammationPunition>();
  if (!T || !Programmations) return 0;
  Integer Nombre = 0;
  for (const Cardinal N : T->ListeNumeros()) {
    const TypePunition P = T->Lire(N);
    TCardinalDynArray Seances = Programmations->GetListeProgrammationsDePunition(N);
    // Several executions are normal for a punishment marked RetenueMultiple; only an unmarked one
    // with two or more is reduced to a single execution.
    if (P.RetenueMultiple || Seances.size() < 2) continue;
    // Sorting makes the lowest number the one that is kept, whatever order the table lists them
    // in.
    std::sort(Seances.begin(), Seances.end());
    const bool Fait = AppelGardeDansNiveau([&](TBaseXiDor& B) {
      const TRef<IServiceProgrammationPunition> S = GetServiceProgrammationPunition(B.Services());
      // The kept execution takes the punishment's full duration before the others go. With
      // executions 7, 4 and 9, number 4 receives DureePunition, then 7 and 9 are deleted; the loop
      // starts at 1 to spare the kept one.
      S->ModifierDureeExecution(Seances.front(), TypeDuree::CreerDepuisUnites(1440, Integer(P.DureePunition)));
      GetServicePunition(B.Services())->ModifierRetenueMultiple(N, false);
      for (size_t I = 1; I < Seances.size(); ++I) S->Supprimer(Seances[I]);
      return true;
    });
    // Only a group of calls that succeeded as a whole is counted; otherwise the journal names the
    // punishment by its Ident with its number of executions.
    if (Fait)
      ++Nombre;
    else
      Journaliser(u"Punition à séances multiples conservée : PUNITION " + IntToStr(Int64(P.Ident)),
                  IntToStr(Int64(Seances.size())) + u" séances");
  }
  if (Nombre > 0) Journaliser(u"Correction Punitions à séance multiples : " + IntToStr(Nombre), u"");
  return Nombre;
}

void InstallerTraitementsApresChargementDiscipline() {
  // Registration only stores the functions, so this has to run before a base is loaded for the
  // steps to take part.
  DefinirEtapeClientServeur(ECS_PunitionsSeancesMultiples,
                            [](const TypeVersion&, TNetBaseClientServeurVLT&) { return CorrigerPunitionsSeancesMultiples(); });
  DefinirEtapeClientServeur(EMV_Punitions, [](const TypeVersion&, TNetBaseClientServeurVLT& ABase) -> Integer {
    // Only the purge is limited to the served base; the extraction criteria are initialised for
    // any base that reaches this step.
    if (EstBaseServie(ABase)) DepersonnaliserPunitionsDePlusDUnAn();
    InitialiserCriteresExtractionPunitions();
    return 0;
  });
  DefinirEtapeClientServeur(EMV_Sanctions, [](const TypeVersion&, TNetBaseClientServeurVLT& ABase) -> Integer {
    if (EstBaseServie(ABase)) DepersonnaliserSanctionsDePlusDUnAn();
    return 0;
  });
  // The correction steps receive AParties from their caller, instead of working it out from the
  // version as the TraitementsApresChargement functions do.
  DefinirEtapeCorrection(ECC_Punitions,
                         [](const TypeVersion&, TNetBase&, Cardinal AParties) { CorrigerPunitionsApresChargement(AParties); });
  DefinirEtapeCorrection(ECC_Sanctions,
                         [](const TypeVersion&, TNetBase&, Cardinal AParties) { CorrigerSanctionsApresChargement(AParties); });
  // This step ignores the parts and resets the shared sanction criteria each time it runs.
  DefinirEtapeCorrection(ECC_CriteresSanctions, [](const TypeVersion&, TNetBase&, Cardinal) {
    InitialiserCriteresExtractionSanction(CriteresExtractionSanctions);
  });
}

// The places on a new grid.

void AdapterPlaceExclusion(Cardinal ANumeroPunition, Cardinal AAncienNombrePlacesParJour, Cardinal AAncienneDureePlace) {
  const TXiPunition* T = TableCourante<TXiPunition>();
  if (!T || !T->ArticleExiste(ANumeroPunition) || T->GetGenrePunition(ANumeroPunition) != GP_ExclusionCours) return;
  Cardinal PP = 0, DP = 0;
  // The current grid is taken as the new one, so it must already be in place when the former
  // values are passed in. Calling this twice for the same change would convert a place that has
  // already been converted.
  if (!GrillesUtilisables(AAncienNombrePlacesParJour, AAncienneDureePlace, PP, DP, u"Exclusions de cours")) return;
  const Cardinal P = T->Lire(ANumeroPunition).PlaceExclusion;
  // A place counts through the days: day times places per day, plus the rank within the day. From
  // 10 places of 60 minutes to 20 of 30, place 23 is day 2, rank 3, or 180 minutes, and becomes
  // 180 / 30 + 2 * 20 = 46.
  const Cardinal Jour = P / AAncienNombrePlacesParJour;
  Cardinal Minutes = (P % AAncienNombrePlacesParJour) * AAncienneDureePlace;
  // A time past the new day's end falls back to its last place, or it would spill into the next
  // day. On a new grid of 8 places of 60 minutes, former place 29 (day 2, minute 540) is brought
  // to minute 420 and becomes 7 + 2 * 8 = 23.
  if (Minutes >= PP * DP) Minutes = (PP - 1) * DP;
  ModifierPlaceExclusionPunition(ANumeroPunition, Minutes / DP + Jour * PP);
}

void AdapterPlacesExclusion(Cardinal AAncienNombrePlacesParJour, Cardinal AAncienneDureePlace) {
  const TXiPunition* T = TableCourante<TXiPunition>();
  Cardinal PP = 0, DP = 0;
  // The grids are tested once before the loop, so unusable ones leave a single journal line and
  // not one for each punishment.
  if (!T || !GrillesUtilisables(AAncienNombrePlacesParJour, AAncienneDureePlace, PP, DP, u"Exclusions de cours")) return;
  for (const Cardinal N : T->ListeNumeros()) AdapterPlaceExclusion(N, AAncienNombrePlacesParJour, AAncienneDureePlace);
}

void AdapterPlaceExecution(Cardinal ANumeroProgrammation, Cardinal AAncienNombrePlacesParJour,
                           Cardinal AAncienneDureePlace) {
  const TXiProgrammationPunition* T = TableCourante<TXiProgrammationPunition>();
  if (!T || !T->ArticleExiste(ANumeroProgrammation)) return;
  const Cardinal E = T->Lire(ANumeroProgrammation).PlaceExecution;
  // An execution at place 0 is left alone, and this is tested before the grids so that it journals
  // nothing.
  if (E == 0) return;
  Cardinal PP = 0, DP = 0;
  if (!GrillesUtilisables(AAncienNombrePlacesParJour, AAncienneDureePlace, PP, DP, u"Exécutions de punitions")) return;
  // An execution place has no day part, so it is converted as a plain number of minutes and capped
  // at PP + 1. From 60 to 30 minutes, place 4 is 240 minutes and becomes 8 on a grid of 10 places;
  // on one of 6 places, 240 exceeds 7 * 30 = 210 and gives 7.
  const Cardinal V = E * AAncienneDureePlace;
  ModifierPlaceExecutionProgrammation(ANumeroProgrammation, V > (PP + 1) * DP ? PP + 1 : V / DP);
}

void AdapterPlacesExecution(Cardinal AAncienNombrePlacesParJour, Cardinal AAncienneDureePlace) {
  const TXiProgrammationPunition* T = TableCourante<TXiProgrammationPunition>();
  Cardinal PP = 0, DP = 0;
  // As for the exclusions, this early test keeps an unusable grid from being journalled once per
  // execution.
  if (!T || !GrillesUtilisables(AAncienNombrePlacesParJour, AAncienneDureePlace, PP, DP, u"Exécutions de punitions"))
    return;
  for (const Cardinal N : T->ListeNumeros()) AdapterPlaceExecution(N, AAncienNombrePlacesParJour, AAncienneDureePlace);
}

}  // namespace qv
