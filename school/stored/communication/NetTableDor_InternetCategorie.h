// The news categories' stored layouts (stored name "INTERNETCATEGORIE", table TXiInternetCategorie,
// in a file ".ICA" of its own in the older bases that had one), written by the build from
// school/tables/communication/TableDor_InternetCategorie.schema (its generated
// NetTableDor_InternetCategorie.schema.h lists the layouts with their sizes and offsets), their
// instantiator and the manager of the four built-in categories.
//
// TypeNetInternetCategorie: IdentFichierExterne (the picture, 0 when none).
// TypeNetInternetCategorieVLTAvantDorvan: Nom and NomParDefaut (TypeChaineCourte50).
// TypeNetInternetCategorieVLTAvant11_0_0: Nom and NomParDefaut (ANSI, 50); no picture.
// The older layouts recover the origin from the default name, compared ignoring case with
// "Sorties", "Sports", "Arts" and "Divers".
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetCategorie.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetCategorie.schema.h"

namespace qv {

// The origin of an older category from its default name.
TypeOrigineCreationInternetCategorie OrigineCategorieInternetDeNomParDefaut(StringView ANomParDefaut);

// The four built-in categories ("Sorties", "Sports", "Arts", "Divers"): each is the category of
// its origin, else (not read only) the one of its name or a new one created through the
// category service, which then takes the origin. On the main base (number 0) of a base written
// by this product, not read only, a built-in category without picture is given the program's
// picture of its row ("ActualiteSortie", "ActualiteSport", "ActualiteArts", "ActualiteDivers",
// JPEG). A failure is journalled.
class TGestionnaireArticlesInitiauxInternetCategorie : public TGestionnaireArticlesInitiauxDorvan {
 public:
  TGestionnaireArticlesInitiauxInternetCategorie(TBaseXi* ABase, bool AEcriteParLeProduit)
      : TGestionnaireArticlesInitiauxDorvan(ABase), FEcriteParLeProduit(AEcriteParLeProduit) {}
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;

 private:
  bool FEcriteParLeProduit;
};

// Registers the four pictures as resources of the program (once).
void RecenserImagesCategoriesInternet();

class TInstanciateurInternetCategorie : public TInstanciateurInternetCategorie_Base {
 public:
  // Registers "INTERNETCATEGORIE" and the built-in categories' manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
