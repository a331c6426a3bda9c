// The classes of the school base's parameter objects and tables (school/tables/ListeBaseXiVlt.inc):
// the real ones' headers, and a placeholder for every class not built yet.
//
// A placeholder table is a client/server table over a record holding its Ident only, under its
// class name; a placeholder parameter object sets nothing and replays nothing. Both accept the
// objects that the list gives their constructor. A class built for real gets its own file and
// the _REEL form of its line in the list; nothing else changes.
#pragma once

#include "core/base/Types.h"
#include "tables/ParametresBase.h"
#include "tables/ParametresDor_Grille.h"
#include "tables/Xi.h"

namespace qv {

// The record of a placeholder table.
#define QV_CHAMPS_TypeIdentAttente(C) C(Cardinal, Ident)
QV_ENREGISTREMENT(TypeIdentAttente)

#define QV_PARAMETRES_VLT(N, C, B, ...)                                                  \
  class C : public TParametresBase {                                                     \
   public:                                                                               \
    template <class... TObjets>                                                          \
    explicit C(TObjets*...) {}                                                           \
    void InitialiserValeurs() override {}                                                \
    void AppliquerModification(Integer, const TDictionnaireParametres&) override {}      \
  };
#define QV_PARAMETRES_VLT_REEL(N, C, B, ...)
#define QV_TABLE_VLT(N, C, ...)                        \
  class C : public TXiClientServeur<TypeIdentAttente> { \
    QV_CLASSE(C)                                        \
   public:                                              \
    template <class... TObjets>                         \
    explicit C(TObjets*...) {}                          \
  };
#include "school/tables/ListeBaseXiVlt.inc"

}  // namespace qv
