#include "school/stored/life/NetTableDor_RelationViolationCours.h"

#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "store/ConversionsReferences.h"

namespace qv {

namespace {

// A course's father by the courses' links; the course itself when it has none, or when the
// base holds no links.
Cardinal PereDeCours(const TNetXiDor& ATable, Cardinal ACours) {
  TBaseXi* Base = ATable.GetBaseXi();
  const auto* Relations = Base ? Base->ChercherTable<TXiRelationCours>() : nullptr;
  return Relations && ACours ? Relations->CoursPere(ACours) : ACours;
}

}  // namespace

void TNetRelationViolationCours::ConvertirNetEnXi(const TypeNetRelationViolationCours& N, TypeRelationViolationCours& X,
                                                  TRef<IErreur>& E, Integer AFlag) {
  E.Vider();
  if (AFlag == cGenreSuppression) return;
  CopierChampsNetEnXi(*this, N, X, E);
  TBaseXi* Base = GetBaseXi();
  const TXiClientServeur_* Cours = Base ? Base->ChercherTable<TXiCours>() : nullptr;
  X.FNumeroCours = qv::IdentVersNumero(Cours, N.FIdentCours, true, 0, false, E, this);
  X.FNumeroViolation =
      qv::IdentVersNumero(Base ? Base->ChercherTable<TXiViolation>() : nullptr, N.FIdentViolation, true, 0, false, E, this);
  X.FNumeroCoursPere = PereDeCours(*this, X.FNumeroCours);
  TypeContributionViolation& C = X.FContribution;
  C.FNumeroCompliceEsclave = qv::IdentVersNumero(Cours, N.FNetContribution.FIdentCompliceEsclave, false, 0, false, E, this);
  C.FNumeroPereDeCompliceEsclave = PereDeCours(*this, C.FNumeroCompliceEsclave);
  C.FDomaineContribue = N.FNetContribution.FDomaineContribue;
  C.FQuantiteContribuee = N.FNetContribution.FQuantiteContribuee;
}

void TNetRelationViolationCours::ConvertirXiEnNet(const TypeRelationViolationCours& X, TypeNetRelationViolationCours& N,
                                                  TRef<IErreur>& E, Cardinal, Integer) {
  E.Vider();
  CopierChampsXiEnNet(*this, X, N, E);
  TBaseXi* Base = GetBaseXi();
  const TXiClientServeur_* Cours = Base ? Base->ChercherTable<TXiCours>() : nullptr;
  N.FIdentCours = qv::NumeroVersIdent(Cours, X.FNumeroCours, true, 0, false, E, this);
  N.FIdentViolation =
      qv::NumeroVersIdent(Base ? Base->ChercherTable<TXiViolation>() : nullptr, X.FNumeroViolation, true, 0, false, E, this);
  N.FNetContribution = TypeNetContributionViolation{};
  N.FNetContribution.FIdentCompliceEsclave =
      qv::NumeroVersIdent(Cours, X.FContribution.FNumeroCompliceEsclave, false, 0, false, E, this);
  N.FNetContribution.FDomaineContribue = X.FContribution.FDomaineContribue;
  N.FNetContribution.FQuantiteContribuee = X.FContribution.FQuantiteContribuee;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONVIOLATIONCOURS, &TInstanciateurRelationViolationCours::Instancier)

}  // namespace qv
