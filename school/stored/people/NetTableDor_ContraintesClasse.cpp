#include "school/stored/people/NetTableDor_ContraintesClasse.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/TableDor_ContraintesClasse.h"

namespace qv {

namespace {

template <class S>
void Transferer(S ASens, TypeNetContraintesClasse& N, TypeContraintesClasse& X) {
  ASens.Champ(N.Ident, X.Ident);
  ASens.Champ(N.TravailEnDemiJournee, X.TravailEnDemiJournee);
  ASens.Champ(N.MaxHeuresParJour, X.MaxHeuresParJour);
  ASens.Champ(N.MaxHeuresMatin, X.MaxHeuresMatin);
  ASens.Champ(N.MaxHeuresApresMidi, X.MaxHeuresApresMidi);
  ASens.Champ(N.MaxMatinsTravailles, X.MaxMatinsTravailles);
  ASens.Champ(N.MaxApresMidisTravailles, X.MaxApresMidisTravailles);
  ASens.Champ(N.JoursEcourtesAuPlusTotGarantis, X.JoursEcourtesAuPlusTotGarantis);
  ASens.Champ(N.NombreHeuresEcourteesAuPlusTot, X.NombreHeuresEcourteesAuPlusTot);
  ASens.Champ(N.JoursEcourtesAuPlusTardGarantis, X.JoursEcourtesAuPlusTardGarantis);
  ASens.Champ(N.NombreHeuresEcourteesAuPlusTard, X.NombreHeuresEcourteesAuPlusTard);
}

}  // namespace

void TNetContraintesClasse::ConvertirNetEnXi(const TypeNetContraintesClasse& ANet, TypeContraintesClasse& AXi,
                                             TRef<IErreur>& AErreur, Integer) {
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetContraintesClasse&>(ANet), AXi);
  AXi.JoursConcernesDemiPension = EnsembleStocke<TypeJourSemaine>(ANet.JoursConcernesDemiPension, AErreur);
}

void TNetContraintesClasse::ConvertirXiEnNet(const TypeContraintesClasse& AXi, TypeNetContraintesClasse& ANet,
                                             TRef<IErreur>& AErreur, Cardinal, Integer) {
  Transferer(TSensConversionNet{false, this, &AErreur}, ANet, const_cast<TypeContraintesClasse&>(AXi));
  ANet.JoursConcernesDemiPension = OctetEnsemble(AXi.JoursConcernesDemiPension);
}

QV_INSTANCIATEUR_NET_DOR(CONTRAINTESCLASSE, &TInstanciateurContraintesClasse::Instancier)

}  // namespace qv
