#include "school/stored/people/NetTableDor_ContraintesClasse.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"

namespace qv {

void TNetContraintesClasse::ConvertirNetEnXi(const TypeNetContraintesClasse& ANet, TypeContraintesClasse& AXi,
                                             TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.JoursConcernesDemiPension = EnsembleStocke<TypeJourSemaine>(ANet.JoursConcernesDemiPension, AErreur);
}

void TNetContraintesClasse::ConvertirXiEnNet(const TypeContraintesClasse& AXi, TypeNetContraintesClasse& ANet,
                                             TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.JoursConcernesDemiPension = OctetEnsemble(AXi.JoursConcernesDemiPension);
}

QV_INSTANCIATEUR_NET_DOR(CONTRAINTESCLASSE, &TInstanciateurContraintesClasse::Instancier)

}  // namespace qv
