// The users-base store as the rest of the program reaches it: published in the extension
// dictionary under IGestionBaseUtilisateurs::IID, it gives the users base in memory. The table
// accessors answer none while no store is published or the store has no base yet.
#pragma once

#include "core/base/Interface.h"

namespace qv {

class TBaseXiUtilisateurs;
class TXiAffectationUtilisateur;
class TXiDozeZod;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;

struct IGestionBaseUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = GUID("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
  // The users base (none before the store created it).
  virtual TBaseXiUtilisateurs* GetBaseXi() = 0;
};

// The store published in the extension dictionary; none when there is none.
TRef<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs();

// The tables of the published store's users base; none without a store or a base, or when the
// store fails to give its base (that failure is journaled).
TXiProfilServeur* GetTableProfilsServeur();
TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs();
TXiUtilisateur* GetTableUtilisateurs();
TXiAffectationUtilisateur* GetTableAffectationsUtilisateurs();
TXiDozeZod* GetTableDozeZod();

}  // namespace qv
