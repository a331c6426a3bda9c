#include "school/tables/core/TableDor_ProfesseurGEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/TableDor_DisciplineGEP.h"
#include "school/tables/core/TableDor_EtablissementBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiProfesseurGEP_Base, TXiClientServeur<TypeProfesseurGEP>)
QV_DEFINIR_CLASSE(TXiProfesseurGEP, TXiProfesseurGEP_Base)

TXiProfesseurGEP_Base::TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplinesGEP,
                                             TXiEtablissementBase* AEtablissementsBase)
    : FDisciplinesGEP(ADisciplinesGEP), FEtablissementsBase(AEtablissementsBase) {
  FIndexEtablissementNomPrenom = CreerIndex(false, {u"NumeroEtablissementBase", u"Nom", u"Prenom"});
  FIndexEtablissementIndividu = CreerIndex(true, {u"NumeroEtablissementBase", u"NumeroIndividu"});
  FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"});
}

void TXiProfesseurGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeProfesseurGEP>::DeclarerReferences();
  DeclarerReferencement(u"NumeroDiscipline", FDisciplinesGEP, true);
  DeclarerReferencement(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

Cardinal TXiProfesseurGEP_Base::ChercherParIndividu(Cardinal AEtablissementBase, const String& ANumeroIndividu) const {
  TypeProfesseurGEP LCle{};
  LCle.NumeroEtablissementBase = AEtablissementBase;
  LCle.NumeroIndividu = ANumeroIndividu;
  return NumeroDeCle(FIndexEtablissementIndividu, LCle);
}

void TXiProfesseurGEP::InitialiserContenu(TypeProfesseurGEP& AEnregistrement) {
  TXiProfesseurGEP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroDiscipline = 0;
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->GetNumeroEtablissementPrincipal();
  AEnregistrement.TypeRessourceProf = RP_Epp;
}

QV_FABRIQUE_TABLE_VLT(TXiProfesseurGEP)

}  // namespace qv
