#include "school/stored/teaching/NetTableDor_RelationServicesPrevisionnels.h"

#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

// A link read gives its son its father; the son stays a father when he has sons of his own or
// his father is a grouping (written back to the table, no command). The services are read
// before their links.
void TNetRelationServicesPrevisionnels::ApresLectureArticle(const void* ANet, Cardinal ANumero,
                                                            TRef<IErreur>& AErreur, const void* AXi) {
  TNetXiDorType::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  auto* Services = TableDeBase<TXiServicePrevisionnel>();
  if (ANumero == 0 || !Services || !AXi) return;
  const auto& Lien = *static_cast<const TypeRelationServicesPrevisionnels*>(AXi);
  TypeServicePrevisionnel Fils, Pere;
  if (!Services->LireArticle(Lien.NumeroServiceFils, Fils)) return;
  Fils.NumeroServicePere = Lien.NumeroServicePere;
  Fils.EstPere = Fils.NombreDeFils > 0 || (Services->LireArticle(Lien.NumeroServicePere, Pere) && Pere.EstRegroupement);
  Services->ModifierArticleSansControle(Lien.NumeroServiceFils, Fils);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONSERVICESPREVISIONNELS, &TInstanciateurRelationServicesPrevisionnels::Instancier)

}  // namespace qv
