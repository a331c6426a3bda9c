/*
 * Checks which meta-subjects a teacher holds at a level. Three references are declared as
 * deleting, then a row test asks the service queries whether the teacher still has a service that
 * justifies the link.
 */
#include "verify/tables/VerificateurDor_RelationProfMetaMatiere.h"

#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfMetaMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProfesseur"),
      Supprime(u"NumeroMetaMatiere"),
      Supprime(u"NumeroNiveau"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationProfMetaMatiere::AjouterVerificateurs() {
  // Keeps the reference correctors ahead of the service test, which relies on the teacher,
  // meta-subject and level numbers of the row.
  TVerificateurRelationProfMetaMatiere_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurLiaisonServiceDeRelationProfMetaMatiere>());
}

void TVerificateurLiaisonServiceDeRelationProfMetaMatiere::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                  TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesServiceNotation* Services = Base ? Base->Requetes<TRequetesServiceNotation>() : nullptr;
  TypeRelationProfMetaMatiere R{};
  // All three numbers go into the query, so a service of the same teacher at another level does
  // not save the link. Missing queries or an unreadable row raise no error.
  if (Services && XiObj()->LireArticle(ANumero, &R) &&
      Services->GetListeServicesDeProfesseurPourMetaMatiere(R.NumeroProfesseur, R.NumeroMetaMatiere, R.NumeroNiveau).empty())
    AErreur = NouvelleErreur(u"Vérification : RelationProfMetaMatiere sans service lié numéro " + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfMetaMatiere, TXiRelationProfMetaMatiere)

}  // namespace qv
