#include "imports/national/kernel/Base.h"

#include "imports/national/kernel/Referentiel.h"
#include "imports/national/kernel/TableIndexee.h"

namespace qv {

TBase::~TBase() {
  FEtat = EI_Detruite;
  TReferentiel::SupprimerTables(this);
}

void TBase::SetEtat(TypeEtatInstance AEtat) {
  if (AEtat == FEtat) return;
  FEtat = AEtat;
  for (TCustomTable* T : TReferentiel::ChercherTables(&DescriptionArticle<TArticle>(), this))
    if (auto* Table = dynamic_cast<TTable*>(T)) Table->SetEtat(AEtat);
}

TTable* TBase::CreerTable(TypeClasseArticle AClasseArticle) {
  return Construire<TTable>(AClasseArticle, true, this);
}

TCustomTable* TBase::AssurerTable(TypeClasseArticle AClasseArticle) {
  if (TCustomTable* T = GetTable(AClasseArticle)) return T;
  return CreerTable(AClasseArticle);
}

TCustomTable* TBase::GetTable(TypeClasseArticle AClasseArticle) const {
  const std::vector<TCustomTable*> Tables = ChercherTables(AClasseArticle);
  return Tables.size() == 1 ? Tables.front() : nullptr;
}

std::vector<TCustomTable*> TBase::ChercherTables(TypeClasseArticle AClasseArticle) const {
  return TReferentiel::ChercherTables(AClasseArticle, const_cast<TBase*>(this));
}

Boolean TBase::ParcourirTables(ITraitementInstance& ATraiterInstance) {
  return TReferentiel::ParcourirTables(ATraiterInstance, this);
}

}  // namespace qv
