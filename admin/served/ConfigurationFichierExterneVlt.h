// The external files' configuration of the served base: each genre under the folder the server's
// folder manager (IGestionnaireRepertoire) registers for its code, or under the default root,
// "FichiersExternes" in the server's data folder (the program's own folder is no place for
// changing files on this system), in a sub-folder that names the base by its identifier:
//
//   genre  content                            code                    sub-folder
//   2      letter templates                   "" (the letters' root)  Courrier, originals in Originaux
//   3      sent letters                       COURRIERARCHIVES        Archive/<identifier>
//   8      import reports                     (the default root)      Rapports import
//   1      attached documents                 DOCUMENTJOINT           DocJoint/<identifier>
//   6      web-category pictures              INTERNETCATEGORIE       InternetCategorie/<identifier>
//   7      the establishment's documents      DOCJOINTETABLISSEMENT   DocJointEtablissement/<identifier>
//
// The served base's files stored under the former layout (each genre in a sub-folder named by its
// number under the default root, the originals in 2/Originaux) are moved once into these folders
// when the base is loaded, each file journalled; a genre whose move fails is put back whole and
// stays in its former folder (said in the journal), so that no file is lost or left half-moved.
#pragma once

#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {

struct IGestionnaireRepertoire;
class TBaseXi;

class TConfigurationFichierExterneVlt : public TConfigurationFichierExterne {
 public:
  // ARepertoireParDefaut: the default root (the data folder's when empty). AMigrer: the files of
  // the former layout are moved at Initialiser (the served base only).
  explicit TConfigurationFichierExterneVlt(TBaseXi* ABaseXi = nullptr, const String& ARepertoireParDefaut = String(),
                                           bool AMigrer = false);
  // The genres for the base's identifier and the folders of the published folder manager.
  void Initialiser(const String& ANomFichierBase) override;
  // The same with that manager (nil: every genre under the default root).
  void Initialiser(IGestionnaireRepertoire* AGestionnaire, Cardinal AIdentifiant);

 private:
  TBaseXi* FBaseXi;
  bool FMigrer;
};

class TInstanciateurConfigurationFichierExterneVlt : public TInstanciateurConfigurationFichierExterne {
 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;

 protected:
  TRef<IConfigurationFichierExterne> InstancierConfiguration() override;
};

}  // namespace qv
