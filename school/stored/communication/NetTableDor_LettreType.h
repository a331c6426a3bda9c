// The letter templates' stored layouts (stored name "LETTRETYPE", table TXiLettreType, in a file
// ".LTY" of its own in the older bases that had one), written by the build from
// school/tables/communication/TableDor_LettreType.schema (its generated NetTableDor_LettreType.schema.h
// lists the layouts with their sizes and offsets), their instantiator and the manager of the
// built-in templates.
//
// The current layout, TNetLettreType, is built on the shared TNetLettreTypeCP.
//
// TypeNetLettreTypeCP: IdentFichierExterne (required).
// TypeNetLettreTypeDorAvant20_0_0: the same to offset 50, _OptionsVisibilite an Integer, no
//   header; the kinds of person in the eight-value coding; the timetabling product's options
//   recoded (4 → 2, 25 → 12, 34 → 20, 36 → 32, 45 → 36, 53 → 41, 70 → 52, any other → 0).
// TypeNetLettreTypeVLTAvant12_0_0: Libelle (TypeChaineCourte20), Categorie (the old category),
// NomDuFichier (TypeChaineCourte255).
// TypeNetLettreTypeVLTAvant11_0_0: Libelle (ANSI, 20), NomDuFichier (ANSI, 255).
// TypeNetLettreTypeKRTAvant16_0_0: Libelle (TypeChaineCourte40), NomDuFichier
// (TypeChaineCourte255). The older records below 16 (12) name their model file: it becomes an
// external file of genre 2 (school/stored/communication/ConversionsLettres.h); a name that is absolute or
// leaves the templates' folder, or a file that cannot be registered, drops the template
// (journalled).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_LettreType.enregistrement.h"
#include "school/tables/communication/CodagesMessagesAnciens.h"
#include "school/tables/communication/Type_Message.h"
#include "school/stored/communication/NetTableDor_LettreType.schema.h"

namespace qv {

// The school base's current layout.
class TNetLettreType : public TNetLettreTypeCP {
  QV_CLASSE(TNetLettreType)
 public:
  using TNetLettreTypeCP::TNetLettreTypeCP;
};

// The origin of a template of this product's bases below 12, from its title (compared exactly
// with the built-in templates' titles); 0 for any other title.
Integer OrigineLettreTypeVLTDeLibelle(const String& ALibelle);

class TXiFichierExterne;
// The whole model file of that name in the templates' folder (the root of genre 2 of
// AFichiers): false without folder or file, for a file above 64 MiB, or when reading fails. A
// name that would leave the folder is no file.
bool LireFichierModeleLettreType(TXiFichierExterne* AFichiers, const String& ANomFichier, TBytes& AContenu);

// One built-in template: its title (a resource text), model file, visibility options, origin,
// category, target and recipient kinds.
struct TLettreTypeInitiale {
  const TResourceString* Libelle;
  const char16_t* Fichier;
  Cardinal Options;
  TypeOrigineCreationLettreType Origine;
  TypeCategorieMessage Categorie;
  TypeGenreIndividuMessage Cible;
  TypeGenreIndividuMessage Destinataire;
};
// The built-in templates of a base written by the timetabling product (9) and by this product
// (27), in their order.
const std::vector<TLettreTypeInitiale>& LettresTypesInitialesKRT();
const std::vector<TLettreTypeInitiale>& LettresTypesInitialesVLT();

// The built-in templates of the base's writer kind (the timetabling product's, this product's,
// none for another): each is found by its title and recipient kind; on the main base (number 0),
// not read only, its model file is read from the templates' folder (the root of genre 2): a
// template found whose external file does not conform takes the file again, a template missing
// is created from it (proposed by default, no follow-up template). A failure is journalled. The
// number found or created (0 when none) joins the table's built-in templates.
class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxDorvan {
 public:
  TGestionnaireArticlesInitiauxLettreType(TBaseXi* ABase, TypeProduitQuorvale AProduitOrigine)
      : TGestionnaireArticlesInitiauxDorvan(ABase), FProduitOrigine(AProduitOrigine) {}
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;

  // LireFichierModeleLettreType in the base's templates' folder.
  bool LireFichierModele(const String& ANomFichier, TBytes& AContenu);
  Cardinal CreerLettreTypeInitiale(const TLettreTypeInitiale& ALigne, TypeProduitsMessage AProduits, bool ALectureSeule);

 private:
  TypeProduitQuorvale FProduitOrigine;
  bool FSansDossierModeles = false;  // during InitialiserArticlesPredefinis: the base has no folder of models
};

class TInstanciateurLettreType : public TInstanciateurLettreTypeCP_Base {
 public:
  // Registers "LETTRETYPE" and the built-in templates' manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
