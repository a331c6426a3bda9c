/*
 * Converts the sub-subjects' older records, passes on the deletion mark that the layout below 11
 * carries, and ties the stored name to its instantiator.
 */
#include "school/stored/assessment/NetTableDor_SousMatiere.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/TableDor_Matiere.h"

namespace qv {

namespace {

// This product's older layouts: the mother subject (required) and the label checked against
// its field.
template <class TNet>
void ConvertirSousMatiereAncienne(TNetXiDor& T, const TNet& N, TypeSousMatiere& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  // Set after the field copy, so the checked label is the one that stays and the subject's error
  // comes before the label's.
  X.Libelle = TexteCourtControle(N.Libelle, E);
}

}  // namespace

QV_CONVERSIONS_SousMatiere

void TNetSousMatiereVLTAvant11_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                       const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  // The inherited step runs even without a stored record; the mark is read only when there is one.
  if (ANet)
    MemoriserSuppressionClient(*this, static_cast<const TypeNetSousMatiereVLTAvant11_0_0*>(ANet)->SuppressionClient,
                               ANumero);
}

QV_INSTANCIATEUR_NET_DOR(SOUSMATIERE, &TInstanciateurSousMatiere::Instancier)

}  // namespace qv
