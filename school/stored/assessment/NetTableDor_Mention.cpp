/*
 * Reads the older mentions, whose origin is deduced from their label, and fills an empty table
 * with the example mentions. Both conversions copy by name first, because the origin is worked out
 * from the converted label. CompleterArticlesInitiaux walks the example origins and finds or
 * creates the mention of each.
 */
#include "school/stored/assessment/NetTableDor_Mention.h"

#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

void TNetMentionVLTAvantDorvan::ConvertirNetEnXi(const TypeNetMentionVLTAvantDorvan& N, TypeMention& X,
                                                 TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = OrigineMentionDeLibelle(X.Libelle);
}

void TNetMentionVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetMentionVLTAvant11_0_0& N, TypeMention& X,
                                                 TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = OrigineMentionDeLibelle(X.Libelle);
}

void TGestionnaireArticlesInitiauxMention::CompleterArticlesInitiaux(Integer ANombreAvant) {
  TXiMention* Table = BaseXiDor().Table<TXiMention>();
  // With even 1 mention counted beforehand nothing is added, so an example the user removed does
  // not come back while others remain.
  if (!Table || ANombreAvant != 0) return;
  // The examples' origins must stay consecutive in the enumeration, since the loop counts through
  // them.
  for (Integer O = OCMent_Expl_Felicitations; O <= OCMent_Expl_AvertissementDeConduite; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationMention>(O);
    const String Libelle = TXiMention::LibelleExemple(Origine);
    TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); }, [&] { return Table->NumeroDeLibelle(Libelle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerMention(B, Libelle); }, true, false,
        u"TGestionnaireArticlesInitiauxMention");
  }
}

QV_INSTANCIATEUR_NET_DOR(MENTION, &TInstanciateurMention::Instancier)

}  // namespace qv
