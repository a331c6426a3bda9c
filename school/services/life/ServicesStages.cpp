// The internships' services: what their declarations leave by hand.
#include "school/services/life/ServicesStages.h"

#include <cmath>

#include "core/base/DateHeure.h"
#include "school/services/core/IdentiteAppelant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/EnumerationsVerifiees.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {

// The most days a range may span and the most ranges an internship may be given: the year
// grid's 55 weeks. Each day of a range asks the meal absences' service twice, so a client's
// range is bounded before anything is written.
constexpr double cJoursStageMax = 7 * 55;
constexpr size_t cDatesStageMax = 7 * 55;

// The ranges a client sends: finite bounds, at most cJoursStageMax days apart, at most
// cDatesStageMax of them; otherwise "Modification impossible" over the internships, nothing
// written. A range whose end is before its start passes (it plans nothing).
void VerifierDates(TXiClientServeur_* ATable, const TIntervalDatetimeDynArray& ADates) {
  if (ADates.size() > cDatesStageMax) LeverModificationImpossible(ATable);
  for (const TypeIntervalDatetime& D : ADates)
    if (!std::isfinite(D.DateDebut) || !std::isfinite(D.DateFin) || D.DateFin - D.DateDebut > cJoursStageMax)
      LeverModificationImpossible(ATable);
}

// The meals of the regime of the student's current schooling (none without one), midday then
// evening, each from ADebut by whole days (its time of day kept) while the day is not after AFin,
// handed to the meal absences' service as a planned absence added or withdrawn (AAction). The
// same test plans and withdraws, so a range's withdrawal takes back what it planned.
void RepercuterRepasDeLaPeriode(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal ANumeroEleve,
                                const TypeEleve& AEleve, TDateTime ADebut, TDateTime AFin,
                                TypeGenreActionEtatAbsenceRepas AAction) {
  TypeRegimeEleve Regime{};
  if (!TableDeBase<TXiRegimeEleve>(ABase)->LireArticle(AEleve.ScolariteActive.NumeroRegimeEleve, Regime)) return;
  for (const TypeGenreRepasEleve Repas : {RepasMidi, RepasSoir}) {
    if (!Regime.GenreRegime.Contient(Repas)) continue;
    const TRef<IServiceAbsenceRepas> Absences = ServiceRecense<IServiceAbsenceRepas>(AListe);
    for (TDateTime D = ADebut; D <= AFin; D += 1)
      Absences->CreerSupprimerOuModifierPourEleveNumeroALaDate(ANumeroEleve, D, Repas, EAR_Prevue, AAction, true);
  }
}

// The internship's ranges that start on or after the school year's first date, each deleted
// after its forecasts are withdrawn for the student (none when AEleve is null); the earlier ranges
// are left as they are.
void RetirerDatesDeLAnnee(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal ANumeroStage,
                          Cardinal ANumeroEleve, const TypeEleve* AEleve) {
  auto* Dates = TableDeBase<TXiDatesStage>(ABase);
  const TDateTime Premiere = BaseDor(ABase).Parametres<TParametresAnnee>()->GetPremiereDate();
  for (const Cardinal N : Dates->GetListeNumerosParStage(ANumeroStage)) {
    const TypeDatesStage D = Dates->Lire(N);
    if (D.DateDebut < Premiere) continue;
    if (AEleve) RepercuterRepasDeLaPeriode(AListe, ABase, ANumeroEleve, *AEleve, D.DateDebut, D.DateFin, tGEAR_Enleve);
    SupprimerArticleVerifie(Dates, N);
  }
}

}  // namespace

// Stage ---------------------------------------------------------------------------------------

void TServiceStage::ModifierDates(Cardinal ANumeroStage, const TIntervalDatetimeDynArray& ADates) {
  VerifierArticleModifiable(FTable, ANumeroStage);
  VerifierDates(FTable, ADates);
  TypeStage S;
  FTable->LireArticleExistant(ANumeroStage, S);
  DansTransaction(this, [&] {
    TypeEleve E{};
    if (!TableDeBase<TXiEleve>(BaseXi())->LireArticle(S.NumeroEleve, E)) return;
    RetirerDatesDeLAnnee(ListeProxies(), BaseXi(), ANumeroStage, S.NumeroEleve, &E);
    auto* Dates = TableDeBase<TXiDatesStage>(BaseXi());
    for (const TypeIntervalDatetime& I : ADates) {
      CreerArticleVide(Dates, [&](TypeDatesStage& D) {
        D.NumeroStage = ANumeroStage;
        D.DateDebut = I.DateDebut;
        D.DateFin = I.DateFin;
      });
      RepercuterRepasDeLaPeriode(ListeProxies(), BaseXi(), S.NumeroEleve, E, I.DateDebut, I.DateFin, tGEAR_Ajoute);
    }
  });
}

