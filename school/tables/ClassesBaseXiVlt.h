// The classes of the school base's parameter objects, tables and query objects
// (school/tables/ListeBaseXiVlt.inc, school/tables/RequetesBaseXiVlt.inc): the real ones'
// headers, and a placeholder for every class not built yet.
//
// A placeholder table is a client/server table over a record holding its Ident only, under its
// class name; a placeholder parameter object sets nothing and replays nothing. Both accept the
// objects that the list gives their constructor. A class built for real gets its own file and
// the _REEL form of its line in the list; nothing else changes. A placeholder query object keeps
// nothing of what it is given.
#pragma once

#include "core/base/Types.h"
#include "school/tables/ParametresDor_AbsenceEleve.h"
#include "school/tables/ParametresDor_Brevet.h"
#include "school/tables/ParametresDor_Contact.h"
#include "school/tables/ParametresDor_Dastrel.h"
#include "school/tables/ParametresDor_Monoposte.h"
#include "school/tables/ParametresDor_Propriete.h"
#include "school/tables/ParametresDor_TachesAuto.h"
#include "school/tables/Requetes_SuppressionArticleDastrel.h"
#include "school/tables/TableDor_BasesProfesseurs.h"
#include "school/tables/TableDor_Coordonnees.h"
#include "school/tables/TableDor_Departement.h"
#include "school/tables/TableDor_InformationBase.h"
#include "school/tables/TableDor_Pays.h"
#include "school/tables/TableDor_Ville.h"
#include "school/tables/TableCP_DozeZod.h"
#include "tables/BaseXi.h"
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
  };
#define QV_PARAMETRES_VLT_REEL(N, C, B, ...)
#define QV_TABLE_VLT_REEL(N, C, ...)
#define QV_TABLE_VLT(N, C, ...)                        \
  class C : public TXiClientServeur<TypeIdentAttente> { \
    QV_CLASSE(C)                                        \
   public:                                              \
    template <class... TObjets>                         \
    explicit C(TObjets*...) {}                          \
  };
#include "school/tables/ListeBaseXiVlt.inc"

// What a query object may be given besides tables, parameter objects and query objects
// (school/tables/RequetesBaseXiVlt.inc): names only, the base gives the objects.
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
#define QV_REQUETES_VLT_REEL(N, C, ...)
#define QV_REQUETES_ELEVE_VLT(C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesXi)
#define QV_REQUETES_GROUPE_VLT(C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesXi)
#define QV_REQUETES_VISU_DOR(N, C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesVisu)
#define QV_REQUETES_VISU_VLT(N, C, ...) QV_REQUETES_ATTENTE_VLT_(C, TRequetesVisu)
#include "school/tables/RequetesBaseXiVlt.inc"
#undef QV_REQUETES_ATTENTE_VLT_

}  // namespace qv
