/*
 * Verifies the links between structures and subject-curriculum relations in two layers. The
 * reference correctors delete a link whose structure or relation is lost; an article check then
 * deletes a link whose relation still exists but is deactivated. Each layer leaves the other's
 * case alone, so a link gets one reason for its deletion.
 */
#include "verify/tables/VerificateurDor_RelationStructureMatiereMEF.h"

#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationStructureMatiereMEF_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroStructure"),
                                                                 Supprime(u"NumeroRelationMatiereMEF")};
  return cCorrecteurs;
}

void TVerificateurRelationStructureMatiereMEF::AjouterVerificateurs() {
  TVerificateurRelationStructureMatiereMEF_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF>());
}

void TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF::Tester(Cardinal ANumero,
                                                                                   TOptionsVerificationArticle&,
                                                                                   TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationMatiereMEF* Relations = Base ? Base->ChercherTable<TXiRelationMatiereMEF>() : nullptr;
  TypeRelationStructureMatiereMEF L{};
  TypeRelationMatiereMEF R{};
  // The order matters: the relation's number is known once the link is read, and Desactivee means
  // something once the relation is read. A failed read raises no error, leaving a missing relation
  // to its Supprime corrector.
  if (Relations && XiObj()->LireArticle(ANumero, &L) && Relations->LireArticle(L.NumeroRelationMatiereMEF, R) &&
      R.Desactivee)
    AErreur = NouvelleErreur(u"La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF numéro " +
                             IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF)

}  // namespace qv
