#include "school/stored/assessment/NetTableDor_RelationDevoirService.h"

#include <exception>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ParametresDor_Dastrel.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_Service.h"

namespace qv {

void TNetRelationDevoirService::ConvertirNetEnXi(const TypeNetRelationDevoirService& ANet,
                                                 TypeRelationDevoirService& AXi, TRef<IErreur>& AErreur,
                                                 Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetRelationDevoirService::ConvertirXiEnNet(const TypeRelationDevoirService& AXi,
                                                 TypeNetRelationDevoirService& ANet, TRef<IErreur>& AErreur,
                                                 Cardinal, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

void TNetRelationDevoirServiceVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRelationDevoirServiceVLTAvant11_0_0& ANet,
                                                               TypeRelationDevoirService& AXi, TRef<IErreur>& AErreur,
                                                               Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

// In a teacher-edition base, a link made or changed (not deleted) marks its test as changed by the
// teacher when the test came from the origin base (its ident not above the origin base's last
// test ident) and is not marked yet; the marking's own change comes back here marked and stops.
// A refused marking is journalled, the link kept.
void TNetRelationDevoirService::ArticleModifie(Integer AGenre, Cardinal ANumero) {
  TNetXiDorType::ArticleModifie(AGenre, ANumero);
  if (AGenre == 2 || !Supports<INetBaseDastrel>(GetInfosNetBase())) return;
  auto* Base = dynamic_cast<TBaseXiDor*>(GetBaseXi());
  auto* Relations = Base ? Base->ChercherTable<TXiRelationDevoirService>() : nullptr;
  auto* Devoirs = Base ? Base->ChercherTable<TXiDevoir>() : nullptr;
  auto* Dastrel = Base ? Base->Parametres<TParametresDastrel>() : nullptr;
  TypeRelationDevoirService R;
  TypeDevoir D;
  if (!Relations || !Devoirs || !Dastrel || !Relations->LireArticle(ANumero, R) ||
      !Devoirs->LireArticle(R.NumeroDevoir, D) || D.ModificationClient)
    return;
  if (Dastrel->GetCompteurIdentBaseDOrigine()->GetCompteur(String(Devoirs->ClasseObjet().NomClasse())) < D.Ident) return;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return;
  try {
    Services->ModifierModificationClientDevoir(Base, R.NumeroDevoir, true);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetRelationDevoirService.PublierModification");
  }
}

QV_INSTANCIATEUR_NET_DOR(RELATIONDEVOIRSERVICE, &TInstanciateurRelationDevoirService::Instancier)

}  // namespace qv
