// The print headers' stored layout (stored name "ENTETE", table TXiEntete, from version 20 on),
// its instantiator and the manager that gives every base its built-in main header.
//
// TNetEnteteCP, the layout the products of the range share, comes from
// school/tables/core/TableDor_Entete.schema: TypeNetEnteteCP (100 bytes, packed; a string counts
// 4 bytes, a byte array 4):
//
//    0 Ident  4 OrigineCreation  5 Libelle  9 AfficherLeLogo  10 TailleR  14 TailleB
//   18 AfficherLeTexte  19 Proportions  20 AffichageADroite  21 AffichageCadre
//   22 Texte (5 strings)  42 AutorisationTexte (5 Booleans)  47 Police (2 strings)
//   55 Height (5 u16)  65 Style (5 u16)  75 Couleur (5 s32)  95 AlignementTexte  96 Logo
//
// Both conversions copy every field.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetTableDor_Entete.schema.h"
#include "school/tables/core/TableDor_Entete.h"
#include "school/tables/core/TableCP_Entete.h"

namespace qv {

// The school base's.
class TNetEntete : public TNetEnteteCP {
  QV_CLASSE(TNetEntete)
 public:
  using TNetEnteteCP::TNetEnteteCP;
};

// The built-in main header: found by its origin, else (not in a received copy) created with the
// table's defaults, named "Principal"; its number (0 when none) becomes the table's main header.
class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ABaseRecue) override;
  // The main header's number; 0 when there is none and it could not be (or must not be) made.
  // A failed creation is journalled and gives 0.
  Cardinal ChercherOuCreerEntetePrincipal(bool ABaseRecue);
};

class TInstanciateurEntete : public TClasseNonInstanciable {
 public:
  // Registers "ENTETE" in the single file (appearing at 20.0.0.0) and the main header's manager
  // with the school base.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
