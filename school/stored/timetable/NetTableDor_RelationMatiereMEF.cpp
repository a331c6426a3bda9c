#include "school/stored/timetable/NetTableDor_RelationMatiereMEF.h"

#include "school/stored/core/DisciplinesKRT.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// Read from the base file, a relation gets its mother from the links read after it; a command
// names it.
template <class TNet>
Cardinal MereLue(const TNetXiDor& ATable, const TNet& ANet, TRef<IErreur>& AErreur, bool ADepuisFichier) {
  return ADepuisFichier ? 0 : ATable.IdentVersNumero<TXiRelationMatiereMEF>(ANet.IdentRelationMere, false, AErreur);
}

// A relation stored as its own mother is one again (written back to the table, no command).
template <class TNet>
void RedevenirMere(TNetXiDor& ATable, const void* ANet, Cardinal ANumero) {
  auto* Relations = dynamic_cast<TXiRelationMatiereMEF*>(ATable.GetTable());
  if (ANumero == 0 || !Relations || !ANet || !static_cast<const TNet*>(ANet)->EstMere) return;
  TypeRelationMatiereMEF R = Relations->Lire(ANumero);
  R.NumeroRelationMere = ANumero;
  Relations->ModifierArticleSansControle(ANumero, R);
}

}  // namespace

void TNetRelationMatiereMEF::ConvertirNetEnXi(const TypeNetRelationMatiereMEF& ANet, TypeRelationMatiereMEF& AXi,
                                              TRef<IErreur>& AErreur, Integer AFlag) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.NumeroRelationMere = MereLue(*this, ANet, AErreur, AFlag == cGenreCreation && AEtatBase(EB_Lecture));
}

void TNetRelationMatiereMEF::ConvertirXiEnNet(const TypeRelationMatiereMEF& AXi, TypeNetRelationMatiereMEF& ANet,
                                              TRef<IErreur>& AErreur, Cardinal ANumero, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.IdentRelationMere = NumeroVersIdent<TXiRelationMatiereMEF>(AXi.NumeroRelationMere, false, AErreur);
  ANet.EstMere = AXi.NumeroRelationMere == ANumero;
}

void TNetRelationMatiereMEF::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                 const void* AXi) {
  TNetXiDorType::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  RedevenirMere<TypeNetRelationMatiereMEF>(*this, ANet, ANumero);
}

void TNetRelationMatiereMEFKRTAvant1600::ConvertirNetEnXi(const TypeNetRelationMatiereMEFKRTAvant1600& ANet,
                                                          TypeRelationMatiereMEF& AXi, TRef<IErreur>& AErreur,
                                                          Integer AFlag) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.NumeroDiscipline = DisciplineKRTAvant1600(*this, ANet.IdentDiscipline, true, AErreur, ANet.Ident);
  // These bases take a command's mother only.
  AXi.NumeroRelationMere = MereLue(*this, ANet, AErreur, AFlag == cGenreCreation);
}

void TNetRelationMatiereMEFKRTAvant1600::ApresLectureArticle(const void* ANet, Cardinal ANumero,
                                                             TRef<IErreur>& AErreur, const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  RedevenirMere<TypeNetRelationMatiereMEFKRTAvant1600>(*this, ANet, ANumero);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONMATIEREMEF, &TInstanciateurRelationMatiereMEF::Instancier)

}  // namespace qv
