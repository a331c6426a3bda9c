#include "school/tables/core/TableDor_MEF.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Niveau.h"

#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/core/OutilsTablesVlt.h"
#include "school/tables/core/ParametresDor_Previsionnel.h"
#include "school/tables/core/TableDor_MEFGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMEF_Base, TXiClientServeur<TypeMEF>)
QV_DEFINIR_CLASSE(TXiMEF, TXiMEF_Base)

TXiMEF_Base::TXiMEF_Base(TParametresPrevisionnel* APrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux)
    : FPrevisionnel(APrevisionnel), FMEFGEP(AMEFGEP), FNiveaux(ANiveaux) {
  FIndexCodes = CreerIndex(true, {u"Code", u"Code2"});
  FIndexMEFGEP = CreerIndex(false, {u"NumeroMEFGEP"});
  FIndexLibelleLong = CreerIndex(false, {u"LibelleLong"});
  FIndexNiveauCode = CreerIndex(false, {u"NumeroNiveau", u"Code"});
}

void TXiMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeMEF>::DeclarerReferences();
  DeclarerReferencement(u"NumeroMEFGEP", FMEFGEP, true);
  DeclarerReferencement(u"NumeroNiveau", FNiveaux, true);
}

Cardinal TXiMEF_Base::ChercherParCodes(const String& ACode, const String& ACode2) const {
  return qv::ChercherParCodes(*this, FIndexCodes, ACode, ACode2);
}

TCardinalDynArray TXiMEF_Base::NumerosMEFDeMEFGEP(Cardinal ANumeroMEFGEP) const {
  return ListeNumerosDeChamp(FIndexMEFGEP, &TypeMEF::NumeroMEFGEP, ANumeroMEFGEP);
}

TCardinalDynArray TXiMEF_Base::NumerosMEFDeNiveau(Cardinal ANumeroNiveau) const {
  return ListeNumerosDeChamp(FIndexNiveauCode, &TypeMEF::NumeroNiveau, ANumeroNiveau);
}

void TXiMEF::InitialiserContenu(TypeMEF& AEnregistrement) {
  TXiMEF_Base::InitialiserContenu(AEnregistrement);
  if (FPrevisionnel) AEnregistrement.EffectifParClasse = FPrevisionnel->GetNombreElevesParClasseParDefaut();
}

QV_FABRIQUE_TABLE_VLT(TXiMEF)

}  // namespace qv
