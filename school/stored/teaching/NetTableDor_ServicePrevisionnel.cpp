#include "school/stored/teaching/NetTableDor_ServicePrevisionnel.h"

#include "school/stored/core/DisciplinesKRT.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// Read from the base file (a creation while the base is read), a service starts as a father of
// its own; the links read after the services give each son its father. A command names its
// father and keeps its stored flag.
template <class TNet>
void FixerPere(const TNetXiDor& ATable, const TNet& ANet, TypeServicePrevisionnel& AXi, TRef<IErreur>& AErreur,
               bool ADepuisFichier) {
  if (ADepuisFichier) {
    AXi.EstPere = true;
    AXi.NumeroServicePere = 0;
  } else {
    AXi.EstPere = ANet.EstPere;
    AXi.NumeroServicePere = ATable.IdentVersNumero<TXiServicePrevisionnel>(ANet.IdentServicePere, false, AErreur);
  }
}

// A father read without its father becomes its own father (written back to the table, no
// command).
void DevenirSonProprePere(TNetXiDor& ATable, Cardinal ANumero, const void* AXi) {
  auto* Services = dynamic_cast<TXiServicePrevisionnel*>(ATable.GetTable());
  if (ANumero == 0 || !Services || !AXi) return;
  TypeServicePrevisionnel S = *static_cast<const TypeServicePrevisionnel*>(AXi);
  if (!S.EstPere || S.NumeroServicePere != 0) return;
  S.NumeroServicePere = ANumero;
  Services->ModifierArticleSansControle(ANumero, S);
}

}  // namespace

void TNetServicePrevisionnel::ConvertirNetEnXi(const TypeNetServicePrevisionnel& ANet, TypeServicePrevisionnel& AXi,
                                               TRef<IErreur>& AErreur, Integer AFlag) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  FixerPere(*this, ANet, AXi, AErreur, AFlag == cGenreCreation && AEtatBase(EB_Lecture));
}

void TNetServicePrevisionnel::ConvertirXiEnNet(const TypeServicePrevisionnel& AXi, TypeNetServicePrevisionnel& ANet,
                                               TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.EstPere = AXi.EstPere;
  ANet.IdentServicePere = NumeroVersIdent<TXiServicePrevisionnel>(AXi.NumeroServicePere, false, AErreur);
}

void TNetServicePrevisionnel::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                  const void* AXi) {
  TNetXiDorType::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  DevenirSonProprePere(*this, ANumero, AXi);
}

void TNetServicePrevisionnelKRTAvant1600::ConvertirNetEnXi(const TypeNetServicePrevisionnelKRTAvant1600& ANet,
                                                           TypeServicePrevisionnel& AXi, TRef<IErreur>& AErreur,
                                                           Integer AFlag) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.NumeroDiscipline = DisciplineKRTAvant1600(*this, ANet.IdentDiscipline, true, AErreur, ANet.Ident);
  // These bases take a command's father only.
  FixerPere(*this, ANet, AXi, AErreur, AFlag == cGenreCreation);
}

void TNetServicePrevisionnelKRTAvant1600::ApresLectureArticle(const void* ANet, Cardinal ANumero,
                                                              TRef<IErreur>& AErreur, const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  DevenirSonProprePere(*this, ANumero, AXi);
}

QV_INSTANCIATEUR_NET_DOR(SERVICEPREVISIONNEL, &TInstanciateurServicePrevisionnel::Instancier)

}  // namespace qv
