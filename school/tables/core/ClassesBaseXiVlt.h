// The names of the school base's parameter objects, tables and query objects
// (school/tables/core/ListeBaseXiVlt.inc, school/tables/core/RequetesBaseXiVlt.inc), without their
// headers: a real class is declared by name only, a line not in the _REEL form names a
// placeholder (every table and parameter object of the list is real; some query objects are
// still placeholders).
//
// A placeholder table is one runtime class, a client/server table over a record holding its
// Ident only, named by the descriptor of the list's class; a placeholder parameter object sets
// nothing and replays nothing. A class built for real gets its own file, the _REEL form of its
// line in the list and, in its source, the line that gives the base its factory
// (QV_FABRIQUE_TABLE_VLT, school/tables/parameters/FabriqueTablesVlt.h); nothing else changes. A
// placeholder query object keeps nothing of what it is given.
#pragma once

#include <type_traits>

#include "core/base/Types.h"
#include "tables/BaseXi.h"
#include "tables/ParametresBase.h"
#include "tables/Xi.h"

namespace qv {

// The record of a placeholder table.
#define QV_CHAMPS_TypeIdentAttente(C) C(Cardinal, Ident)
QV_ENREGISTREMENT(TypeIdentAttente)

// Every placeholder table is one object of this class, named by its descriptor: the class
// that the list names, under that name, a client/server table over TypeIdentAttente. Its copy
// is a placeholder of the same descriptor.
class TXiAttenteVlt : public TXiClientServeur<TypeIdentAttente> {
 public:
  explicit TXiAttenteVlt(const TClasse& AClasse) : FClasse(&AClasse) {}
  const TClasse& ClasseObjet() const override { return *FClasse; }
  std::unique_ptr<TXiClientServeur_> CreerTableDuMemeEnregistrement() const override;

 private:
  const TClasse* FClasse;
};

// Every placeholder parameter object, likewise: it sets nothing and replays nothing.
class TParametresAttenteVlt : public TParametresBase {
 public:
  void InitialiserValeurs() override {}
};

// The name of a placeholder table: its descriptor and its record, no object of its own (the
// base's object is a TXiAttenteVlt).
struct TNomAttenteVlt {
  using TEnregistrement = TypeIdentAttente;
  using TObjetTable = TXiAttenteVlt;
};

#define QV_PARAMETRES_VLT(N, C, B, ...) class C;
#define QV_PARAMETRES_VLT_REEL(N, C, B, ...) class C;
#define QV_TABLE_VLT_REEL(N, C, ...) class C;
#define QV_TABLE_VLT(N, C, ...)                     \
  class C : public TNomAttenteVlt {                 \
   public:                                          \
    static const ::qv::TClasse& Classe();           \
  };
#include "school/tables/core/ListeBaseXiVlt.inc"

// What a query object may be given besides tables, parameter objects and query objects
// (school/tables/core/RequetesBaseXiVlt.inc): names only, the base gives the objects.
struct TNumeroBaseVlt;
struct TAssocGenreVlt;
struct TListeTablesVlt;
struct TCompteursDastrelVlt;
struct TSupprimesDastrelVlt;

#define QV_REQUETES_ATTENTE_VLT_(C, TParent) \
  class C : public TParent {                 \
   public:                                   \
    template <class... TObjets>              \
    explicit C(const TObjets&...) {}         \
  };
#define QV_REQUETES_VLT(N, C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesXi)
#define QV_REQUETES_VLT_REEL(N, C, ...) class C;
#define QV_REQUETES_ELEVE_VLT(C, ...) class C;
#define QV_REQUETES_GROUPE_VLT(C, ...) class C;
#define QV_REQUETES_VISU_DOR(N, C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesVisu)
#define QV_REQUETES_VISU_DOR_REEL(N, C, ...) class C;
#define QV_REQUETES_VISU_VLT(N, C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesVisu)
#define QV_REQUETES_VISU_VLT_REEL(N, C, ...) class C;
#include "school/tables/core/RequetesBaseXiVlt.inc"
#undef QV_REQUETES_ATTENTE_VLT_

}  // namespace qv
