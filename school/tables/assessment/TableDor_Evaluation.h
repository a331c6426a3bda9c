// The competence evaluations. The record, TXiEvaluation_Base, its references and indexes come from
// TableDor_Evaluation.schema; here: a new evaluation's defaults and GUID, the lookups by author,
// resource and class, and the class, group and authors of an evaluation.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Evaluation.schema.h"

namespace qv {

class TXiEvaluation : public TXiEvaluation_Base {
  QV_CLASSE(TXiEvaluation)
 public:
  using TXiEvaluation_Base::TXiEvaluation_Base;

  // How many GUIDs RendreGUIDUnique draws before it refuses the evaluation.
  static constexpr Integer cEssaisGUID = 100;
  using TSourceGUID = TGUID (*)();

  // A fresh GUID, a teacher's evaluation on a class, extracted; no author, service, resource or
  // subject yet.
  void InitialiserContenu(TypeEvaluation& AEnregistrement) override;

  // Gives the record new GUIDs from ASource while another evaluation than ANumero (0: a new one)
  // holds its GUID; after cEssaisGUID draws raises EExceptionCreationImpossible, the record
  // keeping its last GUID.
  void RendreGUIDUnique(Cardinal ANumero, TypeEvaluation& AEvaluation, TSourceGUID ASource = nullptr) const;

  TCardinalDynArray GetListeEvaluationsDeRessource(Cardinal ARessource, TypeGenreRessource AGenre) const;
  // The author's evaluations, by name.
  TCardinalDynArray GetListeEvaluationsDIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre) const;
  // For each service of the class in turn (its own, then its parts by group), its evaluations by
  // name; a staff member's evaluation set on the class is not among them.
  TCardinalDynArray GetListeEvaluationsDeClasse(Cardinal AClasse) const;

  // The evaluation is that person's, or, both being teachers, the person teaches its service
  // (its teacher or a co-teacher). False for a missing evaluation.
  bool EstEvaluationDeLIndividu(Cardinal AEvaluation, TypeGenreIndividu AGenre, Cardinal AIndividu) const;
  // A staff member's evaluation on a class: that class; a teacher's: his service's class; 0
  // otherwise. The same for the groups.
  Cardinal GetClasseDeLEvaluation(Cardinal AEvaluation) const;
  Cardinal GetGroupeDeLEvaluation(Cardinal AEvaluation) const;

 private:
  Cardinal RessourceDeLEvaluation(Cardinal AEvaluation, TypeGenreRessource AGenre) const;
};

}  // namespace qv
