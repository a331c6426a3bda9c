/*
 * Says what becomes of a GEP service for each lost reference: four of them delete it, the
 * discipline is cleared, and the establishment falls back on the main one, whose number is read
 * from the base.
 */
#include "verify/tables/VerificateurDor_ServiceGEP.h"

#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"

namespace qv {

namespace {

Cardinal EtablissementPrincipalDeServiceGEP(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiEtablissementBase>();
  return T ? T->GetNumeroEtablissementPrincipal() : 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurServiceGEP_Base::CorrecteursReferences() const {
  // Static storage, because the returned span still points at this array after the call.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroModalite"),
      Supprime(u"NumeroMatiere"),
      Supprime(u"NumeroProfesseur"),
      Supprime(u"NumeroGroupe"),
      Efface(u"NumeroDiscipline"),
      ParDefaut(u"NumeroEtablissement", &EtablissementPrincipalDeServiceGEP),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurServiceGEP, TXiServiceGEP)

}  // namespace qv
