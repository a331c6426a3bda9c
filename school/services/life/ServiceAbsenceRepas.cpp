// The meal absences' service: the creation and deletion with their follow-ups and the half-board
// counts, the combined operation's toggle and action rules, and the forecasts over a student
// absence's places. "Now" is the clock's (Now).
#include "school/services/life/ServiceAbsenceRepas.h"

#include <algorithm>
#include <optional>

#include "core/base/DateHeure.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/GenreRepasVerifie.h"
#include "school/services/life/ServiceControleDemiPension.interface.h"
#include "school/services/life/SuivisDElements.h"
#include "school/tables/life/Requetes_AbsenceRepas.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_RegimeEleve.h"

namespace qv {

namespace {

// The days of the year's grid (its 55 weeks): a span of places reaching past them plans nothing
// beyond.
constexpr Int64 cJoursGrilleAnnee = 7 * 55;


TypeGenreRepasEleve AutreRepas(TypeGenreRepasEleve ARepas) { return ARepas == RepasMidi ? RepasSoir : RepasMidi; }

// What the state's new presence brings along: a forecast makes the meal effective (or, absent,
// no longer effective; under the toggle, unless validated); an effective state withdrawn takes
// the validation; a validation makes the meal effective and, while the forecast may still change,
// forecast; withdrawn it takes both (the forecast only when AEnleverPrevue).
TypeSetEtatAbsenceRepas AppliquerConsequences(TypeSetEtatAbsenceRepas S, TypeEtatAbsenceRepas AEtat,
                                              bool AGarderEffectiveSiValidee, bool APrevisionModifiable,
                                              bool AEnleverPrevue) {
  switch (AEtat) {
    case EAR_Prevue:
      if (S.Contient(EAR_Prevue))
        S.Inclure(EAR_Effective);
      else if (!(AGarderEffectiveSiValidee && S.Contient(EAR_Validee)))
        S.Exclure(EAR_Effective);
      break;
    case EAR_Effective:
      if (!S.Contient(EAR_Effective)) S.Exclure(EAR_Validee);
      break;
    case EAR_Validee:
      if (S.Contient(EAR_Validee)) {
        S.Inclure(EAR_Effective);
        if (APrevisionModifiable) S.Inclure(EAR_Prevue);
      } else {
        S.Exclure(EAR_Effective);
        if (APrevisionModifiable && AEnleverPrevue) S.Exclure(EAR_Prevue);
      }
      break;
  }
  return S;
}

// The meal's new set: the toggle of AEtat, or its removal or addition (a removal of a state
// absent, an addition of one present, or an unknown action leave the set as it is).
TypeSetEtatAbsenceRepas NouvelEnsemble(TypeSetEtatAbsenceRepas S, TypeEtatAbsenceRepas AEtat,
                                       TypeGenreActionEtatAbsenceRepas AAction, bool APrevisionModifiable,
                                       bool ATjsPermettreEnleverEtatPrevu) {
  const bool Present = S.Contient(AEtat);
  switch (AAction) {
    case tGEAR_Change:
      Present ? S.Exclure(AEtat) : S.Inclure(AEtat);
      return AppliquerConsequences(S, AEtat, true, APrevisionModifiable, true);
    case tGEAR_Enleve:
      if (!Present) return S;
      S.Exclure(AEtat);
      return AppliquerConsequences(S, AEtat, false, APrevisionModifiable, ATjsPermettreEnleverEtatPrevu);
    case tGEAR_Ajoute:
      if (Present) return S;
      S.Inclure(AEtat);
      return AppliquerConsequences(S, AEtat, false, APrevisionModifiable, true);
  }
  return S;
}

}  // namespace

void TServiceAbsenceRepas::Creer(Cardinal ANumeroEleve, TDateTime ADateRepas, TypeGenreRepasEleve AGenreRepas,
                                 TypeSetEtatAbsenceRepas ASetEtatRepas, Cardinal& ANumeroCree) {
  const TypeGenreRepasEleve Repas = GenreRepasVerifie(FTable, Cardinal(AGenreRepas));
  DansTransaction(this, [&] {
    ANumeroCree = CreerArticleVide(FTable, [&](TypeAbsenceRepas& A) {
      A.NumeroEleve = ANumeroEleve;
      A.DateRepas = ADateRepas;
      A.GenreAbsenceRepas[Repas] = ASetEtatRepas;
    });
    if (ANumeroCree == 0) return;
    const TypeAbsenceRepas A = FTable->Lire(ANumeroCree);
    const auto UnRepas = [&](TypeEtatAbsenceRepas E) {
      return A.GenreAbsenceRepas[RepasMidi].Contient(E) || A.GenreAbsenceRepas[RepasSoir].Contient(E);
    };
    if (UnRepas(EAR_Effective) && UnRepas(EAR_Validee))
      CreerSuiviDElement(ListeProxies(), BaseXi(), GAR_AbsenceRepas, ANumeroCree);
    GetServiceControleDemiPension(ListeProxies())
        ->GererSurModificationGenreAbsenceRepasALaDate(Repas, ADateRepas, {}, ASetEtatRepas);
  });
}

TRef<IResultat> TServiceAbsenceRepas::CreerPourTableauEleves(const TCardinalDynArray& ATableauEleves, TDateTime ADateRepas,
                                                             TypeGenreRepasEleve AGenreRepas,
                                                             TypeSetEtatAbsenceRepas ASetEtatRepas,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(this, TableDeBase<TXiEleve>(BaseXi()), TGenreOperationTableau::Creation, ATableauEleves,
                          AOption, [&](Cardinal N) {
                            Cardinal Cree = 0;
                            Creer(N, ADateRepas, AGenreRepas, ASetEtatRepas, Cree);
                          });
}

void TServiceAbsenceRepas::Modifier(Cardinal ANumeroAbsenceRepas, const TypeAbsenceRepas& AAbsenceRepas) {
  ModifierSurModeleGardantIdent(FTable, ANumeroAbsenceRepas, AAbsenceRepas);
}

void TServiceAbsenceRepas::ModifierGenreRepas(Cardinal ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                                              TypeEtatAbsenceRepas AEtatRepas) {
  ModifierGenresRepas(ANumeroAbsenceRepas, AGenreRepas, TypeSetEtatAbsenceRepas{AEtatRepas});
}

void TServiceAbsenceRepas::ModifierGenresRepas(Cardinal ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                                               TypeSetEtatAbsenceRepas ASetEtatRepas) {
  const TypeGenreRepasEleve Repas = GenreRepasVerifie(FTable, Cardinal(AGenreRepas));
  ModifierArticleExistant(FTable, ANumeroAbsenceRepas,
                          [&](TypeAbsenceRepas& A) { A.GenreAbsenceRepas[Repas] = ASetEtatRepas; });
}

void TServiceAbsenceRepas::ModifierPourPublipostage(Cardinal ANumeroAbsenceRepas, Cardinal ANumeroLettreType,
                                                    TDateTime ADateEcheance, Boolean AEnvoyerLettre) {
  VerifierReference<TXiLettreType>(BaseXi(), ANumeroLettreType);
  ModifierArticleExistant(FTable, ANumeroAbsenceRepas, [&](TypeAbsenceRepas& A) {
    A.NumeroLettreType = ANumeroLettreType;
    A.DateEcheance = ADateEcheance;
    A.EnvoyerLettre = AEnvoyerLettre;
  });
}

// Its partial result counts no success.
TRef<IResultat> TServiceAbsenceRepas::CreerSupprimerOuModifierPourTableauElevesALaDate(
    const TCardinalDynArray& ATableauEleves, TDateTime ADate, TypeGenreRepasEleve AGenreDuRepas,
    TypeEtatAbsenceRepas AEtatDuRepas, TypeGenreActionEtatAbsenceRepas AGenreAction,
    Boolean ATjsPermettreEnleverEtatPrevu, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      this, TableDeBase<TXiEleve>(BaseXi()), TGenreOperationTableau::Modification, ATableauEleves, AOption,
      [&](Cardinal N) {
        CreerSupprimerOuModifierPourEleveNumeroALaDate(N, ADate, AGenreDuRepas, AEtatDuRepas, AGenreAction,
                                                       ATjsPermettreEnleverEtatPrevu);
      },
      false);
}

