#include "school/stored/lists/NetTableDor_NatureSupport.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_NatureSupport.h"

namespace qv {

void TNetNatureSupportKRTAvant1600::ConvertirNetEnXi(const TypeNetNatureSupportKRTAvant1600& N, TypeNatureSupport& X,
                                                     TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, N, X, E);
  // The built-in labels in the order of their origins, 1 to 4.
  X.OrigineCreation =
      static_cast<TypeOrigineCreationNatureSupport>(RangDeLibelle(X.Libelle, {u"BMP", u"CH", u"PEPS", u"SNB"}));
}

// The four built-in natures, in order "CH", "PEPS", "BMP", "SNB": each is the nature of its
// origin, else the one of exactly its label, else (not on a read-only base) one created through
// the conversion services. One found by its label or created takes the row's origin, in memory
// only on a read-only base. A failure is journalled and the row skipped.
void TGestionnaireArticlesInitiauxNatureSupport::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiNatureSupport* Table = BaseXiDor().Table<TXiNatureSupport>();
  if (!Table) return;
  const std::pair<TypeOrigineCreationNatureSupport, const char16_t*> Lignes[] = {
      {OCNS_Pre_CH, u"CH"}, {OCNS_Pre_PEPS, u"PEPS"}, {OCNS_Pre_BMP, u"BMP"}, {OCNS_Pre_SNB, u"SNB"}};
  for (const auto& Ligne : Lignes) {
    const TypeOrigineCreationNatureSupport Origine = Ligne.first;
    const char16_t* const Libelle = Ligne.second;
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeNatureSupport::Libelle, String(Libelle)); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerNatureSupport(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxNatureSupport");
    if (ALectureSeule && Numero != 0 && Table->Lire(Numero).OrigineCreation != Origine) {
      TypeNatureSupport Adoptee = Table->Lire(Numero);
      Adoptee.OrigineCreation = Origine;
      Table->ModifierArticleSansControle(Numero, Adoptee);
    }
  }
}

QV_INSTANCIATEUR_NET_DOR(NATURESUPPORT, &TInstanciateurNatureSupport::Instancier)

}  // namespace qv
