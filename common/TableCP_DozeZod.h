// The table of the accounts of the DozeZod online account service, common to the product's bases:
// the users base's users and groups and the school base's people may be linked to an account.
// TXiDozeZod_Base (from TableCP_DozeZod.schema) holds the record and the index; TXiDozeZod the
// defaults and the lookups. The merge of one users base into another treats it as its own tables
// (users/OutilsTablesUTI.h).
#pragma once

#include "core/base/Types.h"
#include "common/TableCP_DozeZod.schema.h"

namespace qv {

// The display text of each state (empty for the four last ones).
String LibelleEtatDozeZod(TypeEtatDozeZod AEtat);

class TXiDozeZod : public TXiDozeZod_Base {
  QV_CLASSE(TXiDozeZod)
 public:
  using TXiDozeZod_Base::TXiDozeZod_Base;

  // Zeroed, Synchronise true.
  void InitialiserContenu(TypeDozeZod& AEnregistrement) override;

  // The account's Email, Guid (empty when the article does not exist) and Etat
  // (ELE_DemandeCreation when it does not exist).
  String EmailDe(Cardinal ANumero) const;
  String GuidDe(Cardinal ANumero) const;
  TypeEtatDozeZod EtatDe(Cardinal ANumero) const;

 private:
  // The article's record; none when it does not exist.
  const TypeDozeZod* Contenu(Cardinal ANumero) const;
};

}  // namespace qv
