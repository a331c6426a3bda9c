// The dossiers' places' stored layouts (stored name "LIEUDOSSIER", table TXiLieuDossier, in a file
// ".LDO" of its own in this product's older bases), their instantiator, written by the build from
// school/tables/life/TableDor_LieuDossier.schema (its generated
// NetTableDor_LieuDossier.schema.h lists the layouts with their sizes and offsets), and the manager
// of the nine examples. The table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT
// bases.
//
// TypeNetLieuDossier: GenreLieu (4-byte ordinals: the low byte read, beyond the enumeration an
// error of the record read as the first value, written zero-extended). The older places hold the
// kind (1 byte at 4) and the name, a short text (below 11 an ANSI one of 43 bytes, else one of 82),
// their origin from the kind and the name (ConversionsDiscipline.h).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_LieuDossier.enregistrement.h"
#include "school/stored/life/NetTableDor_LieuDossier.schema.h"

namespace qv {

// The nine examples, given to a base whose places' table was empty; otherwise, in a base of this
// product below 11, the business place alone, renamed "En entreprise". Each is the place of its
// origin, else the place of its kind and exactly its name, which takes the origin, else one
// created, each through the conversion services; a failure is journalled and the next row tried.
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxDorvan {
 public:
  TGestionnaireArticlesInitiauxLieuDossier(TBaseXi* ABase, bool ABaseAvant11)
      : TGestionnaireArticlesInitiauxDorvan(ABase), FBaseAvant11(ABaseAvant11) {}
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;

 private:
  void AssurerLieu(TypeOrigineCreationLieuDossier AOrigine, bool ARenommer) const;
  bool FBaseAvant11;
};

class TInstanciateurLieuDossier : public TInstanciateurLieuDossier_Base {
 public:
  // Registers "LIEUDOSSIER" and the places' manager (told whether the base is older than 11).
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
