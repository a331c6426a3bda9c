/*
 * Checks the links between levels and meta-subjects. The lost references are declared for
 * deletion, then two independent row tests follow: one rejects the level without label, the other
 * rejects a link that no service backs. Both tests read the row again and report through the
 * standard error, and both stay silent when the table or the queries they depend on cannot be
 * reached.
 */
#include "verify/tables/VerificateurDor_RelationNiveauMetaMatiere.h"

#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationNiveauMetaMatiere_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroNiveau"), Supprime(u"NumeroMetaMatiere")};
  return cCorrecteurs;
}

void TVerificateurRelationNiveauMetaMatiere::AjouterVerificateurs() {
  // The base call registers the reference correctors, so it stays first and the row tests come
  // after them.
  TVerificateurRelationNiveauMetaMatiere_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNiveauRelationNiveauMetaMatiere>());
  AjouterVerificationArticle(std::make_unique<TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere>());
}

void TVerificateurNiveauRelationNiveauMetaMatiere::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiNiveau* Niveaux = Base ? Base->ChercherTable<TXiNiveau>() : nullptr;
  TypeRelationNiveauMetaMatiere R{};
  // The existence check keeps a vanished level out of this test, since the NumeroNiveau corrector
  // above deals with it.
  if (Niveaux && XiObj()->LireArticle(ANumero, &R) && Niveaux->ArticleExiste(R.NumeroNiveau) &&
      R.NumeroNiveau == Niveaux->GetNiveauSansLibelle())
    GenerationErreurStandard(u"Référénce NumeroNiveau Bidon", ANumero, AErreur);
}

void TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesServiceNotation* Services = Base ? Base->Requetes<TRequetesServiceNotation>() : nullptr;
  TypeRelationNiveauMetaMatiere R{};
  // Without the queries nothing can be concluded, so the link is kept; only a list really obtained
  // and empty condemns it.
  if (Services && XiObj()->LireArticle(ANumero, &R) &&
      Services->GetListeServicesDeMetaMatiereEtNiveau(R.NumeroNiveau, R.NumeroMetaMatiere).empty())
    GenerationErreurStandard(u"RelationNiveauMetaMatiere sans service lié", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere)

}  // namespace qv
