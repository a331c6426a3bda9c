// The links of students to their guardians: one article per student and guardian, at most one
// first and one second legal guardian per student. The record, the tables the table takes, its
// references and indexes come from TableDor_RelationEleveResponsable.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.schema.h"

namespace qv {

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
  QV_CLASSE(TXiRelationEleveResponsable)
 public:
  using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;

  // modeUnique for a legal rank other than 0, else modeNonUnique.
  TypeModeIndexation FiltreIndex1(const TypeRelationEleveResponsable& AEnregistrement) const override;

  // The relation of that student and guardian; 0 when none.
  Cardinal GetNumeroRelation(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) const;
  // The student's relation of that legal rank; 0 for rank 0 or when none.
  Cardinal GetNumeroRelationParRang(Cardinal ANumeroEleve, Cardinal ARang) const;
  // Every relation of the student by legal rank (0, then 1, then 2; rank 0 by number).
  TCardinalDynArray GetListeRelationsResponsablesLegaux(Cardinal ANumeroEleve) const;
  TCardinalDynArray GetListeRelationsDeLienParente(Cardinal ANumeroLienParente) const;
  // The guardian's relations, by student number.
  TCardinalDynArray GetListeRelationsDeResponsable(Cardinal ANumeroResponsable) const;
  // The student's guardians by guardian number; the guardian's students by student number.
  TCardinalDynArray GetResponsablesDEleve(Cardinal ANumeroEleve) const;
  TCardinalDynArray GetElevesDeResponsable(Cardinal ANumeroResponsable) const;
  Integer GetNombreElevesDeResponsable(Cardinal ANumeroResponsable) const;
  bool SontLies(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) const;
  // The guardian of GetNumeroRelationParRang; 0 when none.
  Cardinal GetNumeroResponsableLegal(Cardinal ANumeroEleve, Cardinal ARang) const;
  Cardinal GetNumeroResponsableLegal1(Cardinal ANumeroEleve) const;
  Cardinal GetNumeroResponsableLegal2(Cardinal ANumeroEleve) const;
  // The guardians of the student's relations of exactly that rank (0 included), by legal rank.
  TCardinalDynArray GetResponsablesDElevePourRang(Cardinal ANumeroEleve, Cardinal ARang) const;
  // AGenre 0, 1, 2: the guardians of that rank; 3: of rank 1 or 2; any other: none.
  TCardinalDynArray GetResponsablesDEleveParGenre(Cardinal ANumeroEleve, Integer AGenre) const;
  bool ADeuxResponsablesLegaux(Cardinal ANumeroEleve) const;
  // The students of whom the guardian is first or second legal guardian, by student number.
  TCardinalDynArray GetElevesDontResponsableLegal(Cardinal ANumeroResponsable) const;
  bool EstDestinataireInfosEleve(Cardinal ANumeroResponsable, Cardinal ANumeroEleve) const;
  // No guardian of the student receives his information, may be sent text messages and has a
  // mobile number.
  bool AucunResponsableJoignableParSMS(Cardinal ANumeroEleve) const;

 private:
  // The student's relations by legal rank, with their records.
  template <class TFonction>
  void PourRelationsParRang(Cardinal ANumeroEleve, TFonction&& AFonction) const;
};

}  // namespace qv