// A forecast is left alone on a locked meal or a meal kind the configuration does not activate.
// The meal's new set replaces its old one; emptied, the whole absence goes when the other meal's
// set is empty too; a student without an absence that day receives one, unless the new set is
// empty (an absence of two empty sets has no reason to exist).
void TServiceAbsenceRepas::CreerSupprimerOuModifierPourEleveNumeroALaDate(Cardinal ANoEleve, TDateTime ADate,
                                                                         TypeGenreRepasEleve AGenreDuRepas,
                                                                         TypeEtatAbsenceRepas AEtatDuRepas,
                                                                         TypeGenreActionEtatAbsenceRepas AGenreAction,
                                                                         Boolean ATjsPermettreEnleverEtatPrevu) {
  const TypeGenreRepasEleve Repas = GenreRepasVerifie(FTable, Cardinal(AGenreDuRepas));
  TBaseXiDor& Base = BaseDor(BaseXi());
  if (AEtatDuRepas == EAR_Prevue &&
      (Base.Table<TXiControleDemiPension>()->EstRepasVerrouille(Repas, ADate) ||
       !Base.Parametres<TParametresConfiguration>()->GetActivationParGenreRepas(Cardinal(Repas))))
    return;
  DansTransaction(this, [&] {
    const Cardinal N = FTable->GetNumeroAbsenceRepas(ANoEleve, ADate);
    TypeAbsenceRepas A{};
    if (N) A = FTable->Lire(N);
    const bool Modifiable = Base.Requetes<TRequetesAbsenceRepas>()->EstAbsenceRepasModifiable(Repas, ADate);
    const TypeSetEtatAbsenceRepas S =
        NouvelEnsemble(A.GenreAbsenceRepas[Repas], AEtatDuRepas, AGenreAction, Modifiable, ATjsPermettreEnleverEtatPrevu);
    if (N && S.EstVide() && A.GenreAbsenceRepas[AutreRepas(Repas)].EstVide())
      Supprimer(N);
    else if (N)
      ModifierGenresRepas(N, Repas, S);
    else if (!S.EstVide()) {
      Cardinal Cree = 0;
      Creer(ANoEleve, ADate, Repas, S, Cree);
    }
  });
}

