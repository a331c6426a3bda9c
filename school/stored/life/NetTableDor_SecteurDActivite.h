// The business sectors' stored layouts (stored name "SECTEURDACTIVITE", table TXiSecteurDActivite,
// in a file ".SAC" of its own in this product's bases below 11), their instantiator, written by the
// build from school/tables/life/TableDor_SecteurDActivite.schema (its generated
// NetTableDor_SecteurDActivite.schema.h lists the layouts with their sizes and offsets), and the
// manager of the five example sectors. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT
// bases, in every version otherwise.
//
// TypeNetSecteurDActiviteVltAvantDorvan: Libelle (30 wide characters, 62 bytes).
// TypeNetSecteurDActiviteVLTAvant11_0_0: Libelle (31 ANSI characters, 32 bytes).
// The older layouts' origin comes from the label, trimmed and ignoring case
// (TXiSecteurDActivite::OrigineDeLibelle). No layout converts anything for a deletion.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SecteurDActivite.enregistrement.h"
#include "school/stored/life/NetTableDor_SecteurDActivite.schema.h"

namespace qv {

// The five example sectors, made only in a table that held none: "Ens. agricole", "Ens.
// général", "Ens. techn. hôtelier", "Ens. techn. industriel", "Ens. techn. tertiaire", each
// created through the conversion services unless a sector has its label (a failure journalled).
class TGestionnaireArticlesInitiauxSecteurDActivite : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
