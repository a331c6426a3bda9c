// The competences of the elements of the pillars. The record, TXiCompetence_Base with its
// reference and indexes come from TableDor_Competence.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Competence.schema.h"

namespace qv {

// Equal in every field but DepuisXML.
bool CompetencesEgales(const TypeCompetence& A, const TypeCompetence& B);

class TXiCompetence : public TXiCompetence_Base {
  QV_CLASSE(TXiCompetence)
 public:
  using TXiCompetence_Base::TXiCompetence_Base;

  // Unique for a non-empty external identifier, left out of the index when it is empty.
  TypeModeIndexation ModeIndexationIdLPC(const TypeCompetence& ACompetence) const override;

  // The competence of that external identifier; 0 for an empty one.
  Cardinal GetNumeroCompetenceDIdLPC(const String& AIdLPC) const;
  // For each element of the pillar at the level, by place, its competences by place.
  TCardinalDynArray GetListeCompetencesDePilier(Cardinal APilier, Cardinal APalier) const;
  // The highest place of the element's competences; 0 when it has none.
  Integer GetDernierOrdreCompetence(Cardinal AElement) const;
  // The reference code proposed for a new competence: the element's code, "." and the ident the
  // next competence will take. The element must exist.
  String GetCodeReferenceCompetenceParDefaut(Cardinal AElement) const;
  // A new GUID as text in braces, the identifier of a competence made in the base.
  static String GetIdCompetenceParDefaut();
  // The pillar of the competence's element; 0 for 0 or a missing competence.
  Cardinal GetNumeroPilierDeCompetence(Cardinal ACompetence) const;

  // Those of the competence's element (asked of an existing competence).
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
};

}  // namespace qv