// The days from the first place's to the last place's, each over its part of the span: the
// midday forecast when the span holds the morning's last place, the evening's on the day the
// span ends with the day; each meal of the student's weekly regime that day and not locked. A
// creation toggles a forecast still to come (before that place, before the span's end); a
// deletion the forecasts that the absences hold.
void TServiceAbsenceRepas::CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
    Cardinal ANoEleve, Cardinal APlaceDebut, Cardinal APlaceFin, Boolean APourCreation) {
  DansTransaction(this, [&] {
    TBaseXiDor& Base = BaseDor(BaseXi());
    TypeEleve E{};
    TypeRegimeEleve R{};
    if (!Base.Table<TXiEleve>()->LireArticle(ANoEleve, E) ||
        !Base.Table<TXiRegimeEleve>()->LireArticle(E.ScolariteActive.NumeroRegimeEleve, R) || R.GenreRegime.EstVide())
      return;
    const TParametresGrille* Grille = Base.Parametres<TParametresGrille>();
    const Int64 P = Grille->PlacesParJour();
    if (P <= 0 || APlaceDebut > APlaceFin) return;
    const TXiControleDemiPension* Controles = Base.Table<TXiControleDemiPension>();
    const TDateTime Jour0 = Base.Parametres<TParametresAnnee>()->GetPremiereDateSemaine();
    const std::optional<Integer> Maintenant = Base.Requetes<TRequetesPlaces>()->PlaceDeDateHeure(Now());
    const Int64 Matin = Grille->GetPlaceDemiJourneeAbsence();
    const Int64 PremierJour = APlaceDebut / P, DernierJour = std::min<Int64>(APlaceFin / P, cJoursGrilleAnnee - 1);
    for (Int64 D = PremierJour; D <= DernierJour; ++D) {
      const TDateTime Date = Jour0 + double(D);
      const Int64 Premiere = D * P, Derniere = Premiere + P - 1;
      const Int64 Debut = D == PremierJour ? Int64(APlaceDebut) : Premiere;
      const Int64 Fin = std::min<Int64>(Derniere, APlaceFin);
      const Integer JourGrille = Grille->IndiceGrilleDeDate(Date);
      const auto Prevoir = [&](TypeGenreRepasEleve ARepas, Int64 AAvant) {
        if (JourGrille < 0 || JourGrille > 6 || !E.RegimeHebdomadaire[TypeJourGrille(JourGrille)].Contient(ARepas) ||
            Controles->EstRepasVerrouille(ARepas, Date))
          return;
        if (APourCreation ? Maintenant && *Maintenant < AAvant : FTable->EstAbsenceRepasPrevue(ANoEleve, ARepas, Date))
          CreerSupprimerOuModifierPourEleveNumeroALaDate(ANoEleve, Date, ARepas, EAR_Prevue, tGEAR_Change, true);
      };
      const Int64 FinMatin = Premiere + Matin - 1;
      if (Debut <= FinMatin && FinMatin <= Fin) Prevoir(RepasMidi, FinMatin);
      if (Derniere == Int64(APlaceFin)) Prevoir(RepasSoir, Fin);
    }
  });
}

// Its follow-ups first, then the date's counts, midday then evening, then the absence.
void TServiceAbsenceRepas::Supprimer(Cardinal ANumeroAbsenceRepas) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroAbsenceRepas, false, [&] {
    const TypeAbsenceRepas A = FTable->Lire(ANumeroAbsenceRepas);
    SupprimerSuivisDElement(ListeProxies(), BaseXi(), GAR_AbsenceRepas, ANumeroAbsenceRepas);
    const TRef<IServiceControleDemiPension> Controle = GetServiceControleDemiPension(ListeProxies());
    for (const TypeGenreRepasEleve Repas : {RepasMidi, RepasSoir})
      Controle->GererSurModificationGenreAbsenceRepasALaDate(Repas, A.DateRepas, A.GenreAbsenceRepas[Repas], {});
  });
}

QV_SERVICE_LOCAL(TServiceAbsenceRepas)

}  // namespace qv
