#include "school/stored/lists/NetTableDor_CategorieCahierDeTexte.h"

#include "core/base/ResourceString.h"
#include "school/stored/teaching/OriginesParLibelle.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.h"

namespace qv {

QV_RESOURCESTRING(SCategorieCahierDeTexteCours, u"Cours")
QV_RESOURCESTRING(SCategorieCahierDeTexteCorrection, u"Correction")
QV_RESOURCESTRING(SCategorieCahierDeTexteDevoir, u"Devoir sur table")
QV_RESOURCESTRING(SCategorieCahierDeTexteInterro, u"Interrogation orale")
QV_RESOURCESTRING(SCategorieCahierDeTexteTD, u"Travaux dirigés")
QV_RESOURCESTRING(SCategorieCahierDeTexteTP, u"Travaux pratiques")

void TNetCategorieCahierDeTexteVLTAvantDorvan::ConvertirNetEnXi(const TypeNetCategorieCahierDeTexteVLTAvantDorvan& N,
                                                                TypeCategorieCahierDeTexte& X, TRef<IErreur>& AErreur,
                                                                Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = TXiCategorieCahierDeTexte::OrigineDeLibelle(X.Libelle);
}

void TNetCategorieCahierDeTexteVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetCategorieCahierDeTexteVLTAvant11_0_0& N,
                                                                TypeCategorieCahierDeTexte& X, TRef<IErreur>& AErreur,
                                                                Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = TXiCategorieCahierDeTexte::OrigineDeLibelle(X.Libelle);
}

// The six built-in categories, in the order of their origins: each the category of its origin
// (its label kept, whatever users made of it), else the one of its label, else (not on a
// read-only base) one created through the conversion services. One found by its label or created
// takes the row's origin, in memory only on a read-only base.
void TGestionnaireArticlesInitiauxCategorieCahierDeTexte::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiCategorieCahierDeTexte* Table = BaseXiDor().Table<TXiCategorieCahierDeTexte>();
  if (!Table) return;
  const std::pair<TypeOrigineCreationCategorieCahierDeTexte, String> Lignes[] = {
      {OCCCDT_Pre_Cours, Texte(SCategorieCahierDeTexteCours)},
      {OCCCDT_Pre_Correction, Texte(SCategorieCahierDeTexteCorrection)},
      {OCCCDT_Pre_Devoir, Texte(SCategorieCahierDeTexteDevoir)},
      {OCCCDT_Pre_Interro, Texte(SCategorieCahierDeTexteInterro)},
      {OCCCDT_Pre_TD, Texte(SCategorieCahierDeTexteTD)},
      {OCCCDT_Pre_TP, Texte(SCategorieCahierDeTexteTP)}};
  for (const auto& Ligne : Lignes) {
    const auto Origine = Ligne.first;
    const String& Libelle = Ligne.second;
    TypeCategorieCahierDeTexte Cle{};
    Cle.Libelle = Libelle;
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->NumeroDeCle(Table->FIndexLibelle, Cle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerCategorieCahierDeTexte(B, Libelle); }, true,
        ALectureSeule, u"TGestionnaireArticlesInitiauxCategorieCahierDeTexte");
    if (ALectureSeule) AdopterOrigineEnMemoire(*Table, Numero, Origine);
  }
}

QV_INSTANCIATEUR_NET_DOR(CATEGORIECAHIERDETEXTE, &TInstanciateurCategorieCahierDeTexte::Instancier)

}  // namespace qv
