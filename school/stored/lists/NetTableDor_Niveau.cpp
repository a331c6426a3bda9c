#include "school/stored/lists/NetTableDor_Niveau.h"

#include <type_traits>

#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

QV_RESOURCESTRING(SNiveau6eme, u"6EME")
QV_RESOURCESTRING(SNiveau5eme, u"5EME")
QV_RESOURCESTRING(SNiveau4eme, u"4EME")
QV_RESOURCESTRING(SNiveau3eme, u"3EME")
QV_RESOURCESTRING(SNiveau2nde, u"2NDE")
QV_RESOURCESTRING(SNiveau1ere, u"1ERE")
QV_RESOURCESTRING(SNiveauTerminale, u"TERMINALE")

namespace {

// This product's layouts below 12: nothing on a deletion; the label, its origin and the
// informative text. Whether the level was modifiable is not read.
template <class TNet>
void ConvertirNiveauVlt(const TNetXiDor& ATable, const TNet& ANet, TypeNiveau& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.OrigineCreation = OrigineNiveauAncien(AXi.Libelle);
}

}  // namespace

TypeOrigineCreationNiveau OrigineNiveauAncien(StringView ALibelle) {
  static constexpr const char16_t* cLibelles[] = {u"6EME", u"5EME", u"4EME", u"3EME", u"2ND", u"1ERE", u"TERMINALE"};
  for (size_t I = 0; I < std::size(cLibelles); ++I)
    if (TextesEgaux(ALibelle, cLibelles[I], STX_SansCasse)) return static_cast<TypeOrigineCreationNiveau>(I + 1);
  return OCN_Utilisateur;
}

QV_CONVERSIONS_Niveau

void TNetNiveau::ConvertirNetEnXi(const TypeNetNiveau& ANet, TypeNiveau& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OptionsDemandeFamille = EnsembleStocke<TypeOptionDemandeFamille>(ANet.OptionsDemandeFamille, AErreur);
  AXi.OptionsDecisionOrientation = EnsembleStocke<TypeOptionDecisionOrientation>(ANet.OptionsDecisionOrientation, AErreur);
}

void TNetNiveau::ConvertirXiEnNet(const TypeNiveau& AXi, TypeNetNiveau& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.OptionsDemandeFamille = OctetEnsemble(AXi.OptionsDemandeFamille);
  ANet.OptionsDecisionOrientation = OctetEnsemble(AXi.OptionsDecisionOrientation);
}

void TNetNiveauKRTAvant1600::ConvertirNetEnXi(const TypeNetNiveauKRTAvant1600& ANet, TypeNiveau& AXi, TRef<IErreur>& AErreur,
                                              Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = OrigineNiveauAncien(AXi.Libelle);
  AXi.TexteInformatif.clear();
  AXi.PublierTexteInformatif = false;
}

void TNetNiveauDorvanAvant21_0_0::ConvertirNetEnXi(const TypeNetNiveauDorvanAvant21_0_0& ANet, TypeNiveau& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = EnumerationOctetBas<TypeOrigineCreationNiveau>(ANet.OrigineCreation, AErreur);
}

// The seven built-in levels, 6e to Terminale: each is the level of its origin, else the level of
// its label, else (not on a read-only base) one created through the conversion services; one
// found by its label or created takes the origin (not on a read-only base). The table records
// each number found (0 when none). A failure is journalled and the row left without a level.
void TGestionnaireArticlesInitiauxNiveau::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiNiveau* Table = BaseXiDor().Table<TXiNiveau>();
  if (!Table) return;
  const TResourceString* const Libelles[] = {&SNiveau6eme, &SNiveau5eme, &SNiveau4eme,     &SNiveau3eme,
                                             &SNiveau2nde, &SNiveau1ere, &SNiveauTerminale};
  for (size_t I = 0; I < std::size(Libelles); ++I) {
    const auto Origine = static_cast<TypeOrigineCreationNiveau>(I + 1);
    const String Libelle = Texte(*Libelles[I]);
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [&] { return Table->NiveauDOrigine(Origine); }, [&] { return Table->ChercherParLibelle(Libelle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerNiveau(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxNiveau");
    Table->SetNiveauPredefini(Origine, Numero);
  }
}

QV_INSTANCIATEUR_NET_DOR(NIVEAU, &TInstanciateurNiveau::Instancier)

}  // namespace qv