// A state outside its enumeration: "Modification impossible", nothing written.
void TServiceStage::ModifierEtat(Cardinal ANumeroStage, TypeEtatStage AEtat) {
  if (!DansEnumeration(AEtat)) LeverModificationImpossible(FTable);
  TypeStage S;
  FTable->LireArticleExistant(ANumeroStage, S);
  S.Etat = AEtat;
  FTable->Modifier(ANumeroStage, S);
  if (AEtat != ST_Interrompu && S.DateInterruption != 0)
    ModifierDateInterruption(ANumeroStage, 0);
  else if (AEtat == ST_Interrompu && S.DateInterruption == 0)
    ModifierDateInterruption(ANumeroStage, Date());
}

// The ranges' forecasts withdrawn as ModifierDates given no range withdraws them, then every
// range, the tutor links, the teacher links and the follow-up, then the internship, in one level.
void TServiceStage::Supprimer(Cardinal ANumeroStage) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroStage, false, [&] {
    TypeStage S;
    FTable->LireArticleExistant(ANumeroStage, S);
    TypeEleve E{};
    const bool AvecEleve = TableDeBase<TXiEleve>(BaseXi())->LireArticle(S.NumeroEleve, E);
    RetirerDatesDeLAnnee(ListeProxies(), BaseXi(), ANumeroStage, S.NumeroEleve, AvecEleve ? &E : nullptr);
    auto* Dates = TableDeBase<TXiDatesStage>(BaseXi());
    for (const Cardinal N : Dates->GetListeNumerosParStage(ANumeroStage)) SupprimerArticleVerifie(Dates, N);
    const TListeProxiesServicesInvocables* L = ListeProxies();
    if (const TCardinalDynArray M = TableDeBase<TXiRelationStageMaitreDeStage>(BaseXi())->GetListeNumerosParStage(ANumeroStage);
        !M.empty())
      ServiceRecense<IServiceRelationStageMaitreDeStage>(L)->SupprimerTableau(M, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray P = TableDeBase<TXiRelationStageProfesseur>(BaseXi())->GetListeNumerosParStage(ANumeroStage);
        !P.empty())
      ServiceRecense<IServiceRelationStageProfesseur>(L)->SupprimerTableau(P, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray F = TableDeBase<TXiSuiviStage>(BaseXi())->GetListeNumerosParStage(ANumeroStage); !F.empty())
      ServiceRecense<IServiceSuiviStage>(L)->SupprimerTableau(F, OOT_AnnulerSiErreur);
  });
}

// Links ---------------------------------------------------------------------------------------

namespace {

// A link of ATable between the internship and the person (both required, 0 refused), at the rank
// after the internship's links' count.
template <class TPersonne, class TTable, class TRecord = typename TTable::TEnregistrement>
Cardinal CreerLienDeStage(TBaseXi* ABase, TTable* ATable, Cardinal ANumeroStage, Cardinal TRecord::*AChampPersonne,
                          Cardinal ANumeroPersonne) {
  VerifierReference<TXiStage>(ABase, ANumeroStage, false);
  VerifierReference<TPersonne>(ABase, ANumeroPersonne, false);
  const Integer Rang = Integer(ATable->GetListeNumerosParStage(ANumeroStage).size()) + 1;
  return CreerArticleVide(ATable, [&](TRecord& R) {
    R.NumeroStage = ANumeroStage;
    R.*AChampPersonne = ANumeroPersonne;
    R.OrdreHierarchique = Rang;
  });
}

}  // namespace

void TServiceRelationStageMaitreDeStage::Creer(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage, Cardinal& ANumeroCree) {
  ANumeroCree = CreerLienDeStage<TXiMaitreDeStage>(BaseXi(), FTable, ANumeroStage,
                                                   &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage,
                                                   ANumeroMaitreDeStage);
}

// A teacher's own connection creates his links only.
void TServiceRelationStageProfesseur::Creer(Cardinal ANumeroStage, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  ANumeroCree = CreerLienDeStage<TXiProfesseur>(BaseXi(), FTable, ANumeroStage,
                                                &TypeRelationStageProfesseur::NumeroProfesseur, ANumeroProfesseur);
}

// Follow-up -----------------------------------------------------------------------------------

TRef<IResultat> TServiceSuiviStage::SupprimerTableau(const TCardinalDynArray& ATableauSuiviStage,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauSuiviStage, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceStage)
QV_SERVICE_LOCAL(TServiceRelationStageMaitreDeStage)
QV_SERVICE_LOCAL(TServiceRelationStageProfesseur)
QV_SERVICE_LOCAL(TServiceSuiviStage)

}  // namespace qv
