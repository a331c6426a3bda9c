// The external files' configuration of the served base, until their folders are built: the
// genres this product keeps (1 teachers' attached documents, 2 letter templates with their source
// documents, 3 sent letters, 6 web-category pictures, 7 the establishment's attached documents,
// 8 import reports), each in a subfolder named by its number under one root,
// "FichiersExternes" in the server's data folder.
#pragma once

#include "school/tables/core/TableCP_FichierExterne.h"

namespace qv {

class TConfigurationFichierExterneVlt : public TConfigurationFichierExterne {
 public:
  // The genres under ARepertoireRacinePrincipal (the data folder's when empty).
  explicit TConfigurationFichierExterneVlt(const String& ARepertoireRacinePrincipal = String());
};

class TInstanciateurConfigurationFichierExterneVlt : public TInstanciateurConfigurationFichierExterne {
 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;

 protected:
  TRef<IConfigurationFichierExterne> InstancierConfiguration() override;
};

}  // namespace qv
