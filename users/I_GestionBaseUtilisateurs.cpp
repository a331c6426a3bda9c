#include "users/I_GestionBaseUtilisateurs.h"

#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "users/BaseXiUtilisateurs.h"

namespace qv {

TRef<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs() {
  return Supports<IGestionBaseUtilisateurs>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
}

namespace {

// The published store's users base; none without a store or a base. A failure of the store
// (one of the program's own exceptions) is journaled and answers none; anything else goes on.
TBaseXiUtilisateurs* BaseUtilisateursPubliee(const char16_t* ALieu) {
  try {
    TRef<IGestionBaseUtilisateurs> LGestion = GetGestionBaseUtilisateurs();
    return LGestion ? LGestion->GetBaseXi() : nullptr;
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(ALieu);
    return nullptr;
  }
}

// That table of the published store's users base.
template <class TTable>
TTable* TablePubliee(TTable* (TBaseXiUtilisateurs::*ATable)() const noexcept, const char16_t* ALieu) {
  TBaseXiUtilisateurs* L = BaseUtilisateursPubliee(ALieu);
  return L ? (L->*ATable)() : nullptr;
}

}  // namespace

TXiProfilServeur* GetTableProfilsServeur() {
  return TablePubliee(&TBaseXiUtilisateurs::TableProfilsServeur, u"GetTableProfilsServeur");
}

TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() {
  return TablePubliee(&TBaseXiUtilisateurs::TableGroupesUtilisateurs, u"GetTableGroupesUtilisateurs");
}

TXiUtilisateur* GetTableUtilisateurs() {
  return TablePubliee(&TBaseXiUtilisateurs::TableUtilisateurs, u"GetTableUtilisateurs");
}

TXiAffectationUtilisateur* GetTableAffectationsUtilisateurs() {
  return TablePubliee(&TBaseXiUtilisateurs::TableAffectationsUtilisateurs, u"GetTableAffectationsUtilisateurs");
}

TXiDozeZod* GetTableDozeZod() { return TablePubliee(&TBaseXiUtilisateurs::TableDozeZod, u"GetTableDozeZod"); }

}  // namespace qv
