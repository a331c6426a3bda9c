#include "school/stored/teaching/NetTableDor_SequenceGrille.h"

#include "school/tables/teaching/TableDor_SequenceGrille.h"

namespace qv {

// The grid's place in the oldest layout stands for its ident.
void TNetSequenceGrilleVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetSequenceGrilleVLTAvant11_0_0& ANet,
                                                        TypeSequenceGrille& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.Ident = ANet.Place;
}

QV_INSTANCIATEUR_NET_DOR(SEQUENCEGRILLE, &TInstanciateurSequenceGrille::Instancier)

}  // namespace qv
