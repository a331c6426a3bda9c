// The meta-subjects: families of subjects (30 built-in ones, known by their origin), each
// possibly in a competence pillar. Only the users' meta-subjects may be changed or deleted. The
// record, TXiMetaMatiere_Base with its indexes and reference come from TableDor_MetaMatiere.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_MetaMatiere.schema.h"

namespace qv {

class TXiMetaMatiere : public TXiMetaMatiere_Base {
  QV_CLASSE(TXiMetaMatiere)
 public:
  using TXiMetaMatiere_Base::TXiMetaMatiere_Base;

  // A user's meta-subject, yellow, last in order, shown.
  void InitialiserContenu(TypeMetaMatiere& AEnregistrement) override;
  // True only for an existing meta-subject of a user.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;

  // The built-in meta-subject of that origin; 0 at once for OCMM_Utilisateur, 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine) const;
  // Exactly that label; with ASansCasseNiAccents, as the pillars' codes. 0 when none.
  Cardinal ChercherParLibelle(StringView ALibelle, bool ASansCasseNiAccents) const;
  // The meta-subjects of a pillar, in index order.
  TCardinalDynArray NumerosMetaMatieresDePilier(Cardinal ANumeroPilier) const;
  // The number is not 0 and is the meta-subject labelled exactly "LV1" ("LV2", "LV3").
  bool EstLV1(Cardinal ANumero) const;
  bool EstLV2(Cardinal ANumero) const;
  bool EstLV3(Cardinal ANumero) const;
  bool EstLangueVivante(Cardinal ANumero) const;
};

// One built-in meta-subject: its origin, labels and the code of its competence pillar.
struct TMetaMatierePredefinie {
  TypeOrigineCreationMetaMatiere Origine;
  const char16_t* Libelle;
  const char16_t* LibelleLong;
  const char16_t* CodePilier;
};

// The 29 built-in meta-subjects, in the order the manager makes them.
extern const TMetaMatierePredefinie cMetaMatieresPredefinies[29];

}  // namespace qv
