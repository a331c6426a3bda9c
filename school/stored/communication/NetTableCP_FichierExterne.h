// The external files' stored layouts (stored name "FICHIEREXTERNE", table TXiFichierExterne, in a
// file ".SFX" of its own in this product's bases below 11 that had one), written by the build from
// school/tables/communication/TableCP_FichierExterne.schema (its generated
// NetTableCP_FichierExterne.schema.h lists the layouts with their sizes and offsets), this
// product's stored table built on the shared layout, its instantiator and the step that tells the
// table where the base lives.
//
// The current layout, TNetFichierExterne, is built on the shared TNetFichierExterneCP.
//
// TypeNetFichierExterneCP: Taille (Int64). No reference. The older layout holds the same bytes, its
// genre 2 being genre 6 now and any genre but 1 and 2 none (0). The table appears at 20.0.0.0 in
// PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 11.0.0.0 in PQV_VELTRAC bases.
#pragma once

#include "core/serial/I_GestionStructure.h"
#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableCP_FichierExterne.enregistrement.h"
#include "school/stored/communication/NetTableCP_FichierExterne.schema.h"

namespace qv {

// This product's external files. After the table is read (and its built-in step run), the
// external-file service rolls back its files when the base file was written by the running
// program's three-number version, unless the base is read whole from one stream; after the base
// is written whole to a new file, the service drops its rollback information, unless the base
// runs without services. Neither is asked of a base whose service list lacks that service.
// It describes itself as the SQL table "ZQM_FICHIEREXTERNE".
class TNetFichierExterne : public TNetFichierExterneCP, public virtual IGestionStructure {
  QV_CLASSE(TNetFichierExterne)
  QV_INTERFACES(TNetFichierExterneCP, IGestionStructure)
 public:
  using TNetFichierExterneCP::TNetFichierExterneCP;
  void ApresDeserialisation(TRef<IErreur>& AErreur) override;
  void ApresEnregistrementSous() override;
  // "ZQM_FICHIEREXTERNE": IDENT and GENRE (cardinals, not null), CHEMINRELATIF (255 characters,
  // not null), TAILLE (integer), CHECKSUM (65 characters); primary key "PK_ZQM_FICHIEREXTERNE"
  // on IDENT; unique index "IX_ZQM_FICHIEREXTERNE" on GENRE and CHEMINRELATIF.
  bool RemplirStructure(TStructureTable& AStructure) override;
  // AEnregistrement: a TypeNetFichierExterneCP.
  void DonnerValeurs(const void* AEnregistrement, TStructureTable& AValeurs) override;
};

// At every load, read only or not, gives the table the stored base's file name, from which it
// places its genres' folders; it creates no article. Run again when the base file is renamed.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiauxDorvan {
 public:
  TGestionnaireArticlesInitiauxFichiersExternes(TBaseXi* ABase, TNetBase* ANetBase)
      : TGestionnaireArticlesInitiauxDorvan(ABase), FNetBase(ANetBase) {}
  void InitialiserArticlesSysteme(bool ALectureSeule) override;

 private:
  TNetBase* FNetBase;
};

class TInstanciateurFichierExterne : public TInstanciateurFichierExterne_Base {
 public:
  // Registers "FICHIEREXTERNE" and the step above.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
