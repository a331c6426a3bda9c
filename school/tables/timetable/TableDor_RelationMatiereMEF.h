// The subjects of each MEF with their national and establishment durations. The record,
// TXiRelationMatiereMEF_Base with its indexes and references come from
// TableDor_RelationMatiereMEF.schema; here, the defaults and the lookups by value.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.schema.h"

namespace qv {

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
  QV_CLASSE(TXiRelationMatiereMEF)
 public:
  using TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base;

  // The main weighting, no discipline, no modality, the forecast's default headcount per group.
  void InitialiserContenu(TypeRelationMatiereMEF& ARelation) override;

  // The relations of the MEF (of the subject) whose headcount (headcount per group, discipline)
  // is AValeur.
  TCardinalDynArray NumerosDeMEFAvecEffectif(Cardinal ANumeroMEF, Cardinal AValeur) const;
  TCardinalDynArray NumerosDeMatiereAvecEffectifParGroupe(Cardinal ANumeroMatiere, Cardinal AValeur) const;
  TCardinalDynArray NumerosDeMatiereAvecDiscipline(Cardinal ANumeroMatiere, Cardinal AValeur) const;
  // Both 0 for a missing relation; the mother's subject is the relation's own when the mother is
  // missing.
  void MatiereEtMatiereMere(Cardinal ANumero, Cardinal& AMatiereMere, Cardinal& AMatiere) const;
  // The MEF of each relation of the subject, duplicates kept.
  TCardinalDynArray MEFsDeMatiere(Cardinal ANumeroMatiere) const;

 private:
  template <class F>
  TCardinalDynArray Filtrer(TCardinalDynArray ANumeros, F ATest) const;
};

}  // namespace qv
