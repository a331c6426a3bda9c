/*
 * Each query starts from one student's relation records and follows the numbers they hold into
 * other tables. The date query carries a single running maximum through six kinds of record, while
 * the first-language query stops at the first result whose service passes the subject test. Source
 * pointers are tested before use, so an absent table removes its share of the answer instead of
 * stopping the query.
 */
#include "school/tables/assessment/Requetes_CompetenceEleve.h"

#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

namespace {

// Raises AMax to the latest date the articles hold in AChamp (a date replaces it only when
// strictly greater).
template <class TTable, class TChamp>
void PlusTard(const TTable& ATable, const TCardinalDynArray& AArticles, TChamp AChamp, TDateTime& AMax) {
  // AChamp selects the date field, so one loop serves tables whose date fields have different
  // names. AMax is both input and output: entering with 100 and meeting 90, then 120, leaves 120.
  // Numbers without an article are passed over.
  for (const Cardinal N : AArticles)
    if (const auto* A = ATable.GetArticle(N, gaNil); A && A->FContenu.*AChamp > AMax) AMax = A->FContenu.*AChamp;
}

}  // namespace

TDateTime TRequetesCompetenceEleve::GetDateDerniereEvaluation(Cardinal AEleve) const {
  TDateTime R = 0;
  // The date is two steps away from the result: result to link, link to evaluation. All three
  // tables are therefore needed, and without one of them only this part is skipped.
  if (F.ResultatsEvaluation && F.RelationsEvaluation && F.Evaluations)
    for (const Cardinal N : F.ResultatsEvaluation->GetListeResultatsDEleve(AEleve)) {
      const auto* A = F.ResultatsEvaluation->GetArticle(N, gaNil);
      if (!A) continue;
      // The evaluations' table whatever the link's kind.
      const Cardinal E = F.RelationsEvaluation->GetNumeroEvaluationDeRelation(A->FContenu.NumeroRelationEvaluationSousItem);
      // An evaluation number of 0 is not looked up, and a missing evaluation adds no date.
      if (const auto* V = E ? F.Evaluations->GetArticle(E, gaNil) : nullptr; V && V->FContenu.DateValidation > R)
        R = V->FContenu.DateValidation;
    }
  // From here on each source raises the same R, so the order of these steps does not affect the
  // result.
  if (F.InfosBrevet)
    PlusTard(*F.InfosBrevet, F.InfosBrevet->GetListeInfosBrevetDEleve(AEleve), &TypeInfosBrevetEleve::DateAttestationSocle, R);
  if (F.RelationsSousItem)
    PlusTard(*F.RelationsSousItem, F.RelationsSousItem->GetListeRelationsDEleve(AEleve), &TypeRelationEleveSousItem::Date, R);
  if (F.RelationsCompetence)
    PlusTard(*F.RelationsCompetence, F.RelationsCompetence->GetListeRelationsDEleve(AEleve),
             &TypeRelationEleveCompetence::DateEvaluation, R);
  if (F.RelationsPilier)
    PlusTard(*F.RelationsPilier, F.RelationsPilier->GetListeRelationsDEleve(AEleve),
             &TypeRelationElevePilierDeCompetence::Date, R);
  if (F.RelationsElement)
    PlusTard(*F.RelationsElement, F.RelationsElement->GetListeRelationsDEleve(AEleve),
             &TypeRelationEleveElementPilier::Date, R);
  return R;
}

TCardinalDynArray TRequetesCompetenceEleve::GetListeServicesPourPilier(Cardinal APilier, Cardinal AEleve) const {
  if (APilier != 0 && F.Piliers && F.Piliers->EstPilierLVEA2(APilier))
    return F.ServiceNotation ? F.ServiceNotation->GetListeServicesLVEDeLEleve(AEleve) : TCardinalDynArray{};
  // This list has one element, so a caller looping over it runs once with service 0. An empty list
  // can come only from the branch above.
  return {0};
}

Cardinal TRequetesCompetenceEleve::GetRelationElevePilierLV1(Cardinal AEleve) const {
  if (!F.RelationsPilier || !F.Piliers || !F.Paliers || !F.Services || !F.Matieres) return 0;
  const Cardinal LPilier = F.Piliers->GetPilierLVEA2(), LPalier = F.Paliers->GetNumeroPalierP3();
  // Without both the pillar and the stage there is nothing to search for.
  if (LPilier == 0 || LPalier == 0) return 0;
  for (const Cardinal N : F.RelationsPilier->GetListeRelationsDElevePilierPalier(AEleve, LPilier, LPalier)) {
    const Cardinal S = F.RelationsPilier->GetArticle(N, gaNil)->FContenu.NumeroService;
    // Service 0 is ruled out before its subject is looked up. The value returned is the relation's
    // number, not the service's.
    if (S != 0 && F.Matieres->EstMatiereLV1(F.Services->GetNumeroMatiere(S))) return N;
  }
  return 0;
}

template <>
TRequetesCompetenceEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCompetenceEleve>() {
  // The constructor copies S, so its fields must be filled before the last line. A field left out
  // stays null and silently switches off the queries that test it.
  TRequetesCompetenceEleve::TSources S;
  S.Paliers = Table<TXiPalier>();
  S.Piliers = Table<TXiPilierDeCompetence>();
  S.Matieres = Table<TXiMatiere>();
  S.Services = Table<TXiService>();
  S.RelationsPilier = Table<TXiRelationElevePilierDeCompetence>();
  S.RelationsElement = Table<TXiRelationEleveElementPilier>();
  S.RelationsCompetence = Table<TXiRelationEleveCompetence>();
  S.RelationsSousItem = Table<TXiRelationEleveSousItem>();
  S.Evaluations = Table<TXiEvaluation>();
  S.RelationsEvaluation = Table<TXiRelationEvaluationSousItem>();
  S.ResultatsEvaluation = Table<TXiRelationEvaluationEleve>();
  S.InfosBrevet = Table<TXiInfosBrevetEleve>();
  S.ServiceNotation = Requetes<TRequetesServiceNotation>();
  return EnregistrerRequetes(std::make_unique<TRequetesCompetenceEleve>(S));
}

}  // namespace qv
