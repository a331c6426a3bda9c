/*
 * Links forecast services to the subject-MEF relations they implement and chooses the service of a
 * class for a given relation. The links of this table give numbers in both directions, while the
 * compared fields are read from the two other tables through FRelations and FServices. Two
 * comparisons exist side by side, conformity and correspondence, and ServicePourRelation builds on
 * the second. When a table pointer is null or a record cannot be read, the comparisons answer
 * false.
 */
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"

#include "school/tables/timetable/ChampsArticles.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

// Returns the numbers of the subject-MEF relations, not those of the links: each link found is
// replaced by the field it holds.
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::RelationsDeService(Cardinal AService) const {
  return ChampDesArticles(*this, NumerosDeServicePrev(AService),
                          &TypeRelationServicePrevisionnelMatiereMEF::NumeroRelationMatiereMEF);
}

TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::ServicesDeRelation(Cardinal ARelation) const {
  return ChampDesArticles(*this, NumerosDeRelationMatiereMEF(ARelation),
                          &TypeRelationServicePrevisionnelMatiereMEF::NumeroServicePrev);
}

// Goes through the links, then through each relation's record; relations that cannot be read are
// passed over, and a MEF shared by several relations appears once.
TypeEnsembleCardinal TXiRelationServicePrevisionnelMatiereMEF::MEFsDeService(Cardinal AService) const {
  TypeEnsembleCardinal R;
  TypeRelationMatiereMEF M;
  for (const Cardinal N : RelationsDeService(AService))
    if (FRelations && FRelations->LireArticle(N, M)) R.Ajouter(M.NumeroMEF);
  return R;
}

bool TXiRelationServicePrevisionnelMatiereMEF::EstServiceRacine(Cardinal AService) const {
  return FServices && FServices->EstServiceRacine(AService);
}

namespace {

// All three durations must be equal, with no tolerance, and against the establishment values of
// the relation.
bool DureesEgalesDe(const TypeRelationMatiereMEF& R, const TypeServicePrevisionnel& S) {
  return S.DureeClasse.FValeur == R.DureeClasseEtablissement.FValeur &&
         S.DureeReduite.FValeur == R.DureeReduiteEtablissement.FValeur &&
         S.DureeDedoublee.FValeur == R.DureeDedoubleeEtablissement.FValeur;
}

}  // namespace

// The order of the conditions matters: pointers are tested before use, and both records are filled
// before being compared.
bool TXiRelationServicePrevisionnelMatiereMEF::DureesEgales(Cardinal ARelation, Cardinal AService) const {
  TypeRelationMatiereMEF R;
  TypeServicePrevisionnel S;
  return FRelations && FServices && FRelations->LireArticle(ARelation, R) && FServices->LireArticle(AService, S) &&
         DureesEgalesDe(R, S);
}

// Unlike correspondence, this does not look at ModaliteDElection and asks for a father that is not
// a grouping rather than for a root service.
bool TXiRelationServicePrevisionnelMatiereMEF::EstServiceConformeARelation(Cardinal AService, Cardinal ARelation) const {
  TypeRelationMatiereMEF R;
  TypeServicePrevisionnel S;
  return FRelations && FServices && FRelations->LireArticle(ARelation, R) && FServices->LireArticle(AService, S) &&
         S.EstPere && !S.EstRegroupement && S.NumeroMatiere == R.NumeroMatiere &&
         S.NumeroDiscipline == R.NumeroDiscipline && S.NumeroPonderation == R.NumeroPonderation && DureesEgalesDe(R, S);
}

TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::ServicesConformesDeRelation(Cardinal ARelation) const {
  TCardinalDynArray R = ServicesDeRelation(ARelation);
  std::erase_if(R, [&](Cardinal S) { return !EstServiceConformeARelation(S, ARelation); });
  return R;
}

// Does not test EstPere or EstRegroupement itself, leaving that side to EstServiceRacine; a
// service can therefore satisfy one comparison and not the other.
bool TXiRelationServicePrevisionnelMatiereMEF::EstServiceCorrespondantARelation(Cardinal AService,
                                                                                Cardinal ARelation) const {
  TypeRelationMatiereMEF R;
  TypeServicePrevisionnel S;
  return FRelations && FServices && FRelations->LireArticle(ARelation, R) && FServices->LireArticle(AService, S) &&
         FServices->EstServiceRacine(AService) && S.NumeroMatiere == R.NumeroMatiere &&
         S.ModaliteDElection == R.ModaliteDElection && S.NumeroPonderation == R.NumeroPonderation &&
         S.NumeroDiscipline == R.NumeroDiscipline && DureesEgalesDe(R, S);
}

Cardinal TXiRelationServicePrevisionnelMatiereMEF::ServicePourRelation(Cardinal AClassePrev, Cardinal ARelation) const {
  if (!FServices || !FRelations) return 0;
  TypeEnsembleCardinal Candidats;
  for (const Cardinal S : FServices->NumerosDeClassePrev(AClassePrev))
    if (EstServiceCorrespondantARelation(S, ARelation)) Candidats.Ajouter(S);
  if (Candidats.Count() == 0) return 0;
  // Reached only with a candidate, which implies that the relation was read successfully above.
  const TypeRelationMatiereMEF R = FRelations->Lire(ARelation);
  // The link to the mother relation wins over the number: with candidates 4 and 9, 9 is returned
  // if it alone is linked to the mother.
  for (const Cardinal S : Candidats.GetTableau())
    if (const Cardinal L = ChercherParServiceEtRelation(S, R.NumeroRelationMere); L && ArticleExiste(L)) return S;
  // Otherwise a service that already has a relation of this MEF is passed over: if 4 has one and 9
  // has none, 9 is returned; if both have one, the answer is 0.
  for (const Cardinal S : Candidats.GetTableau())
    if (!MEFsDeService(S).Contient(R.NumeroMEF)) return S;
  return 0;
}

}  // namespace qv
