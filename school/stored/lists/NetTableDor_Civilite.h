// The civilities' stored layouts (stored name "CIVILITE", table TXiCivilite, file ".CIV"), their
// instantiator and the manager of the four built-in civilities. The layouts, their choice by
// version and the table's appearance by product are written by the build from
// school/tables/lists/TableDor_Civilite.schema (its generated NetTableDor_Civilite.schema.h lists
// the layouts with their sizes and offsets).
//
// TypeNetCivilite: OrigineCreation (Cardinal). The older layouts hold the ident and the name (an
// ANSI short text of 23, a TypeChaineCourte20, a TypeChaineCourte5); the origin comes from the
// name, read as the product that wrote it names the built-in civilities (OrigineCivilitePredefinie,
// "M,Mme" in the timetabling product).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Civilite.enregistrement.h"
#include "school/stored/lists/NetTableDor_Civilite.schema.h"

namespace qv {

// The four built-in civilities (Mr, Miss, Mrs, Mr and Mrs), in that order: each found by its
// origin, else by its label, which then takes the origin, else created (not on a read-only
// base); each number found or created is kept by the table as built in. With the renaming
// flag (the timetabling product's bases before 16, which named the joint civility "M,Mme") the
// joint civility found takes the label "M. et Mme". Failures are journalled and leave the
// civility as it was.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxDorvan {
 public:
  TGestionnaireArticlesInitiauxCivilite(TBaseXi* ABase, bool ARenommerMonsieurMadame)
      : TGestionnaireArticlesInitiauxDorvan(ABase), FRenommerMonsieurMadame(ARenommerMonsieurMadame) {}
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
  bool RenommerMonsieurMadame() const noexcept { return FRenommerMonsieurMadame; }

 private:
  bool FRenommerMonsieurMadame;
};

class TInstanciateurCivilite : public TInstanciateurCivilite_Base {
 public:
  // Registers "CIVILITE" in the layout of the base's version (none for this product's bases
  // before 20), and the built-in civilities' manager with the school base in every case.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
