#include "school/stored/teaching/NetTableDor_Ponderation.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Ponderation.h"

namespace qv {

// The main weighting 60/60 (a new course's, neither modifiable nor deletable), then the protected
// 50/60: each the weighting of that numerator and denominator, else (not on a read-only base) one
// created through the conversion services; a failure is journalled and leaves the row without
// weighting (the main one then 0).
void TGestionnaireArticlesInitiauxPonderation::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiPonderation* Table = BaseXiDor().Table<TXiPonderation>();
  if (!Table) return;
  auto Assurer = [&](Double ANumerateur, Double ADenominateur) {
    TypePonderation Cle{};
    Cle.Numerateur = ANumerateur;
    Cle.Denominateur = ADenominateur;
    Cardinal Numero = Table->NumeroDeCle(Table->FIndexNumerateurDenominateur, Cle);
    if (Numero == 0 && !ALectureSeule)
      Numero = CreerParServices(u"TGestionnaireArticlesInitiauxPonderation", [&](IServicesConversionNet& S, TBaseXi* B) {
        return S.CreerPonderation(B, ANumerateur, ADenominateur, false);
      });
    return Numero;
  };
  Table->SetNumeroPonderationPrincipale(Assurer(60, 60));
  if (const Cardinal Protegee = Assurer(50, 60)) Table->AjouterPonderationProtegee(Protegee);
}

QV_INSTANCIATEUR_NET_DOR(PONDERATION, &TInstanciateurPonderation::Instancier)

}  // namespace qv
