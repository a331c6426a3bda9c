#include "school/store/InitialisationSchoolStore.h"

#include "school/store/NetParametresBaseDor.h"
#include "school/store/NetTableDor_Eleve.h"
#include "school/store/NetTableDor_Entete.h"
#include "school/store/NetTableDor_InformationBase.h"
#include "school/store/NetTableDor_RapportDImport.h"

namespace qv {

void InitialiserSchoolStore() {
  RecenserInstanciateurNet(&TInstanciateurEleve::Instancier);
  RecenserInstanciateurNet(u"ENTETE", &TInstanciateurEntete::Instancier);
  RecenserInstanciateurNet(u"INFORMATIONBASE", &TInstanciateurInformationBase::Instancier);
  RecenserInstanciateurNet(u"RAPPORTDIMPORT", &TInstanciateurRapportDImport::Instancier);
  InitialiserParametresBaseDor();
}

}  // namespace qv
