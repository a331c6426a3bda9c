/*
 * Answers which alternations, periods and calendars are linked, and creates a calendar's yearly
 * links. Lookups fill a key with Cle and say how many leading fields of an index to compare; the
 * derived answers then read the rows found through Relation and gather periods, calendars or weeks
 * from them. CreerAnnuellesCalendrier adds links, using ChercherRelation to keep those already
 * there and DomaineDAlternance to choose the alternations. InitialiserContenu accepts absent
 * alternation and period tables; the other methods that use these tables need them set.
 */
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>

#include "core/base/EnsembleCardinal.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"

namespace qv {

TXiRelationAlternancePeriodeCalendrierCalendrier::TXiRelationAlternancePeriodeCalendrierCalendrier(
    TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes)
    : TXiAvecNumeroPropre<TXiRelationAlternancePeriodeCalendrierCalendrier_Base>(AAlternances, ACalendriers, APeriodes) {}

void TXiRelationAlternancePeriodeCalendrierCalendrier::InitialiserContenu(
    TypeRelationAlternancePeriodeCalendrierCalendrier& ARelation) {
  ARelation = TypeRelationAlternancePeriodeCalendrierCalendrier{};
  ARelation.OrigineCreation = OCRAPCC_Utilisateur;
  // The tables are tested here, so a record can be initialised without them; the numbers are then
  // 0.
  ARelation.NumeroAlternance = FAlternances ? FAlternances->GetNumeroParOrigine(OCA_Vide) : 0;
  ARelation.NumeroPeriodeCalendrier = FPeriodes ? FPeriodes->NumeroPeriodeAnneeComplete() : 0;
  ARelation.NumeroCalendrier = 0;
}

TypeModeIndexation TXiRelationAlternancePeriodeCalendrierCalendrier::ModeIndexationOrigineCreation(
    const TypeRelationAlternancePeriodeCalendrierCalendrier& ARelation) const {
  if (ARelation.OrigineCreation == OCRAPCC_Vide) return modeUnique;
  // A row fresh from InitialiserContenu has the user's origin and so stays out of the origin
  // index.
  return ARelation.OrigineCreation == OCRAPCC_Utilisateur ? modeNonIndexe : modeNonUnique;
}

// Takes alternation, calendar, period, while ChercherRelation takes the period before the
// calendar. All three are Cardinal, so the compiler does not notice a swap. Fields left out of the
// comparison are passed as 0.
TypeRelationAlternancePeriodeCalendrierCalendrier TXiRelationAlternancePeriodeCalendrierCalendrier::Cle(
    Cardinal AAlternance, Cardinal ACalendrier, Cardinal APeriode) {
  TypeRelationAlternancePeriodeCalendrierCalendrier R{};
  R.NumeroAlternance = AAlternance;
  R.NumeroCalendrier = ACalendrier;
  R.NumeroPeriodeCalendrier = APeriode;
  return R;
}

Cardinal TXiRelationAlternancePeriodeCalendrierCalendrier::ChercherRelation(Cardinal AAlternance, Cardinal APeriode,
                                                                            Cardinal ACalendrier) const {
  // All three fields are compared, so calendar 0 is a real value here: it finds the link without
  // calendar, not a link in any calendar.
  return NumeroDeCle(FIndexAlternance, Cle(AAlternance, ACalendrier, APeriode), 3);
}

Cardinal TXiRelationAlternancePeriodeCalendrierCalendrier::ChercherRelationAlternanceCalendrierPeriode(
    Cardinal AAlternance, Cardinal ACalendrier, Cardinal APeriode) const {
  return ChercherRelation(AAlternance, APeriode, ACalendrier);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosRelationsDAlternanceCalendrier(
    Cardinal AAlternance) const {
  // Only the alternation is compared: the zeros are fillers, and the links of all calendars come
  // back.
  return ListeNumerosDeCle(FIndexAlternance, Cle(AAlternance, 0, 0), 1);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosRelationsDAlternanceEtCalendrier(
    Cardinal AAlternance, Cardinal ACalendrier) const {
  return ListeNumerosDeCle(FIndexAlternance, Cle(AAlternance, ACalendrier, 0), 2);
}

Integer TXiRelationAlternancePeriodeCalendrierCalendrier::NombreRelationsDAlternanceEtCalendrier(
    Cardinal AAlternance, Cardinal ACalendrier) const {
  // Builds the list to count it; when only the existence matters, EstAlternanceDeCalendrier does
  // less work.
  return static_cast<Integer>(NumerosRelationsDAlternanceEtCalendrier(AAlternance, ACalendrier).size());
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::EstAlternanceDeCalendrier(Cardinal AAlternance,
                                                                                Cardinal ACalendrier) const {
  return NumeroDeCle(FIndexAlternance, Cle(AAlternance, ACalendrier, 0), 2) != 0;
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosRelationsDeCalendrier(Cardinal ACalendrier) const {
  return ListeNumerosDeCle(FIndexCalendrier, Cle(0, ACalendrier, 0), 1);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosRelationsDeCalendrierEtPeriode(
    Cardinal APeriode, Cardinal ACalendrier) const {
  return ListeNumerosDeCle(FIndexCalendrier, Cle(0, ACalendrier, APeriode), 2);
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosRelationsDePeriode(Cardinal APeriode) const {
  // This index starts with the period and goes on with the calendar, which lets
  // EstPeriodeDeCalendrier and AlternancesPropresDePeriode compare its first two fields.
  return ListeNumerosDeCle(FIndexPeriode, Cle(0, 0, APeriode), 1);
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::EstPeriodeDeCalendrier(Cardinal APeriode,
                                                                             Cardinal ACalendrier) const {
  return NumeroDeCle(FIndexPeriode, Cle(0, ACalendrier, APeriode), 2) != 0;
}

Cardinal TXiRelationAlternancePeriodeCalendrierCalendrier::LienRelationParOrigine(TypeOrigineCreationRAPCC AOrigine) const {
  TypeRelationAlternancePeriodeCalendrierCalendrier LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::CreerAnnuellesCalendrier(Cardinal ACalendrier) {
  // The check comes before any creation, so an unknown calendar raises with no link added; 0
  // passes, for the links without calendar.
  TXi_::VerifierArticle(FCalendriers, ACalendrier, true);
  const Cardinal LAnnee = FPeriodes->NumeroPeriodeAnneeComplete();
  const auto Relier = [&](Cardinal AAlternance, TypeOrigineCreationRAPCC AOrigine) {
    // The test is on the three numbers and not on the origin: a user's link on the same three is
    // kept as it is, and a second call adds nothing for it.
    if (ChercherRelation(AAlternance, LAnnee, ACalendrier) != 0) return;
    TypeRelationAlternancePeriodeCalendrierCalendrier R;
    InitialiserContenu(R);
    // Replaces the user's origin set by InitialiserContenu. It must be done before Creer, because
    // the origin decides how the row is indexed.
    R.OrigineCreation = AOrigine;
    R.NumeroAlternance = AAlternance;
    R.NumeroPeriodeCalendrier = LAnnee;
    R.NumeroCalendrier = ACalendrier;
    Creer(R);
  };
  // Without calendar the link takes the origin indexed as unique, so the table has room for one.
  // In a calendar it takes an origin that many rows may share, one link for each calendar.
  Relier(FAlternances->GetNumeroParOrigine(OCA_Vide), ACalendrier != 0 ? OCRAPCC_Pre_AltVidePeAnnuelle : OCRAPCC_Vide);
  for (const TypeOrigineCreationAlternance LOrigine : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
    const Cardinal LAlternance = FAlternances->GetNumeroParOrigine(LOrigine);
    // A built-in alternation that is absent is skipped, not linked under number 0.
    if (LAlternance == 0) continue;
    const TypeDomaine LDomaine = DomaineDAlternance(LAlternance);
    // The weeks come from the alternation's links in all calendars. Without links it has none, and
    // with a full-year link it has them all: both cases get the link. An alternation whose periods
    // cover only part of the year is passed over.
    if (LDomaine.EstVide() || LDomaine == DomaineAnneeComplete) Relier(LAlternance, OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
  }
}

TypeDomaine TXiRelationAlternancePeriodeCalendrierCalendrier::DomaineDAlternance(Cardinal AAlternance) const {
  // Starts from no week and adds the weeks of each link's period. Links on weeks 1 to 20 and 15 to
  // 30 give weeks 1 to 30; an alternation without links gives the empty set, which
  // CreerAnnuellesCalendrier tests for.
  TypeDomaine R = DomaineVide;
  for (Cardinal LRelation : NumerosRelationsDAlternanceCalendrier(AAlternance))
    R = R + FPeriodes->Lire(Relation(LRelation).NumeroPeriodeCalendrier).DomainePeriode;
  return R;
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodesDeCalendrier(Cardinal ACalendrier,
                                                                                       Integer AMode) const {
  TypeEnsembleCardinal LPeriodes;
  for (Cardinal LRelation : NumerosRelationsDeCalendrier(ACalendrier)) LPeriodes.Ajouter(Relation(LRelation).NumeroPeriodeCalendrier);
  // The set has removed repeats, so the size tested below counts distinct periods: two
  // alternations over the full year count as one period.
  TCardinalDynArray R = LPeriodes.GetTableau();
  const Cardinal LAnnee = FPeriodes->NumeroPeriodeAnneeComplete();
  // With mode 0, the full year and period 7 make a size of 2, so 7 alone remains; the full year by
  // itself makes a size of 1 and stays. Mode 1 would give an empty list in that second case.
  if (AMode == 1 || (AMode == 0 && R.size() > 1)) R.erase(std::remove(R.begin(), R.end(), LAnnee), R.end());
  return R;
}

Integer TXiRelationAlternancePeriodeCalendrierCalendrier::NombrePeriodesDeCalendrier(Cardinal ACalendrier,
                                                                                   Integer AMode) const {
  return static_cast<Integer>(PeriodesDeCalendrier(ACalendrier, AMode).size());
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodesPropresDeCalendrier(Cardinal ACalendrier) const {
  TCardinalDynArray R;
  for (Cardinal LPeriode : PeriodesDeCalendrier(ACalendrier, 2))
    if (CalendriersDePeriode(LPeriode).size() == 1) R.push_back(LPeriode);
  return R;
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::CalendriersDePeriode(Cardinal APeriode) const {
  TypeEnsembleCardinal R;
  for (Cardinal LRelation : NumerosRelationsDePeriode(APeriode)) R.Ajouter(Relation(LRelation).NumeroCalendrier);
  return R.GetTableau();
}

TCardinalDynArray TXiRelationAlternancePeriodeCalendrierCalendrier::AlternancesPropresDePeriode(Cardinal APeriode,
                                                                                              Cardinal ACalendrier) const {
  TCardinalDynArray R;
  for (Cardinal LRelation : ListeNumerosDeCle(FIndexPeriode, Cle(0, ACalendrier, APeriode), 2)) {
    const Cardinal LAlternance = Relation(LRelation).NumeroAlternance;
    // A count of 1 means the link just read is the alternation's only one in the calendar. An
    // alternation on periods 2 and 3 counts 2 and is own to neither.
    if (NombreRelationsDAlternanceEtCalendrier(LAlternance, ACalendrier) == 1) R.push_back(LAlternance);
  }
  return R;
}

Cardinal TXiRelationAlternancePeriodeCalendrierCalendrier::AlternanceDePeriode(Cardinal APeriode,
                                                                              Cardinal ACalendrier) const {
  TCardinalDynArray L = AlternancesPropresDePeriode(APeriode, ACalendrier);
  // A single own alternation is the answer at once, even if the full year has the same one.
  if (L.size() == 1) return L[0];
  std::sort(L.begin(), L.end());
  // The full year's own alternations are read among the links without calendar, not in
  // ACalendrier.
  TCardinalDynArray LAnnee = AlternancesPropresDePeriode(FPeriodes->NumeroPeriodeAnneeComplete(), 0);
  std::sort(LAnnee.begin(), LAnnee.end());
  // Vectors are compared element by element, hence the two sorts: 4, 9 and 9, 4 must count as the
  // same alternations. Two empty lists are equal as well and give the weekly alternation.
  if (L == LAnnee) return FAlternances->GetNumeroParOrigine(OCA_Pre_H);
  return cAucuneAlternance;
}

}  // namespace qv
