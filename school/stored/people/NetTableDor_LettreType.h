// The letter templates' stored layouts (stored name "LETTRETYPE", table TXiLettreType, in a file
// ".LTY" of its own in the older bases that had one), written by the build from
// school/tables/contacts/TableDor_LettreType.schema, their instantiator and the manager of the
// built-in templates:
//
//   PQV_KRT < 16                 TNetLettreTypeKRTAvant16_0_0   611 bytes  read only
//   PQV_VELTRAC < 11             TNetLettreTypeVLTAvant11_0_0   312 bytes (aligned)  read only
//   PQV_VELTRAC >= 11 < 12       TNetLettreTypeVLTAvant12_0_0   577 bytes  read only
//   any other base < 20          TNetLettreTypeDorAvant20_0_0    51 bytes  read only
//   otherwise                    TNetLettreType (on TNetLettreTypeCP)  55 bytes
//
// TypeNetLettreTypeCP (packed; a string counts 4 bytes): 0 Ident  4 _OrigineCreation  8 Libelle
//   12 _Categorie  16 IdentLettreTypeSuivante  20 DelaiLettreTypeSuivante  24 IdentFichierExterne
//   (required)  28 DateCreation  36 _GenreDestinataire  40 _GenreCible  44 ProposeeParDefaut
//   45 ProduitsUtilisateurs (1)  46 _OptionsVisibilite  50 FichierPresent  51 IdentEntete.
// TypeNetLettreTypeDorAvant20_0_0: the same to offset 50, _OptionsVisibilite an Integer, no
//   header; the kinds of person in the eight-value coding; the timetabling product's options
//   recoded (4 → 2, 25 → 12, 34 → 20, 36 → 32, 45 → 36, 53 → 41, 70 → 52, any other → 0).
// TypeNetLettreTypeVLTAvant12_0_0: 0 Ident  4 Libelle (TypeChaineCourte20)  46 Categorie (the old
//   category)  47 IdentLettreTypeSuivante  51 Delai  55 NomDuFichier (TypeChaineCourte255)
//   567 DateCreation  575 FichierPresent  576 EstUnModele.
// TypeNetLettreTypeVLTAvant11_0_0 (aligned): 0 Ident  4 Libelle (ANSI, 20)  25 Categorie
//   28 IdentLettreTypeSuivante  32 Delai  36 NomDuFichier (ANSI, 255)  296 DateCreation
//   304 FichierPresent  305 EstUnModele.
// TypeNetLettreTypeKRTAvant16_0_0: 0 Ident  4 Libelle (TypeChaineCourte40)  86 Categorie
//   87 TypeDestinataire  88 NomDuFichier (TypeChaineCourte255)  600 DateCreation
//   608 FichierPresent  609 Modifiable  610 EstDefaut.
// The older records below 16 (12) name their model file: it becomes an external file of genre 2
// (school/stored/people/ConversionsLettres.h); a name that is absolute or leaves the templates'
// folder, or a file that cannot be registered, drops the template (journalled).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_LettreType.enregistrement.h"
#include "school/tables/contacts/CodagesMessagesAnciens.h"
#include "school/tables/contacts/Type_Message.h"
#include "school/stored/people/NetTableDor_LettreType.schema.h"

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
};

class TInstanciateurLettreType : public TInstanciateurLettreTypeCP_Base {
 public:
  // Registers "LETTRETYPE" and the built-in templates' manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
