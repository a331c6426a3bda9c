#include "school/tables/core/TableDor_MetaMatiere.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/OutilsTablesVlt.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMetaMatiere, TXiMetaMatiere_Base)

Cardinal TXiMetaMatiere::ChercherParOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine) const {
  if (AOrigine == OCMM_Utilisateur) return 0;
  TypeMetaMatiere LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

Cardinal TXiMetaMatiere::ChercherParLibelle(StringView ALibelle, bool ASansCasseNiAccents) const {
  return ChercherParTexte(*this, FIndexLibelle, &TypeMetaMatiere::Libelle, ALibelle, ASansCasseNiAccents);
}

TCardinalDynArray TXiMetaMatiere::NumerosMetaMatieresDePilier(Cardinal ANumeroPilier) const {
  return ListeNumerosDeChamp(FIndexPilier, &TypeMetaMatiere::NumeroPilierDeCompetence, ANumeroPilier);
}

void TXiMetaMatiere::InitialiserContenu(TypeMetaMatiere& AEnregistrement) {
  TXiMetaMatiere_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.CouleurMeta = 65535;  // red 255, green 255, blue 0: yellow
  AEnregistrement.Ordre = 0xFFFFFFFFu;
  AEnregistrement.EstAffichee = true;
}

bool TXiMetaMatiere::EstModifiable(Cardinal ANumero) {
  const TArticle<TypeMetaMatiere>* L = nullptr;
  return ChercherArticle(ANumero, L) && L->FContenu.OrigineCreation == OCMM_Utilisateur;
}

bool TXiMetaMatiere::EstSupprimable(Cardinal ANumero) { return EstModifiable(ANumero); }

namespace {
bool EstMetaMatiereLibellee(const TXiMetaMatiere& ATable, Cardinal ANumero, StringView ALibelle) {
  return ANumero != 0 && ANumero == ATable.ChercherParLibelle(ALibelle, false);
}
}  // namespace

bool TXiMetaMatiere::EstLV1(Cardinal ANumero) const { return EstMetaMatiereLibellee(*this, ANumero, u"LV1"); }
bool TXiMetaMatiere::EstLV2(Cardinal ANumero) const { return EstMetaMatiereLibellee(*this, ANumero, u"LV2"); }
bool TXiMetaMatiere::EstLV3(Cardinal ANumero) const { return EstMetaMatiereLibellee(*this, ANumero, u"LV3"); }
bool TXiMetaMatiere::EstLangueVivante(Cardinal ANumero) const {
  return EstLV1(ANumero) || EstLV2(ANumero) || EstLV3(ANumero);
}

QV_FABRIQUE_TABLE_VLT(TXiMetaMatiere)

}  // namespace qv
