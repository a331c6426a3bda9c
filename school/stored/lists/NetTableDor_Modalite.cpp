#include "school/stored/lists/NetTableDor_Modalite.h"

#include "core/base/ResourceString.h"
#include "school/stored/teaching/OriginesParLibelle.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"

namespace qv {

QV_RESOURCESTRING(SCodeModaliteCG, u"CG")

TypeOrigineCreationModalite OrigineDeCodeModaliteKRT(StringView ACode, Byte APays) {
  if (ACode.empty()) return OCMod_Vide;
  const char16_t* CodeCG = APays == 1 ? u"ss" : APays == 5 ? u"AF" : u"CG";
  return OrigineDeTexte(ACode, {{CodeCG, OCMod_Pre_CG}}, OCMod_Utilisateur);
}

void TNetModaliteKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetModaliteKRTAvant20_0_0& ANet, TypeModalite& AXi,
                                                  TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = OrigineDeCodeModaliteKRT(AXi.Code, GetPaysCourant());
}

namespace {

// A built-in modality: the one of its origin, else (not on a read-only base) one created through
// the conversion services with that origin and code, no label and no national modality; never one
// adopted by its code. 0 when none; a failure is journalled.
template <class FCreer>
Cardinal ModaliteDOrigine(const TXiModalite& ATable, TypeOrigineCreationModalite AOrigine, bool ALectureSeule,
                          FCreer ACreer) {
  const Cardinal Numero = ATable.ChercherParOrigine(AOrigine);
  return Numero != 0 || ALectureSeule ? Numero : ACreer();
}

}  // namespace

void TGestionnaireArticlesInitiauxModalite::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiModalite* Table = BaseXiDor().Table<TXiModalite>();
  if (!Table) return;
  Table->SetNumeroModaliteVide(ModaliteDOrigine(*Table, OCMod_Vide, ALectureSeule, [&] {
    return CreerParServices(u"TGestionnaireArticlesInitiauxModalite", [](IServicesConversionNet& S, TBaseXi* B) {
      return S.CreerModalite(B, 0, OCMod_Vide, String(), String());
    });
  }));
}

void TGestionnaireArticlesInitiauxModalite::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiModalite* Table = BaseXiDor().Table<TXiModalite>();
  if (!Table) return;
  Table->SetNumeroModaliteCG(ModaliteDOrigine(*Table, OCMod_Pre_CG, ALectureSeule, [&] {
    return CreerParServices(u"TGestionnaireArticlesInitiauxModalite", [](IServicesConversionNet& S, TBaseXi* B) {
      return S.CreerModalite(B, 0, OCMod_Pre_CG, Texte(SCodeModaliteCG), String());
    });
  }));
}

QV_INSTANCIATEUR_NET_DOR(MODALITE, &TInstanciateurModalite::Instancier)

}  // namespace qv
