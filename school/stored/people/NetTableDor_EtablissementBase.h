// The stored layouts of the establishments held by the school base (stored name
// "ETABLISSEMENTBASE", table TXiEtablissementBase, always in the single file), written by the build
// from school/tables/people/TableDor_EtablissementBase.schema (its generated
// NetTableDor_EtablissementBase.schema.h lists the layouts with their sizes and offsets), the
// instantiator that picks one, and the manager of the main establishment.
//
// TypeNetEtablissementBase: Rang (4-byte ordinal), OrigineConstruction (4-byte ordinal),
// IdentEtablissement (required), IdentEnteteParDefaut (required). The older layouts stop after
// IdentEtablissement or CheminExportationSocleEnt; their conversions (the ranks and origins
// checked, the establishment's ident resolved) are with the other older layouts' in
// NetXiDorTypesAnciens.cpp, and every establishment they load takes the headers' main header. The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 12.0.0.0 in PQV_VELTRAC
// bases.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_EtablissementBase.enregistrement.h"
#include "school/stored/people/NetTableDor_EtablissementBase.schema.h"

namespace qv {

// The main establishment: when the table was empty before the built-in articles' initialisation
// (and the base is not read only), the one of rank Et_Principal if any, else "QUORVALE" created
// through the base establishments' creation; a refused creation is journalled and leaves none
// (nothing is tried while the services that create it are not published).
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreArticles) override;
};

class TInstanciateurEtablissementBase : public TClasseNonInstanciable {
 public:
  // The layout for a base of that product and version (see above).
  static TFabriqueNetXi ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion);
  // Registers "ETABLISSEMENTBASE" in the single file, and the main establishment's manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
