// The punishments. The record, TXiPunition_Base, its references and indexes come from
// TableDor_Punition.schema; here: a punishment's kind through its nature, and whether its subject
// makes a dossier mandatory.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_NaturePunition.enregistrement.h"
#include "school/tables/life/TableDor_Punition.schema.h"

namespace qv {

class TXiPunition : public TXiPunition_Base {
  QV_CLASSE(TXiPunition)
 public:
  using TXiPunition_Base::TXiPunition_Base;

  // The kind of the punishment's nature (GP_Autre when the nature is missing);
  // EExceptionArticleInexistant when there is no such punishment.
  TypeGenrePunition GetGenrePunition(Cardinal ANumero) const;
  // The punishment exists and its dossier subject makes a dossier mandatory.
  bool AvecObjetDossier(Cardinal ANumero) const;
};

}  // namespace qv
