#include "school/stored/assessment/NetTableDor_AvisChefDEtablissement.h"

#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"

namespace qv {

void TGestionnaireArticlesInitiauxAvisChefDEtablissement::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiAvisChefDEtablissement* Table = BaseXiDor().Table<TXiAvisChefDEtablissement>();
  if (!Table) return;
  for (Integer O = OCACDE_TresFavorable; O <= OCACDE_Defavorable; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationAvisChefDEtablissement>(O);
    Cardinal Numero = Table->ChercherParOrigine(Origine);
    if (Numero == 0) {
      TypeAvisChefDEtablissement Avis;
      Table->InitialiserContenu(Avis);
      Avis.OrigineCreation = Origine;
      Avis.Libelle = LibelleFrancaisOrigineCreationAvisChefDEtablissement(Origine);
      Avis.Ordre = static_cast<Integer>(Table->NombreArticles()) + 1;
      Avis.Actif = true;
      Numero = Table->GetNumeroAvisDeLibelle(Avis.Libelle);
      if (Numero == 0 && !ALectureSeule)
        Numero = CreerParServices(u"TGestionnaireArticlesInitiauxAvisChefDEtablissement",
                                  [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerAvisChefDEtablissement(B, Avis); });
    }
    Table->MarquerArticleInitial(Numero);
  }
}

QV_INSTANCIATEUR_NET_DOR(AVISCHEFDETABLISSEMENT, &TInstanciateurAvisChefDEtablissement::Instancier)

}  // namespace qv
