/*
 * Finds the link between an internship and a tutor by reading the current base's table directly,
 * and changes the follow-up entries through their service, one guarded call per operation. No
 * write touches a table here. A creation also rereads the follow-up table after its call, so its
 * answer rests on the entry being there and not only on the call having gone through.
 */
#include "school/services/life/VltRelationStageMaitreDeStage.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_SuiviStage.h"

namespace qv {

Cardinal TRelationStageMaitreDeStage::GetArticleNumero(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage) {
  const TXiRelationStageMaitreDeStage* T = TableCourante<TXiRelationStageMaitreDeStage>();
  // Without a table the answer is 0, the same as for an internship not linked to this tutor.
  return T ? T->GetNumeroRelation(ANumeroStage, ANumeroMaitreDeStage) : 0;
}

bool CreerSuiviStage(Cardinal ANumeroStage, Cardinal ANumeroObjetDossier, TDateTime ADate, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  // The service writes into a local number, copied to ANumeroCree only once the call has gone
  // through, so a creation that was rolled back leaves 0 with the caller.
  Cardinal N = 0;
  if (!AppelGarde(&GetServiceSuiviStage, [&](IServiceSuiviStage& S) { S.Creer(ANumeroStage, ANumeroObjetDossier, ADate, N); }))
    return false;
  ANumeroCree = N;
  const TXiSuiviStage* T = TableCourante<TXiSuiviStage>();
  // A call that went through but gave 0, or a number the table doesn't hold, still answers false.
  return N != 0 && T && T->ArticleExiste(N);
}

bool ModifierDateSuiviStage(Cardinal ANumeroSuiviStage, TDateTime ADate) {
  return AppelGarde(&GetServiceSuiviStage, [&](IServiceSuiviStage& S) { S.ModifierDate(ANumeroSuiviStage, ADate); });
}

bool ModifierObjetDossierSuiviStage(Cardinal ANumeroSuiviStage, Cardinal ANumeroObjetDossier) {
  return AppelGarde(&GetServiceSuiviStage,
                    [&](IServiceSuiviStage& S) { S.ModifierObjetDossier(ANumeroSuiviStage, ANumeroObjetDossier); });
}

bool ModifierLieuDossierSuiviStage(Cardinal ANumeroSuiviStage, Cardinal ANumeroLieuDossier) {
  return AppelGarde(&GetServiceSuiviStage,
                    [&](IServiceSuiviStage& S) { S.ModifierLieuDossier(ANumeroSuiviStage, ANumeroLieuDossier); });
}

bool ModifierCommentaireSuiviStage(Cardinal ANumeroSuiviStage, const String& ACommentaire) {
  return AppelGarde(&GetServiceSuiviStage,
                    [&](IServiceSuiviStage& S) { S.ModifierCommentaire(ANumeroSuiviStage, ACommentaire); });
}

bool SupprimerSuiviStage(Cardinal ANumeroSuiviStage) {
  return AppelGarde(&GetServiceSuiviStage, [&](IServiceSuiviStage& S) { S.Supprimer(ANumeroSuiviStage); });
}

}  // namespace qv
