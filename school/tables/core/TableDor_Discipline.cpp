#include "school/tables/core/TableDor_Discipline.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/TableDor_DisciplineGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiDiscipline_Base, TXiClientServeur<TypeDiscipline>)
QV_DEFINIR_CLASSE(TXiDiscipline, TXiDiscipline_Base)

TXiDiscipline_Base::TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP) : FDisciplinesGEP(ADisciplinesGEP) {
  FIndexNom = CreerIndex(true, {u"Nom"});
  FIndexDisciplineGEP = CreerIndex(false, {u"NumeroDisciplineGEP"});
  FIndexLibelle = CreerIndex(false, {u"Libelle"});
  FIndexLibelleNom = CreerIndex(false, {u"Libelle", u"Nom"});
}

void TXiDiscipline_Base::DeclarerReferences() {
  TXiClientServeur<TypeDiscipline>::DeclarerReferences();
  DeclarerReferencement(u"NumeroDisciplineGEP", FDisciplinesGEP, true);
}

Cardinal TXiDiscipline_Base::ChercherParNom(const String& ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeDiscipline::Nom, ANom);
}

void TXiDiscipline::NumerosDisciplinesDeDisciplineGEP(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexDisciplineGEP, &TypeDiscipline::NumeroDisciplineGEP, ANumero);
}

QV_FABRIQUE_TABLE_VLT(TXiDiscipline)

}  // namespace qv
