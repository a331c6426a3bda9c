/*
 * Verifies the links between forecast services and subject-MEF relations, from the simplest
 * condition to the widest. After the reference correctors come a check on the service alone, a
 * check on the relation alone, and one that confronts the two through the MEFs of the forecast
 * class. The three checks only define a Tester; each correction is the inherited deletion of the
 * link.
 */
#include "verify/tables/VerificateurDor_RelationServicePrevisionnelMatiereMEF.h"

#include "core/base/Chaines.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationServicePrevisionnelMatiereMEF_Base::CorrecteursReferences()
    const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroServicePrev"),
      Supprime(u"NumeroRelationMatiereMEF"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationServicePrevisionnelMatiereMEF::AjouterVerificateurs() {
  TVerificateurRelationServicePrevisionnelMatiereMEF_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme>());
}

void TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF::Tester(Cardinal ANumero,
                                                                                      TOptionsVerificationArticle&,
                                                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Services = Base ? Base->ChercherTable<TXiServicePrevisionnel>() : nullptr;
  TypeRelationServicePrevisionnelMatiereMEF R{};
  // Reports only what it can establish: with no services table or an unreadable link, the test
  // passes.
  if (Services && XiObj()->LireArticle(ANumero, &R) && !Services->EstServiceRacine(R.NumeroServicePrev))
    AErreur = NouvelleErreur(
        u"ServicePrev incorrect (ne doit pas avoir de relations) pour la RelationServicePrevisionnelMatiereMef numéro " +
        IntToStr(ANumero));
}

void TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Relations = Base ? Base->ChercherTable<TXiRelationMatiereMEF>() : nullptr;
  TypeRelationServicePrevisionnelMatiereMEF R{};
  TypeRelationMatiereMEF M{};
  // The chain reads the link first, then the relation it names, and only then looks at Desactivee.
  // A relation that cannot be read is not reported here, but the conformity check below does
  // report it.
  if (Relations && XiObj()->LireArticle(ANumero, &R) && Relations->LireArticle(R.NumeroRelationMatiereMEF, M) &&
      M.Desactivee)
    AErreur = NouvelleErreur(u"RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef numéro " +
                             IntToStr(ANumero));
}

void TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  if (!Base) return;
  TypeRelationServicePrevisionnelMatiereMEF R{};
  if (!XiObj()->LireArticle(ANumero, &R)) return;
  TypeServicePrevisionnel S{};
  TypeRelationMatiereMEF M{};
  // Both records are needed, as the class comes from the service and the MEF from the relation.
  // The second read is skipped when the first fails, since Lus is already false.
  const bool Lus = Base->Table<TXiServicePrevisionnel>()->LireArticle(R.NumeroServicePrev, S) &&
                   Base->Table<TXiRelationMatiereMEF>()->LireArticle(R.NumeroRelationMatiereMEF, M);
  // A failed read counts as non-conformity and also avoids a search with numbers that were not
  // read. Otherwise a result of 0 means that no row ties the class to the MEF. With a service of
  // class 3 and a relation of MEF 12, the link stays only if TXiRelationClassePrevMEF has a row
  // for 3 and 12.
  if (!Lus || Base->Table<TXiRelationClassePrevMEF>()->ChercherParClassePrevEtMEF(S.NumeroClassePrev, M.NumeroMEF) == 0)
    AErreur = NouvelleErreur(
        u"RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du ServicePrev numéro " +
        IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF)

}  // namespace qv
