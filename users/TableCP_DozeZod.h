// The table of the accounts of the DozeZod online account service, which users and groups may be
// linked to. TXiDozeZod_Base holds the index; TXiDozeZod the defaults and the lookups.
#pragma once

#include "core/base/Types.h"
#include "tables/Xi.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TXiDozeZod_Base : public TXiClientServeur<TypeDozeZod> {
  QV_CLASSE(TXiDozeZod_Base)
 public:
  TXiDozeZod_Base();

  // Non-unique (Etat).
  TIndexComparaison<TypeDozeZod>* FIndexEtat;
};

class TXiDozeZod : public TXiDozeZod_Base {
  QV_CLASSE(TXiDozeZod)
 public:
  TXiDozeZod() = default;

  // Zeroed, Synchronise true.
  void InitialiserContenu(TypeDozeZod& AEnregistrement) override;

  // The account's Email, Guid (empty when the article does not exist) and Etat
  // (ELE_DemandeCreation when it does not exist).
  String EmailDe(Cardinal ANumero) const;
  String GuidDe(Cardinal ANumero) const;
  TypeEtatDozeZod EtatDe(Cardinal ANumero) const;

  // The merge of a users base into another (users/BaseXiUtilisateurs.h).
  void Desynchroniser();
  void SupprimerNonSynchronises();
  void FusionnerDepuis(const TXiDozeZod& ASource);

 private:
  // The article's record; none when it does not exist.
  const TypeDozeZod* Contenu(Cardinal ANumero) const;
};

}  // namespace qv
