/*
 * Finds the subject-MEF relations for which a forecast class has no service, and creates the
 * missing services. The test gathers the candidates of the MEF, takes away those already served,
 * and keeps the rest and the class number in fields. The correction works from these fields and
 * not from the article, so it must follow a test of the same article on the same object. It then
 * asks for a retest, which shows whether anything is still missing.
 */
#include "verify/tables/VerificateurDor_RelationClassePrevMEF.h"

#include "core/base/Format.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "verify/tables/VerificationsPrevisionnels.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationClassePrevMEF_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClassePrev"),
      Supprime(u"NumeroMEF"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationClassePrevMEF::AjouterVerificateurs() {
  TVerificateurRelationClassePrevMEF_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurServicesPrevSelonMef>());
}

void TVerificateurServicesPrevSelonMef::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Emptied before any return: a set left from an earlier test would make the correction create
  // services for the wrong article.
  FRelationsMatiereMef.Vider();
  TBaseXiDor* Base = GetBaseXiDor();
  TypeRelationClassePrevMEF R{};
  if (!Base || !XiObj()->LireArticle(ANumero, &R)) return;
  FClassePrev = R.NumeroClassePrev;
  const TXiRelationMatiereMEF& Relations = *Base->Table<TXiRelationMatiereMEF>();
  for (const Cardinal M : Relations.NumerosDeMEF(R.NumeroMEF)) {
    TypeRelationMatiereMEF Relation{};
    // Deactivated relations need no service, and one that has daughters is left out as well.
    if (Relations.LireArticle(M, Relation) && !Relation.Desactivee && !RelationMatiereMEFAFille(Relations, M))
      FRelationsMatiereMef.Ajouter(M);
  }
  const TXiRelationServicePrevisionnelMatiereMEF& Liens = *Base->Table<TXiRelationServicePrevisionnelMatiereMEF>();
  // Takes away what the services of the class already cover. With candidates 4, 7 and 9 and
  // services linked to 4 and 9, only 7 remains and is reported.
  for (const Cardinal S : Base->Table<TXiServicePrevisionnel>()->NumerosDeClassePrev(FClassePrev))
    FRelationsMatiereMef.RetirerTableau(Liens.RelationsDeService(S));
  if (FRelationsMatiereMef.Count() == 0) return;
  String Texte;
  for (const Cardinal M : FRelationsMatiereMef.GetTableau())
    Texte += u"\r\n" + Format(u"Aucun service de la classe prev n°%d n'est rattaché à la RelationMatiereMef n°%d", {FClassePrev, M});
  AErreur = NouvelleErreur(Texte);
}

void TVerificateurServicesPrevSelonMef::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Reaching a second correction means that the first one did not fill the gap, so the run is
  // stopped instead of creating services again.
  if (AOptions.NombreCorrections > 1) {
    AOptions.SetArret(true);
    AErreur = NouvelleErreur(u"Correction impossible pour la RelationClassePrevMef numéro " + IntToStr(ANumero));
    return;
  }
  TBaseXiDor* Base = GetBaseXiDor();
  for (const Cardinal M : FRelationsMatiereMef.GetTableau())
    CreationPrevisionnelle<TXiServicePrevisionnel>(Base, &GetServiceServicePrevisionnel,
                                                   [&](IServiceServicePrevisionnel& S, Cardinal& ACree) {
                                                     S.CreerSelonRelationMatiereMEFPourClassePrev(M, FClassePrev, false, ACree);
                                                   });
  // Set whatever the creations gave; it is the retest that tells whether relations are still
  // without a service.
  AErreur = NouvelleErreur(u"Création service manquants pour la RelationClassePrevMef numéro " + IntToStr(ANumero));
  AOptions.Retester = true;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationClassePrevMEF, TXiRelationClassePrevMEF)

}  // namespace qv
