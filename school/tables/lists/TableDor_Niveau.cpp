/*
 * Orders the levels, fills in a new one, and links level numbers, built-in origins and class
 * names. OrigineDeNiveau and NiveauDeNom rely on the numbers stored through SetNiveauPredefini, so
 * they find nothing until those are set. The collège and lycée tests read the article's own origin
 * instead.
 */
#include "school/tables/lists/TableDor_Niveau.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Exception.h"

namespace qv {

TXiNiveau::TXiNiveau() {
  FIndexOrdre = CreerIndexAvecComparaison(false, [](const TypeNiveau& A, const TypeNiveau& B, Integer) -> Integer {
    // Built-in is tested before the origins are compared because the user's origin is 0 and would
    // otherwise sort ahead of 1..7. User levels all tie on origin, so their label decides.
    const bool LPredefiniA = EstOriginePredefinie(A.OrigineCreation);
    if (LPredefiniA != EstOriginePredefinie(B.OrigineCreation)) return LPredefiniA ? -1 : 1;
    if (A.OrigineCreation != B.OrigineCreation) return A.OrigineCreation < B.OrigineCreation ? -1 : 1;
    return ComparerTextes(A.Libelle, B.Libelle, STX_SansCasse);
  });
}

void TXiNiveau::InitialiserContenu(TypeNiveau& AEnregistrement) {
  TXiNiveau_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OptionsDemandeFamille = {ODF_AvecSpecialite, ODF_AvecOptions, ODF_AvecCommentaireFamille};
  AEnregistrement.OptionsDecisionOrientation = {ODO_AvecSpecialite, ODO_AvecOptions, ODO_AvecEtablissementDAcceuil,
                                                ODO_AvecCommentaireConseil};
}

void TXiNiveau::SetNiveauPredefini(TypeOrigineCreationNiveau AOrigine, Cardinal ANumero) {
  if (!EstOriginePredefinie(AOrigine)) LeverErreurEtendue();
  // Origin 1 goes to slot 0. The check above also keeps origin 0 from wrapping round to a huge
  // index.
  SetNumeroPropre(static_cast<size_t>(AOrigine) - 1, ANumero);
}

TypeOrigineCreationNiveau TXiNiveau::OrigineDeNiveau(Cardinal ANumero) const {
  // An absent built-in level leaves 0 in its slot, so without this test 0 would match that slot
  // and pass for a built-in level.
  if (ANumero == 0) return OCN_Utilisateur;
  for (size_t K = 0; K < NumerosPropres().size(); ++K)
    if (NumeroPropre(K) == ANumero) return static_cast<TypeOrigineCreationNiveau>(K + 1);
  return OCN_Utilisateur;
}

Cardinal TXiNiveau::NiveauDeNom(StringView ANom) const {
  if (ANom.empty()) return 0;
  TypeOrigineCreationNiveau LOrigine = OCN_Utilisateur;
  switch (ANom.front()) {
    case u'6': LOrigine = OCN_Pre_6EME; break;
    case u'5': LOrigine = OCN_Pre_5EME; break;
    case u'4': LOrigine = OCN_Pre_4EME; break;
    case u'3': LOrigine = OCN_Pre_3EME; break;
    case u'2': LOrigine = OCN_Pre_2ND; break;
    case u'1': LOrigine = OCN_Pre_1ERE; break;
    case u'T':
    case u't': LOrigine = OCN_Pre_TERMINALE; break;
    default:
      // "Seconde B" gives "SEC" and so the 2nde, while "Sport" gives 0. Only the first character
      // counts in the cases above, so "10A" gives the 1ère.
      if (MajusculesFr(ANom.substr(0, 3)) != u"SEC") return 0;
      LOrigine = OCN_Pre_2ND;
  }
  return NumeroPropre(static_cast<size_t>(LOrigine) - 1);
}

Cardinal TXiNiveau::ChercherParLibelleNonVide(const String& ALibelle) const {
  return ALibelle.empty() ? 0 : ChercherParLibelle(ALibelle);
}

TypeOrigineCreationNiveau TXiNiveau::OrigineArticle(Cardinal ANumero) const {
  // A missing article reads as the user's origin, which lies outside both ranges below, so it is
  // neither collège nor lycée.
  const TArticle<TypeNiveau>* LArticle = GetArticle(ANumero, gaNil);
  return LArticle ? LArticle->FContenu.OrigineCreation : OCN_Utilisateur;
}

bool TXiNiveau::EstNiveauCollege(Cardinal ANumero) const {
  const TypeOrigineCreationNiveau LOrigine = OrigineArticle(ANumero);
  return LOrigine >= OCN_Pre_6EME && LOrigine <= OCN_Pre_3EME;
}

bool TXiNiveau::EstNiveauLycee(Cardinal ANumero) const {
  const TypeOrigineCreationNiveau LOrigine = OrigineArticle(ANumero);
  return LOrigine >= OCN_Pre_2ND && LOrigine <= OCN_Pre_TERMINALE;
}

String TXiNiveau::LibelleNiveau(Cardinal ANumero, bool AAvecOrigine) const {
  const TArticle<TypeNiveau>* LArticle = GetArticle(ANumero, gaNil);
  if (!LArticle) return {};
  String LTexte = LArticle->FContenu.Libelle;
  // A built-in level of origin 1 labelled "6e" becomes "6e (1)"; a user level keeps its bare
  // label.
  if (AAvecOrigine && EstOriginePredefinie(LArticle->FContenu.OrigineCreation))
    LTexte += u" (" + IntToStr(static_cast<Integer>(LArticle->FContenu.OrigineCreation)) + u")";
  return LTexte;
}

}  // namespace qv
