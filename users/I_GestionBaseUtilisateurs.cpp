#include "users/I_GestionBaseUtilisateurs.h"

#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "users/BaseXiUtilisateurs.h"

namespace qv {

TRef<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs() {
  return Supports<IGestionBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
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

}  // namespace

TXiProfilServeur* GetTableProfilsServeur() {
  TBaseXiUtilisateurs* L = BaseUtilisateursPubliee(u"GetTableProfilsServeur");
  return L ? L->TableProfilsServeur() : nullptr;
}

TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() {
  TBaseXiUtilisateurs* L = BaseUtilisateursPubliee(u"GetTableGroupesUtilisateurs");
  return L ? L->TableGroupesUtilisateurs() : nullptr;
}

TXiUtilisateur* GetTableUtilisateurs() {
  TBaseXiUtilisateurs* L = BaseUtilisateursPubliee(u"GetTableUtilisateurs");
  return L ? L->TableUtilisateurs() : nullptr;
}

TXiAffectationUtilisateur* GetTableAffectationsUtilisateurs() {
  TBaseXiUtilisateurs* L = BaseUtilisateursPubliee(u"GetTableAffectationsUtilisateurs");
  return L ? L->TableAffectationsUtilisateurs() : nullptr;
}

TXiDozeZod* GetTableDozeZod() {
  TBaseXiUtilisateurs* L = BaseUtilisateursPubliee(u"GetTableDozeZod");
  return L ? L->TableDozeZod() : nullptr;
}

}  // namespace qv
