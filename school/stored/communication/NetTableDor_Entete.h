// The print headers' stored layout (stored name "ENTETE", table TXiEntete, from version 20 on),
// its instantiator and the manager that gives every base its built-in main header.
//
// TNetEnteteCP, the layout the products of the range share, comes from
// school/tables/communication/TableDor_Entete.schema (its generated NetTableDor_Entete.schema.h lists the
// layout with its size and offsets); a byte array counts 4 bytes there. Texte holds 5 strings,
// AutorisationTexte 5 Booleans, Police 2 strings, Height and Style 5 u16 each, Couleur 5 s32.
//
// Both conversions copy every field.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/stored/communication/NetTableDor_Entete.schema.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/communication/TableCP_Entete.h"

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
