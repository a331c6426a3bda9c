#include "school/stored/people/NetTableDor_ContraintesProfesseur.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"

namespace qv {

void TNetContraintesProfesseur::ConvertirNetEnXi(const TypeNetContraintesProfesseur& ANet,
                                                 TypeContraintesProfesseur& AXi, TRef<IErreur>& AErreur, Integer) {
  AErreur.Vider();
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.JoursConcernesDemiPension = EnsembleStocke<TypeJourSemaine>(ANet.JoursConcernesDemiPension, AErreur);
}

void TNetContraintesProfesseur::ConvertirXiEnNet(const TypeContraintesProfesseur& AXi,
                                                 TypeNetContraintesProfesseur& ANet, TRef<IErreur>& AErreur, Cardinal,
                                                 Integer) {
  AErreur.Vider();
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.JoursConcernesDemiPension = OctetEnsemble(AXi.JoursConcernesDemiPension);
}

QV_INSTANCIATEUR_NET_DOR(CONTRAINTESPROFESSEUR, &TInstanciateurContraintesProfesseur::Instancier)

}  // namespace qv
