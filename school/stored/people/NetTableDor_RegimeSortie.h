// The exit regimes' stored layouts (stored name "REGIMESORTIE", table TXiRegimeSortie, always in
// the single file), their instantiator and the manager that gives every base its default regime.
//
// Layout by base (V the version, "lower than" as VersionInferieure):
//
//   V < 20       TNetRegimeSortieDorAvant2000   524 bytes   read only
//   otherwise    TNetRegimeSortie                12 bytes
//
// The table appears at 20.0.0.0 in PQV_DORVAN bases, at 12.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise.
//
// TypeNetRegimeSortie (12 bytes, packed; a string counts 4 bytes): 0 Ident  4 Code  8 Description
// TypeNetRegimeSortieDorAvant2000 (524 bytes): 0 Ident  4 Code (TypeChaineCourte3, 8 bytes)
//   12 Description (TypeChaineCourte255, 512 bytes)
//
// Every field is copied both ways (the older layout is only read).
#pragma once

#include "school/stored/core/NetXiDorAncien.h"
#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetXiDorCopie.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_RegimeSortie.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

#define QV_CHAMPS_TypeNetRegimeSortie(C) QV_CHAMPS_TypeRegimeSortie(C)
QV_ENREGISTREMENT_COMPACT(TypeNetRegimeSortie)
QV_COPIE_CHAMPS_NET(TypeRegimeSortie, TypeNetRegimeSortie)

class TNetRegimeSortie : public TNetXiDorCopie<TypeRegimeSortie, TypeNetRegimeSortie> {
  QV_CLASSE(TNetRegimeSortie)
 public:
  using TNetXiDorCopie::TNetXiDorCopie;
};

#define QV_CHAMPS_TypeNetRegimeSortieDorAvant2000(C) \
  C(Cardinal, Ident)                                 \
  C(TypeChaineCourte3, Code)                         \
  C(TypeChaineCourte255, Description)
QV_ENREGISTREMENT(TypeNetRegimeSortieDorAvant2000)

class TNetRegimeSortieDorAvant2000
    : public TNetXiDorTypeAncien<TypeRegimeSortie, TypeNetRegimeSortieDorAvant2000> {
  QV_CLASSE(TNetRegimeSortieDorAvant2000)
 public:
  using TNetXiDorTypeAncien::TNetXiDorTypeAncien;
  // A damaged length reads no further than the text's room.
  void ConvertirNetEnXi(const TypeNetRegimeSortieDorAvant2000& ANet, TypeRegimeSortie& AXi, TRef<IErreur>&,
                        Integer) override;
};

// The default exit regime, the one of empty code: looked up through the code index at every
// load, else (not on a read-only base) created; its number (0 when none) becomes the table's
// default regime. A failed creation is journalled and gives 0.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
  Cardinal ChercherOuCreerRegimeParDefaut(bool ALectureSeule);
};

class TInstanciateurRegimeSortie : public TClasseNonInstanciable {
 public:
  static TFabriqueNetXi ChoisirLayout(const TypeVersion& AVersion);
  // Registers "REGIMESORTIE" in the single file in the layout of the base's version, and the
  // default regime's manager with the school base.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
