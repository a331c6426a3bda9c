// The violations and their relations: stored as given, but the two fathers of a relation, which
// its courses give; a violation's deletion takes its relations first, in one level.
#include "school/services/life/ServiceViolation.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "services/SerialisateursArticles.h"
#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

namespace {

// An existing course's father: its NumeroCoursPere, or the course itself when that is 0 (the
// relations' table requires a father, and their stored layout gives back the course itself for a
// course without one).
Cardinal PereDeCoursExistant(TXiCours* ACours, Cardinal ANumeroCours) {
  TypeCours C;
  ACours->LireArticleExistant(ANumeroCours, C);
  return C.NumeroCoursPere ? C.NumeroCoursPere : ANumeroCours;
}

// The references checked by the table's rules first, then the courses read: nothing is written
// before both pass. The fathers the caller sent are not checked (they are replaced): each is
// checked as the course it is read from.
TypeRelationViolationCours RelationAvecPeres(TBaseXi* ABase, const TypeRelationViolationCours& ARelation) {
  TypeRelationViolationCours R = ARelation;
  R.FNumeroCoursPere = R.FNumeroCours;
  if (R.FContribution.FNumeroCompliceEsclave != 0)
    R.FContribution.FNumeroPereDeCompliceEsclave = R.FContribution.FNumeroCompliceEsclave;
  TableDeBase<TXiRelationViolationCours>(ABase)->VerifierReferencements(&R);
  auto* Cours = TableDeBase<TXiCours>(ABase);
  R.FNumeroCoursPere = PereDeCoursExistant(Cours, R.FNumeroCours);
  if (R.FContribution.FNumeroCompliceEsclave != 0)
    R.FContribution.FNumeroPereDeCompliceEsclave = PereDeCoursExistant(Cours, R.FContribution.FNumeroCompliceEsclave);
  return R;
}

}  // namespace

TServiceViolation::TServiceViolation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceViolation)) {
  if (auto* Proxy =
          dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceViolation::IID).get())) {
    DeclarerParametreNumeroArticle(Proxy, u"CreerSurModele", u"ANumeroCree", FTable);
    DeclarerParametreNumeroArticle(Proxy, u"CreerRelationCoursSurModele", u"ANumeroCree",
                                   TableDeBase<TXiRelationViolationCours>(ABase));
  }
}

void TServiceViolation::CreerSurModele(const TypeViolation& AViolation, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AViolation);
}

void TServiceViolation::CreerRelationCoursSurModele(const TypeRelationViolationCours& ARelation, Cardinal& ANumeroCree) {
  TypeRelationViolationCours R = RelationAvecPeres(BaseXi(), ARelation);
  ANumeroCree = TableDeBase<TXiRelationViolationCours>(BaseXi())->Creer(R);
}

// Written whole: the table refuses a record whose Ident is not the stored one.
void TServiceViolation::ModifierSurModele(Cardinal ANumeroViolation, const TypeViolation& AViolation) {
  TXi_::VerifierArticle(FTable, ANumeroViolation, false);
  TypeViolation V = AViolation;
  FTable->Modifier(ANumeroViolation, V);
}

void TServiceViolation::ModifierRelationCoursSurModele(Cardinal ANumeroRelationViolationCours,
                                                       const TypeRelationViolationCours& ARelation) {
  auto* Relations = TableDeBase<TXiRelationViolationCours>(BaseXi());
  TXi_::VerifierArticle(Relations, ANumeroRelationViolationCours, false);
  TypeRelationViolationCours R = RelationAvecPeres(BaseXi(), ARelation);
  Relations->Modifier(ANumeroRelationViolationCours, R);
}

// The violation stays, even without relation.
void TServiceViolation::SupprimerRelationCours(Cardinal ANumeroRelationViolationCours) {
  SupprimerArticleVerifie(TableDeBase<TXiRelationViolationCours>(BaseXi()), ANumeroRelationViolationCours);
}

void TServiceViolation::Supprimer(Cardinal ANumeroViolation) {
  auto* Relations = TableDeBase<TXiRelationViolationCours>(BaseXi());
  SupprimerArticleAvecCascade(this, FTable, ANumeroViolation, false, [&] {
    const TCardinalDynArray Liste = Relations->GetListeRelationsDeViolation(ANumeroViolation);
    for (const Cardinal R : Liste) SupprimerRelationCours(R);
  });
}

QV_SERVICE_LOCAL(TServiceViolation)

}  // namespace qv
